// The movie timer's beat: continuous play starts at 200 ms a step, and every
// further press of play takes 30 ms off while the interval is above 30 ms, so 20
// ms is the fastest. The movie panel (MoviePanel) keeps the beat; the front
// end's timer only follows what the panel tells it.
#pragma once

namespace kratovan {

constexpr int kMovieTimerStart = 200;
constexpr int kMovieTimerSpeedUp = 30;

}  // namespace kratovan

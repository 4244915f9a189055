// A cheap pass over a found solution that keeps every push but reorders them to
// walk less: a box's run of pushes is moved next to its next run, or swapped
// with the run before it, whenever all pushes stay legal and the moves drop.
// Used by the solver before it turns the pushes into moves. Bounded by a count
// of work, never by the clock, so the same pushes always give the same result.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "solver/push_search.h"
#include "solver/solver_level.h"

namespace kratovan {

// The work the solver lets one shortening do: cells searched by its walks plus
// pushes it copies and replays, some 200 million a second here, so about a
// second at most. A 64 x 64 level with 2,500 pushes needs 8 million; the
// levels of levels/ need 250,000 at most.
constexpr std::uint64_t kWalkShorteningWork = std::uint64_t{1} << 28;

struct ShortenedWalks {
  std::vector<Push> pushes;
  std::uint64_t work = 0;     // the work done, in the units of kWalkShorteningWork
  bool workSpent = false;     // stopped at the work limit with tries left
  bool cancelled = false;     // stopped because cancelled() said so
};

// The pushes reordered for fewer moves (the same pushes, each box's in the same
// order, the same final position; with boxes to spare, cut where every goal is
// first covered, as the game stops there). Stops with the best order so far once
// workLimit is spent, or when cancelled() (asked between tries) says so.
ShortenedWalks shortenWalks(const SolverLevel& level, std::vector<Push> pushes,
                            std::uint64_t workLimit = kWalkShorteningWork,
                            const std::function<bool()>& cancelled = {});

// The pushes up to the first one after which no goal is empty.
std::vector<Push> stopWhenSolved(const SolverLevel& level, std::vector<Push> pushes);

// The moves (walks and pushes) of a push sequence from the level's start, or -1
// when a push is not possible.
long long movesOfPushSequence(const SolverLevel& level, const std::vector<Push>& pushes);

}  // namespace kratovan

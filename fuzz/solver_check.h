// The fuzz check of the solver, apart from the readers' checks: the bytes as a
// small board solved under tiny limits. Used by fuzz_solver and by the test that
// replays saved inputs.
#pragma once

#include <string>
#include <string_view>

namespace kratovan::fuzz {

// Bytes 0..3: width and height (1..16 each, from the byte's low four bits + 1),
// the keeper's column and row; then the cells row by row (byte % 8 picks floor,
// wall, box, goal, box on goal, floor, wall, or the byte itself as an obstacle).
// Solved with 50 ms and 16 MB: no fault, any solution replays, no position of it
// is called dead, and a position the deadlock check calls dead is never solved.
std::string checkSolver(std::string_view bytes);

}  // namespace kratovan::fuzz

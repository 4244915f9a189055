// kratovan-tool's Ctrl+C for its long runs (solve, optimize): the first press
// sets a flag the solver reads as its cancel flag, so the run ends with what it
// found; a second one ends the process.
#pragma once

#include <atomic>

namespace kratovan {

// The flag the first Ctrl+C sets.
std::atomic<bool>& toolInterrupted();

// Catches Ctrl+C from now on; an interrupt ignored when the tool started, as in a
// background job of a script, stays ignored.
void catchToolInterrupt();

}  // namespace kratovan

// kratovan-tool solve: runs the solver on the levels of a text collection or a
// pack, one after another, and prints a line per level, a summary line and the
// totals; optionally writes the collection with its solutions (-o) and each
// solution as the level's movie (--movie). Ctrl+C stops the level being solved
// and ends the run with what was found. Called by kratovan-tool's dispatcher.
#pragma once

namespace kratovan {

// Runs "kratovan-tool solve ..." (its arguments are argv[2..]) and returns the
// exit code: 0 every level asked for was solved, 1 some level was not (or the
// run was interrupted), 2 bad usage, an input that cannot be read or an output
// that cannot be written.
int solveCommand(int argc, char** argv);

}  // namespace kratovan

// kratovan-tool optimize: for each level of a collection, the best solution it
// has (its Solution sections, the player's records) made shorter by pushes or by
// moves, proven optimal where the search ends; a line per level, the totals, and
// optionally the collection with the best solutions (-o). Called by the dispatcher.
#pragma once

namespace kratovan {

// Runs "kratovan-tool optimize ..." (its arguments are argv[2..]) and returns the
// exit code: 0 every level asked for had a solution to start from, 1 some level
// had none (or the run was interrupted), 2 bad usage, an input that cannot be
// read or an output that cannot be written.
int optimizeCommand(int argc, char** argv);

}  // namespace kratovan

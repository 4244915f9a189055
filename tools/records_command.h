// kratovan-tool records: the records of the player's working directory (found
// as the launcher finds it), listed one level a line, or a collection of that
// directory written with its best solutions as a text collection that other
// Sokoban programs read; a best that fails its check (records/record_check.h)
// is left out and named on standard error. Called by kratovan-tool's
// dispatcher; it reads the records and never changes them.
#pragma once

namespace kratovan {

// Runs "kratovan-tool records ..." (its arguments are argv[2..]) and returns the
// exit code: 0 success, 1 a collection the text format cannot express, 2 bad
// usage or a file that cannot be read or written.
int recordsCommand(int argc, char** argv);

}  // namespace kratovan

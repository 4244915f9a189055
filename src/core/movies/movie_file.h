// Movie files: the moves of a solved attempt, one ASCII digit "1".."8" per move
// code, no header, in the folder named after the pack. Used by the completion
// (save, stored size) and the movie panel (load). Saving replaces a file
// completely or not at all; loading never writes beyond the move history.
#pragma once

#include <string>

#include "game/game_state.h"
#include "io/status.h"

namespace kratovan {

// The folder of a pack's movies. A pack whose name is empty (a file named ".dat")
// keeps its movies in kUnnamedPackFolder, which no pack name can equal since pack
// names never hold a dot.
inline const char* const kUnnamedPackFolder = "unnamed.pack";
std::string movieFolderName(const std::string& packName);

// "packName/ZEVA0007.MOV" for level "7".
std::string MovieFileName(const std::string& packName, const std::string& levelNumberText);

// Writes entries 1..stepCount of the history as the movie of state.levelNumber and
// stops playback (moviePlaying := false). The result says whether the file was
// written; saveMovieFile says why it was not.
bool SaveMovie(GameState& state);
// SaveMovie with the failure: an error naming the movie file and the reason,
// and the old movie (if any) left as it was.
Status saveMovieFile(GameState& state);

// The number of moves of the stored movie of state.levelNumber as decimal text,
// "0" when there is none.
std::string StoredMovieSize(const GameState& state);

// What loading a movie found.
enum class MovieLoad { NotFound, Loaded };

// Loads the movie of level levelNumberText into the history: entry k := byte k − 48,
// up to the end of the file or a byte 26, at most historyCapacity(state.board)
// entries (MoveHistory::kCapacity on a pack level's board).
// Sets stepCount, pushCount and moviePos to 0 and movieLength to the entries read.
// NotFound (no file, or one that cannot be opened) leaves the history and
// movieLength alone; a read error, or a path that names a named pipe or a device
// instead of a file, is an error.
Result<MovieLoad> loadMovieFile(GameState& state, const std::string& levelNumberText);

}  // namespace kratovan

// The level browser's way into the game, handed to the collection door.
#include "session/game_session.h"

namespace kratovan {

void GameSession::openLevel(const std::string& file, int number, LevelOpening how) {
  door_->openLevel(file, number, how == LevelOpening::WatchBest);
}

std::string GameSession::collectionFile() const { return door_->collectionFile(); }

}  // namespace kratovan

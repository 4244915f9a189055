// CollectionDoor: the way into collections and their levels for the game
// session. It owns the collection being played (OpenCollection) and the level
// number shown, and opens collections: the one the player chooses in the
// chooser, a file the level browser names, the levels of a paste; it steps the
// level number, goes to another level of the open collection (the keys to other
// levels), and plays the best solution the browser asks to watch. The attempt
// another collection abandons is kept first. Starting the level shown it asks
// the session through LevelStarts; it makes no move and completes no level.
#pragma once

#include <string>

#include "game/game_state.h"
#include "io/status.h"
#include "session/open_collection.h"
#include "session/session_view.h"

namespace kratovan {

class Catalog;
class MoviePanel;
class PlayHistory;
class PlayerWork;
class SolverAssistance;

// What opening a collection asks of the game session.
class LevelStarts {
 public:
  virtual ~LevelStarts() = default;
  // Starts (or restarts) the level shown; an error for a level that cannot be loaded.
  virtual Status startShownLevel() = 0;
  // True once the front end is closing: nothing is opened any more.
  virtual bool stopping() const = 0;
};

class CollectionDoor {
 public:
  CollectionDoor(GameState& state, SessionView& view, PlayerWork& work, Catalog& catalog, PlayHistory& history,
                 SolverAssistance& solver, MoviePanel& movie, LevelStarts& host);
  CollectionDoor(const CollectionDoor&) = delete;
  CollectionDoor& operator=(const CollectionDoor&) = delete;

  // The collection being played (nothing open on the title screen).
  const OpenCollection& collection() const { return collection_; }
  // The level number the panels show, the one a start loads.
  int levelShown() const { return levelShown_; }
  // The file of the collection being played; empty on the title screen and for
  // a paste, which is no file.
  std::string collectionFile() const;

  // Steps the level number shown by delta, within 1..the level count.
  void stepLevelNumber(int delta);
  // The keys to other levels: to level target of the open collection.
  Status goToLevel(int target);

  // From the title screen: lets the player choose a collection and opens it at
  // its resumed level, showing the game screen; chosen: whether the chooser
  // named one.
  Status openFromTitle(bool& chosen);
  // The pack buttons: lets the player choose another collection and starts it.
  void choosePack();
  // Opens the levels of pasted text (UTF-8) as the collection "clipboard" at
  // its first level, each solution that replays on its level as its movie.
  void paste(const std::string& text);
  // The level browser: level number of the collection file, the collection
  // opened first unless it is the one being played; with watchBest the
  // player's best solution by moves then plays in the movie panel.
  void openLevel(const std::string& file, int number, bool watchBest);

 private:
  enum class GamePanel { Keep, Toggle };
  enum class StartAt { Resumed, First };
  // chosen: whether a pack was chosen (and opened, unless the status says otherwise).
  Status openLevelPack(GamePanel panel, bool& chosen);
  // Lets the player choose a collection and opens it; chosen: whether the
  // chooser named one. A collection that cannot be read leaves the open one.
  Status readPackHeader(bool& chosen);
  // Opens the collection file as the chooser's choice opens it, at its
  // resumed level.
  Status openCollectionFile(const std::string& file);
  // Makes collection the open one: its title, level count and pack name in
  // the game state, its movie store.
  void adoptCollection(OpenCollection collection);
  // The collection adopted is open: the caption, the pack screen, the level it
  // starts at, started; then its warnings, in one box.
  Status showOpenedCollection(GamePanel panel, StartAt start);
  // Plays the running level's best solution by moves in the movie panel.
  Status watchBest();

  GameState& state_;
  SessionView& view_;
  PlayerWork& work_;
  Catalog& catalog_;
  PlayHistory& history_;
  SolverAssistance& solver_;
  MoviePanel& movie_;
  LevelStarts& host_;
  OpenCollection collection_;
  int levelShown_ = 1;
};

}  // namespace kratovan

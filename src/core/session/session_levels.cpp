// Levels and packs: starting the level shown, stepping the level number,
// opening a pack or a text collection from the title screen or the pack buttons
// (at the first unsolved level from the last one played), and the clock. The
// attempt a start or another pack abandons is kept first. A pack is read level
// by level at each start, as always; a text collection is read once, when it is
// chosen, and its levels start from memory.
#include <algorithm>
#include <string>

#include "levels/level_pack.h"
#include "levels/pack_listing.h"
#include "levels/playable_collection.h"
#include "navigation/push_planner.h"
#include "session/bundled_migration.h"
#include "session/game_session.h"

namespace kratovan {
namespace {

std::string twoDigits(int value) {
  std::string text = std::to_string(value);
  if (value < 10) text.insert(text.begin(), '0');
  return text;
}

}  // namespace

std::string clockText(int seconds) {
  return twoDigits(seconds / 3600) + ":" + twoDigits((seconds % 3600) / 60) + ":" + twoDigits(seconds % 60);
}

void GameSession::startLevel() {
  cancelSearch();
  report(startShownLevel());
}

// A load error ends the start after the level number was taken: the counters,
// the clock and gameActive keep their former values.
Status GameSession::startShownLevel() {
  if (state_.autopilotBusy) return Status::ok();
  keepAttempt();
  view_.levelStarting();
  state_.levelNumber = std::to_string(levelShown_);
  if (Status status = loadShownLevel(); !status.isOk()) {
    levelKey_.reset();  // the board is no longer the level's: nothing is recorded for it
    return status;
  }
  levelLoaded();
  pushPlanner_->boxSelected = false;
  view_.redrawBoard(true);
  state_.elapsedSeconds = 0;
  view_.showTime(clockText(0));
  view_.startClock();
  state_.stepCount = 0;
  state_.pushCount = 0;
  state_.moviePos = 0;
  for (Counter counter : {Counter::Steps, Counter::Pushes, Counter::MovieSteps, Counter::MoviePushes}) {
    view_.setCounterCaption(counter, "0");
  }
  view_.levelStarted();
  state_.gameActive = true;
  return Status::ok();
}

Status GameSession::loadShownLevel() {
  if (textCollection_) return loadTextLevel();
  const auto captions = loadLevel(state_, state_.packName + ".dat", std::to_string(levelShown_));
  if (!captions.isOk()) return captions.status();
  loadedLevel_.author = captions.value().author;
  loadedLevel_.title = captions.value().title;
  view_.showLevelCaptions(captions.value().author, captions.value().title, TextEncoding::Windows1252);
  return Status::ok();
}

// A level that cannot be played is refused as a pack's unreadable level is:
// the board stays as it was.
Status GameSession::loadTextLevel() {
  const PackLevel* level = textCollection_->level(levelShown_);
  if (!level) {
    return Status::refused("Level " + std::to_string(levelShown_) + " of \"" + collectionFile_ +
                           "\" cannot be played: " + textCollection_->problem(levelShown_));
  }
  state_.board = level->board;
  state_.playerX = level->keeperX;
  state_.playerY = level->keeperY;
  loadedLevel_.author = level->author;
  loadedLevel_.title = level->title;
  view_.showLevelCaptions(level->author, level->title, TextEncoding::Utf8);
  return Status::ok();
}

TextEncoding GameSession::textEncoding() const {
  return textCollection_ ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

void GameSession::stepLevelNumber(int delta) {
  int n = levelShown_ + delta;
  if (n > state_.levelCount) n = state_.levelCount;  // the upper bound is tested first
  else if (n < 1) n = 1;
  levelShown_ = n;
  view_.showLevelNumber(n);
}

// The pack's resumed level starts twice, as the game has always started the
// level shown once the pack was open, and then the level the pack begins at.
void GameSession::choosePack() {
  if (state_.autopilotBusy) return;
  cancelSearch();
  keepAttempt();
  state_.moviePlaying = false;
  bool chosen = false;
  Status status = openLevelPack(false, chosen);
  if (status.isOk() && !chosen) return;
  if (status.isOk()) {
    view_.showLevelNumber(levelShown_);
    status = startShownLevel();
  }
  if (status.isOk() && state_.movieMode) status = loadShownMovie();
  report(status);
}

// A header that cannot be read ends the opening before the caption: the title
// screen stays, so that the next key or press opens the chooser again. A
// chooser closed before any pack was chosen leaves everything as it was.
Status GameSession::openLevelPack(bool togglePanel, bool& chosen) {
  view_.endTitleAnimation();
  if (Status status = readPackHeader(chosen); !status.isOk() || !chosen) return status;
  return showOpenedCollection(togglePanel, true);
}

// The warnings of a text collection show once its level is on the screen.
Status GameSession::showOpenedCollection(bool togglePanel, bool resume) {
  view_.showPackTitle(state_.packTitle, textEncoding());
  state_.titleShown = false;
  view_.showPackScreen(togglePanel);
  if (const int start = resume ? resumeLevel() : playableLevel(1, 1); start != levelShown_) {
    levelShown_ = start;
    view_.showLevelNumber(start);
  }
  const Status status = startShownLevel();
  reportWarnings();
  return status;
}

// Before the chooser lists the folder for the first time, the work on the packs
// bundled before the text collections is carried over to them.
Status GameSession::readPackHeader(bool& chosen) {
  if (!bundledPacksChecked_) {
    bundledPacksChecked_ = true;
    report(migrateBundledPacks(records_));
  }
  const std::string file = view_.choosePackFile();
  chosen = !file.empty();
  if (!chosen) return Status::ok();
  if (isTextCollectionName(file.substr(file.rfind('/') + 1))) return openTextCollectionFile(file);
  const auto header = readPackHeaderFile(file);
  if (!header.isOk()) return header.status();
  textCollection_.reset();
  moviesInMemory_ = false;
  memoryMovies_.clear();
  state_.levelCount = header.value().levelCount;
  state_.packTitle = header.value().title;
  state_.packName = packNameOf(file);
  return Status::ok();
}

// A collection that cannot be read leaves the open one as it was.
Status GameSession::openTextCollectionFile(const std::string& file) {
  auto read = PlayableCollection::readFile(file);
  if (!read.isOk()) return read.status();
  openTextCollection(std::make_unique<PlayableCollection>(std::move(read.value())), file, false);
  return Status::ok();
}

void GameSession::openTextCollection(std::unique_ptr<PlayableCollection> collection, const std::string& file,
                                     bool moviesInMemory) {
  pendingWarnings_.clear();
  if (!collection->warnings().empty()) {
    std::string text = collection->warnings().size() == 1 ? "A level of this collection cannot be played:"
                                                          : "Some levels of this collection cannot be played:";
    for (const std::string& warning : collection->warnings()) text += "\n" + warning;
    pendingWarnings_.push_back(text);
  }
  state_.levelCount = collection->levelCount();
  state_.packTitle = collection->title();
  state_.packName = packNameOf(file);
  textCollection_ = std::move(collection);
  collectionFile_ = file;
  moviesInMemory_ = moviesInMemory;
  memoryMovies_.clear();
}

void GameSession::reportWarnings() {
  if (pendingWarnings_.empty()) return;
  std::string text;
  for (const std::string& warning : pendingWarnings_) text += (text.empty() ? "" : "\n") + warning;
  pendingWarnings_.clear();
  view_.showError(text);
}

int GameSession::playableLevel(int target, int direction) const {
  if (!textCollection_) return target;
  const int count = textCollection_->levelCount();
  for (int n = std::clamp(target, 1, std::max(count, 1)); n >= 1 && n <= count; n += direction) {
    if (textCollection_->level(n)) return n;
  }
  return std::clamp(target, 1, std::max(count, 1));
}

// While moves are made the attempt is also kept every few seconds, so that
// little is lost when the program is killed.
void GameSession::tickClock() {
  if (!state_.gameActive) return;
  state_.elapsedSeconds += 1;
  view_.showTime(clockText(state_.elapsedSeconds));
  if (++secondsSinceKept_ >= kAttemptKeepSeconds && attemptChanged_) keepAttempt();
}

}  // namespace kratovan

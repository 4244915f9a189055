// The movie panel as the front end sees it, handed to MoviePanel, and what the
// panel asks of the session about the level shown.
#include <charconv>

#include "session/game_session.h"
#include "session/movie_panel.h"
#include "session/session_report.h"

namespace kratovan {
namespace {

std::optional<int> levelOf(const std::string& text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace

void GameSession::switchPanel(Panel to) { movie_->switchPanel(to); }

void GameSession::reloadMovie() { report(view_, movie_->loadShownMovie()); }

void GameSession::pressMovieButton(MovieButton button) { movie_->pressButton(button); }

void GameSession::tickMovie() { movie_->tick(); }

void GameSession::setSolutionPlayInterval(int intervalMs) { movie_->setSolutionPlayInterval(intervalMs); }

void GameSession::showRunningLevel() {
  if (const std::optional<int> running = levelOf(state_.levelNumber)) door_->stepLevelNumber(*running - door_->levelShown());
}

}  // namespace kratovan

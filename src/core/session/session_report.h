// How the game session and its collaborators show a failure a player can
// cause: the status's message in the view's error box; an ok status shows
// nothing. The handler that met the failure ends or goes on as its own rules say.
#pragma once

#include "io/status.h"
#include "session/session_view.h"

namespace kratovan {

inline void report(SessionView& view, const Status& status) {
  if (!status.isOk()) view.showError(status.message());
}

}  // namespace kratovan

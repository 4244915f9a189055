// KeyHandling: the game session's key handling as the collaborators that make
// moves of their own see it (the walks and pushes of board presses, the movie
// player): every move they make is a synthesized key on the one road of the
// player's own, so that it is counted, drawn and tested for completion alike.
// The game session implements it; a collaborator asks nothing else of it.
#pragma once

#include "io/status.h"

namespace kratovan {

class KeyHandling {
 public:
  virtual ~KeyHandling() = default;
  // Hands key (a code of game/key_codes.h) to the key handling as a
  // synthesized key, which passes the lock of a running sequence and of the
  // movie panel; an error ends what the collaborator was doing.
  virtual Status synthesizedKey(int key) = 0;
  // True once the front end is closing: no further move is made.
  virtual bool stopping() const = 0;
};

}  // namespace kratovan

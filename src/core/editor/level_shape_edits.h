// The editor's whole-board edits: trimming a level to its cells, and
// Normalise, which puts a level in the standard form: floor the keeper cannot
// reach goes, walls that border nothing of the level go, an outer wall open to
// the board's edge is closed by walls added outside it, and the border is
// trimmed to the level. Pure functions of the level; used by the level editor
// and the editor window.
#pragma once

#include "editor/edited_level.h"

namespace kratovan {

// The level cut to the smallest rectangle holding every cell that is not
// floor and the keeper, at least kMinEditorSide on each side (floor added on
// the right and below); a level of floor only stays as it is.
EditedLevel trimmedLevel(const EditedLevel& level);

// The level in the standard form (see above). Without a keeper only the
// border is trimmed: what he reaches is not known. Boxes and goals out of his
// reach stay, with the walls beside them (the checks name them). Normalising
// a normalised level changes nothing.
EditedLevel normalisedLevel(const EditedLevel& level);

}  // namespace kratovan

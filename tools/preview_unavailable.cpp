// kratovan-tool preview in a build of the core alone: no artwork drawing.
#include "preview_writer.h"

namespace kratovan {

Status writeLevelPreview(const LevelPicture&, int, const std::string&, const std::string&) {
  return Status::refused("this kratovan-tool was built without the window's artwork (a build of the core alone) "
                         "and cannot draw previews");
}

}  // namespace kratovan

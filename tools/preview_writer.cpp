#include "preview_writer.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include "io/atomic_file.h"
#include "ui/graphics.h"
#include "ui/level_preview.h"

namespace kratovan {

Status writeLevelPreview(const LevelPicture& picture, int cell, const std::string& artworkFolder,
                         const std::string& output) {
  Graphics graphics;
  if (Status loaded = graphics.loadGraphics(artworkFolder); !loaded.isOk()) return loaded;
  LevelPreview preview(graphics);
  const QImage image = preview.draw(picture, cell);
  if (image.isNull()) return Status::refused("the level has no cell to draw");
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return Status::refused("the picture could not be made into a PNG");
  return writeFileAtomically(output, std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace kratovan

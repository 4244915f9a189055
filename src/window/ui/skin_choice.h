// SkinChoice: which look the board has — the game's own artwork (the default)
// or a skin (ui/skin.h) — and the list to choose from: every PNG or BMP
// picture in the skins/ folder of the working directory and in that of the
// installation ($KRATOVAN_DATA/skins, which the launcher sets), by file name;
// a name found in both is the working directory's. The choice is kept in the
// game's settings under kSettingsKey as the skin's file name (empty for the
// game's own artwork), so it lasts across starts. A skin that cannot be loaded
// is refused with a status naming it, and the look stays as it was. Owned by
// the main window; the K key cycles, and a settings dialog can choose by name.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "io/status.h"
#include "ui/skin.h"

namespace kratovan {

class SkinChoice {
 public:
  static constexpr const char* kSettingsKey = "look/skin";
  static constexpr const char* kFolder = "skins";

  // The file names of the skins found now, sorted; the game's own artwork
  // (the empty name) is not in the list.
  static QStringList available();
  // The path of the skin of that file name, or an empty string if none is found.
  static QString pathOf(const QString& name);

  // Loads the stored choice. A stored skin that is gone or broken leaves the
  // game's own artwork, stored in its place so that it is told only once; the
  // status says why.
  Status restore();
  // The next look after the one last tried: the skins in order, then the
  // game's own artwork again. A broken skin is refused (the status says why),
  // the look stays, and the next call goes on past it.
  Status cycle();
  // Chooses the skin of this file name ("" for the game's own artwork) and
  // stores the choice; a broken or missing one is refused as by cycle().
  Status choose(const QString& name);

  // The skin in use; null for the game's own artwork.
  const Skin* skin() const { return skin_ ? &*skin_ : nullptr; }
  // Its file name; empty for the game's own artwork.
  const QString& name() const { return name_; }

 private:
  Status load(const QString& name, bool store);

  std::optional<Skin> skin_;
  QString name_;
  QString lastTried_;
};

}  // namespace kratovan

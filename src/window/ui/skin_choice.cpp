#include "ui/skin_choice.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QtGlobal>

namespace kratovan {
namespace {

const char* const kOrganisation = "kratovan";
const char* const kApplication = "kratovan";

// The skins folders, the working directory's first.
QStringList folders() {
  QStringList result{QString(SkinChoice::kFolder)};
  const QString data = qEnvironmentVariable("KRATOVAN_DATA");
  if (!data.isEmpty()) result << QDir(data).filePath(SkinChoice::kFolder);
  return result;
}

QStringList skinsIn(const QString& folder) {
  return QDir(folder).entryList({"*.png", "*.bmp", "*.PNG", "*.BMP"}, QDir::Files | QDir::Readable, QDir::Name);
}

}  // namespace

QStringList SkinChoice::available() {
  QStringList names;
  for (const QString& folder : folders()) {
    for (const QString& name : skinsIn(folder)) {
      if (!names.contains(name)) names << name;
    }
  }
  names.sort();
  return names;
}

QString SkinChoice::pathOf(const QString& name) {
  if (name.isEmpty() || name.contains('/')) return QString();
  for (const QString& folder : folders()) {
    if (skinsIn(folder).contains(name)) return QDir(folder).filePath(name);
  }
  return QString();
}

Status SkinChoice::restore() {
  const QString stored = QSettings(kOrganisation, kApplication).value(kSettingsKey).toString();
  lastTried_ = stored;
  if (stored.isEmpty()) return Status::ok();
  const Status loaded = load(stored, false);
  // Told once: the game's own artwork is stored in its place.
  if (!loaded.isOk()) QSettings(kOrganisation, kApplication).setValue(kSettingsKey, QString());
  return loaded;
}

Status SkinChoice::cycle() {
  const QStringList names = available();
  const qsizetype at = names.indexOf(lastTried_);
  // After the last skin (or the game's own artwork, or a name no longer
  // there) comes the first skin; after the last one the game's own artwork.
  QString next;
  if (lastTried_.isEmpty() || at < 0) next = names.isEmpty() ? QString() : names.first();
  else if (at + 1 < names.size()) next = names[at + 1];
  lastTried_ = next;
  return load(next, true);
}

Status SkinChoice::choose(const QString& name) {
  lastTried_ = name;
  return load(name, true);
}

Status SkinChoice::load(const QString& name, bool store) {
  if (name.isEmpty()) {
    skin_.reset();
    name_.clear();
  } else {
    const QString path = pathOf(name);
    if (path.isEmpty()) {
      return Status::notFound(
          QCoreApplication::translate("SkinChoice",
                                      "The skin \"%1\" is not in the skins folder any more; the board keeps its look.")
              .arg(name)
              .toStdString());
    }
    Result<Skin> loaded = Skin::load(path);
    if (!loaded.isOk()) {
      return Status::corrupt(loaded.status().message() + " " +
                             QCoreApplication::translate("SkinChoice", "The board keeps its look.").toStdString());
    }
    skin_ = std::move(loaded.value());
    name_ = name;
  }
  if (store) QSettings(kOrganisation, kApplication).setValue(kSettingsKey, name_);
  return Status::ok();
}

}  // namespace kratovan

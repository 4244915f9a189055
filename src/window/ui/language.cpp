#include "ui/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

namespace kratovan {
namespace {

// The game's translations are resources of the program (CMake's
// qt_add_translations); Qt's own come from the system's Qt.
const char* const kGameTranslations = ":/i18n";

Language installed = Language::English;

}  // namespace

Language chooseLanguage(const QString& setting, const QLocale& system) {
  if (setting == "en") return Language::English;
  if (setting == "de") return Language::German;
  return system.language() == QLocale::German ? Language::German : Language::English;
}

Language installedLanguage() { return installed; }

Language configuredLanguage() {
  const QString setting = QSettings("kratovan", "kratovan").value(kLanguageKey).toString();
  return chooseLanguage(setting, QLocale::system());
}

InstalledLanguage::InstalledLanguage(Language language) {
  if (language == Language::English) return;
  const QLocale german(QLocale::German, QLocale::Germany);
  game_ = std::make_unique<QTranslator>();
  if (!game_->load(german, "kratovan", "_", kGameTranslations)) {
    game_.reset();
    loaded_ = false;
    return;
  }
  qt_ = std::make_unique<QTranslator>();
  if (qt_->load(german, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt_.get());
  } else {
    qt_.reset();
  }
  QCoreApplication::installTranslator(game_.get());
  QLocale::setDefault(german);
  previousLanguage_ = installed;
  installed = language;
}

InstalledLanguage::~InstalledLanguage() {
  if (!game_) return;
  QCoreApplication::removeTranslator(game_.get());
  if (qt_) QCoreApplication::removeTranslator(qt_.get());
  QLocale::setDefault(previousDefault_);
  installed = previousLanguage_;
}

}  // namespace kratovan

// The language of the window's texts: English (the texts as the code has them)
// or German (the translation shipped in translations/, built into the program).
// main() chooses it before the window is made, from the setting look/language
// or else the system's locale, and installs the translators; the window then
// only asks tr().
#pragma once

#include <QLocale>
#include <QString>
#include <memory>

class QTranslator;

namespace kratovan {

enum class Language { English, German };

// The setting that overrides the system's locale: "" (the system chooses),
// "en" or "de".
inline constexpr const char* kLanguageKey = "look/language";

// The language of a setting's value and the system's locale: "en" and "de"
// choose, anything else leaves it to the locale (German for any German locale,
// else English).
Language chooseLanguage(const QString& setting, const QLocale& system);

// The language the stored setting and the system's locale choose.
Language configuredLanguage();

// The language whose translation is installed now (English while none is):
// what pictures with words in them are chosen by.
Language installedLanguage();

// The translators of a language installed on the application while it lives:
// the game's own texts and Qt's (the standard buttons of message boxes), with
// the language's locale as the default one. English installs nothing. Made by
// main() before the window; a test makes one to switch languages.
class InstalledLanguage {
 public:
  explicit InstalledLanguage(Language language);
  ~InstalledLanguage();
  InstalledLanguage(const InstalledLanguage&) = delete;
  InstalledLanguage& operator=(const InstalledLanguage&) = delete;

  // False when the game's translation could not be loaded (its texts stay
  // English). Qt's own German is taken when the system has it
  // (qt6-translations-l10n) and left out otherwise.
  bool loaded() const { return loaded_; }

 private:
  std::unique_ptr<QTranslator> game_;
  std::unique_ptr<QTranslator> qt_;
  QLocale previousDefault_;
  Language previousLanguage_ = Language::English;
  bool loaded_ = true;
};

}  // namespace kratovan

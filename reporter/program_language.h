// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>
#include <memory>
#include <optional>
#include <vector>

namespace veltrano {

// The languages the window and the reporter speak. C is the program's own texts as they are
// written in the code (some English, some German), shown under the C and POSIX locales only.
// Portuguese is Brazil's, spoken for Portugal too.
enum class Language {
  C,
  English,
  German,
  French,
  Spanish,
  Italian,
  Dutch,
  Polish,
  Portuguese,
  Czech,
  Swedish,
};

// The language a name stands for: "C" and "POSIX" for C; "en", "de", "fr", "es", "it", "nl",
// "pl", "pt", "cs" and "sv" with or without a territory, code set or modifier ("de_DE.UTF-8",
// "pt-PT", "sv_FI@euro"), letter case ignored; nullopt for any other name or an empty one.
// Never throws.
std::optional<Language> LanguageNamed(const QString& name);

// The language for a system language name: the one it names, English for a language without a
// translation (or no name at all). Never throws.
Language LanguageForSystem(const QString& name);

// The system's language for the user interface as the system names it ("de_DE", "en-US", "C"):
// QLocale::system() on POSIX, GetUserDefaultUILanguage on Windows. Never throws.
QString SystemLanguageName();

// The language to speak: the one VELTRANO_LANGUAGE names (C, en, de, fr, ...) when it names one,
// else the system's (LanguageForSystem). Never throws.
Language ChosenLanguage();

// The program's translations and Qt's own for one language, installed into the application
// object for as long as this lives. Qt's come from qtbase_<language>.qm (Swedish: the
// older qt_sv.qm, the only one Qt has) in the program's folder's "translations" or in Qt's
// translations folder; a missing one leaves Qt's texts English. Build it after the application
// object and before the first window. Never throws.
class ProgramTranslations {
 public:
  explicit ProgramTranslations(Language language);
  ~ProgramTranslations();
  ProgramTranslations(const ProgramTranslations&) = delete;
  ProgramTranslations& operator=(const ProgramTranslations&) = delete;

 private:
  std::vector<std::unique_ptr<QTranslator>> translators_;
};

// The locale whose numbers a language's texts show: fr for French, pt_BR for Portuguese, the C
// locale for C. Never throws.
QLocale LocaleOf(Language language);

// The language of the translations installed now; C while none are. Never throws.
Language CurrentLanguage();

}  // namespace veltrano

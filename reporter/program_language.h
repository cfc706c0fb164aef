// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTranslator>
#include <memory>
#include <optional>
#include <vector>

namespace veltrano {

// The languages the window and the reporter speak. C is the program's own texts as they are
// written in the code (some English, some German), shown for every other language.
enum class Language { C, English, German };

// The language a name stands for: "C" and "POSIX" for C, "en" and "de" with or without a
// territory, code set or modifier ("de_DE.UTF-8", "en-US"), letter case ignored; nullopt for any
// other name or an empty one. Never throws.
std::optional<Language> LanguageNamed(const QString& name);

// The system's language for the user interface as the system names it ("de_DE", "en-US", "C"):
// QLocale::system() on POSIX, GetUserDefaultUILanguage on Windows. Never throws.
QString SystemLanguageName();

// The language to speak: the one VELTRANO_LANGUAGE names (C, en, de) when it names one, else the
// system's; C for any other. Never throws.
Language ChosenLanguage();

// The program's translations and Qt's own for one language, installed into the application
// object for as long as this lives. Qt's come from qtbase_<language>.qm in the program's
// folder's "translations" or in Qt's translations folder; a missing one leaves Qt's texts
// English. Build it after the application object and before the first window. Never throws.
class ProgramTranslations {
 public:
  explicit ProgramTranslations(Language language);
  ~ProgramTranslations();
  ProgramTranslations(const ProgramTranslations&) = delete;
  ProgramTranslations& operator=(const ProgramTranslations&) = delete;

 private:
  std::vector<std::unique_ptr<QTranslator>> translators_;
};

// The language of the translations installed now; C while none are. Never throws.
Language CurrentLanguage();

}  // namespace veltrano

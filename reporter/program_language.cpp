// SPDX-License-Identifier: GPL-3.0-or-later
#include "reporter/program_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace veltrano {

namespace {

Language& Installed() {
  static Language language = Language::C;
  return language;
}

QString Code(Language language) {
  return language == Language::German ? QStringLiteral("de") : QStringLiteral("en");
}

// Qt's own texts: beside the program first (the Windows zip carries them there), then where Qt
// keeps them (the Debian package depends on them).
bool LoadQtTexts(QTranslator& translator, Language language) {
  const QString name = QStringLiteral("qtbase_") + Code(language);
  const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath("translations");
  return translator.load(name, beside) ||
         translator.load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

}  // namespace

std::optional<Language> LanguageNamed(const QString& name) {
  const QString lower = name.trimmed().toLower();
  if (lower == u"c" || lower == u"posix" || lower.startsWith(u"c.") || lower.startsWith(u"posix."))
    return Language::C;
  const QString language =
      lower.section(u'_', 0, 0).section(u'-', 0, 0).section(u'.', 0, 0).section(u'@', 0, 0);
  if (language == u"en") return Language::English;
  if (language == u"de") return Language::German;
  return std::nullopt;
}

Language ChosenLanguage() {
  if (const auto chosen = LanguageNamed(qEnvironmentVariable("VELTRANO_LANGUAGE"))) return *chosen;
  return LanguageNamed(SystemLanguageName()).value_or(Language::C);
}

ProgramTranslations::ProgramTranslations(Language language) {
  if (language == Language::C) return;
  auto own = std::make_unique<QTranslator>();
  if (own->load(QStringLiteral(":/i18n/veltrano_") + Code(language) + QStringLiteral(".qm")))
    translators_.push_back(std::move(own));
  auto qt = std::make_unique<QTranslator>();
  if (LoadQtTexts(*qt, language)) translators_.push_back(std::move(qt));
  for (const auto& translator : translators_) QCoreApplication::installTranslator(translator.get());
  Installed() = language;
}

ProgramTranslations::~ProgramTranslations() {
  for (const auto& translator : translators_) QCoreApplication::removeTranslator(translator.get());
  if (!translators_.empty()) Installed() = Language::C;
}

Language CurrentLanguage() { return Installed(); }

}  // namespace veltrano

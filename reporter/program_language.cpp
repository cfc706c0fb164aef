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

struct Translated {
  Language language;
  // The language part of a locale name that stands for it.
  const char16_t* prefix;
  // The name of its .qm files: veltrano_<file>.qm, qtbase_<file>.qm.
  const char* file;
};

constexpr Translated kTranslated[] = {
    {Language::English, u"en", "en"}, {Language::German, u"de", "de"},
    {Language::French, u"fr", "fr"},  {Language::Spanish, u"es", "es"},
    {Language::Italian, u"it", "it"}, {Language::Dutch, u"nl", "nl"},
    {Language::Polish, u"pl", "pl"},  {Language::Portuguese, u"pt", "pt_BR"},
    {Language::Czech, u"cs", "cs"},   {Language::Swedish, u"sv", "sv"},
};

QString FileCode(Language language) {
  for (const Translated& known : kTranslated) {
    if (known.language == language) return QString::fromLatin1(known.file);
  }
  return QStringLiteral("en");
}

// Qt's own texts: beside the program first (the Windows zip carries them there), then where Qt
// keeps them (the Debian package depends on them). Qt 6 has no qtbase_sv.qm; its older catalogue
// qt_sv.qm holds the same dialogs' texts.
bool LoadQtTexts(QTranslator& translator, Language language) {
  const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath("translations");
  const QString qt = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  for (const QString& name : {QStringLiteral("qtbase_") + FileCode(language),
                              QStringLiteral("qt_") + FileCode(language)}) {
    if (translator.load(name, beside) || translator.load(name, qt)) return true;
  }
  return false;
}

}  // namespace

std::optional<Language> LanguageNamed(const QString& name) {
  const QString lower = name.trimmed().toLower();
  if (lower == u"c" || lower == u"posix" || lower.startsWith(u"c.") || lower.startsWith(u"posix."))
    return Language::C;
  const QString language =
      lower.section(u'_', 0, 0).section(u'-', 0, 0).section(u'.', 0, 0).section(u'@', 0, 0);
  for (const Translated& known : kTranslated) {
    if (language == known.prefix) return known.language;
  }
  return std::nullopt;
}

Language LanguageForSystem(const QString& name) {
  return LanguageNamed(name).value_or(Language::English);
}

Language ChosenLanguage() {
  if (const auto chosen = LanguageNamed(qEnvironmentVariable("VELTRANO_LANGUAGE"))) return *chosen;
  return LanguageForSystem(SystemLanguageName());
}

ProgramTranslations::ProgramTranslations(Language language) {
  if (language == Language::C) return;
  auto own = std::make_unique<QTranslator>();
  if (own->load(QStringLiteral(":/i18n/veltrano_") + FileCode(language) + QStringLiteral(".qm")))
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

QLocale LocaleOf(Language language) {
  return language == Language::C ? QLocale::c() : QLocale(FileCode(language));
}

Language CurrentLanguage() { return Installed(); }

}  // namespace veltrano

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <cstddef>
#include <string_view>

#ifndef VELTRANO_MAIL_ADDR
#define VELTRANO_MAIL_ADDR ""
#endif

namespace veltrano {

// The buttons of the failure box in the order FocusedBtn counts them.
enum class ReporterButton { Send = 0, Save = 1, Show = 2, Continue = 3, Restart = 4, Close = 5 };

// The exception reporter's configuration, fixed when the program is built; the user cannot change
// it. In texts, "%appname%" stands for the program file's name with its extension and
// "%modname%" for the name of the file concerned. Texts are UTF-8; those that the user reads
// are marked for translation (ShownText gives them in the program's language).
struct ReporterSettings {
  bool Enabled = true;
  bool CheckFileCrc = true;
  bool CheckFreeze = false;
  std::string_view TitleBar = "%appname%";
  std::string_view ExceptMsg =
      QT_TRANSLATE_NOOP("veltrano::ReporterSettings", "In der Anwendung trat ein Fehler auf");
  std::string_view BitFaultMsg = QT_TRANSLATE_NOOP(
      "veltrano::ReporterSettings", "Die Datei \"%modname%\" scheint defekt zu sein!");
  bool SendBtnVis = true;
  std::string_view SendBtnTxt =
      QT_TRANSLATE_NOOP("veltrano::ReporterSettings", "Sende einen Fehlerbericht");
  bool SaveBtnVis = true;
  std::string_view SaveBtnTxt =
      QT_TRANSLATE_NOOP("veltrano::ReporterSettings", "Fehlerbericht speichern");
  bool ShowBtnVis = true;
  std::string_view ShowBtnTxt =
      QT_TRANSLATE_NOOP("veltrano::ReporterSettings", "Fehlerbericht anzeigen");
  bool PrintBtnVis = false;
  bool ContinueBtnVis = true;
  std::string_view ContinueBtnTxt =
      QT_TRANSLATE_NOOP("veltrano::ReporterSettings", "Anwendung fortsetzen");
  bool RestartBtnVis = true;
  std::string_view RestartBtnTxt =
      QT_TRANSLATE_NOOP("veltrano::ReporterSettings", "Anwendung neu starten");
  bool CloseBtnVis = true;
  std::string_view CloseBtnTxt =
      QT_TRANSLATE_NOOP("veltrano::ReporterSettings", "Anwendung schließen");
  ReporterButton FocusedBtn = ReporterButton::Save;
  bool AutoShowBugRep = false;
  bool AutoContinue = false;
  bool AutoSend = false;
  bool AutoClip = false;
  int AutoRestart = 0;
  int AutoClose = 0;
  std::string_view PlWaitTitle = QT_TRANSLATE_NOOP("veltrano::ReporterSettings", "Information");
  std::string_view PlWaitText =
      QT_TRANSLATE_NOOP("veltrano::ReporterSettings", "Einen Moment bitte...");
  // Comma-separated class names (without namespace) that get the short box instead of a report.
  std::string_view F1Classes = "EDBEditError";
  bool AutoSave = true;
  bool AutoSaveIfNotSent = true;
  std::string_view BugRepFile = "bugreport.txt";
  bool AppendBugReps = true;
  std::size_t BugRepFileSize = 200000;
  bool NoDupExcepts = true;
  std::string_view MailAddr = VELTRANO_MAIL_ADDR;
  bool MailViaMapi = true;
  bool MailViaMailto = true;
  bool MailAsSmtpServer = false;
  bool MailAsSmtpClient = false;
  bool UploadViaHttp = false;
  std::string_view MailSubj =
      QT_TRANSLATE_NOOP("veltrano::ReporterSettings", "Fehlerbericht der Anwendung %appname%");
  std::string_view MailBody =
      QT_TRANSLATE_NOOP("veltrano::ReporterSettings", "Fehlerbericht wurde als Anlage beigefügt.");
  std::string_view BugRepSendAs = "bugreport.txt";
  int ScrShotDepth = 8;
  bool ScrShotAppOnly = true;
  std::string_view ScrShotSendAs = "screenshot.png";
  std::string_view SendAssis = "SendAssistant";
  std::string_view SaveAssis = "SaveAssistant";
  std::string_view SendBoxTitle =
      QT_TRANSLATE_NOOP("veltrano::ReporterSettings", "Sende Fehlerbericht per E-Mail");
  std::string_view SendFailMsg =
      QT_TRANSLATE_NOOP("veltrano::ReporterSettings",
                        "Sorry, das Senden des Fehlerberichts per E-Mail hat nicht funktioniert!");
};

// The settings this program is built with.
inline constexpr ReporterSettings kReporterSettings{};

}  // namespace veltrano

#include <windows.h>
// after windows.h
#include <mapi.h>
#include <shellapi.h>
#include <shlobj.h>
#include <shlwapi.h>

#include <QDir>
#include <QFileInfo>
#include <array>
#include <string>
#include <vector>

#include "reporter/reporter_platform.h"

namespace veltrano {

namespace {

// Simple MAPI takes text in the system's code page.
std::string Ansi(const QString& text) {
  const auto* wide = reinterpret_cast<const wchar_t*>(text.utf16());
  const int size = WideCharToMultiByte(CP_ACP, 0, wide, static_cast<int>(text.size()), nullptr, 0,
                                       nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_ACP, 0, wide, static_cast<int>(text.size()), bytes.data(), size, nullptr,
                      nullptr);
  return bytes;
}

std::wstring Wide(const QString& text) { return text.toStdWString(); }

// The frames of the last throw on this thread, as return addresses.
constexpr USHORT kMaxFrames = 62;
thread_local std::array<void*, kMaxFrames> lastThrow{};
thread_local USHORT lastThrowSize = 0;

QByteArray FrameText(void* address) {
  HMODULE module = nullptr;
  const auto where = reinterpret_cast<std::uintptr_t>(address);
  if (GetModuleHandleExW(
          GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
          static_cast<LPCWSTR>(address), &module) == 0) {
    return QByteArray("0x") + QByteArray::number(static_cast<qulonglong>(where), 16);
  }
  std::array<wchar_t, MAX_PATH> name{};
  const DWORD length = GetModuleFileNameW(module, name.data(), static_cast<DWORD>(name.size()));
  const QString path = QString::fromWCharArray(name.data(), static_cast<qsizetype>(length));
  const auto offset = static_cast<qulonglong>(where - reinterpret_cast<std::uintptr_t>(module));
  return QFileInfo(path).fileName().toUtf8() + "+0x" + QByteArray::number(offset, 16);
}

}  // namespace

bool SendWithMailClient(const MailMessage& mail) {
  HMODULE mapi = LoadLibraryW(L"MAPI32.DLL");
  if (mapi == nullptr) return false;
  auto* send = reinterpret_cast<LPMAPISENDMAIL>(
      reinterpret_cast<void*>(GetProcAddress(mapi, "MAPISendMail")));
  if (send == nullptr) {
    FreeLibrary(mapi);
    return false;
  }
  std::string subject = Ansi(mail.subject);
  std::string body = Ansi(mail.body);
  std::string address = Ansi(QStringLiteral("SMTP:") + mail.to);
  std::string name = Ansi(mail.to);
  MapiRecipDesc recipient{};
  recipient.ulRecipClass = MAPI_TO;
  recipient.lpszName = name.data();
  recipient.lpszAddress = address.data();

  std::vector<std::string> paths;
  std::vector<std::string> names;
  paths.reserve(static_cast<std::size_t>(mail.attachments.size()));
  names.reserve(static_cast<std::size_t>(mail.attachments.size()));
  std::vector<MapiFileDesc> files;
  for (const QString& file : mail.attachments) {
    paths.push_back(Ansi(QDir::toNativeSeparators(file)));
    names.push_back(Ansi(QFileInfo(file).fileName()));
    MapiFileDesc desc{};
    desc.nPosition = static_cast<ULONG>(-1);
    desc.lpszPathName = paths.back().data();
    desc.lpszFileName = names.back().data();
    files.push_back(desc);
  }
  MapiMessage message{};
  message.lpszSubject = subject.data();
  message.lpszNoteText = body.data();
  // Without an address the client's own window lets the user fill one in.
  message.nRecipCount = mail.to.isEmpty() ? 0 : 1;
  message.lpRecips = mail.to.isEmpty() ? nullptr : &recipient;
  message.nFileCount = static_cast<ULONG>(files.size());
  message.lpFiles = files.empty() ? nullptr : files.data();
  // The client shows the mail to the user before it goes.
  const ULONG result = send(0, reinterpret_cast<ULONG_PTR>(GetActiveWindow()), &message,
                            MAPI_DIALOG | MAPI_LOGON_UI, 0);
  FreeLibrary(mapi);
  return result == SUCCESS_SUCCESS;
}

namespace {

// Returns the command of the user's mailto handler with the link in place of its %1, or empty
// text when there is none.
std::wstring MailtoCommand(const QString& link) {
  std::array<wchar_t, 4096> command{};
  DWORD size = static_cast<DWORD>(command.size());
  if (AssocQueryStringW(ASSOCF_NONE, ASSOCSTR_COMMAND, L"mailto", L"open", command.data(), &size) !=
      S_OK) {
    return {};
  }
  // Variables of the command are expanded before the link goes in: its %xx are its own.
  std::array<wchar_t, 8192> expanded{};
  const DWORD length = ExpandEnvironmentStringsW(command.data(), expanded.data(),
                                                 static_cast<DWORD>(expanded.size()));
  if (length == 0 || length > expanded.size()) return {};
  QString text = QString::fromWCharArray(expanded.data());
  // The link is percent-encoded throughout: no quote or space of it can end the argument.
  if (text.contains(QStringLiteral("%1"))) {
    text.replace(QStringLiteral("%1"), link);
  } else if (text.contains(QStringLiteral("%L"), Qt::CaseInsensitive)) {
    text.replace(QStringLiteral("%L"), link, Qt::CaseInsensitive);
  } else {
    text += QStringLiteral(" \"") + link + QLatin1Char('"');
  }
  return Wide(text);
}

}  // namespace

bool OpenMailtoLink(const QString& link) {
  // A link with the whole report is longer than ShellExecute takes (Windows stops at about
  // 2 KB, Wine at 260 characters): the handler's own command line takes it whole.
  std::wstring command = MailtoCommand(link);
  if (!command.empty()) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                       &startup, &process) != 0) {
      CloseHandle(process.hThread);
      CloseHandle(process.hProcess);
      return true;
    }
  }
  // Handlers without a command of their own (store apps) take the link through ShellExecute,
  // whose shell code holds no more than MAX_PATH characters of it (Wine's crashes on more): the
  // report, last in the link, is cut to fit, never inside a %xx.
  QString shortened = link;
  if (shortened.size() >= MAX_PATH) {
    qsizetype end = MAX_PATH - 1;
    const qsizetype percent = shortened.lastIndexOf(QLatin1Char('%'), end - 1);
    if (percent >= 0 && percent + 3 > end) end = percent;
    shortened.truncate(end);
  }
  const std::wstring url = Wide(shortened);
  const auto result = reinterpret_cast<INT_PTR>(
      ShellExecuteW(GetActiveWindow(), L"open", url.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  return result > 32;
}

QString UserReportFolder() {
  QString base = qEnvironmentVariable("LOCALAPPDATA");
  if (base.isEmpty()) {
    PWSTR known = nullptr;
    if (SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &known) == S_OK) {
      base = QString::fromWCharArray(known);
    }
    CoTaskMemFree(known);
  }
  return QDir::fromNativeSeparators(base) + QStringLiteral("/Veltrano/");
}

bool FolderWritable(const QString& folder) {
  if (!QFileInfo(folder).isDir()) return false;
  // Attributes do not tell (a folder under Program Files is not read-only, yet users cannot
  // write there): only creating a file does.
  const QString probe = QDir(folder).filePath(
      QStringLiteral(".veltrano-probe-%1").arg(static_cast<qulonglong>(GetCurrentProcessId())));
  const std::wstring path = Wide(QDir::toNativeSeparators(probe));
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

bool StartProgramAgain(const QString& programFile, const QStringList& /*arguments*/,
                       const QString& folder) {
  // The command line exactly as this process got it, quoting and all.
  std::wstring commandLine = GetCommandLineW();
  const std::wstring program = Wide(QDir::toNativeSeparators(programFile));
  const std::wstring directory = Wide(QDir::toNativeSeparators(folder));
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                     directory.empty() ? nullptr : directory.c_str(), &startup, &process) == 0) {
    return false;
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

void RecordThrowTrace() noexcept {
  // Skip this frame and the hook's, so that the first one is the thrower.
  lastThrowSize = RtlCaptureStackBackTrace(2, kMaxFrames, lastThrow.data(), nullptr);
}

QByteArrayList TakeThrowTrace() {
  QByteArrayList frames;
  for (USHORT i = 0; i < lastThrowSize; ++i) frames.append(FrameText(lastThrow[i]));
  lastThrowSize = 0;
  return frames;
}

}  // namespace veltrano

// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>
// after windows.h
#include <mapi.h>
#include <shellapi.h>
#include <shlobj.h>
#include <shlwapi.h>

#include <QDir>
#include <QFileInfo>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/windows_names.h"
#include "reporter/reporter_platform.h"

namespace veltrano {

namespace {

// Simple MAPI's ANSI call takes text in the system's code page.
std::string Ansi(const std::wstring& text) {
  const int size = WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size,
                      nullptr, nullptr);
  return bytes;
}

std::wstring Wide(const QString& text) { return text.toStdWString(); }

// The path of an attachment for the mail client: its short (8.3) form where that is ASCII, since
// a client without the wide call gets the path in the code page, which holds no name outside it
// (a temporary folder under C:\users\Ελένη\ for one); else the path itself.
std::wstring AttachmentPath(const QString& file) {
  const std::wstring path = Wide(QDir::toNativeSeparators(file));
  std::wstring shortPath(path.size() + 1, L'\0');
  const DWORD length =
      GetShortPathNameW(path.c_str(), shortPath.data(), static_cast<DWORD>(shortPath.size()));
  if (length == 0 || length >= shortPath.size()) return path;
  shortPath.resize(length);
  for (const wchar_t c : shortPath) {
    if (c >= 0x80) return path;
  }
  return shortPath;
}

// The path of module's file, however long.
std::wstring ModuleFileName(HMODULE module) {
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetModuleFileNameW(module, name.data(), static_cast<DWORD>(name.size()));
    if (n == 0) return {};
    // A result that fills the whole buffer may have been cut: try again with more room.
    if (n < name.size()) {
      name.resize(n);
      return name;
    }
    if (name.size() >= 32768) return {};
    name.resize(name.size() * 2);
  }
}

// The number of bytes that module's image spans from its base; 0 when its headers say none.
std::uintptr_t ImageSize(HMODULE module) {
  const auto* base = reinterpret_cast<const unsigned char*>(module);
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  if (dos->e_magic != IMAGE_DOS_SIGNATURE) return 0;
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  if (nt->Signature != IMAGE_NT_SIGNATURE) return 0;
  return nt->OptionalHeader.SizeOfImage;
}

// The frames of the last throw on this thread, as return addresses.
constexpr USHORT kMaxFrames = 62;
thread_local std::array<void*, kMaxFrames> lastThrow{};
thread_local USHORT lastThrowSize = 0;

// Returns the frame as the file name of its module and the offset in it; empty text for a frame
// in no module, which the report leaves out.
QByteArray FrameText(void* address) {
  // To GetModuleHandleExW a null name is the program's own module, whatever the flags say: the
  // end of a stack would read as a frame far before the program's image.
  if (address == nullptr) return {};
  HMODULE module = nullptr;
  if (GetModuleHandleExW(
          GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
          static_cast<LPCWSTR>(address), &module) == 0) {
    return {};
  }
  const auto where = reinterpret_cast<std::uintptr_t>(address);
  const auto base = reinterpret_cast<std::uintptr_t>(module);
  if (where < base || where - base >= ImageSize(module)) return {};
  const std::wstring path = ModuleFileName(module);
  const std::size_t slash = path.find_last_of(L"\\/");
  const std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
  if (name.empty()) return {};
  return QString::fromStdWString(name).toUtf8() + "+0x" +
         QByteArray::number(static_cast<qulonglong>(where - base), 16);
}

// The wide call's structures (MAPISendMailW, since Windows 8), which MinGW's mapi.h lacks: the
// layout of the ANSI ones, with UTF-16 text.
struct MapiRecipDescW {
  ULONG ulReserved;
  ULONG ulRecipClass;
  PWSTR lpszName;
  PWSTR lpszAddress;
  ULONG ulEIDSize;
  LPVOID lpEntryID;
};
struct MapiFileDescW {
  ULONG ulReserved;
  ULONG flFlags;
  ULONG nPosition;
  PWSTR lpszPathName;
  PWSTR lpszFileName;
  LPVOID lpFileType;
};
struct MapiMessageW {
  ULONG ulReserved;
  PWSTR lpszSubject;
  PWSTR lpszNoteText;
  PWSTR lpszMessageType;
  PWSTR lpszDateReceived;
  PWSTR lpszConversationID;
  FLAGS flFlags;
  MapiRecipDescW* lpOriginator;
  ULONG nRecipCount;
  MapiRecipDescW* lpRecips;
  ULONG nFileCount;
  MapiFileDescW* lpFiles;
};
using LPMAPISENDMAILW = ULONG(WINAPI*)(LHANDLE, ULONG_PTR, MapiMessageW*, FLAGS, ULONG);
static_assert(sizeof(MapiMessageW) == sizeof(MapiMessage));
static_assert(sizeof(MapiFileDescW) == sizeof(MapiFileDesc));
static_assert(sizeof(MapiRecipDescW) == sizeof(MapiRecipDesc));

// The text of a mail for the wide call, as it is.
std::wstring AsWide(const std::wstring& text) { return text; }

// Hands the mail to one of Simple MAPI's two calls: the wide one with its UTF-16 structures and
// `AsWide`, the ANSI one (systems before Windows 8) with its own and `Ansi`. Returns MAPI's
// result.
template <typename Message, typename Recipient, typename File, typename Text, typename Send>
ULONG SendMapi(Send send, const MailMessage& mail, Text (*encode)(const std::wstring&)) {
  Text subject = encode(Wide(mail.subject));
  Text body = encode(Wide(mail.body));
  Text address = encode(Wide(QStringLiteral("SMTP:") + mail.to));
  Text name = encode(Wide(mail.to));
  Recipient recipient{};
  recipient.ulRecipClass = MAPI_TO;
  recipient.lpszName = name.data();
  recipient.lpszAddress = address.data();
  // Reserved up front: the descriptions point into these texts.
  std::vector<Text> paths;
  std::vector<Text> names;
  paths.reserve(static_cast<std::size_t>(mail.attachments.size()));
  names.reserve(static_cast<std::size_t>(mail.attachments.size()));
  std::vector<File> files;
  for (const QString& file : mail.attachments) {
    paths.push_back(encode(AttachmentPath(file)));
    names.push_back(encode(Wide(QFileInfo(file).fileName())));
    File desc{};
    desc.nPosition = static_cast<ULONG>(-1);
    desc.lpszPathName = paths.back().data();
    desc.lpszFileName = names.back().data();
    files.push_back(desc);
  }
  Message message{};
  message.lpszSubject = subject.data();
  message.lpszNoteText = body.data();
  // Without an address the client's own window lets the user fill one in.
  message.nRecipCount = mail.to.isEmpty() ? 0 : 1;
  message.lpRecips = mail.to.isEmpty() ? nullptr : &recipient;
  message.nFileCount = static_cast<ULONG>(files.size());
  message.lpFiles = files.empty() ? nullptr : files.data();
  // The client shows the mail to the user before it goes.
  return send(0, reinterpret_cast<ULONG_PTR>(GetActiveWindow()), &message,
              MAPI_DIALOG | MAPI_LOGON_UI, 0);
}

}  // namespace

MailOutcome SendWithMailClient(const MailMessage& mail) {
  HMODULE mapi = LoadLibraryW(L"MAPI32.DLL");
  if (mapi == nullptr) return MailOutcome::Failed;
  ULONG result = MAPI_E_FAILURE;
  if (auto* wide = reinterpret_cast<LPMAPISENDMAILW>(
          reinterpret_cast<void*>(GetProcAddress(mapi, "MAPISendMailW")))) {
    result = SendMapi<MapiMessageW, MapiRecipDescW, MapiFileDescW>(wide, mail, AsWide);
  } else if (auto* ansi = reinterpret_cast<LPMAPISENDMAIL>(
                 reinterpret_cast<void*>(GetProcAddress(mapi, "MAPISendMail")))) {
    result = SendMapi<MapiMessage, MapiRecipDesc, MapiFileDesc>(ansi, mail, Ansi);
  }
  // Wine's "Native Mail Client" is no mail client but a bridge: it passes the mail to the host's
  // xdg-email or, where that is missing, opens a mailto link, and says success either way, also
  // where no mail program is there to take it. What it took is kept as a mailto link's is.
  const bool bridge = GetModuleHandleW(L"winemapi.dll") != nullptr;
  FreeLibrary(mapi);
  // The user who closes the client's window has decided: no mailto link follows, no message.
  if (result == MAPI_USER_ABORT) return MailOutcome::Declined;
  if (result != SUCCESS_SUCCESS) return MailOutcome::Failed;
  return bridge ? MailOutcome::HandedOn : MailOutcome::Mailed;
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

namespace {

// The length of the well-formed UTF-8 sequence at text[at], 0 when none begins there.
qsizetype Utf8Length(const QByteArray& text, qsizetype at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return 1;
  const qsizetype length = lead >= 0xC2 && lead <= 0xDF   ? 2
                           : lead >= 0xE0 && lead <= 0xEF ? 3
                           : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                          : 0;
  if (length == 0 || at + length > text.size()) return 0;
  // Overlong forms and surrogates decode to U+FFFD: they are no UTF-8 of a text.
  const QString decoded = QString::fromUtf8(text.constData() + at, length);
  return decoded.size() >= 1 && !decoded.contains(QChar::ReplacementCharacter) ? length : 0;
}

// The UTF-8 of bytes in the ANSI code page.
QByteArray Utf8FromAnsi(const QByteArray& bytes) {
  const int size =
      MultiByteToWideChar(CP_ACP, 0, bytes.constData(), static_cast<int>(bytes.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_ACP, 0, bytes.constData(), static_cast<int>(bytes.size()), wide.data(),
                      size);
  return QString::fromStdWString(wide).toUtf8();
}

}  // namespace

QByteArray ReportText(const QByteArray& message) {
  // The program's words and names are UTF-8; what the system or the C run-time says through an
  // ANSI call (FormatMessageA, strerror) comes in the code page, in the same message at times.
  QByteArray text;
  QByteArray ansi;
  for (qsizetype at = 0; at < message.size();) {
    const qsizetype length = Utf8Length(message, at);
    if (length == 0) {
      ansi += message[at++];
      continue;
    }
    // A run of code page bytes goes at once: a double-byte code page's letters span two.
    if (!ansi.isEmpty()) text += Utf8FromAnsi(std::exchange(ansi, {}));
    text += message.mid(at, length);
    at += length;
  }
  if (!ansi.isEmpty()) text += Utf8FromAnsi(ansi);
  return text;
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
  const std::wstring path = WindowsPath(QDir::toNativeSeparators(probe).toStdString());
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
  for (USHORT i = 0; i < lastThrowSize; ++i) {
    const QByteArray frame = FrameText(lastThrow[i]);
    if (!frame.isEmpty()) frames.append(frame);
  }
  lastThrowSize = 0;
  return frames;
}

}  // namespace veltrano

// SPDX-License-Identifier: GPL-3.0-or-later
// Stands in for the user's mail programs in the end-to-end test's Wine prefix: built as a program
// and registered as the mailto handler it writes the link it was given; built as a DLL and
// registered as the Simple MAPI provider it writes the mail it was handed, with a copy of each
// attachment, into the folder named by VELTRANO_MAIL_RECORD. A file "refuse" in that folder makes
// the provider turn the mail down, a file "decline" answer as if the user did not send it.
#include <windows.h>
// after windows.h
#include <mapi.h>

#include <fstream>
#include <string>

namespace {

std::string RecordFolder() {
  char folder[MAX_PATH] = {};
  const DWORD n = GetEnvironmentVariableA("VELTRANO_MAIL_RECORD", folder, MAX_PATH);
  return n == 0 || n >= MAX_PATH ? std::string() : std::string(folder, n) + "\\";
}

// Written under a temporary name and renamed: the test reads only whole records.
void Record(const std::string& folder, const std::string& name, const std::string& text) {
  const std::string part = folder + name + ".part";
  {
    std::ofstream out(part, std::ios::binary);
    out << text;
  }
  MoveFileExA(part.c_str(), (folder + name).c_str(), MOVEFILE_REPLACE_EXISTING);
}

}  // namespace

#if defined(VELTRANO_MAPI_PROVIDER)
extern "C" __declspec(dllexport) ULONG WINAPI
    MAPISendMail(LHANDLE, ULONG_PTR, lpMapiMessage message, FLAGS flags, ULONG) {
  const std::string folder = RecordFolder();
  if (folder.empty() || message == nullptr) return MAPI_E_FAILURE;
  if (GetFileAttributesA((folder + "refuse").c_str()) != INVALID_FILE_ATTRIBUTES) {
    return MAPI_E_FAILURE;
  }
  // As a client whose window the user closed without sending.
  if (GetFileAttributesA((folder + "decline").c_str()) != INVALID_FILE_ATTRIBUTES) {
    Record(folder, "declined.txt", "declined\n");
    return MAPI_USER_ABORT;
  }
  std::string text = "subject: " + std::string(message->lpszSubject ? message->lpszSubject : "") +
                     "\nbody: " + (message->lpszNoteText ? message->lpszNoteText : "") +
                     "\ndialog: " + ((flags & MAPI_DIALOG) != 0 ? "yes" : "no") + "\n";
  for (ULONG i = 0; i < message->nRecipCount; ++i) {
    text += "to: " + std::string(message->lpRecips[i].lpszAddress) + "\n";
  }
  for (ULONG i = 0; i < message->nFileCount; ++i) {
    const MapiFileDesc& file = message->lpFiles[i];
    text += "attachment: " + std::string(file.lpszFileName ? file.lpszFileName : "") + "\n";
    CopyFileA(file.lpszPathName, (folder + "attached-" + file.lpszFileName).c_str(), FALSE);
  }
  Record(folder, "mapi.txt", text);
  return SUCCESS_SUCCESS;
}

#else
// The mailto handler: the link is the last argument of the command line.
int main(int argc, char** argv) {
  const std::string folder = RecordFolder();
  if (folder.empty() || argc < 2) return 1;
  Record(folder, "mailto.txt", argv[argc - 1]);
  return 0;
}
#endif

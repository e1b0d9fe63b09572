// The shell's services on Linux: opening a document or an address with the
// desktop's opener (xdg-open, given the document as its one argument), and the
// program associated with a document's type (the XDG default application).
#pragma once
#include <string>

namespace platform {

// Starts the opener on the document or address without waiting. 0 on
// success, else the platform's error code: 2 for a missing file, 1155 when
// there is no opener.
int OpenMetOpener(const std::string& document, bool isBestand);

// Result codes of the original's shell calls: above 32 is success.
enum : int {
  SE_ERR_FNF = 2, SE_ERR_PNF = 3, SE_ERR_ACCESSDENIED = 5, SE_ERR_OOM = 8,
  SE_ERR_SHARE = 26, SE_ERR_NOASSOC = 31, SE_OK = 42
};
// The program associated with the document's type, looked up through the XDG
// MIME database and the default-application lists (mimeapps.list, the
// applications' MimeType entries). SE_OK with the program's path, or a code
// of 32 or less.
int ZoekBijbehorendProgramma(const std::string& document, std::string& programma);

// Test hook: the program that stands in for xdg-open ("" restores xdg-open).
void ZetOpener(const std::string& programma);

}  // namespace platform

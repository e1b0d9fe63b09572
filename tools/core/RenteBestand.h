// The file access the interest calculators share for their own files: the
// bytes of a file read at most up to a size, and a file rewritten whole
// through a temporary file and a rename.
#pragma once
#include <string>

// The file's first bytes, at most `maximum`; false when it cannot be opened.
// A read error of the opened file raises platform::EInOutError.
bool LeesRenteBestand(const std::string& pad, int maximum, std::string& gelezen);
// Rewrites the file with the bytes. A file that cannot be created (a missing
// folder, no permission) is passed over; another error raises EInOutError.
void SchrijfRenteBestand(const std::string& pad, const std::string& bytes);

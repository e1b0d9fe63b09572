// Test support: every test runs with QUILOR_ROOT in a fresh temporary folder and
// with the message-dialog and file-dialog hooks on, so a dialog a test did not
// expect fails it.
#pragma once
#include <string>

namespace testsupport {

// The temporary root of this test program's run.
const std::string& TestRoot();

// A fresh, empty folder under the test root (ends without "/").
std::string NieuweMap(const std::string& naam);

// Writes the bytes to a file (replacing it), and reads a whole file ("" when missing).
void SchrijfBestand(const std::string& pad, const std::string& inhoud);
std::string LeesBestand(const std::string& pad);

// A folder with one icon theme "QuilorTest": "dialog-ok" at 16 x 16, opaque
// red with a transparent left edge, opaque fuchsia at (1, 1), and blue at
// (1, 2) a quarter and at (1, 3) three quarters opaque.
std::string TestPictogramThema();

}  // namespace testsupport

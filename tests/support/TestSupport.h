// Test support: every test runs with QUILOR_ROOT in a fresh temporary folder and
// with the message-dialog hook on, so a dialog a test did not expect fails it.
#pragma once
#include <string>

namespace testsupport {

// The temporary root of this test program's run.
const std::string& TestRoot();

// A fresh, empty folder under the test root (ends without "/").
std::string NieuweMap(const std::string& naam);

}  // namespace testsupport

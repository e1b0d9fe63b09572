// While it lives, messages are answered with their default and counted, as
// the fuzzers do; afterwards an unexpected dialog fails the test again.
#pragma once
#include <gtest/gtest.h>

#include "platform/MessageDlg.h"

class TProefMeldingen {
 public:
  TProefMeldingen() {
    platform::MeldingTest::Activeer([this](const platform::GetoondeMelding&) { ++aantal; });
  }
  ~TProefMeldingen() {
    platform::MeldingTest::Activeer([](const platform::GetoondeMelding& m) {
      ADD_FAILURE() << "unexpected dialog: " << m.tekst;
    });
  }
  int aantal = 0;
};

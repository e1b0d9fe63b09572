#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#ifdef QUILOR_SCHERM_TERUGKOPPELING
#include "framework/SchermTerugkoppeling.h"
#endif
#include "platform/FileDialog.h"
#include "platform/Forms.h"
#include "platform/MessageDlg.h"
#include "platform/PrinterAfbeelding.h"
#include "tests/support/TestSupport.h"

namespace {

// Message boxes, modal runs and file dialogs answer from the tests' queues; an
// unexpected one fails the test instead of waiting for a user.
void ActiveerHaken() {
  platform::MeldingTest::Activeer([](const platform::GetoondeMelding& m) {
    ADD_FAILURE() << "unexpected dialog: " << m.tekst;
  });
  platform::ModaalTest::Activeer([](const std::string& melding) { ADD_FAILURE() << melding; });
  platform::BestandDialoogTest::Activeer([](const platform::TOpenDialog& d) {
    ADD_FAILURE() << "unexpected file dialog: " << d.Filter;
  });
}

// Every test starts with the hooks on (a test that switched one off leaves
// none off for the next), and with empty dialog and modal-run queues, and
// must use up what it queued; the printer is the real one again, with no pages caught.
class MeldingListener : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    ActiveerHaken();
    platform::MeldingTest::Wis();
    platform::ModaalTest::Wis();
    platform::BestandDialoogTest::Wis();
    platform::PrinterAfbeeldingTest::Vang(false);
    platform::PrinterAfbeeldingTest::Wis();
  }
  void OnTestEnd(const testing::TestInfo&) override {
    int open = platform::MeldingTest::OpenAntwoorden();
    if (open != 0) ADD_FAILURE() << open << " queued dialog answer(s) not used";
    platform::MeldingTest::Wis();
    int acties = platform::ModaalTest::OpenActies();
    if (acties != 0) ADD_FAILURE() << acties << " queued modal action(s) not used";
    platform::ModaalTest::Wis();
    open = platform::BestandDialoogTest::OpenAntwoorden();
    if (open != 0) ADD_FAILURE() << open << " queued file choice(s) not used";
    platform::BestandDialoogTest::Wis();
  }
};

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("QUILOR_ROOT", testsupport::TestRoot().c_str(), 1);
  testing::InitGoogleTest(&argc, argv);
#ifdef QUILOR_SCHERM_TERUGKOPPELING
  InstalleerSchermTerugkoppeling();
#endif
  ActiveerHaken();
  testing::UnitTest::GetInstance()->listeners().Append(new MeldingListener);
  int rc = RUN_ALL_TESTS();
  std::error_code ec;
  std::filesystem::remove_all(testsupport::TestRoot(), ec);
  return rc;
}

/*
 * Checks how messages, errors, timers and work from other threads reach controls. SendMessage runs
 * the handler at once and returns its result, while PostMessage queues the message until the loop
 * runs. No loop runs by itself here, so the tests turn it by hand with ProcessAlleBerichten,
 * ProcessMessages or WachtMetBerichten. Ontvanger records or throws on chosen messages, and
 * FoutRapport collects the errors that are caught on the way.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/Application.h"
#include "platform/Forms.h"
#include "platform/MessageDlg.h"
#include "platform/Messages.h"
#include "platform/Simulatie.h"
#include "platform/StdCtrls.h"
#include "platform/Timer.h"

using namespace platform;

namespace {

// Offsets from WM_USER, the start of the range for private messages. Ontvanger writes the offset,
// so 404 and 412 return in the expected texts.
constexpr UINT WM_EERSTE = WM_USER + 404;
constexpr UINT WM_TWEEDE = WM_USER + 412;
constexpr UINT WM_FOUT = WM_USER + 1;

// A control with its own message handler, as the system's forms and grids have.
class Ontvanger : public TWinControl {
 public:
  using TWinControl::TWinControl;
  std::vector<std::string> ontvangen;
  void WndProc(TMessage& m) override {
    if (m.Msg == WM_EERSTE || m.Msg == WM_TWEEDE) {
      // An entry reads offset:WParam:upper part of LParam, so WM_EERSTE with WParam 3 and LParam
      // 55 << 16 becomes "404:3:55".
      ontvangen.push_back(std::to_string(m.Msg - WM_USER) + ":" + std::to_string(m.WParam) + ":" +
                          std::to_string(m.LParam >> 16));
      // The sender gets this value back from SendMessage, and being non-zero it also ends a
      // Broadcast.
      m.Result = 7;
      return;
    }
    if (m.Msg == WM_FOUT) throw std::runtime_error("fout in handler");
    TWinControl::WndProc(m);
  }
};

// Collects what reaches the application's error report.
struct FoutRapport {
  std::vector<std::string> fouten;
  // The handler captures this, so the report must stay alive and in place for as long as it is
  // installed.
  FoutRapport() {
    Application().OnException = [this](const std::exception& e) { fouten.push_back(e.what()); };
  }
  // Clears the handler, which would otherwise point to a dead object and keep later tests from
  // reaching the default error dialog.
  ~FoutRapport() { Application().OnException = nullptr; }
};

}  // namespace

TEST(Berichten, SentMessagesAreHandledAtOncePostedOnesInOrderWhenTheLoopRuns) {
  auto* o = Create<Ontvanger>(nullptr);
  EXPECT_TRUE(PostMessage(o->Handle(), WM_EERSTE, 1, 0));
  EXPECT_TRUE(PostMessage(o->Handle(), WM_TWEEDE, 2, 0));
  // Sent last but handled first: the two posted messages are still waiting, as the count of 2
  // below confirms.
  EXPECT_EQ(SendMessage(o->Handle(), WM_EERSTE, 3, static_cast<LPARAM>(55) << 16), 7);
  EXPECT_EQ(o->ontvangen, (std::vector<std::string>{"404:3:55"}));
  EXPECT_EQ(OpenBerichten(), 2);
  Application().ProcessAlleBerichten();
  EXPECT_EQ(o->ontvangen, (std::vector<std::string>{"404:3:55", "404:1:0", "412:2:0"}));
  EXPECT_EQ(OpenBerichten(), 0);
  o->Free();
}

TEST(Berichten, AMessageForAControlThatIsGoneReachesNothing) {
  auto* o = Create<Ontvanger>(nullptr);
  // The handle is kept because the control itself may not be touched after Free.
  HWND h = o->Handle();
  EXPECT_TRUE(PostMessage(h, WM_EERSTE, 1, 0));
  o->Free();
  Application().ProcessAlleBerichten();  // dropped, no crash
  // Once the control is gone, posting is refused and sending yields 0; handle 0 is refused as
  // well.
  EXPECT_FALSE(PostMessage(h, WM_EERSTE, 1, 0));
  EXPECT_EQ(SendMessage(h, WM_EERSTE, 1, 0), 0);
  EXPECT_EQ(TWinControl::VanHandle(h), nullptr);
  EXPECT_FALSE(PostMessage(0, WM_EERSTE, 0, 0));
}

TEST(Berichten, MessagesPostedWhileHandlingAreHandledToTheEnd) {
  struct Keten : TWinControl {
    using TWinControl::TWinControl;
    int n = 0;
    void WndProc(TMessage& m) override {
      if (m.Msg == WM_EERSTE) {
        // The test posts one message and the handler four more, for n = 1 to 4; the fifth posts
        // nothing. Without this limit ProcessAlleBerichten would never find the queue empty.
        if (++n < 5) PostMessage(Handle(), WM_EERSTE, 0, 0);
        return;
      }
      TWinControl::WndProc(m);
    }
  };
  auto* k = Create<Keten>(nullptr);
  PostMessage(k->Handle(), WM_EERSTE, 0, 0);
  Application().ProcessAlleBerichten();
  EXPECT_EQ(k->n, 5);
  k->Free();
}

TEST(Berichten, AnErrorInAHandlerGoesToTheErrorReportNotToTheSender) {
  FoutRapport rapport;
  auto* o = Create<Ontvanger>(nullptr);
  // The error is caught inside SendMessage, so the sender sees a plain 0 and the report gets the
  // text.
  EXPECT_EQ(SendMessage(o->Handle(), WM_FOUT, 0, 0), 0);
  PostMessage(o->Handle(), WM_FOUT, 0, 0);
  Application().ProcessAlleBerichten();
  EXPECT_EQ(rapport.fouten, (std::vector<std::string>{"fout in handler", "fout in handler"}));
  // Perform is a direct call: the error reaches the caller.
  EXPECT_THROW(o->Perform(WM_FOUT, 0, 0), std::runtime_error);
  o->Free();
}

TEST(Berichten, WithoutAReportHandlerAnErrorIsShownAsAnErrorDialog) {
  MeldingTest::Antwoord(mrOk);
  // No FoutRapport is made here, so the error falls through to a dialog, which adds the closing
  // full stop to the text.
  Veilig([] { throw EConvertError("'x' is geen geldig getal"); });
  ASSERT_EQ(MeldingTest::Getoond().size(), 1u);
  EXPECT_EQ(MeldingTest::Getoond()[0].tekst, "'x' is geen geldig getal.");
  EXPECT_EQ(MeldingTest::Getoond()[0].soort, mtError);
  // Abort throws too, but its exception is meant to end an action quietly, so the count of dialogs
  // stays at 1.
  Veilig([] { Abort(); });  // silent
  EXPECT_EQ(MeldingTest::Getoond().size(), 1u);
}

TEST(Berichten, BroadcastGoesToEachChildUntilOneAnswers) {
  auto* form = Create<TForm>(nullptr);
  std::vector<Ontvanger*> kinderen;
  for (int i = 0; i < 3; ++i) {
    kinderen.push_back(Create<Ontvanger>(form));
    kinderen.back()->SetParent(form);
  }
  // The last value is the result and must start at 0, because a non-zero result counts as an
  // answer.
  TMessage m{WM_TWEEDE, 9, 0, 0};
  form->Broadcast(m);  // the first child answers 7: the broadcast stops there
  EXPECT_EQ(m.Result, 7);
  EXPECT_EQ(kinderen[0]->ontvangen.size(), 1u);
  EXPECT_TRUE(kinderen[1]->ontvangen.empty());
  form->Free();
}

TEST(Berichten, ErrorsInEventHandlersAndTimersStayInsideTheBoundary) {
  FoutRapport rapport;
  auto* form = Create<TForm>(nullptr);
  auto* knop = Create<TButton>(form);
  knop->SetParent(form);
  knop->OnClick = [](TObject*) { throw ERangeError("klik"); };
  form->Show();
  // The exception must be caught before it gets back into Qt, whose signals do not support
  // exceptions passing through them.
  Simulatie::Klik(*knop, 5, 5);  // through Qt's button signal
  auto* timer = Create<TTimer>(form);
  timer->SetInterval(1);
  int tikken = 0;
  timer->SetOnTimer([&](TObject*) {
    ++tikken;
    throw EInvalidOp("tik");
  });
  // Polls until the first tick, for at most 2000 rounds of at least 1 ms, so a timer that never
  // fires fails the test instead of hanging it.
  for (int i = 0; i < 2000 && tikken == 0; ++i) {
    Application().ProcessMessages();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  timer->SetEnabled(false);
  EXPECT_GE(tikken, 1);
  // At least two, not exactly two: the timer may tick more than once within a round before it is
  // disabled.
  ASSERT_GE(rapport.fouten.size(), 2u);
  EXPECT_EQ(rapport.fouten[0], "klik");
  EXPECT_EQ(rapport.fouten[1], "tik");
  form->Free();
}

TEST(Berichten, AWorkerThreadHandsItsResultToTheUserInterfaceThread) {
  Application().ProcessMessages();  // the application exists before the worker starts
  auto hoofd = std::this_thread::get_id();
  std::thread::id uitgevoerdOp;
  std::thread werker([&] { QueueNaarHoofdThread([&] { uitgevoerdOp = std::this_thread::get_id(); }); });
  werker.join();
  // A default id stands for no thread. The worker has finished, yet its function has not run, so
  // queueing alone executes nothing.
  EXPECT_EQ(uitgevoerdOp, std::thread::id());
  Application().ProcessAlleBerichten();
  EXPECT_EQ(uitgevoerdOp, hoofd);
}

TEST(Berichten, ATimerTicksWhileEnabledAndStopsWhenDisabled) {
  auto* timer = Create<TTimer>(nullptr);
  int tikken = 0;
  timer->SetInterval(1);
  timer->SetOnTimer([&](TObject* s) {
    EXPECT_EQ(s, timer);
    // The timer is disabled from within its own handler, which also ends the loop below early.
    if (++tikken == 3) timer->SetEnabled(false);
  });
  for (int i = 0; i < 3000 && timer->Enabled(); ++i) {
    Application().ProcessMessages();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(tikken, 3);
  // Keeps the loop turning for at least another 20 ms, in which a timer of 1 ms would tick again
  // if it were still on.
  for (int i = 0; i < 20; ++i) {
    Application().ProcessMessages();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(tikken, 3);
  timer->Free();
}

namespace {

// A panel that records the parent notifications it gets.
class Ouder : public TPanel {
 public:
  using TPanel::TPanel;
  std::vector<WPARAM> meldingen;
  void WndProc(TMessage& m) override {
    // WParam tells which mouse button message the child received. The message still goes on to
    // TPanel afterwards.
    if (m.Msg == WM_PARENTNOTIFY) meldingen.push_back(m.WParam);
    TPanel::WndProc(m);
  }
};

}  // namespace

// The edit is a window of its own, so a click in it is reported to both panels around it. The
// label has no window, so a right click on it lands on binnen itself and only buiten hears of it.
TEST(Berichten, EenKlikInEenKindWordtAanElkeOuderGemeld) {
  auto* form = Create<TForm>(nullptr);
  form->SetBounds(0, 0, 300, 200);
  auto* buiten = Create<Ouder>(form);
  buiten->SetParent(form);
  buiten->SetBounds(0, 0, 300, 200);
  auto* binnen = Create<Ouder>(form);
  binnen->SetParent(buiten);
  binnen->SetBounds(10, 10, 200, 100);
  auto* veld = Create<TEdit>(form);
  veld->SetParent(binnen);
  veld->SetBounds(5, 5, 100, 20);
  auto* label = Create<TLabel>(form);
  label->SetParent(binnen);
  label->SetBounds(5, 40, 100, 20);
  form->Show();
  Simulatie::Klik(*veld, 3, 3);
  Simulatie::Klik(*label, 3, 3, mbRight);
  EXPECT_EQ(binnen->meldingen, (std::vector<WPARAM>{WM_LBUTTONDOWN}));
  EXPECT_EQ(buiten->meldingen, (std::vector<WPARAM>{WM_LBUTTONDOWN, WM_RBUTTONDOWN}));
  form->Free();
}

namespace {
class TKleurForm : public platform::TForm {
 public:
  using TForm::TForm;
  int gehoord = 0;
 protected:
  // Counts the call and then lets TForm do its normal work.
  void SysteemKleurWissel() override {
    ++gehoord;
    TForm::SysteemKleurWissel();
  }
};
}  // namespace

TEST(Berichten, AChangeOfTheSystemColoursReachesEveryTopLevelWindow) {
  auto* een = platform::Create<TKleurForm>(nullptr);
  auto* twee = platform::Create<TKleurForm>(nullptr);
  auto* paneel = platform::Create<platform::TPanel>(een);
  // A child panel in the first form must not lead to a second call there, so its count stays at 1.
  paneel->SetParent(een);
  platform::Simulatie::SysteemKleurenGewijzigd();
  EXPECT_EQ(een->gehoord, 1);
  EXPECT_EQ(twee->gehoord, 1);
  een->Free();
  twee->Free();
}

TEST(Berichten, AWaitLetsTheLoopHandlePostedMessages) {
  auto* o = Create<Ontvanger>(nullptr);
  EXPECT_TRUE(PostMessage(o->Handle(), WM_EERSTE, 1, 0));
  // The wait itself runs the queue, so the message has arrived without a separate
  // ProcessAlleBerichten.
  Application().WachtMetBerichten(20);
  EXPECT_EQ(o->ontvangen, (std::vector<std::string>{"404:1:0"}));
  o->Free();
}

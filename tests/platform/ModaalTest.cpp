/*
 * Checks modal dialogs, closing and the end of the program. ShowModal does not return until the
 * dialog is done, so a test first queues an action, which then runs on the shown form and sets the
 * result or sends keys. The actions are taken in the order in which they were queued, one for each
 * modal run, and the hook records each dialog. A run without an action, or one whose action leaves
 * the dialog open, is reported and ends as cancelled.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Forms.h"
#include "platform/MessageDlg.h"
#include "platform/Simulatie.h"
#include "platform/StdCtrls.h"

using namespace platform;

namespace {

// A dialog with an edit, an OK button (mrOk) and a Cancel button.
class TDialoog : public TForm {
 public:
  explicit TDialoog(TComponent* owner) : TForm(owner) {
    SetCaption("Vraag");
    Position = poScreenCenter;
    SetBorderStyle(bsDialog);
    edit->SetParent(this);
    ok->SetParent(this);
    ok->SetCaption("Ok");
    ok->ModalResult = mrOk;
    ok->SetDefault(true);
    annuleer->SetParent(this);
    annuleer->ModalResult = mrCancel;
    annuleer->Cancel = true;
  }
  // These initializers run after the TForm base is built and before the constructor body, so the
  // controls exist when the body gives them their parent.
  TEdit* edit = Create<TEdit>(this);
  TButton* ok = Create<TButton>(this);
  TButton* annuleer = Create<TButton>(this);
};

// Reports of the hook during one test, instead of failing the test.
struct HookMeldingen {
  std::vector<std::string> meldingen;
  HookMeldingen() {
    // The hook captures this object, so the destructor must replace it before the list of reports
    // is gone.
    ModaalTest::Activeer([this](const std::string& m) { meldingen.push_back(m); });
  }
  ~HookMeldingen() {
    ModaalTest::Activeer([](const std::string& m) { ADD_FAILURE() << m; });
  }
};

}  // namespace

TEST(Modaal, ATestActsOnTheShownDialogAndClosesItWithAResult) {
  auto* d = Create<TDialoog>(nullptr);
  ModaalTest::Actie([](TCustomForm& f) {
    auto& dlg = static_cast<TDialoog&>(f);
    EXPECT_TRUE(dlg.Showing());
    EXPECT_EQ(dlg.ActiveControl(), dlg.edit);
    Simulatie::Typ("12");
    // Enter reaches the default button although the edit has the focus, and its ModalResult ends
    // the run.
    Simulatie::ToetsNeer(VK_RETURN);  // the default button
  });
  EXPECT_EQ(d->ShowModal(), mrOk);
  EXPECT_EQ(d->edit->Text(), "12");
  EXPECT_FALSE(d->Visible());
  ASSERT_EQ(ModaalTest::Getoond().size(), 1u);
  EXPECT_EQ(ModaalTest::Getoond()[0].klasse, "TDialoog");
  EXPECT_EQ(ModaalTest::Getoond()[0].caption, "Vraag");
  EXPECT_EQ(ModaalTest::Getoond()[0].resultaat, mrOk);
  // Esc presses the cancel button; the dialog can be shown again.
  ModaalTest::Actie([](TCustomForm&) { Simulatie::ToetsNeer(VK_ESCAPE); });
  EXPECT_EQ(d->ShowModal(), mrCancel);
  d->Free();
}

TEST(Modaal, CloseQueryCanRefuseAndCloseGivesCancel) {
  auto* d = Create<TDialoog>(nullptr);
  int gevraagd = 0;
  // The first query is refused because 1 > 1 is false; the second is allowed because 2 > 1.
  d->OnCloseQuery = [&](TObject*, bool& mag) { mag = ++gevraagd > 1; };
  ModaalTest::Actie([](TCustomForm& f) {
    f.SetModalResult(mrOk);  // refused the first time: the dialog stays
    EXPECT_FALSE(ModaalTest::Sluit(f));
    EXPECT_TRUE(f.Showing());
    // A refused close clears the result, otherwise the old mrOk would still be pending. The Close
    // that follows asks again and gives mrCancel.
    EXPECT_EQ(f.ModalResult(), mrNone);
    f.Close();
  });
  EXPECT_EQ(d->ShowModal(), mrCancel);
  EXPECT_EQ(gevraagd, 2);
  d->Free();
}

TEST(Modaal, AModalRunInsideAModalRunTakesTheNextAction) {
  auto* buiten = Create<TDialoog>(nullptr);
  auto* binnen = Create<TDialoog>(buiten);
  binnen->SetCaption("Binnen");
  binnen->Position = poOwnerFormCenter;
  // The outer run takes this first action. The inner ShowModal, called from within it, takes the
  // second one and must return before the outer result is set.
  ModaalTest::Actie([&](TCustomForm& f) {
    EXPECT_EQ(binnen->ShowModal(), mrYes);
    f.SetModalResult(mrNo);
  });
  ModaalTest::Actie([](TCustomForm& f) {
    EXPECT_EQ(f.Caption(), "Binnen");
    f.SetModalResult(mrYes);
  });
  EXPECT_EQ(buiten->ShowModal(), mrNo);
  EXPECT_EQ(ModaalTest::Getoond().size(), 2u);
  buiten->Free();
}

TEST(Modaal, AnUnexpectedModalRunOrOneLeftOpenIsReportedAndCancelled) {
  HookMeldingen hook;
  auto* d = Create<TDialoog>(nullptr);
  EXPECT_EQ(d->ShowModal(), mrCancel);
  ASSERT_EQ(hook.meldingen.size(), 1u);
  EXPECT_EQ(hook.meldingen[0], "onverwachte modale dialoog TDialoog \"Vraag\"");
  // An action that does nothing leaves the dialog open, which gives a different report from a
  // missing action.
  ModaalTest::Actie([](TCustomForm&) {});
  EXPECT_EQ(d->ShowModal(), mrCancel);
  ASSERT_EQ(hook.meldingen.size(), 2u);
  EXPECT_EQ(hook.meldingen[1], "modale dialoog TDialoog is door de test niet gesloten");
  EXPECT_FALSE(d->Visible());
  d->Free();
}

TEST(Modaal, ShowModalOfAVisibleFormIsAnError) {
  auto* d = Create<TDialoog>(nullptr);
  d->Show();
  // Thrown because the form is already visible; a form must be hidden before it can run modally.
  EXPECT_THROW(d->ShowModal(), EInvalidOperation);
  d->Free();
}

TEST(Modaal, CloseHidesAFormAndCaFreeReleasesItLater) {
  auto* f = Create<TForm>(nullptr);
  f->Show();
  f->Close();
  EXPECT_FALSE(f->Visible());
  bool weg = false;
  // With caFree the form is not destroyed inside Close but when the messages are processed, so
  // code still running on it can finish. The test therefore does not free the form itself.
  f->OnClose = [](TObject*, TCloseAction& a) { a = caFree; };
  f->OnDestroy = [&](TObject*) { weg = true; };
  f->Show();
  f->Close();
  EXPECT_FALSE(weg);
  Application().ProcessAlleBerichten();
  EXPECT_TRUE(weg);
}

TEST(Modaal, ClosingTheMainFormEndsTheProgram) {
  auto* hoofd = Create<TForm>(nullptr);
  Application().SetMainForm(hoofd);
  hoofd->Show();
  EXPECT_FALSE(Application().Terminated());
  hoofd->Close();
  EXPECT_TRUE(Application().Terminated());
  hoofd->Free();
  // Freeing the main form also clears the application's pointer to it.
  EXPECT_EQ(Application().MainForm(), nullptr);
}

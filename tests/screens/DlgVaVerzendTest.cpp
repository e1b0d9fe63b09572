// The send dialog offscreen over the substitute module's folders: the
// controls per send kind, the warnings that block the send, the borrowed
// contact Becon number, the contact's name, and "Verzendbestand maken" with
// its outcomes.
#include "screens/DlgVaVerzend.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "filing/berichten/VerzendVelden.h"
#include "filing/xbrl/VerzendKeuzes.h"
#include "framework/KorForm.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/StrTypes.h"
#include "framework/core/TressomaIni.h"
#include "platform/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/MessageDlg.h"
#include "mainwindow/dialogen/DlgKantoor.h"
#include "printing/RapportStatus.h"
#include "printing/UitvoerKanaal.h"
#include "printing/WinRtf.h"
#include "printing/ui/FrmToeslagSchermAfVOL.h"
#include "printing/ui/FrmVASchermAfVOL.h"
#include "printing/ui/FrmVaVpbSchermAf.h"
#include "printing/ui/RtfView.h"
#include "store/VaVerzendOpties.h"
#include "store/allowances/Toeslagen.h"
#include "tests/filing/uitstel/UitstelFixture.h"
#include "tests/filing/xbrl/VaBerichtTestSupport.h"

namespace {

namespace fs = std::filesystem;
using platform::MeldingTest::Antwoord;
using platform::MeldingTest::Getoond;

// Every test starts from a sendable state: a person with a valid fiscal number and an office with
// telephone, own Becon number and contact Becon number filled in. A test spoils just the value it
// is about and reopens the dialog through Open. The data lives in globals that the dialog and its
// checks share, so changes made by one test would leak into the next without the reset in
// TearDown.
class DlgVaVerzendTest : public UitstelRunTest {
 protected:
  void SetUp() override {
    UitstelRunTest::SetUp();
    // The ini file has to live as long as the fixture: the hook below hands out its raw pointer,
    // looked up anew at each call.
    ini_ = std::make_unique<TTressomaINI>(GeefInstellingenRoot() + "verzend.ini");
    ini_->pc_SectieNaam = "Quilor2022Veltra";
    // The module box is off unless a test checks it, so a plain send ends with the text "Bestand
    // in Zendra gezet" instead of showing the waiting list.
    ini_->WriteBool(ini_->pc_SectieNaam, "StartZendra", false);
    HoofdvensterHaken().IniBestand = [this] { return ini_.get(); };
    HoofdvensterHaken().Versienummer = [] { return std::string("2022.1"); };
    KantoorMap = testsupport::NieuweMap("kantoor");
    KantoorGegevens = TestKantoor();
    KantoorGegevens.ContactTelefoon = "0201234567";
    KantoorGegevens.BeconNummer = "123456";
    // The contact's number differs from the office's on purpose. Equal numbers would shade the
    // office cell, and an empty one would be borrowed from the office.
    KantoorGegevens.ContactBecon = "100006";
    HerstelVaVerzendOpties();
    Kad = Ingezetene("p");
    Kad.FiscaalNummer() = GeldigNummer(1, false);
  }
  void TearDown() override {
    // These globals outlive the dialog, so each is put back by hand before the base fixture takes
    // its own state down.
    Kad = TKadRecord{};
    HerstelVaVerzendOpties();
    VerzendDialoogOpen = false;
    ToeslagSoort = 0;
    ToeslagBerichtKeuze = TToeslagBerichtKeuze{};
    KantoorMap.clear();
    HelpOnderwerp.clear();
    UitstelRunTest::TearDown();
    // The module's storage areas go with the test: later tests find none.
    std::filesystem::remove(GeefLokaleIniNaam());
  }
  std::vector<TStatusRec> Wachtend() const { return Records(StatusMap() + "Waiting.bpi"); }
  // The office data as the dialog finds it on disk.
  static void BewaarKantoor() { SchrijfKantoorEnVoorkeuren(); }
  // Opens the dialog of the kind with the office saved; the action runs while
  // it is shown and closes it.
  int Open(int32_t soort, const std::function<void(TdlgVaVerzend&)>& actie) {
    // Saving comes first, so what a test puts in KantoorGegevens before calling Open is also what
    // a read from disk gives. Changes made inside the action are in memory alone.
    BewaarKantoor();
    // The action must be registered before the modal call, because ToonVaVerzendDialoog returns
    // only after the dialog has a modal result. The cast to a reference throws when another form
    // turns up, so a wrong dialog cannot pass unnoticed.
    platform::ModaalTest::Actie([actie](platform::TCustomForm& f) {
      auto& d = dynamic_cast<TdlgVaVerzend&>(f);
      actie(d);
      // A result set by the action itself, such as the one from a clicked warning link, is kept.
      // Otherwise the dialog is cancelled here, since without a result it would stay open and the
      // test would hang.
      if (f.ModalResult() == 0) f.SetModalResult(platform::mrCancel);
    });
    return ToonVaVerzendDialoog(soort);
  }

  std::unique_ptr<TTressomaINI> ini_;
};

TEST_F(DlgVaVerzendTest, EachKindHasItsCaptionsAndTheAllowancesShowNoBeconOrContactControls) {
  // The expected texts are complete captions, and the two titles' trailing blanks count in the
  // comparison.
  struct TGeval {
    int32_t soort;
    const char *titel, *maken, *print;
  };
  const std::vector<TGeval> gevallen = {
      {0, "VA 2022 afdrukken en verzenden ", "Verzendbestand VA 2022 maken", "Afdrukken VA 2022"},
      {1, "VA-VPB 2022 afdrukken en verzenden ", "Verzendbestand VA-VPB 2022 maken", "Afdrukken VA-VPB 2022"},
      {2, "Toeslag 2022 afdrukken en verzenden ", "Verzendbestand Toeslag 2022 maken", "Afdrukken Toeslag 2022"},
  };
  // An invalid office Becon number: the no-Becon box is offered for VA.
  KantoorGegevens.BeconNummer = "12345";
  // The allowance kind is set up front for the third case; the two VA kinds run with it set as
  // well, and their captions must not change because of it.
  ToeslagSoort = 1;
  for (const TGeval& g : gevallen) {
    SCOPED_TRACE(g.soort);
    // Kad is not set back afterwards, so the allowance case still runs with the company loaded.
    // Its address label must nevertheless read "Bezoekadres", which shows that the label follows
    // the send kind and not the client.
    if (g.soort == 1) Kad = Vennootschap(false);
    Open(g.soort, [&](TdlgVaVerzend& d) {
      EXPECT_EQ(d.Caption(), g.titel);
      EXPECT_EQ(d.sbVaMaken->Caption(), g.maken);
      EXPECT_EQ(d.bbPrint->Caption(), g.print);
      const bool va = g.soort != 2;
      // The casts give the differing control types one common pointer type, which the braced list
      // needs. The control's name goes into the failure text, because the loop would otherwise not
      // tell which one was wrong.
      for (platform::TControl* c : {static_cast<platform::TControl*>(d.cbxZonderBecon), static_cast<platform::TControl*>(d.lblKantoorMakerToon),
                                    static_cast<platform::TControl*>(d.lblKantoorMaker), static_cast<platform::TControl*>(d.lblSter1),
                                    static_cast<platform::TControl*>(d.lblSter2), static_cast<platform::TControl*>(d.lblKontaktTelef)})
        EXPECT_EQ(c->Visible(), va) << c->Name();
      EXPECT_EQ(d.bbHelp->Visible(), !va);
      EXPECT_EQ(d.lblKantoorBeconCheck->Visible(), va);
      EXPECT_EQ(d.lblAdres->Caption(), g.soort == 1 ? "Postadres" : "Bezoekadres");
      EXPECT_TRUE(VerzendDialoogOpen);
      // A marker value shows whether UpdateScherm writes the help topic: for the VA kinds "Vorig"
      // must survive, for the allowances it must be replaced.
      HelpOnderwerp = "Vorig";
      d.UpdateScherm();
      EXPECT_EQ(HelpOnderwerp, va ? "Vorig" : "Toeslagen_verzenden");
    });
    EXPECT_FALSE(VerzendDialoogOpen);
  }
}

// The list item with image index 9 is the blocking one. Both the send button and the module box
// follow it, and they come back only after VulFouten has built the list again.
TEST_F(DlgVaVerzendTest, ALevelNineWarningBlocksTheSendUntilItsCauseIsGone) {
  KantoorGegevens.ContactTelefoon = "";
  Open(VerzendSoortVaIb, [](TdlgVaVerzend& d) {
    EXPECT_FALSE(d.sbVaMaken->Enabled());
    EXPECT_FALSE(d.cbxStartZendra->Enabled());
    bool gevonden = false;
    // The search with rfind at position 0 is a test on the start of the text, so the rest of the
    // warning may change without breaking the test.
    for (int i = 0; i < d.KorCheckList1->Count(); ++i)
      if (d.KorCheckList1->Items(i)->Tekst.rfind("Vul het telefoonnummer in", 0) == 0) {
        gevonden = true;
        EXPECT_EQ(d.KorCheckList1->Items(i)->ImageIndex, 9);
      }
    EXPECT_TRUE(gevonden);
    // Filling in the number does nothing to the buttons by itself; the next call of VulFouten runs
    // the checks again on the data in memory.
    KantoorGegevens.ContactTelefoon = "0201234567";
    d.VulFouten();
    EXPECT_TRUE(d.sbVaMaken->Enabled());
    EXPECT_TRUE(d.cbxStartZendra->Enabled());
    // A warning's link closes the dialog so the user lands on the page.
    d.KorCheckList1HyperLinkCall(-1, "\\Persoonlijke gegevens");
    EXPECT_EQ(d.ModalResult(), platform::mrCancel);
  });
}

// An empty contact Becon number is the office's while the dialog is open, and
// empty again in memory and on disk afterwards; the allowances borrow nothing.
TEST_F(DlgVaVerzendTest, TheContactBorrowsTheOfficeBeconNumberOnlyWhileOpen) {
  const std::string kantoor = KantoorGegevens.BeconNummer;
  // Empty is the condition for borrowing. With VA the contact then shows 123456, the office's
  // number; with the allowances both the field and the cell stay empty.
  KantoorGegevens.ContactBecon = "";
  for (int32_t soort : {VerzendSoortVaIb, VerzendSoortToeslag}) {
    SCOPED_TRACE(soort);
    ToeslagSoort = 1;
    Open(soort, [&](TdlgVaVerzend& d) {
      EXPECT_EQ(d.ContactBeconGeleend(), soort == VerzendSoortVaIb);
      EXPECT_EQ(KantoorGegevens.ContactBecon.Str(), soort == VerzendSoortVaIb ? kantoor : "");
      EXPECT_EQ(Trim(d.kgBeconVerzend->Cells(0, 0)), soort == VerzendSoortVaIb ? kantoor : "");
    });
    EXPECT_EQ(KantoorGegevens.ContactBecon.Str(), "");
    // The check before this line looks at memory as the closed dialog left it. Reading the office
    // again makes the next two look at the disk, where a borrowed number that had been saved would
    // show up.
    LeesKantoor();
    EXPECT_EQ(KantoorGegevens.ContactBecon.Str(), "");
    EXPECT_EQ(KantoorGegevens.BeconNummer.Str(), kantoor);
  }
}

// "Indiener heeft GEEN Becon nummer" lifts the contact's checks and hides both
// marks.
TEST_F(DlgVaVerzendTest, ASenderWithoutBeconNumberIsNotHeldToTheContactBecon) {
  // This number fails the contact's check, where the fixture's 100006 passes it. That makes it the
  // one cause of the blocked send, and checking the box has to remove exactly that cause.
  KantoorGegevens.ContactBecon = "234567";
  Open(VerzendSoortVaIb, [](TdlgVaVerzend& d) {
    EXPECT_TRUE(d.cbxZonderBecon->Visible());
    EXPECT_FALSE(d.sbVaMaken->Enabled());
    EXPECT_TRUE(d.lblMakerBeconCheck->Visible());
    d.cbxZonderBecon->SetChecked(true);
    EXPECT_TRUE(IndienerZonderBecon);
    EXPECT_TRUE(d.sbVaMaken->Enabled());
    EXPECT_FALSE(d.lblMakerBeconCheck->Visible());
    EXPECT_FALSE(d.lblKantoorBeconCheck->Visible());
  });
}

// A warning whose page was found in the contents links to that entry; one
// whose page was not found carries its page text.
TEST_F(DlgVaVerzendTest, WarningsLinkToTheirEntryOrCarryTheirPageText) {
  Kad.VaIbBedrag(VaStatusItem) = VaStatusWachtOpBevestiging;
  // The order matters: the hook installed in the second round stays in place, so the round without
  // a found page has to come first.
  for (const bool gevonden : {false, true}) {
    SCOPED_TRACE(gevonden);
    if (gevonden)
      HoofdvensterHaken().ZoekTocOpTitel = [](const std::string&, int32_t& index) {
        // The index reported by the hook must come back as the item's LinkNr, here 4. Without the
        // hook LinkNr is -1 and the item has a Hyperlink text in its place.
        index = 4;
        return true;
      };
    Open(VerzendSoortVaIb, [&](TdlgVaVerzend& d) {
      int getoond = 0;
      for (int i = 0; i < d.KorCheckList1->Count(); ++i) {
        const TCheckItem& item = *d.KorCheckList1->Items(i);
        if (item.Tekst.rfind("VA biljet 2022 verzonden", 0) != 0) continue;
        ++getoond;
        EXPECT_EQ(item.LinkNr, gevonden ? 4 : -1);
        EXPECT_EQ(item.Hyperlink.empty(), gevonden);
      }
      // Without this count the test would also pass when the warning was missing altogether,
      // because the loop would skip every item.
      EXPECT_EQ(getoond, 1);
    });
  }
}

TEST_F(DlgVaVerzendTest, WithoutASendKindTheDialogRefusesToStart) {
  // The dialog is created directly, not through ToonVaVerzendDialoog, so no send kind has been
  // handed to it when initialiseer runs.
  auto* d = platform::Create<TdlgVaVerzend>(nullptr);
  try {
    d->initialiseer(nullptr);
    // ADD_FAILURE records the failure and goes on, so the dialog is freed below in this case too.
    ADD_FAILURE() << "no error raised";
  } catch (const platform::Exception& e) {
    EXPECT_STREQ(e.what(), "VaVol of VaNu meegeven bij aanroep DlgVaVerzend");
  }
  d->Free();
}

TEST_F(DlgVaVerzendTest, TheContactNameIsAskedForWhenEmptyAndCutToFiftyCharacters) {
  struct TGeval {
    const char *voorletters, *tussen, *achter;
    std::string label;
  };
  // "A. " takes 3 characters and the surname 60, together 63. The label keeps the first 50, so 47
  // of the surname's characters remain. The same case has no prefix and expects a single blank
  // between initials and surname.
  const std::string lang(60, 'x');
  const std::vector<TGeval> gevallen = {
      {"", "", "", "*** Vul naam in ***"},
      {"A.", "de", "Bakker", "A. de Bakker"},
      {"A.", "", lang.c_str(), ("A. " + lang).substr(0, 50)},
  };
  for (const TGeval& g : gevallen) {
    KantoorGegevens.ContactVoorletters = g.voorletters;
    KantoorGegevens.ContactTussenvoegsels = g.tussen;
    KantoorGegevens.ContactAchternaam = g.achter;
    Open(VerzendSoortVaIb, [&](TdlgVaVerzend& d) { EXPECT_EQ(d.lblVoorTussenAchternaam->Caption(), g.label); });
  }
}

TEST_F(DlgVaVerzendTest, TheOfficeBeconCellIsShadedOutsideVaIbAndWhenBothNumbersAgree) {
  struct TGeval {
    int32_t soort;
    const char* contact;
    bool gekleurd;
  };
  // The office number is 123456. For VA-IB, 100006 differs and leaves the cell plain; an empty
  // contact borrows 123456 and so agrees, as does 123456 itself. The last case has differing
  // numbers but is shaded for its kind alone. It comes last because it replaces the client by a
  // company.
  const std::vector<TGeval> gevallen = {{0, "100006", false}, {0, "", true}, {0, "123456", true}, {1, "100006", true}};
  for (const TGeval& g : gevallen) {
    KantoorGegevens.ContactBecon = g.contact;
    if (g.soort == 1) Kad = Vennootschap(false);
    Open(g.soort, [&](TdlgVaVerzend& d) {
      // The colour goes in as the default and is changed by the handler only when the cell is to
      // be shaded, so it must be set afresh for each case.
      platform::TColor kleur = platform::clWindow;
      d.KleurBeconKantoorCel(d.kgBeconKantoor, 0, 0, kleur);
      EXPECT_EQ(kleur == 0xFFDDBB, g.gekleurd) << g.soort << " " << g.contact;
    });
  }
}

// The cover-sheet choice is the same afterwards, whatever the outcome.
TEST_F(DlgVaVerzendTest, ASendPlacesTheMessageAndKeepsTheCoverSheetChoice) {
  MetNAWVoorblad = "j";
  // The counter holds the last number used: 1 here makes the sent file end in X2202, while the
  // refused placement test starts at 0 and gets X2201.
  Kad.VaIbBedrag(VaBerichtTellerItem) = 1;
  Open(VerzendSoortVaIb, [&](TdlgVaVerzend& d) {
    ASSERT_TRUE(d.sbVaMaken->Enabled());
    EXPECT_FALSE(d.cbxStartZendra->Checked());
    d.sbVaMaken->Click();
    EXPECT_EQ(d.lblWatGebeurt->Caption(), "Bestand in Zendra gezet");
    EXPECT_EQ(MetNAWVoorblad.Str(), "j");
    // An invalid BSN fails before anything is built.
    Kad.FiscaalNummer() = "123456789";
    // The answer is queued before the click, because the message box appears, and needs its
    // answer, while Click is still running.
    Antwoord(platform::mrOk);
    d.sbVaMaken->Click();
    // The success text of the first send must be gone, or the failed second one would look as if
    // it had worked.
    EXPECT_EQ(d.lblWatGebeurt->Caption(), "");
    EXPECT_EQ(MetNAWVoorblad.Str(), "j");
  });
  // One file for two clicks: the second attempt left nothing behind, and the status set by the
  // first is still there.
  EXPECT_EQ(Verzonden(), std::vector<std::string>{GeldigNummer(1, false) + "X2202.xbrl"});
  EXPECT_EQ(Kad.VaIbBedrag(VaStatusItem), VaStatusWachtOpBevestiging);
}

// The refusal reaches the application's error boundary; the dialog stays
// usable and a second try uses the same id.
TEST_F(DlgVaVerzendTest, ARefusedPlacementShowsItsCauseOnceAndTheDialogGoesOn) {
  MetNAWVoorblad = "j";
  platform::KlokTest::Herstel();
  fs::create_directories(StatusMap());
  SchrijfRecords(StatusMap() + "Waiting.bpi", {});
  // This lock file is what keeps the waiting list from being written; removing it further on is
  // all that the second try needs.
  SchrijfLock(StatusMap() + "Waiting.inf", 1, 3);
  const std::string id = Kad.FiscaalNummer().Str() + "X2201";
  Open(VerzendSoortVaIb, [&](TdlgVaVerzend& d) {
    Antwoord(platform::mrAbort);  // the waiting list stays locked
    Antwoord(platform::mrOk);     // "Fout in ZetInZendra" with the cause; nothing after it
    // Veilig plays the part of the application's error boundary. Without it the exception from the
    // click would leave the action and end the test.
    platform::Veilig([&] { d.sbVaMaken->Click(); });
    // Two messages, the lock question and the error, prove that the cause is not reported twice.
    // It is an ASSERT because the next line reads the last element.
    ASSERT_EQ(Getoond().size(), 2u);
    EXPECT_EQ(Getoond().back().tekst.rfind("Fout in ZetInZendra", 0), 0u) << Getoond().back().tekst;
    EXPECT_EQ(d.lblWatGebeurt->Caption(), "");
    EXPECT_EQ(MetNAWVoorblad.Str(), "j");
    // The failed attempt leaves its id on the client but does not raise the counter. The counter
    // goes from 0 to 1 only with the successful placement, which is why both tries give X2201.
    EXPECT_EQ(Kad.VaTekst35(VaBerichtIdItem).Str(), id);
    EXPECT_EQ(Kad.VaIbBedrag(VaBerichtTellerItem), 0);

    fs::remove(StatusMap() + "Waiting.inf");
    EXPECT_TRUE(d.sbVaMaken->Enabled());
    d.sbVaMaken->Click();
    EXPECT_EQ(d.lblWatGebeurt->Caption(), "Bestand in Zendra gezet");
  });
  EXPECT_EQ(Verzonden(), std::vector<std::string>{id + ".xbrl"});
  EXPECT_EQ(Kad.VaIbBedrag(VaBerichtTellerItem), 1);
}

// The other kinds place their messages too; with the module box checked and
// no module loaded the waiting list is shown.
TEST_F(DlgVaVerzendTest, TheOtherKindsSendAndTheModuleBoxShowsTheWaitingList) {
  std::vector<std::string> getoond;
  HoofdvensterHaken().ResultatenVenster = [&](const platform::TStringList&, const std::string& titel) {
    getoond.push_back(titel);
  };
  struct TGeval {
    int32_t soort;
    bool module;
    const char* tekst;
  };
  const std::vector<TGeval> gevallen = {{1, false, "Bestand in Zendra gezet"},
                                        {2, false, "Bestand(en) in Zendra gezet"},
                                        {0, true, ""}};
  for (const TGeval& g : gevallen) {
    SCOPED_TRACE(g.soort);
    // The client is built anew in each round, so the company and the allowance amounts of one case
    // cannot influence the checks of the next.
    Kad = Ingezetene("p");
    Kad.FiscaalNummer() = GeldigNummer(1, false);
    if (g.soort == 1) {
      // A company whose estimate the checks accept.
      Kad = TKadRecord{};
      Kad.KlantSoort() = "v";
      Kad.FiscaalNummer() = "800000006";
      Kad.Bedrijfsnaam() = "Alfa BV";
      Kad.UitstelRegeling() = "e";
      Kad.BoekjaarBegin() = "01012021";
      Kad.BoekjaarEinde() = "31122021";
      Kad.VaBoekjaarBegin() = "01012022";
      Kad.VaBoekjaarEinde() = "31122022";
      Kad.VaVpbBedrag(6004) = 100000;
      Kad.VaVpbBedrag(6016) = 1000000;
      Kad.VaVpbBedrag(6018) = 20000;
    }
    if (g.soort == 2) {
      // A care-allowance request the screen's computation found sendable.
      Kad.ToeslagBedrag(9021) = 1;
      ToeslagSoort = 1;
      Kad.ToeslagBedrag(9001) = 18000;
      for (int32_t n : {1, 2, 3, 4}) Kad.ToeslagKeuze(n) = "n";
      Kad.ToeslagKeuze(5) = "v";
      Kad.ToeslagDatum(1) = "01022022";
      Kad.ToeslagKeuze(10) = "5";
    }
    // The waiting list keeps growing over the rounds, so each compares with its own starting size:
    // plus 1 for a VA message, plus 2 for the allowance request.
    const size_t voor = Wachtend().size();
    Open(g.soort, [&](TdlgVaVerzend& d) {
      ASSERT_TRUE(d.sbVaMaken->Enabled());
      d.cbxStartZendra->SetChecked(g.module);
      d.sbVaMaken->Click();
      EXPECT_EQ(d.lblWatGebeurt->Caption(), g.tekst);
    });
    // The allowance request: the request and the applicant's income.
    EXPECT_EQ(Wachtend().size(), voor + (g.soort == 2 ? 2u : 1u));
  }
  // One title after three sends: the window appeared for the case with the module box checked and
  // for neither of the others.
  EXPECT_EQ(getoond, std::vector<std::string>{"Voor verzending gereedstaande aangiften"});
}

TEST_F(DlgVaVerzendTest, PrintingShowsThePreviewOrTheWordProcessorDocument) {
  UitstelMap = testsupport::NieuweMap("klanten") + "/";
  const int wijdte = TitelWijdte;
  Open(VerzendSoortVaIb, [&](TdlgVaVerzend& d) {
    // Printing opens a second modal form on top of the send dialog. Each print click therefore
    // needs its own action, registered just before it while the outer action is still running.
    platform::ModaalTest::Actie([](platform::TCustomForm& f) {
      EXPECT_NE(dynamic_cast<TfrmVASchermAfVOL*>(&f), nullptr);
      f.SetModalResult(platform::mrOk);
    });
    d.bbPrintClick();
    d.cbxRtf->SetChecked(true);
    platform::ModaalTest::Actie([&](platform::TCustomForm& f) {
      EXPECT_NE(dynamic_cast<TRTFView*>(&f), nullptr);
      ASSERT_EQ(WinRtf.AantalDocumenten(), 1);
      EXPECT_EQ(WinRtf.Document(0).Naam, "VA2022_" + Kad.FiscaalNummer().Str());
      // The title width is a global that is 95 only while the document is made; the check after
      // the click sees the old value back.
      EXPECT_EQ(TitelWijdte, 95);
      f.SetModalResult(platform::mrOk);
    });
    d.bbPrintClick();
    EXPECT_EQ(TitelWijdte, wijdte);
    // The workstation's own temporary file is gone again.
    EXPECT_NE(UitvoerBestand.find("~"), std::string::npos);
    EXPECT_FALSE(fs::exists(UitvoerBestand));
  });
  UitstelMap = "";
}

// "* Contact aanpassen": the office data dialog, then the labels anew; without
// an office folder and none chosen nothing opens.
TEST_F(DlgVaVerzendTest, EditingTheContactShowsTheNewData) {
  Open(VerzendSoortVaIb, [&](TdlgVaVerzend& d) {
    platform::ModaalTest::Actie([](platform::TCustomForm& f) {
      ASSERT_NE(dynamic_cast<TdlgKantoor*>(&f), nullptr);
      KantoorGegevens.ContactVoorletters = "B.";
      KantoorGegevens.ContactTussenvoegsels = "";
      KantoorGegevens.ContactAchternaam = "Smit";
      f.SetModalResult(platform::mrOk);
    });
    d.bbUitInstHuidiGebrClick();
    EXPECT_EQ(d.lblVoorTussenAchternaam->Caption(), "B. Smit");
    const std::string map = KantoorMap;
    // No modal action is registered for this second click, and the folder name must come out
    // unchanged, although it points to a folder that does not exist.
    KantoorMap = map + "/weg";
    d.bbUitInstHuidiGebrClick();
    EXPECT_EQ(KantoorMap, map + "/weg");
    KantoorMap = map;
  });
}

TEST_F(DlgVaVerzendTest, ClosingWritesThePrintSettings) {
  // These values are written before the dialog opens, since it takes them over on opening; the
  // first two checks in the action confirm that.
  ini_->WriteInteger(ini_->pc_SectieNaam, "NAWVanBoven", 3);
  ini_->WriteBool(ini_->pc_SectieNaam, "WilVerzendDatum_VA", false);
  Open(VerzendSoortVaIb, [](TdlgVaVerzend& d) {
    EXPECT_EQ(NAWVanBoven, 3);
    EXPECT_FALSE(d.cbxVerzendDatPrinten->Checked());
    NAWVanLinks = 7;
    d.cbxVerzendDatPrinten->SetChecked(true);
  });
  // The defaults given here, 0 and false, differ from the expected values, so a setting that was
  // never written fails the test.
  EXPECT_EQ(ini_->ReadInteger(ini_->pc_SectieNaam, "NAWVanLinks", 0), 7);
  EXPECT_TRUE(ini_->ReadBool(ini_->pc_SectieNaam, "WilVerzendDatum_VA", false));
}

}  // namespace

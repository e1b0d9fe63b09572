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

#include "filing/verzenden/VerzendVelden.h"
#include "filing/xbrl/VerzendKeuzes.h"
#include "framework/KorForm.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/StrTypes.h"
#include "framework/core/TressomaIni.h"
#include "platform/Application.h"
#include "platform/MessageDlg.h"
#include "store/VaVerzendOpties.h"
#include "store/allowances/Toeslagen.h"
#include "tests/filing/uitstel/UitstelFixture.h"
#include "tests/filing/xbrl/VaBerichtTestSupport.h"

namespace {

namespace fs = std::filesystem;
using platform::MeldingTest::Antwoord;
using platform::MeldingTest::Getoond;

class DlgVaVerzendTest : public UitstelTest {
 protected:
  void SetUp() override {
    UitstelTest::SetUp();
    ini_ = std::make_unique<TTressomaINI>(GeefInstellingenRoot() + "verzend.ini");
    ini_->pc_SectieNaam = "Quilor2022Veltra";
    ini_->WriteBool(ini_->pc_SectieNaam, "StartZendra", false);
    HoofdvensterHaken().IniBestand = [this] { return ini_.get(); };
    HoofdvensterHaken().Versienummer = [] { return std::string("2022.1"); };
    KantoorMap = testsupport::NieuweMap("kantoor");
    KantoorGegevens = TestKantoor();
    KantoorGegevens.ContactTelefoon = "0201234567";
    KantoorGegevens.BeconNummer = "123456";
    KantoorGegevens.ContactBecon = "100006";
    HerstelVaVerzendOpties();
    Kad = Ingezetene("p");
    Kad.FiscaalNummer() = GeldigNummer(1, false);
  }
  void TearDown() override {
    Kad = TKadRecord{};
    HerstelVaVerzendOpties();
    VerzendDialoogOpen = false;
    ToeslagSoort = 0;
    KantoorMap.clear();
    HelpOnderwerp.clear();
    UitstelTest::TearDown();
  }
  // The office data as the dialog finds it on disk.
  static void BewaarKantoor() { SchrijfKantoorEnVoorkeuren(); }
  // Opens the dialog of the kind with the office saved; the action runs while
  // it is shown and closes it.
  int Open(int32_t soort, const std::function<void(TdlgVaVerzend&)>& actie) {
    BewaarKantoor();
    platform::ModaalTest::Actie([actie](platform::TCustomForm& f) {
      auto& d = dynamic_cast<TdlgVaVerzend&>(f);
      actie(d);
      if (f.ModalResult() == 0) f.SetModalResult(platform::mrCancel);
    });
    return ToonVaVerzendDialoog(soort);
  }

  std::unique_ptr<TTressomaINI> ini_;
};

TEST_F(DlgVaVerzendTest, EachKindHasItsCaptionsAndTheAllowancesShowNoBeconOrContactControls) {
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
  ToeslagSoort = 1;
  for (const TGeval& g : gevallen) {
    SCOPED_TRACE(g.soort);
    if (g.soort == 1) Kad = Vennootschap(false);
    Open(g.soort, [&](TdlgVaVerzend& d) {
      EXPECT_EQ(d.Caption(), g.titel);
      EXPECT_EQ(d.sbVaMaken->Caption(), g.maken);
      EXPECT_EQ(d.bbPrint->Caption(), g.print);
      const bool va = g.soort != 2;
      for (platform::TControl* c : {static_cast<platform::TControl*>(d.cbxZonderBecon), static_cast<platform::TControl*>(d.lblKantoorMakerToon),
                                    static_cast<platform::TControl*>(d.lblKantoorMaker), static_cast<platform::TControl*>(d.lblSter1),
                                    static_cast<platform::TControl*>(d.lblSter2), static_cast<platform::TControl*>(d.lblKontaktTelef)})
        EXPECT_EQ(c->Visible(), va) << c->Name();
      EXPECT_EQ(d.bbHelp->Visible(), !va);
      EXPECT_EQ(d.lblKantoorBeconCheck->Visible(), va);
      EXPECT_EQ(d.lblAdres->Caption(), g.soort == 1 ? "Postadres" : "Bezoekadres");
      EXPECT_TRUE(VerzendDialoogOpen);
      HelpOnderwerp = "Vorig";
      d.UpdateScherm();
      EXPECT_EQ(HelpOnderwerp, va ? "Vorig" : "Toeslagen_verzenden");
    });
    EXPECT_FALSE(VerzendDialoogOpen);
  }
}

TEST_F(DlgVaVerzendTest, ALevelNineWarningBlocksTheSendUntilItsCauseIsGone) {
  KantoorGegevens.ContactTelefoon = "";
  Open(VerzendSoortVaIb, [](TdlgVaVerzend& d) {
    EXPECT_FALSE(d.sbVaMaken->Enabled());
    EXPECT_FALSE(d.cbxStartZendra->Enabled());
    bool gevonden = false;
    for (int i = 0; i < d.KorCheckList1->Count(); ++i)
      if (d.KorCheckList1->Items(i)->Tekst.rfind("Vul het telefoonnummer in", 0) == 0) {
        gevonden = true;
        EXPECT_EQ(d.KorCheckList1->Items(i)->ImageIndex, 9);
      }
    EXPECT_TRUE(gevonden);
    KantoorGegevens.ContactTelefoon = "0201234567";
    d.VulFouten();
    EXPECT_TRUE(d.sbVaMaken->Enabled());
    EXPECT_TRUE(d.cbxStartZendra->Enabled());
  });
}

// An empty contact Becon number is the office's while the dialog is open, and
// empty again in memory and on disk afterwards; the allowances borrow nothing.
TEST_F(DlgVaVerzendTest, TheContactBorrowsTheOfficeBeconNumberOnlyWhileOpen) {
  const std::string kantoor = KantoorGegevens.BeconNummer;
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
    LeesKantoor();
    EXPECT_EQ(KantoorGegevens.ContactBecon.Str(), "");
    EXPECT_EQ(KantoorGegevens.BeconNummer.Str(), kantoor);
  }
}

TEST_F(DlgVaVerzendTest, TheContactNameIsAskedForWhenEmptyAndCutToFiftyCharacters) {
  struct TGeval {
    const char *voorletters, *tussen, *achter;
    std::string label;
  };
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
  const std::vector<TGeval> gevallen = {{0, "100006", false}, {0, "", true}, {0, "123456", true}, {1, "100006", true}};
  for (const TGeval& g : gevallen) {
    KantoorGegevens.ContactBecon = g.contact;
    if (g.soort == 1) Kad = Vennootschap(false);
    Open(g.soort, [&](TdlgVaVerzend& d) {
      platform::TColor kleur = platform::clWindow;
      d.KleurBeconKantoorCel(d.kgBeconKantoor, 0, 0, kleur);
      EXPECT_EQ(kleur == 0xFFDDBB, g.gekleurd) << g.soort << " " << g.contact;
    });
  }
}

// The cover-sheet choice is the same afterwards, whatever the outcome.
TEST_F(DlgVaVerzendTest, ASendPlacesTheMessageAndKeepsTheCoverSheetChoice) {
  MetNAWVoorblad = "j";
  Kad.VaIbBedrag(VaBerichtTellerItem) = 1;
  Open(VerzendSoortVaIb, [&](TdlgVaVerzend& d) {
    ASSERT_TRUE(d.sbVaMaken->Enabled());
    EXPECT_FALSE(d.cbxStartZendra->Checked());
    d.sbVaMaken->Click();
    EXPECT_EQ(d.lblWatGebeurt->Caption(), "Bestand in Zendra gezet");
    EXPECT_EQ(MetNAWVoorblad.Str(), "j");
    // An invalid BSN fails before anything is built.
    Kad.FiscaalNummer() = "123456789";
    Antwoord(platform::mrOk);
    d.sbVaMaken->Click();
    EXPECT_EQ(d.lblWatGebeurt->Caption(), "");
    EXPECT_EQ(MetNAWVoorblad.Str(), "j");
  });
  EXPECT_EQ(Verzonden(), std::vector<std::string>{GeldigNummer(1, false) + "X2202.xbrl"});
  EXPECT_EQ(Kad.VaIbBedrag(VaStatusItem), VaStatusWachtOpBevestiging);
}

// The refusal reaches the application's error boundary; the dialog stays
// usable and a second try uses the same id.
TEST_F(DlgVaVerzendTest, ARefusedPlacementIsReportedAtTheErrorBoundaryAndTheDialogGoesOn) {
  MetNAWVoorblad = "j";
  platform::KlokTest::Herstel();
  fs::create_directories(StatusMap());
  SchrijfRecords(StatusMap() + "Waiting.bpi", {});
  SchrijfLock(StatusMap() + "Waiting.inf", 1, 3);
  const std::string id = Kad.FiscaalNummer().Str() + "X2201";
  Open(VerzendSoortVaIb, [&](TdlgVaVerzend& d) {
    Antwoord(platform::mrAbort);  // the waiting list stays locked
    Antwoord(platform::mrOk);     // "Fout in ZetInZendra"
    Antwoord(platform::mrOk);     // the error boundary
    platform::Veilig([&] { d.sbVaMaken->Click(); });
    EXPECT_EQ(Getoond().back().tekst, "Bericht niet in Zendra geplaatst");
    EXPECT_EQ(d.lblWatGebeurt->Caption(), "");
    EXPECT_EQ(MetNAWVoorblad.Str(), "j");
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

TEST_F(DlgVaVerzendTest, ClosingWritesThePrintSettings) {
  ini_->WriteInteger(ini_->pc_SectieNaam, "NAWVanBoven", 3);
  ini_->WriteBool(ini_->pc_SectieNaam, "WilVerzendDatum_VA", false);
  Open(VerzendSoortVaIb, [](TdlgVaVerzend& d) {
    EXPECT_EQ(NAWVanBoven, 3);
    EXPECT_FALSE(d.cbxVerzendDatPrinten->Checked());
    NAWVanLinks = 7;
    d.cbxVerzendDatPrinten->SetChecked(true);
  });
  EXPECT_EQ(ini_->ReadInteger(ini_->pc_SectieNaam, "NAWVanLinks", 0), 7);
  EXPECT_TRUE(ini_->ReadBool(ini_->pc_SectieNaam, "WilVerzendDatum_VA", false));
}

}  // namespace

// The print settings dialogs offscreen: the program's dialog on a fresh file,
// its groups, the defaults button and the currency question.
#include <gtest/gtest.h>

#include "controls/KolomGrid.h"
#include "controls/KorCheckBox.h"
#include "controls/KorComboBox.h"
#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "controls/KorRadioGroup.h"
#include "framework/core/AfdrukOpslag.h"
#include "framework/HoofdInstellingen.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/PadTeksten.h"
#include "framework/core/StrTypes.h"
#include "framework/VarList.h"
#include "framework/core/Wijzigvlaggen.h"
#include "platform/Application.h"
#include "platform/FileDialog.h"
#include "platform/Forms.h"
#include "platform/MessageDlg.h"
#include "platform/RadioGroup.h"
#include "platform/core/TestPrinter.h"
#include "printing/AfdrukInstellingen.h"
#include "printing/RapportStatus.h"
#include "printing/ui/FrmPrIns.h"
#include "tests/support/TestSupport.h"

using namespace platform;

namespace {

// Shows the print settings dialogs on a test printer and checks the controls, the global settings
// and the settings file they leave behind. SetUp puts the globals at their defaults and points
// AfdrukMap and AfdrukBestand at a new folder. Toon then runs a test's action inside the modal
// dialog and closes it with OK, after which the tests read the file through Bestand. Answers to
// questions and file dialogs must be queued before the call that raises them.
// TVasteMapInstellingen stands in for the main settings where a storage folder is chosen.
class FrmPrInsTest : public testing::Test {
 protected:
  void SetUp() override {
    RapportModuleStart();
    AfdrukinstellingenStandaard();
    GroepInGebruik.fill(true);
    AfdrukMap = testsupport::NieuweMap("prins");
    AfdrukBestand = "Quilor2022.prs";
    oud_ = ZetPrinter(&printer_);
    MeldingTest::Wis();
  }
  void TearDown() override {
    // Pending messages are handled while the test printer is still installed, before the old one
    // returns.
    Application().ProcessAlleBerichten();
    ZetPrinter(oud_);
    GroepInGebruik.fill(true);
    AfdrukinstellingenStandaard();
    // Tests install a hook that returns a pointer to their own local settings object. That object
    // is gone by now, so a hook left in place would point to dead memory in the next test.
    HoofdvensterHaken() = {};
    InstellingenHerlezen = true;
  }
  // Shows the dialog modally; the action runs while it is shown, then OK.
  template <class T>
  int Toon(const std::function<void(T&)>& actie) {
    auto* d = Create<T>(nullptr);
    // ShowModal does not return until the dialog closes, so the action has to be registered first.
    // OK is set after it, so a test that needs another result cannot use Toon.
    ModaalTest::Actie([&](TCustomForm&) {
      actie(*d);
      d->SetModalResult(mrOk);
    });
    int r = d->ShowModal();
    d->Free();
    return r;
  }
  std::string Bestand() const { return testsupport::LeesBestand(AfdrukMap + "/" + AfdrukBestand); }
  TTestPrinter printer_;
  TPrinter* oud_ = nullptr;
};

TEST_F(FrmPrInsTest, TheProgramsDialogOnAFreshFileWritesExactlyItsKeysInOrder) {
  EXPECT_EQ(Toon<TfrmQhPrIns>([](TfrmQhPrIns& d) {
              EXPECT_EQ(d.Caption(), "Afdrukinstellingen");
              EXPECT_TRUE(d.cbFont->Visible());
              EXPECT_FALSE(d.cbNul->Visible());
              EXPECT_FALSE(d.Kop2.label->Visible());
              EXPECT_FALSE(d.cbDatabase->Visible());
              EXPECT_EQ(d.Kop1.label->Caption(), "Kopjes in rapportages");
              EXPECT_EQ(d.lblRaster->Caption(), "Raster op schattingsbiljet");
              EXPECT_EQ(d.lblOpslag->Caption(), "Bestand afdrukinstellingen (Quilor2022.prs)");
              // With the second heading group hidden, the page heading group takes its place
              // instead of leaving a gap.
              EXPECT_EQ(d.PaginaKop.label->Top(), d.Kop2.label->Top());
              EXPECT_TRUE(d.cbWysiwyg->Checked());
            }),
            mrOk);
  // The whole file is compared, so an extra, missing or moved key fails. Groups hidden in this
  // dialog, such as the one with NulAfdruk, add no key. The currency signs are single bytes, not
  // UTF-8 sequences.
  EXPECT_EQ(Bestand(),
            "[Printer]\r\nWysiwyg=1\r\nHetFont=Arial\r\nLinkerM=8\r\nBovenM=4\r\nOnderM=4\r\nValSymAfdruk=2\r\n"
            "EuroSymbool=\x80\r\nGuldenSymbool=\x83\r\nLijnOnderGetal=1\r\nRasterZ=2\r\nStandaardGr=10\r\n"
            "Kop1Gr=10\r\nKop1Vet=1\r\nKop1Cursief=0\r\nKop1Onderstreept=0\r\nPaginaKopGr=10\r\nPaginaKopVet=0\r\n"
            "PaginaKopCursief=1\r\nPaginaKopOnderstreept=0\r\n");
}

TEST_F(FrmPrInsTest, AnEditIsWrittenAndTheDefaultsButtonKeepsWysiwygAndNihil) {
  // The margin, bold and Wysiwyg values differ from the defaults 8, 1 and 1, so the test can tell
  // a value that was reset from one that was kept.
  testsupport::SchrijfBestand(AfdrukMap + "/" + AfdrukBestand,
                              "[Printer]\r\nWysiwyg=0\r\nNihilprint=0\r\nLinkerM=3\r\nKop1Vet=0\r\nNulAfdruk=0\r\n");
  Toon<TfrmQhPrIns>([](TfrmQhPrIns& d) {
    EXPECT_FALSE(d.cbWysiwyg->Checked());
    EXPECT_FALSE(d.Kop1.vet->Checked());
    d.StandaardPrinteropmaak();
    EXPECT_TRUE(d.Kop1.vet->Checked());
    EXPECT_FALSE(d.cbWysiwyg->Checked());
  });
  EXPECT_FALSE(InstellingenHerlezen);
  // The margin goes from the file's 3 back to 8, while Wysiwyg and Nihilprint keep the 0 that was
  // read.
  EXPECT_EQ(AfdrukInstellingen.LinkerM, 8);
  EXPECT_EQ(AfdrukInstellingen.Wysiwyg, 0);
  EXPECT_EQ(AfdrukInstellingen.Nihilprint, 0);
  const std::string b = Bestand();
  EXPECT_NE(b.find("Wysiwyg=0\r\n"), std::string::npos);
  EXPECT_NE(b.find("LinkerM=8\r\n"), std::string::npos);
  EXPECT_NE(b.find("Kop1Vet=1\r\n"), std::string::npos);
  EXPECT_NE(b.find("NulAfdruk=0\r\n"), std::string::npos);  // a group out of use keeps its key
}

TEST_F(FrmPrInsTest, ChoosingNoCurrencySignAsksAboutTheScreensToo) {
  TKorHoofdInstellingen instellingen;
  HoofdvensterHaken().Instellingen = [&] { return &instellingen; };
  Toon<TfrmPrIns>([&](TfrmPrIns& d) {
    EXPECT_TRUE(d.cbNul->Visible());
    // The question appears inside SetItemIndex, so its answer must be ready beforehand. Yes
    // carries the choice over to the main settings; the No given below, for item 2, leaves them as
    // they are.
    MeldingTest::Antwoord(mrYes);
    d.rgValuta->SetItemIndex(0);
    EXPECT_TRUE(instellingen.EenvoudigValutaSymbool);
    MeldingTest::Antwoord(mrNo);
    d.rgValuta->SetItemIndex(2);
    EXPECT_TRUE(instellingen.EenvoudigValutaSymbool);
  });
  ASSERT_EQ(MeldingTest::Getoond().size(), 2u);
  EXPECT_EQ(MeldingTest::Getoond()[0].tekst,
            "Ook voor de schermweergave en aanbiedingsbrieven \r\ngeen valutateken meer gebruiken?");
}

TEST_F(FrmPrInsTest, AFontTheUserRefusesClosesTheDialog) {
  // The default font is Arial, which this printer does not offer, so opening the dialog raises the
  // question about the font.
  printer_.fonts = {"Symbol"};
  MeldingTest::Antwoord(mrCancel);
  auto* d = Create<TfrmPrIns>(nullptr);
  // The empty action sets no result, so the mrCancel below comes from the refusal and not from the
  // test.
  ModaalTest::Actie([](TCustomForm&) {});
  EXPECT_EQ(d->ShowModal(), mrCancel);
  EXPECT_EQ(MeldingTest::Getoond().size(), 1u);
  d->Free();
}

}  // namespace

namespace {

// Settings whose folder dialog answers with a fixed folder; the choice is stored as ever.
class TVasteMapInstellingen : public TKorHoofdInstellingen {
 public:
  TVasteMapInstellingen() {
    CreateIniBestanden();
    // The lambda reads antwoord when it is called, so a test can set the folder after
    // construction. It captures this, so a copy of the object would still refer to the original.
    VraagMap = [this](const std::string&, std::string& map, const std::string&) {
      map = antwoord;
      return true;
    };
  }
  bool KiesMap(std::string& map, const std::string& sleutel, const std::string& titel) override {
    // The key and title are recorded before the base class does the real work, so the test can
    // check what the dialog asked for.
    gevraagd = sleutel + "|" + titel;
    return TKorHoofdInstellingen::KiesMap(map, sleutel, titel);
  }
  std::string antwoord, gevraagd;
};

TEST_F(FrmPrInsTest, AnotherStorageFolderWithASettingsFileIsOpenedOrTheOldFolderKept) {
  TVasteMapInstellingen instellingen;
  HoofdvensterHaken().Instellingen = [&] { return &instellingen; };
  const std::string eerste = AfdrukMap;
  instellingen.antwoord = testsupport::NieuweMap("ander");
  testsupport::SchrijfBestand(instellingen.antwoord + "/Quilor2022.prs", "[Printer]\r\nLinkerM=3\r\n");
  // Cancelling keeps the first folder and its margin of 8. Item 0 opens the file found in the new
  // folder, which brings the margin to 3.
  struct Geval {
    int keuze;  // -1 cancelled
    std::string map;
    int linkerM;
  } gevallen[] = {{-1, eerste, 8}, {0, instellingen.antwoord + "/", 3}};
  const std::string sectie = instellingen.ProgrammaSectie();
  for (const Geval& g : gevallen) {
    // The folder, its stored value and the settings are all put back, because the accepted case
    // changes them and each case must start from the same state.
    AfdrukMap = eerste;
    instellingen.IniBestand().SchrijfEigen(sectie, "Afdrukinstellingen", eerste);
    AfdrukinstellingenStandaard();
    Toon<TfrmPrIns>([&](TfrmPrIns& d) {
      // This second action is for the choice dialog that OpslaggebiedWijzigen opens on top of the
      // first, so it is registered inside the running action.
      ModaalTest::Actie([&](TCustomForm& keuze) {
        EXPECT_EQ(keuze.Caption(), "In het gekozen opslaggebied is een bestand met printerinstellingen aanwezig");
        if (g.keuze < 0) {
          keuze.SetModalResult(mrCancel);
          return;
        }
        static_cast<TRadioGroup*>(keuze.FindComponent("Keuze"))->SetItemIndex(g.keuze);
        keuze.SetModalResult(mrOk);
      });
      d.OpslaggebiedWijzigen();
      EXPECT_EQ(AfdrukMap, g.map);
      EXPECT_EQ(AfdrukInstellingen.LinkerM, g.linkerM);
    });
    EXPECT_EQ(instellingen.gevraagd, "Afdrukinstellingen|Opslaggebied afdrukinstellingen");
    // A cancelled choice leaves the stored folder as it was; an accepted one stores the new.
    EXPECT_EQ(MetBackslash(instellingen.IniBestand().EigenWaarde(sectie, "Afdrukinstellingen")), MetBackslash(g.map));
    // The old folder got the settings before the change.
    EXPECT_NE(testsupport::LeesBestand(eerste + "/Quilor2022.prs").find("LinkerM=8"), std::string::npos);
  }
}

}  // namespace

namespace {

TEST_F(FrmPrInsTest, SettingsImportedFromAnotherFileGoIntoTheOwnFile) {
  const std::string ander = testsupport::NieuweMap("import") + "/kantoor.prs";
  testsupport::SchrijfBestand(ander, "[Printer]\r\nLinkerM=12\r\nKop1Gr=14\r\n");
  // The flag is cleared first, so finding it true afterwards shows that the import set it.
  BestandGewijzigd = false;
  Toon<TfrmQhPrIns>([&](TfrmQhPrIns& d) {
    BestandDialoogTest::Antwoord(ander);
    d.OphalenUitAnderBestand();
    EXPECT_EQ(AfdrukInstellingen.LinkerM, 12);
    EXPECT_EQ(TrimSpaties(d.grLinks->Cells(0, 0)), "12");  // on screen again
  });
  EXPECT_TRUE(BestandGewijzigd);
  // Importing takes over the values but does not switch files: the name stays, and the values are
  // written to the program's own file.
  EXPECT_EQ(AfdrukBestand, "Quilor2022.prs");
  EXPECT_NE(Bestand().find("LinkerM=12\r\n"), std::string::npos);
  EXPECT_NE(Bestand().find("Kop1Gr=14\r\n"), std::string::npos);
  // The source must keep exactly its two keys; saving to it by mistake would add the others.
  EXPECT_EQ(testsupport::LeesBestand(ander), "[Printer]\r\nLinkerM=12\r\nKop1Gr=14\r\n");
  // TearDown does not reset this flag, so the test clears it itself.
  BestandGewijzigd = false;
}

}  // namespace

// The list-production dialog offscreen over a client file written in the
// test: the pages by kind, the selection kept between openings, the column
// choice in the settings, the list on the printer, on screen and the labels
// preview, the count reported, and the tax-office pick list.
#include "mainwindow/bestand/DlgLijst.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/Instellingen.h"
#include "framework/core/TressomaIni.h"
#include "framework/QhDirDialg.h"
#include "mainwindow/bestand/FrmLijstSchermAf.h"
#include "platform/Application.h"
#include "platform/Forms.h"
#include "platform/core/Shell.h"
#include "platform/core/SpecialFolders.h"
#include "platform/core/TestPrinter.h"
#include "printing/PrinterUitvoer.h"
#include "printing/Rapport.h"
#include "store/clientfile/DatumVandaag.h"
#include "store/clientfile/KantoorGegevens.h"
#include "tests/framework/TestHoofdvenster.h"
#include "tests/printing/ui/VoorbeeldTestSupport.h"
#include "tests/store/UitstelFixture.h"
#include "tests/support/TerugkoppelingRecorder.h"
#include "tests/support/XlsxLezer.h"

using namespace platform;

namespace {

// Global because the output channel is made by a factory and belongs to the print code; the lines
// have to stay readable after that object is gone. SetUp empties it, and so do tests with more
// than one run.
std::vector<std::string> regels;

// Reduces a printed line to its readable text: control characters, trailing blanks and the left
// margin go, blanks inside stay. "   4    4 " becomes "4    4", and a line of blanks becomes "".
std::string Tekst(const std::string& regel) {
  std::string r;
  // The cast matters where char is signed: letters above 127 would count as negative there and be
  // dropped as control characters.
  for (char c : regel)
    if (static_cast<unsigned char>(c) >= 32) r += c;
  while (!r.empty() && r.back() == ' ') r.pop_back();
  // The left margin of the print settings.
  const size_t begin = r.find_first_not_of(' ');
  return begin == std::string::npos ? std::string() : r.substr(begin);
}

// Takes the place of the printer channel: it always opens and puts each line in `regels`. A page
// end is stored as "<einde>" in the same list, so the readers below have to skip it.
class TLeesKanaal : public TUitvoerKanaal {
 public:
  bool Open() override { return true; }
  void Sluit() override {}
  void StuurRegel(const std::string& regel) override { regels.push_back(Tekst(regel)); }
  void EindePagina(int) override { regels.push_back("<einde>"); }
};

// Puts a client file of five records, a readable printer channel and an ini of its own under the
// dialog. The selection, the column choice, the label preferences and the output state are all
// process-wide, so SetUp and TearDown both reset them; a test that needs yet another global
// changed puts it back itself.
class DlgLijstTest : public UitstelTest {
 protected:
  void SetUp() override {
    UitstelTest::SetUp();
    // The dialog's own labels show the progress of its runs.
    recorder_.voortgangDoorgeven = true;
    RapportModuleStart();
    UitvoerModuleStart();
    PrinterUitvoerStart();
    regels.clear();
    oudePrinter_ = ZetPrinter(&printer_);
    // The former factory comes back as the result and is kept for TearDown. Each new printer
    // output now gets its own TLeesKanaal.
    oud_ = ZetUitvoerKanaal(uvPrinter, [] { return std::make_unique<TLeesKanaal>(); });
    KantoorMap = map_ + "/";
    ini_ = std::make_unique<TTressomaINI>(map_ + "/lijst.ini");
    HoofdvensterHaken().IniBestand = [this] { return ini_.get(); };
    // Makes each test start as a user without a stored column choice.
    ini_->DeleteKey(kProgrammaSectie, "LijstAfdrukKeuze");
    LijstSelectieStart();
    ZetDatumVandaag("15062022");
    HuidigeRij = 0;
    KlantGelocked = false;
    // Five clients of the types p, o, d, v and b; the first two sent before today.
    Open(5, [](int32_t i, TKadRecord& r) {
      static const char* soorten[] = {"p", "o", "d", "v", "b"};
      // Today is 15062022. Clients 1 and 4 have a date before it, client 2 one after it, and
      // clients 3 and 5 have none. The sent choice is tested against these dates.
      static const char* verzonden[] = {"10062022", "20062022", "", "01052022", ""};
      r.KlantSoort() = soorten[i];
      r.Achternaam() = "Klant" + std::to_string(i + 1);
      r.KlantNummer() = "K" + std::to_string(i + 1);
      r.AangifteVerzondenOp() = verzonden[i];
    });
  }
  void TearDown() override {
    Application().ProcessAlleBerichten();
    // Output that a failed test left open is closed while its own channel is still in place; only
    // then is the former factory put back.
    if (Outputopen) SluitUitvoer();
    AfdrukBezig = false;
    ZetUitvoerKanaal(uvPrinter, oud_);
    ZetPrinter(oudePrinter_);
    ini_->DeleteKey(kProgrammaSectie, "LijstAfdrukKeuze");
    HerstelHoofdvensterHaken();
    // The choice is emptied first and the marks are worked out from it afterwards; the other way
    // round they would still show the old columns.
    for (auto& k : KolomKeuze) k = "";
    MarkeerGekozenKolommen();
    LijstSelectieStart();
    ZetDatumVandaag("");
    KantoorMap.clear();
    KantoorGegevens = TKantoorGegevens();
    LabelVoorkeuren = TLabelVoorkeuren();
    UitstelTest::TearDown();
  }
  // Shows the dialog of the kind; `actie` runs while it is shown, then it closes.
  void Toon(int32_t soort, const std::function<void(TdlgLijst&)>& actie) {
    // Answers the message with the count that follows a list run. It is queued for each showing,
    // also where no message comes.
    recorder_.antwoorden.push_back(mrOk);
    auto* dlg = Create<TdlgLijst>(nullptr);
    // Passes the address of the parameter, which stays valid because the dialog is shown and freed
    // within this call.
    dlg->SetData(&soort);
    ModaalTest::Actie([&](TCustomForm& f) {
      actie(dynamic_cast<TdlgLijst&>(f));
      f.SetModalResult(mrOk);
    });
    dlg->ShowModal();
    Free(dlg);
  }
  // The list lines: what follows the column heads.
  static std::vector<std::string> Lijnen() {
    std::vector<std::string> r;
    // Lines up to and including the one that starts with "Sort" are heading. The switch does not
    // go back, so this suits lists whose heads are printed once, as with the five clients here.
    bool kop = true;
    for (const std::string& l : regels) {
      if (kop) {
        if (l.rfind("Sort", 0) == 0) kop = false;
        continue;
      }
      if (!l.empty() && l != "<einde>") r.push_back(l);
    }
    return r;
  }

  TTestPrinter printer_;
  TPrinter* oudePrinter_ = nullptr;
  TUitvoerMaker oud_;
  std::unique_ptr<TTressomaINI> ini_;
  TTerugkoppelingRecorder recorder_;
};

TEST_F(DlgLijstTest, OnlyThePageOfTheKindIsShown) {
  for (int32_t soort = 0; soort < LijstPaginas; ++soort) {
    Toon(soort, [soort](TdlgLijst& d) {
      EXPECT_EQ(d.Caption(), "Produceren van lijsten");
      for (int i = 0; i < LijstPaginas; ++i) EXPECT_EQ(d.Paginas[i]->Visible(), i == soort) << soort;
      // The selection applies to each kind but the estimate status, which works on the whole file.
      const bool selectie = soort != lsSchattingstatus;
      EXPECT_EQ(d.pnlSelectie->Visible(), selectie) << soort;
      EXPECT_EQ(d.pnlKolommen->Visible(), soort == lsLijsten || soort == lsExporteren) << soort;
      EXPECT_EQ(d.lbInspectie->Count(), 96);
      // An item has the office number in the first three positions, a blank in the fourth and the
      // name after it. The pick list test relies on this when it looks at position 4.
      EXPECT_EQ(d.lbInspectie->Items()[0].substr(3, 1), " ");
    });
  }
  EXPECT_EQ(LabelVoorkeuren.AantalRegels, 52);
}

TEST_F(DlgLijstTest, ASecondOpeningKeepsTheSelectionButNotTheChoices) {
  Toon(lsLijsten, [](TdlgLijst& d) {
    LijstSelectie.Inspectie = "130 Hoorn";
    LijstSelectie.PlanMaand = 4;
    // Unticks one type. UpdateScherm then builds the type string from the boxes that are left:
    // "pov" without the "d".
    TypeDga = "";
    // The stored value is the index plus one: 1 becomes "2", the 2 below becomes "3", and no
    // choice, -1, becomes "0".
    d.RegelingIndex = 1;
    d.VerzondenIndex = 2;
    d.WerkCriterium[0] = 1;
    d.UpdateScherm();
    EXPECT_EQ(LijstSelectie.Regeling.Str(), "2");
    EXPECT_EQ(LijstSelectie.Verzonden.Str(), "3");
    EXPECT_EQ(LijstSelectie.KlantTypen.Str(), "pov");
  });
  Toon(lsLijsten, [](TdlgLijst& d) {
    EXPECT_EQ(TrimSpaties(d.kgInspectie->Cells(0, 0)), "130 Hoorn");
    EXPECT_EQ(TrimSpaties(d.kgPlanMaand->Cells(0, 0)), "4");
    EXPECT_FALSE(d.chkbxDga->Checked());
    EXPECT_TRUE(d.chkbxParticulier->Checked());
    // The typed fields and the type boxes come back as they were left; the radio choices and the
    // work criteria start empty again.
    EXPECT_EQ(d.RegelingIndex, -1);
    EXPECT_EQ(d.VerzondenIndex, -1);
    EXPECT_EQ(LijstSelectie.Regeling.Str(), "0");
    for (int32_t c : d.WerkCriterium) EXPECT_EQ(c, WerkNvt);
  });
}

TEST_F(DlgLijstTest, WithoutTheSettingNoColumnIsChosenAndClosingWritesTheChoice) {
  Toon(lsLijsten, [](TdlgLijst& d) {
    for (const auto& k : KolomKeuze) EXPECT_EQ(k.Str(), " ");
    for (TKorCheckBox* b : d.KolomBoxen) EXPECT_FALSE(b->Checked());
    // "p" sends the list to the printer, which is the reading channel here.
    LijstSelectie.Uitvoer = "p";
    LijstSelectie.VolgOrde = "n";
    d.UpdateScherm();
    d.btnLijstMakenClick();
    // Changed after the list was made, so it has no effect on the lines checked below, just on the
    // choice written at closing: "j" in the second position and "n" elsewhere.
    KolomKeuze[1] = "j";
  });
  // Every type box ticked: the client of type "b" is left out.
  EXPECT_EQ(Lijnen(), (std::vector<std::string>{"1    1", "2    2", "3    3", "4    4"}));
  ASSERT_EQ(recorder_.meldingen.size(), 1u);
  EXPECT_EQ(recorder_.meldingen[0], "Aantal gevonden: 4");
  EXPECT_EQ(ini_->ReadString(kProgrammaSectie, "LijstAfdrukKeuze", ""), "njnnnnnnnnnnnnn");
  Toon(lsLijsten, [](TdlgLijst& d) {
    EXPECT_TRUE(d.KolomBoxen[1]->Checked());
    EXPECT_FALSE(d.KolomBoxen[0]->Checked());
  });
}

TEST_F(DlgLijstTest, TheTypeBoxesAndTheSentChoiceSelect) {
  struct TGeval {
    const char *p, *o, *d, *v;
    int32_t verzonden;
    std::vector<std::string> klanten;
    const char* aantal;
  };
  const std::vector<TGeval> gevallen = {
      // No type box ticked: every type, "b" included.
      {"", "", "", "", -1, {"K1", "K2", "K3", "K4", "K5"}, "Aantal gevonden: 5"},
      {"", "", "", "j", -1, {"K4"}, "Aantal gevonden: 1"},
      // "Nog te verzenden": no sent date, or one after today.
      {"", "", "", "", 2, {"K2", "K3", "K5"}, "Aantal gevonden: 3"},
      {"j", "j", "j", "j", 0, {"K1"}, "Aantal gevonden: 1"},
  };
  for (const TGeval& g : gevallen) {
    regels.clear();
    recorder_.meldingen.clear();
    Toon(lsLijsten, [&g](TdlgLijst& d) {
      // Just the first column is on, so each line holds the numbers followed by the client number
      // and nothing else.
      for (auto& k : KolomKeuze) k = "n";
      KolomKeuze[0] = "j";
      TypeParticulier = g.p;
      TypeOndernemer = g.o;
      TypeDga = g.d;
      TypeVennootschap = g.v;
      d.VerzondenIndex = g.verzonden;
      LijstSelectie.Uitvoer = "p";
      LijstSelectie.VolgOrde = "n";
      d.UpdateScherm();
      d.btnLijstMakenClick();
    });
    std::vector<std::string> klanten;
    // The first ten characters are the sorting numbers in front; the client number starts after
    // them.
    for (const std::string& l : Lijnen()) klanten.push_back(l.substr(10));
    EXPECT_EQ(klanten, g.klanten) << g.aantal;
    ASSERT_EQ(recorder_.meldingen.size(), 1u);
    EXPECT_EQ(recorder_.meldingen[0], g.aantal);
  }
}

TEST_F(DlgLijstTest, AnInvalidRangeReportsNoneFound) {
  Toon(lsLijsten, [](TdlgLijst& d) {
    // From 5 to 3 is an empty range. Nothing is printed, not even the heads, but the count is
    // still reported, as 0.
    LijstSelectie.VanRecord = 5;
    LijstSelectie.TotRecord = 3;
    LijstSelectie.Uitvoer = "p";
    d.UpdateScherm();
    d.btnLijstMakenClick();
  });
  EXPECT_TRUE(regels.empty());
  ASSERT_EQ(recorder_.meldingen.size(), 1u);
  EXPECT_EQ(recorder_.meldingen[0], "Aantal gevonden: 0");
}

TEST_F(DlgLijstTest, TheListOnScreenAndTheLabelsGoThroughThePreview) {
  Toon(lsLijsten, [](TdlgLijst& d) {
    LijstSelectie.Uitvoer = "s";
    LijstSelectie.Richting = "l";
    d.UpdateScherm();
    EXPECT_EQ(UitvoerSoort, uvScherm);
    // Making the list opens the preview on top of this dialog, so its action is queued before the
    // click.
    ModaalTest::Actie([](TCustomForm& f) {
      auto& v = dynamic_cast<TfrmLijstSchermAf&>(f);
      // This bit of Opties stands for landscape: set here by the "l" above, and clear for the
      // labels further down.
      EXPECT_TRUE(v.Opties & 8);
      bool gevonden = false;
      for (int i = 0; i < SchermRegels.Count(); ++i) gevonden |= Tekst(SchermRegels[i]) == "4    4";
      std::string alle;
      // Gathers the lines for the failure text, so a failed search shows what was on the screen.
      for (int i = 0; i < SchermRegels.Count(); ++i) alle += "[" + Tekst(SchermRegels[i]) + "]";
      EXPECT_TRUE(gevonden) << alle;
      voorbeeldtest::ControleerGedeeldeDelen(v, nullptr);
      f.SetModalResult(mrOk);
    });
    d.btnLijstMakenClick();
  });
  ASSERT_EQ(recorder_.meldingen.size(), 1u);
  EXPECT_EQ(recorder_.meldingen[0], "Aantal gevonden: 4");

  // Labels print portrait, whatever the list's orientation.
  recorder_.meldingen.clear();
  Toon(lsEtiketten, [](TdlgLijst& d) {
    // Two a page makes two pages out of four labels. SchermPaginas has one entry more than there
    // are pages, which is why the check takes one off.
    LabelVoorkeuren.PerPagina = 2;
    d.UpdateScherm();
    ModaalTest::Actie([](TCustomForm& f) {
      auto& v = dynamic_cast<TfrmLijstSchermAf&>(f);
      EXPECT_FALSE(v.Opties & 8);
      // Four labels (type "b" is left out) two a page.
      EXPECT_EQ(SchermPaginas.Count() - 1, 2);
      f.SetModalResult(mrOk);
    });
    d.btnEtiPrintClick();
  });
  // A label run reports no count, unlike a list run.
  EXPECT_TRUE(recorder_.meldingen.empty());
}

TEST_F(DlgLijstTest, TheSmallFontOnScreenMarksThePages) {
  Toon(lsLijsten, [](TdlgLijst& d) {
    LijstSelectie.Uitvoer = "s";
    LijstSelectie.LetterGrootte = "k";
    d.UpdateScherm();
    // Kept from before the run, to see that the small font does not stay behind in the shared font
    // table.
    const int grootte = RapportLettertypen[rfStandaard].Grootte;
    ModaalTest::Actie([grootte](TCustomForm& f) {
      // Entry 1 is the first page, so there must be at least two entries before its object is
      // read.
      ASSERT_GE(SchermPaginas.Count(), 2);
      ASSERT_NE(SchermPaginas.Objects(1), nullptr);
      // The small font is noted on the page itself. The global switch is already off again when
      // the preview shows, so the preview has to go by the page.
      EXPECT_TRUE(SchermPaginas.Objects(1)->KleinLetter);
      EXPECT_FALSE(KleinLetter);
      EXPECT_EQ(RapportLettertypen[rfStandaard].Grootte, grootte);
      f.SetModalResult(mrOk);
    });
    d.btnLijstMakenClick();
  });
  ASSERT_EQ(recorder_.meldingen.size(), 1u);
}

TEST_F(DlgLijstTest, WithoutAClientFileFolderTheFolderCanBeChosen) {
  // A copy of the text, since UitstelMap is emptied below and needs its value back at the end.
  const std::string oud = UitstelMap.Str();
  const std::string ander = testsupport::NieuweMap("lijstmap");
  UitstelMap = "";
  Toon(lsExporteren, [&](TdlgLijst& d) {
    EXPECT_TRUE(d.btnExpOpslaggebied->Visible());
    EXPECT_FALSE(d.lblOpslagGebied->Visible());
    ModaalTest::Actie([&](TCustomForm& f) {
      auto& dir = dynamic_cast<TqhDirDlg&>(f);
      EXPECT_EQ(f.Caption(), "Opslaggebied Uitstelbestand");
      EXPECT_EQ(dir.ZoekBestand, "UitSchat.21");
      EXPECT_FALSE(dir.BtnZoek->Visible());
      dir.ZetMap(ander);
      f.SetModalResult(mrOk);
    });
    d.btnExpOpslaggebiedClick();
    // The folder is stored with a slash at the end, whether or not it was picked with one.
    EXPECT_EQ(UitstelMap.Str(), ander + "/");
    EXPECT_EQ(d.lblOpslagGebied->Caption(), ander + "/");
  });
  UitstelMap = oud;
}

TEST_F(DlgLijstTest, TheTaxOfficePickList) {
  Toon(lsLijsten, [](TdlgLijst& d) {
    uint16_t f9 = VK_F9;
    d.kgInspectie->OnKeyDown(d.kgInspectie, f9, 0);
    EXPECT_TRUE(d.lbInspectie->Visible());
    // While the pick list is open the dialog may not close, so a key meant for the list does not
    // end the dialog. Once Enter has taken an office closing is allowed again.
    EXPECT_FALSE(d.MagSluiten());
    EXPECT_EQ(d.lbInspectie->ItemIndex(), 0);
    EXPECT_EQ(d.lbInspectie->Left(), d.kgInspectie->Left() + d.kgInspectie->Width() - 2);
    char h = 'h';
    // A typed letter moves to the first office from that letter on. The name starts at position 4,
    // so the check looks there; a lower case "h" works as "H".
    d.InspectieLijstTeken(h);
    const std::string gekozen = d.lbInspectie->Items()[d.lbInspectie->ItemIndex()];
    EXPECT_GE(gekozen.substr(4, 1), "H");
    uint16_t enter = VK_RETURN;
    d.InspectieLijstToets(enter);
    EXPECT_FALSE(d.lbInspectie->Visible());
    EXPECT_TRUE(d.MagSluiten());
    // Not more than 40 characters of the item go into the selection; the field then shows them.
    EXPECT_EQ(LijstSelectie.Inspectie.Str(), gekozen.substr(0, 40));
    EXPECT_EQ(TrimSpaties(d.kgInspectie->Cells(0, 0)), TrimSpaties(gekozen));
  });
}

TEST_F(DlgLijstTest, TheMainWindowOpensTheDialogOfTheKind) {
  testhoofd::ZetInstellingen("[Quilor2022Veltra]\r\n");
  // Set again after ZetInstellingen, so that the dialog works with the fixture's own ini.
  HoofdvensterHaken().IniBestand = [this] { return ini_.get(); };
  auto* h = Create<testhoofd::TTestHoofd>(nullptr);
  h->Show();
  Application().ProcessAlleBerichten();
  // Starts at a value that is no kind, so the check below also proves that the dialog was really
  // shown.
  int32_t soort = -1;
  ModaalTest::Actie([&soort](TCustomForm& f) {
    auto& d = dynamic_cast<TdlgLijst&>(f);
    soort = d.LijstSoort();
    EXPECT_TRUE(d.Paginas[lsEtiketten]->Visible());
    EXPECT_FALSE(d.pnlKolommen->Visible());
    f.SetModalResult(mrOk);
  });
  EXPECT_EQ(ToonLijstDialoog(*h, lsEtiketten), mrOk);
  EXPECT_EQ(soort, lsEtiketten);
  // The window is freed while the hooks still exist; they are cleared after it.
  h->Free();
  HoofdvensterHaken() = {};
}

// The workbooks written into the temporary folder since `voor`.
std::vector<std::string> NieuweWerkmappen(const std::set<std::string>& voor) {
  // The temporary folder may hold workbooks from elsewhere, so a test takes a list before the run
  // and counts as new what is not in it. The names are not known beforehand and the order is that
  // of the folder.
  std::vector<std::string> nieuw;
  for (const auto& e : std::filesystem::directory_iterator(TempMap()))
    if (e.path().extension() == ".xlsx" && !voor.count(e.path().string())) nieuw.push_back(e.path().string());
  return nieuw;
}

std::set<std::string> Werkmappen() {
  std::set<std::string> r;
  // Iterating over a folder that does not exist throws, so it is made first.
  std::filesystem::create_directories(TempMap());
  for (const auto& e : std::filesystem::directory_iterator(TempMap())) r.insert(e.path().string());
  return r;
}

TEST_F(DlgLijstTest, TheExportIsWrittenOnlyForAValidSelection) {
  const std::string dli = map_ + "/export.dli";
  // A value no client has. The export reads its records through Kad, so finding "K1" here
  // afterwards shows that the current client was read back.
  Kad.KlantNummer() = "X";
  Toon(lsExporteren, [&](TdlgLijst& d) {
    for (auto& k : KolomKeuze) k = "n";
    KolomKeuze[0] = "j";
    // Index 2 gives the .dli file and is stored as format "3", again the index plus one.
    d.ExportIndex = 2;
    LijstSelectie.VolgOrde = "n";
    d.UpdateScherm();
    // A second answer besides the one from Toon, because an export can show more than one message.
    recorder_.antwoorden.push_back(mrOk);
    d.btnExport->Click();
  });
  ASSERT_GE(recorder_.meldingen.size(), 1u);
  EXPECT_EQ(recorder_.meldingen[0], "De gegevens worden opgeslagen in het bestand: " + dli);
  // Every type box ticked: the client of type "b" is left out.
  EXPECT_EQ(testsupport::LeesBestand(dli), "\"K1\",\"\"\r\n\"K2\",\"\"\r\n\"K3\",\"\"\r\n\"K4\",\"\"\r\n");
  EXPECT_EQ(Kad.KlantNummer(), "K1");
  EXPECT_EQ(LijstSelectie.ExportFormaat.Str(), "3");

  // An invalid range: no file, and the message says so.
  recorder_.meldingen.clear();
  Toon(lsExporteren, [&](TdlgLijst& d) {
    d.ExportIndex = 3;
    LijstSelectie.VanRecord = 5;
    // The range from 5 to 3 is checked before a file is opened, so no empty export.txt is left
    // behind.
    LijstSelectie.TotRecord = 3;
    d.UpdateScherm();
    recorder_.antwoorden.push_back(mrOk);
    d.btnExport->Click();
  });
  EXPECT_FALSE(std::filesystem::exists(map_ + "/export.txt"));
  ASSERT_GE(recorder_.meldingen.size(), 1u);
  EXPECT_EQ(recorder_.meldingen[0], "Er is geen exportbestand gemaakt: de selectie is niet geldig.");
}

TEST_F(DlgLijstTest, TheWholeClientListAsAWorkbook) {
  // /bin/true does nothing and reports success, so the workbook is written without a spreadsheet
  // program starting.
  ZetOpener("/bin/true");
  const std::set<std::string> voor = Werkmappen();
  Toon(lsExporteren, [](TdlgLijst& d) { d.btnExcelNaw->Click(); });
  ZetOpener("");
  const std::vector<std::string> nieuw = NieuweWerkmappen(voor);
  ASSERT_EQ(nieuw.size(), 1u);
  testsupport::TXlsxLezer boek(nieuw[0]);
  ASSERT_TRUE(boek.Gelezen());
  EXPECT_EQ(boek.Tekst(1, 1), "BSN/Fi-nummer");
  // This column stays empty here; the work overview uses it for its "Status".
  EXPECT_EQ(boek.Cel(1, 16).soort, "");
  // Every client that is not deleted, "b" included, in list order.
  EXPECT_EQ(boek.Rijen(), 6);
  // Row 1 has the heads, so client i is in row i + 1, and five clients make six rows.
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(boek.Tekst(i + 1, 3), "K" + std::to_string(i));
  EXPECT_EQ(boek.Tekst(2, 1), std::string(11, ' '));
}

TEST_F(DlgLijstTest, TheWorkOverviewPage) {
  ZetOpener("/bin/true");
  const std::set<std::string> voor = Werkmappen();
  Toon(lsWerkoverzicht, [&](TdlgLijst& d) {
    for (int i = 0; i < WerkCriteria; ++i) {
      EXPECT_EQ(d.WerkGroepen[static_cast<size_t>(i)]->Caption(), WerkCriteriaTabel[static_cast<size_t>(i)].Label);
      EXPECT_EQ(d.WerkGroepen[static_cast<size_t>(i)]->ItemIndex(), WerkNvt);
    }
    // Without a criterion there is nothing to look for. Both buttons stay off until UpdateScherm
    // has seen one.
    EXPECT_FALSE(d.btnAfdrukVbldWorkFlow->Enabled());
    EXPECT_FALSE(d.btnExcelWerkOvrz->Enabled());

    // "Uitstel toegekend": nobody has feedback, so no workbook.
    d.WerkCriterium[6] = WerkWel;
    d.UpdateScherm();
    EXPECT_TRUE(d.btnExcelWerkOvrz->Enabled());
    recorder_.antwoorden.push_back(mrOk);
    d.btnExcelWerkOvrz->Click();
    ASSERT_EQ(recorder_.meldingen.size(), 1u);
    EXPECT_EQ(recorder_.meldingen[0], "Er zijn geen gegevens gevonden om te tonen");
    // Nothing found also means no file: a message comes instead of an empty workbook.
    EXPECT_TRUE(NieuweWerkmappen(voor).empty());

    // "Definitieve aangifte gedaan": the clients with a return-sent date.
    d.WerkCriterium[6] = WerkNvt;
    d.WerkCriterium[5] = WerkWel;
    d.UpdateScherm();
    d.btnExcelWerkOvrz->Click();
    // Queued after the workbook was made, as that opens no window; the preview from the next click
    // takes it.
    ModaalTest::Actie([](TCustomForm& f) {
      EXPECT_TRUE(dynamic_cast<TfrmLijstSchermAf&>(f).Opties & 8);
      std::vector<std::string> tekst;
      for (int i = 0; i < SchermRegels.Count(); ++i)
        if (!Tekst(SchermRegels[i]).empty()) tekst.push_back(Tekst(SchermRegels[i]));
      std::string alle;
      for (const std::string& t : tekst) alle += "[" + t + "]";
      // A title, the criterion searched on and one line for each of the clients 1, 2 and 4, with
      // blank lines left out.
      ASSERT_EQ(tekst.size(), 5u) << alle;
      EXPECT_EQ(tekst[0], "Werkoverzicht") << alle;
      EXPECT_EQ(tekst[1], "Zoeken op gegeven:  [Definitieve aangifte verzonden]");
      // The name is filled out to 40 positions, 6 letters and 34 blanks, before the status starts.
      EXPECT_EQ(tekst[2], "Klant1" + std::string(34, ' ') + "Definitieve aangifte gedaan");
      // The company without a name.
      EXPECT_EQ(tekst[4], "Definitieve aangifte gedaan");
      f.SetModalResult(mrOk);
    });
    d.btnAfdrukVbldWorkFlow->Click();
    EXPECT_FALSE(MargesGebruiken);
    // Counts the records read, not those found: five read, three shown.
    EXPECT_EQ(d.lblVoortgang->Caption(), "Lezen van records: 5");
  });
  ZetOpener("");
  const std::vector<std::string> nieuw = NieuweWerkmappen(voor);
  ASSERT_EQ(nieuw.size(), 1u);
  testsupport::TXlsxLezer boek(nieuw[0]);
  ASSERT_TRUE(boek.Gelezen());
  EXPECT_EQ(boek.Tekst(1, 16), "Status");
  EXPECT_EQ(boek.Rijen(), 4);
  EXPECT_EQ(boek.Tekst(2, 3), "K1");
  EXPECT_EQ(boek.Tekst(3, 3), "K2");
  EXPECT_EQ(boek.Tekst(4, 3), "K4");
  EXPECT_EQ(boek.Tekst(4, 16), "Definitieve aangifte gedaan");
}

TEST_F(DlgLijstTest, TheEstimateStatusPage) {
  ZetOpener("/bin/true");
  Kad.KlantNummer() = "X";
  const std::set<std::string> voor = Werkmappen();
  Toon(lsSchattingstatus, [&](TdlgLijst& d) {
    EXPECT_EQ(d.hcHeader->Section(0).Text, "Sort-nr");
    EXPECT_EQ(d.hcHeader->Section(3).Text, "VA-VPB");
    // The first grid column is two narrower than its head; the last check shows that a later one
    // has the full width.
    EXPECT_EQ(d.sgVullingSchatDelen->ColWidths(0), d.hcHeader->Section(0).Width - 2);
    EXPECT_EQ(d.sgVullingSchatDelen->ColWidths(6), d.hcHeader->Section(6).Width);

    // Printed before "Weergeven": the headers and the grid's one empty row.
    d.btnPrintSchatGevuld->Click();
    ASSERT_FALSE(regels.empty());
    std::vector<std::string> gedrukt;
    for (const std::string& t : regels)
      if (!t.empty() && t != "<einde>") gedrukt.push_back(t);
    // The page line, the sort line and the column heads. The grid's one empty row adds no text.
    ASSERT_EQ(gedrukt.size(), 3u);
    EXPECT_EQ(gedrukt[0], "Wel of niet gevulde VA's.  Datum 15 juni 2022       pag.   1");
    EXPECT_EQ(gedrukt[1], "Gesorteerd op..." + std::string(16, ' ') + "Aantal VA's:");
    EXPECT_EQ(gedrukt[2].rfind("Sort-nr   BSN/Fi-nr  Naam", 0), 0u);

    // While it runs the label holds the per cent of each pass and the caption
    // says the rows are read; read as each text arrives.
    struct TKijker : TTerugkoppelingRecorder {
      TdlgLijst* d = nullptr;
      std::vector<std::string> getoond;
      void VoortgangTekst(const std::string& t) override {
        // The base class goes first: it passes the text on to the dialog, and the label is read
        // after that. Read earlier, it would still show the text before.
        TTerugkoppelingRecorder::VoortgangTekst(t);
        getoond.push_back(d->Caption() + ": " + d->lblSchatGevuldVoortgang->Caption());
      }
    } kijker;
    kijker.voortgangDoorgeven = true;
    kijker.d = &d;
    d.btnWeergevenIngevSchat->Click();
    EXPECT_EQ(kijker.getoond,
              (std::vector<std::string>{"Produceren van lijsten: 20 %", "Produceren van lijsten: 40 %",
                                        "Produceren van lijsten: 60 %", "Produceren van lijsten: 80 %",
                                        "Produceren van lijsten: 100 %", "Lezen van gegevens: 20 %",
                                        "Lezen van gegevens: 40 %", "Lezen van gegevens: 60 %",
                                        "Lezen van gegevens: 80 %", "Lezen van gegevens: 100 %"}));
    EXPECT_EQ(d.Caption(), "Produceren van lijsten");
    // The caption goes back to normal, while the label keeps the number of records instead of a
    // per cent.
    EXPECT_EQ(d.lblSchatGevuldVoortgang->Caption(), "5");
    EXPECT_EQ(d.lblGesort->Caption(), "Gesorteerd op Naam");
    ASSERT_EQ(d.sgVullingSchatDelen->RowCount(), 5);
    // The company has no name; the persons by surname.
    const char* opNaam[] = {"         4", "         1", "         2", "         3", "         5"};
    for (int r = 0; r < 5; ++r) EXPECT_EQ(d.sgVullingSchatDelen->Cells(0, r), opNaam[r]) << r;
    EXPECT_EQ(d.sgVullingSchatDelen->Cells(2, 1), "Klant1,  ");
    EXPECT_EQ(d.sgVullingSchatDelen->Cells(3, 0), " leeg ");
    EXPECT_EQ(d.sgVullingSchatDelen->Cells(4, 1), "leeg ");
    // Calls the handler as a click on the first head does. The order then follows the records, 1
    // to 5.
    d.hcHeader->OnSectionClick(d.hcHeader, 0);
    EXPECT_EQ(d.lblGesort->Caption(), "Gesorteerd op Sort-nr");
    // Numbers are filled out on the left to ten positions, so 5 is nine blanks and a "5".
    for (int r = 0; r < 5; ++r) EXPECT_EQ(d.sgVullingSchatDelen->Cells(0, r), SpatiesLinks(std::to_string(r + 1), 10));
    d.btnSchatVulExcel->Click();
  });
  ZetOpener("");
  // The rows were read into Kad: the current client is read again.
  EXPECT_EQ(Kad.KlantNummer(), "K1");
  const std::vector<std::string> nieuw = NieuweWerkmappen(voor);
  ASSERT_EQ(nieuw.size(), 1u);
  testsupport::TXlsxLezer boek(nieuw[0]);
  ASSERT_TRUE(boek.Gelezen());
  EXPECT_EQ(boek.Tekst(1, 1), "Sort-nr");
  EXPECT_EQ(boek.Tekst(1, 11), "Accordant");
  // One row of heads and five clients. The workbook is made from the grid after the click, so it
  // has the order by number.
  EXPECT_EQ(boek.Rijen(), 6);
  EXPECT_EQ(boek.Tekst(6, 1), "         5");
}

TEST(WerkCriteria, AThirdAnswerSetsAllBack) {
  struct TGeval {
    std::array<int32_t, WerkCriteria> in;
    bool terug;
    int aantal;
  };
  // An entry of 2 does not count as an answer; 0 and 1 do. {0, 2, 1, ...} has two answers and
  // stays as it is; a further 0 makes three, and then each entry is set back.
  const std::vector<TGeval> gevallen = {
      {{2, 2, 2, 2, 2, 2, 2}, false, 0},
      {{0, 2, 1, 2, 2, 2, 2}, false, 2},
      {{0, 2, 1, 2, 0, 2, 2}, true, 3},
  };
  // Taken by value, because BeperkWerkCriteria changes the array it is given and the table is
  // const.
  for (TGeval g : gevallen) {
    int aantal = -1;
    EXPECT_EQ(BeperkWerkCriteria(g.in, aantal), g.terug);
    // The count is the one from before the reset: 3 in the last case, although no answer is left
    // in the array.
    EXPECT_EQ(aantal, g.aantal);
    if (g.terug) {
      for (int32_t c : g.in) EXPECT_EQ(c, WerkNvt);
    }
  }
}

}  // namespace

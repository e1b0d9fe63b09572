// The client list as a page of a test main window, offscreen, over a client
// file the test writes through the store: the rows drawn from the index, the
// colours, the overlay of a marked record, the header sorts, opening, the
// current client on a click and the write-back on entering the list.
#include "mainwindow/lijst/KlantLijst.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/KorArrow.h"
#include "framework/core/HoofdvensterHaken.h"
#include "mainwindow/lijst/KlantLijstHoofd.h"
#include "framework/GebondenControls.h"
#include "platform/Application.h"
#include "platform/Forms.h"
#include "store/clientfile/GroepsWijziging.h"
#include "platform/MessageDlg.h"
#include "platform/Simulatie.h"
#include "tests/framework/TestHoofdvenster.h"
#include "tests/store/UitstelFixture.h"

using namespace platform;

namespace {

// The test main window with the client list as its first page.
class TLijstHoofd : public testhoofd::TTestHoofd, public IKlantLijstHoofd {
 public:
  explicit TLijstHoofd(TComponent* owner) : testhoofd::TTestHoofd(owner) {}
  // The base start runs first. The list is then made, added to SubForms, placed in the panel and
  // set as the current sub form before StartSubForm runs, so code that asks for the current form
  // while the page starts already finds the list. GeldigePagina turns the -1 into the page to
  // start with.
  void StartHetProgramma() override {
    TKorHoofdForm::StartHetProgramma();
    lijst = Create<TsubFrmKlantLijst>(this);
    SubForms.push_back({"Klantenlijst", lijst});
    lijst->InstalleerInHouder(FormulierPaneel);
    HuidigeSubForm = lijst;
    lijst->StartSubForm(lijst->GeldigePagina(-1));
  }
  bool InLijstModus() const override { return true; }
  void ZetKlantNavigatie(bool vorige, bool volgende) override { navigatie = {vorige, volgende}; }
  void HerstelKlantNavigatie() override { navigatie = {true, true}; }
  // Notes the current row at the moment of opening, so a test sees which client would have been
  // opened and not just that something was.
  void OpenKlantSchermen() override { geopend.push_back(HuidigeRij); }
  void ZetInfoLabel(int32_t nr, const std::string& tekst) override {
    if (nr == 0) infoLabel = tekst;
  }
  void ZetVerversHint(const std::string& hint) override { verversHint = hint; }
  void ZetLijstStartPagina(int32_t) override {}
  // The count goes up before the check on metDialoog, so a request is seen even in the tests that
  // want no dialog. With metDialoog set the caller gets an empty form, owned by the component it
  // passed in.
  TForm* MaakGroepsWijziging(TComponent* eigenaar) override {
    ++groepsWijzigingen;
    if (!metDialoog) return nullptr;
    auto* d = Create<TForm>(eigenaar);
    d->SetCaption("Groepswijziging");
    d->SetBounds(0, 0, 300, 200);
    return d;
  }

  // Logs the name that stands in Kad each time the caption is filled. The last entry tells which
  // client the caption was made from.
  void VulCaption() override {
    TKorHoofdForm::VulCaption();
    captions.push_back(Kad.Achternaam().Str());
  }

  TsubFrmKlantLijst* lijst = nullptr;
  std::vector<std::string> captions;
  std::pair<bool, bool> navigatie{true, true};
  std::vector<int32_t> geopend;
  std::string infoLabel, verversHint;
  int groepsWijzigingen = 0;
  bool metDialoog = false;
};

// The information bar's message, as the main window shows it.
struct TInfoRecorder : IInfoMelding {
  void ZetMelding(const std::string& tekst) override { melding = tekst; }
  void ZetSpeciaal(const std::string&) override {}
  // Starts as "-", which differs from the empty text that clears the bar, so a cleared message can
  // be told from one that was not sent.
  std::string melding = "-";
};

// Sets the shared store and sort state before each test and undoes the hooks after it. A test
// calls Start once to write its records and show the window, then works through h, l and grid.
class KlantLijstTest : public UitstelTest {
 protected:
  void SetUp() override {
    UitstelTest::SetUp();
    MeldingTest::Wis();
    testhoofd::ZetInstellingen("[Quilor2022Veltra]\r\n");
    BerekenVaHaak = [this] { berekend.push_back(Kad.FiscaalNummer()); };
    UitstelStatusTekenHaak = UitstelStatusTeken;
    // These are globals that outlive a test, so each test puts them back to a known start. With
    // section 1 as the last one sorted, a first click on section 4 counts as a new section and
    // gives "ASC".
    HuidigeRij = 0;
    KlantGelocked = false;
    SorteerRichting = "DESC";
    LaatsteSorteerSectie = 1;
    DravBufferRegistratie() = {[this] { ++gereserveerd; }, [this] { ++vrijgegeven; }};
  }
  void TearDown() override {
    // The window is freed while the buffer hooks are still in place, since its going is what
    // reports the release. The hooks capture this fixture and are cleared after that. h is null
    // when a test freed the window itself or Start ended before making it.
    if (h) h->Free();
    DravBufferRegistratie() = {};
    HoofdvensterHaken() = {};
    OpenViaParameter = true;
    KlantGelocked = false;
    UitstelTest::TearDown();
  }
  // The client file of the records `maak` fills, written through the store,
  // the index as the identity, then the main window with the list shown.
  void Start(int32_t n, const std::function<void(int32_t, TKadRecord&)>& maak) {
    // Starts from an empty file and writes each record at the current count, so record i of the
    // loop lands at position i. The index has to exist before the window is shown, because the
    // rows are drawn through it.
    Open(0);
    for (int32_t i = 0; i < n; ++i) {
      TKadRecord r;
      maak(i, r);
      ASSERT_TRUE(SchrijfUitfileRecord(AantalKlantRecords, r));
    }
    ASSERT_EQ(MaakIndexIdentiteit(), 0);
    h = Create<TLijstHoofd>(nullptr);
    h->Show();
    Application().ProcessAlleBerichten();
    l = h->lijst;
    grid = l->sgLijstOverzicht;
  }
  // Five clients: names, types and extension dates by turn.
  static void Vijf(int32_t i, TKadRecord& r) {
    static const char* namen[] = {"Visser", "Bakker", "de Vries", "Aalders", "Mulder"};
    static const char* soorten[] = {"p", "d", "o", "v", ""};
    static const char* tot[] = {"01052023", "15092022", "", "01072022", "01052023"};
    r.Achternaam() = namen[i];
    r.Bedrijfsnaam() = namen[i];
    r.KlantSoort() = soorten[i];
    r.UitstelRegeling() = "p";
    r.UitstelTot() = tot[i];
    r.FiscaalNummer() = std::to_string(100000000 + i);
    r.KlantNummer() = std::to_string(10 + i);
  }
  std::vector<int32_t> Index() const { return IndexInhoud(); }
  // The list rendered; whether a row holds a pixel of the colour between x0 and x1.
  std::unique_ptr<TBitmap> Beeld() {
    grid->Invalidate();
    auto b = std::make_unique<TBitmap>(grid->Width(), grid->Height());
    grid->PaintTo(b->Canvas(), 0, 0);
    return b;
  }
  // One pixel of exactly this colour is enough; blended edge pixels do not match. x0 is included
  // and x1 is not, and a negative x1 stands for the full width of the grid.
  bool RijHeeft(TBitmap& b, int rij, TColor kleur, int x0 = 0, int x1 = -1) {
    TRect r = grid->CellRect(0, rij);
    if (x1 < 0) x1 = grid->Width();
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = x0; x < x1; ++x)
        if (b.Pixel(x, y) == kleur) return true;
    return false;
  }
  // A point ten pixels in from the section's left edge, not its centre.
  int SectieMidden(int sectie) const { return l->hcLijst->SectionLeft(sectie) + 10; }
  void KlikKop(int sectie) {
    Simulatie::Klik(*l->hcLijst, SectieMidden(sectie), 10);
    Application().ProcessAlleBerichten();
  }
  // Clicks in column 3, outside the status column, so the click selects the row without bringing
  // up the status panel.
  void KlikRij(int rij) {
    TRect r = grid->CellRect(3, rij);
    Simulatie::Klik(*grid, r.Left + 5, r.Top + 5);
    Application().ProcessAlleBerichten();
  }

  TLijstHoofd* h = nullptr;
  // l and grid are taken from h in Start and are not freed here; they must not be used once h is
  // gone.
  TsubFrmKlantLijst* l = nullptr;
  TDrawGrid* grid = nullptr;
  std::vector<std::string> berekend;
  int gereserveerd = 0, vrijgegeven = 0;
};

TEST_F(KlantLijstTest, EntersWithOneRowPerIndexEntryAndTheBuffersReserved) {
  Start(5, Vijf);
  EXPECT_EQ(gereserveerd, 1);
  EXPECT_EQ(grid->RowCount(), 5);
  // The grid has more columns than the header has sections, so the two numberings differ: column
  // 10 starts under section 7, and section 9 sorts the dates shown in column 17.
  EXPECT_EQ(grid->ColCount(), 23);
  EXPECT_EQ(l->hcLijst->SectionCount(), 16);
  EXPECT_EQ(h->infoLabel, KlantLijstInfoTekst);
  EXPECT_EQ(h->verversHint, KlantLijstVerversHint);
  EXPECT_EQ(l->hcLijst->Hint(), "KlantenLijst");
  EXPECT_EQ(Application().HintHidePause, 10000);
  EXPECT_FALSE(h->navigatie.first);
  EXPECT_FALSE(h->navigatie.second);
  // A column is one pixel narrower than its header section, here 129 for a section of 130.
  EXPECT_EQ(grid->ColWidths(4), 129);
  // For this "d" client the cell is not the bare name: a comma and two spaces follow it. The "v"
  // client Aalders shows without them in the sort test.
  EXPECT_EQ(l->Rijen.CelTekst(4, 1), "Bakker,  ");
  // Leaving: the actions back and the hints short again.
  l->Hide();
  EXPECT_EQ(h->navigatie, (std::pair<bool, bool>{true, true}));
  EXPECT_EQ(Application().HintHidePause, 2500);
  h->Free();
  // Cleared so that TearDown does not free the window a second time.
  h = nullptr;
  EXPECT_EQ(vrijgegeven, 1);
}

TEST_F(KlantLijstTest, RowColoursByTypeOnWhiteAndTheSelectedRowOnSilver) {
  // Six records from five examples: min(i, 4) keeps record 5 within the tables as a second Mulder,
  // which then gets type "b", a type without a font colour.
  Start(6, [](int32_t i, TKadRecord& r) {
    Vijf(std::min(i, 4), r);
    if (i == 5) r.KlantSoort() = "b";
  });
  // Selects the last row, so that rows 0 to 4 keep the white background tested below.
  KlikRij(5);
  auto b = Beeld();
  const TColor blauw = RGB(0, 0, 255), groen = RGB(0, 96, 64), rood = RGB(255, 0, 0);
  EXPECT_TRUE(RijHeeft(*b, 0, blauw));  // "p"
  EXPECT_TRUE(RijHeeft(*b, 1, groen));  // "d"
  EXPECT_FALSE(RijHeeft(*b, 1, blauw));
  EXPECT_TRUE(RijHeeft(*b, 2, clBlack));  // "o"
  EXPECT_TRUE(RijHeeft(*b, 3, rood));     // "v"
  EXPECT_TRUE(RijHeeft(*b, 4, blauw));    // no type
  // The background is sampled three pixels into column 12 and one below the top of the row, a spot
  // close to the cell's corner and away from its text.
  for (int rij = 0; rij < 5; ++rij)
    EXPECT_EQ(b->Pixel(grid->CellRect(12, rij).Left + 3, grid->CellRect(0, rij).Top + 1), clWhite) << rij;
  EXPECT_EQ(b->Pixel(grid->CellRect(12, 5).Left + 3, grid->CellRect(0, 5).Top + 1), RGB(192, 192, 192));
}

TEST_F(KlantLijstTest, AMarkedRowShowsOnlyTheMarkFromColumnTwoOnNotTheNameUnderIt) {
  // Rows 1 and 2 are both marked, of one type; only row 1 has a name and a number.
  Start(3, [](int32_t i, TKadRecord& r) {
    r.KlantSoort() = "p";
    if (i >= 1) r.VerwijderTeken() = "*";
    if (i == 1) {
      r.Achternaam() = "Wolkenkrabberstraat";
      r.FiscaalNummer() = "123456782";
      r.KlantNummer() = "4711";
    }
  });
  // Moves the selection to row 0; a selected row has another background and would differ from its
  // neighbour for that reason alone.
  KlikRij(0);
  auto b = Beeld();
  // Comparing starts after the first two columns, which hold the row and record numbers and so
  // differ between rows 1 and 2.
  const int x0 = grid->ColWidths(0) + grid->ColWidths(1);
  const TRect een = grid->CellRect(0, 1), twee = grid->CellRect(0, 2);
  // Counts the pixels that differ at the same place in both rows. Zero means that nothing of the
  // name or the numbers of row 1 shows through the mark.
  int verschil = 0;
  for (int y = 0; y < een.Bottom - een.Top; ++y)
    for (int x = x0; x < grid->ClientWidth(); ++x)
      if (b->Pixel(x, een.Top + y) != b->Pixel(x, twee.Top + y)) ++verschil;
  EXPECT_EQ(verschil, 0);
}

TEST_F(KlantLijstTest, AMarkedRecordShowsTheDeletionTextFromColumnTwoOn) {
  // Type "v" without number or name: red in columns 2 to 6 only from the overlay.
  Start(2, [](int32_t i, TKadRecord& r) {
    r.KlantSoort() = "v";
    if (i == 1) r.VerwijderTeken() = "*";
  });
  auto b = Beeld();
  const int x0 = grid->ColWidths(0) + grid->ColWidths(1) + 2;
  const int x1 = grid->CellRect(7, 0).Left;
  // Row 0 has the same type but no mark. It proves that red in this range comes from the mark and
  // not from the type's own colour.
  EXPECT_FALSE(RijHeeft(*b, 0, RGB(255, 0, 0), x0, x1));
  EXPECT_TRUE(RijHeeft(*b, 1, RGB(255, 0, 0), x0, x1));
  // The row and record numbers stay visible, drawn in red.
  bool roodachtig = false;
  TRect rij = grid->CellRect(0, 1);
  for (int y = rij.Top; y < rij.Bottom; ++y)
    for (int x = 0; x < x0 - 2; ++x) {
      TColor p = b->Pixel(x, y);
      // A colour holds red in its lowest byte, then green, then blue. The margin of 60 lets
      // blended letter edges count: (200, 100, 100) passes, while grey, with three equal parts,
      // does not.
      int rd = p & 0xFF, gr = (p >> 8) & 0xFF, bl = (p >> 16) & 0xFF;
      roodachtig |= rd > gr + 60 && rd > bl + 60;
    }
  EXPECT_TRUE(roodachtig);
}

TEST_F(KlantLijstTest, AClickMakesTheRowTheCurrentClientReadWithoutLock) {
  Start(5, Vijf);
  KlikRij(2);
  EXPECT_EQ(HuidigeRij, 2);
  EXPECT_EQ(Kad.Achternaam().Str(), "de Vries");
  EXPECT_EQ(Kad.VerwerkSBU().Str(), "n");
  // The calculation hook ran with the clicked client already in Kad: record 2 has number 100000000
  // + 2.
  EXPECT_EQ(berekend.back(), "100000002");
  EXPECT_FALSE(ErZijnRecordLocks());
  EXPECT_FALSE(KlantGelocked);
  EXPECT_EQ(h->navigatie, (std::pair<bool, bool>{true, true}));
  EXPECT_EQ(l->lblStatus[0]->Caption(), "p : Uitstel aanvraag op papier");
  EXPECT_FALSE(l->lblStatus[1]->Enabled());
  // Two steps go from row 2 to row 4, the last, where the way forward is switched off. A further
  // step leaves the row as it is, and four steps back end at row 0 with the way back switched off.
  l->VolgendeKlant();
  l->VolgendeKlant();
  EXPECT_EQ(HuidigeRij, 4);
  EXPECT_EQ(h->navigatie, (std::pair<bool, bool>{true, false}));
  l->VolgendeKlant();
  EXPECT_EQ(HuidigeRij, 4);
  for (int i = 0; i < 4; ++i) l->VorigeKlant();
  EXPECT_EQ(HuidigeRij, 0);
  EXPECT_EQ(Kad.Achternaam().Str(), "Visser");
  EXPECT_EQ(h->navigatie, (std::pair<bool, bool>{false, true}));
}

TEST_F(KlantLijstTest, OpeningByDoubleClickEnterAndTheButton) {
  Start(5, Vijf);
  // Makes row 3 current first, so the double click on row 1 has to move the current row itself
  // before it opens. Enter and the button then act on row 1 too, which gives the three entries of
  // 1.
  KlikRij(3);
  TRect r = grid->CellRect(3, 1);
  Simulatie::DubbelKlik(*grid, r.Left + 5, r.Top + 5);
  Application().ProcessAlleBerichten();
  grid->SetFocus();
  Simulatie::Toets(VK_RETURN);
  Application().ProcessAlleBerichten();
  l->btnOpenen->Click();
  EXPECT_EQ(h->geopend, (std::vector<int32_t>{1, 1, 1}));
  EXPECT_FALSE(ErZijnRecordLocks());
}

TEST_F(KlantLijstTest, AnEmptyFileShowsNoRowAndOpensNothing) {
  Start(0, Vijf);
  // The grid keeps one row even without records, so the row count cannot tell that the file is
  // empty. Drawing, opening and sorting each have to cope with a row that has no client behind it.
  EXPECT_EQ(grid->RowCount(), 1);
  auto b = Beeld();
  EXPECT_FALSE(RijHeeft(*b, 0, RGB(0, 0, 255)));
  EXPECT_EQ(l->Rijen.Gelezen, 0);
  TRect r = grid->CellRect(3, 0);
  Simulatie::DubbelKlik(*grid, r.Left + 5, r.Top + 5);
  grid->SetFocus();
  Simulatie::Toets(VK_RETURN);
  l->btnOpenen->Click();
  Application().ProcessAlleBerichten();
  EXPECT_TRUE(h->geopend.empty());
  EXPECT_TRUE(berekend.empty());
  EXPECT_TRUE(MeldingTest::Getoond().empty());
  // Sorting with nothing in the index must leave it empty.
  KlikKop(4);
  EXPECT_TRUE(Index().empty());
}

TEST_F(KlantLijstTest, HeaderClicksSortOnSectionFourAndSectionOneRestoresInputOrder) {
  Start(5, Vijf);
  // The first click on another section sorts ascending, and a click on the same section turns the
  // direction round.
  KlikKop(4);
  EXPECT_EQ(SorteerRichting, "ASC");
  EXPECT_EQ(LaatsteSorteerSectie, 4);
  // Aalders, Bakker, de Vries, Mulder, Visser.
  EXPECT_EQ(Index(), (std::vector<int32_t>{3, 1, 2, 4, 0}));
  EXPECT_EQ(l->Rijen.CelTekst(4, 0), "Aalders");
  KlikKop(4);
  EXPECT_EQ(SorteerRichting, "DESC");
  EXPECT_EQ(Index(), (std::vector<int32_t>{0, 4, 2, 1, 3}));
  KlikKop(4);
  EXPECT_EQ(SorteerRichting, "ASC");
  // Coming from section 4, the first click on section 1 keeps "ASC". A second click in a row turns
  // the direction to "DESC", as the block below shows, yet the records stay in input order both
  // times.
  KlikKop(1);
  EXPECT_EQ(SorteerRichting, "ASC");
  EXPECT_EQ(Index(), (std::vector<int32_t>{0, 1, 2, 3, 4}));
  KlikKop(4);
  KlikKop(1);
  KlikKop(1);
  EXPECT_EQ(SorteerRichting, "DESC");
  EXPECT_EQ(Index(), (std::vector<int32_t>{0, 1, 2, 3, 4}));
  // Section 0 takes no click; section 15 keeps the order.
  KlikKop(4);
  KlikKop(0);
  EXPECT_EQ(LaatsteSorteerSectie, 4);
  KlikKop(15);
  EXPECT_EQ(LaatsteSorteerSectie, 15);
  EXPECT_EQ(Index(), (std::vector<int32_t>{3, 1, 2, 4, 0}));
}

TEST_F(KlantLijstTest, TheStandardDateShowsEmptyAndSortsBeforeOnlyTheEmptyDates) {
  Start(5, Vijf);
  EXPECT_EQ(l->Rijen.CelTekst(17, 0), "");  // 01052023
  EXPECT_EQ(l->Rijen.CelTekst(17, 1), "15-09-2022");
  EXPECT_EQ(l->Rijen.CelTekst(17, 2), "lege datum");
  // Dates are stored as day, month, year but sorted as dates. Compared as text, 01052023 would
  // come before 01072022; here it follows 15092022.
  KlikKop(9);
  std::vector<int32_t> index = Index();
  EXPECT_EQ(index[0], 3);  // 01072022
  EXPECT_EQ(index[1], 1);  // 15092022
  // Records 0 and 4 have the same date, so their mutual order is left open: the smaller and the
  // larger of the two are compared instead.
  EXPECT_EQ((std::vector<int32_t>{std::min(index[2], index[3]), std::max(index[2], index[3])}),
            (std::vector<int32_t>{0, 4}));
  EXPECT_EQ(index[4], 2);  // lege datum
}

TEST_F(KlantLijstTest, AfterASortTheCurrentClientIsFoundByItsRowsRecordNotKadsStaleNumber) {
  Start(5, Vijf);
  KlikRij(4);  // Mulder, record 4, never opened: its own number in the file is 0
  ASSERT_EQ(Kad.EigenIndex(), 0);
  KlikKop(4);
  // Ascending, the index is 3, 1, 2, 4, 0, which puts record 4 at row 3. Descending it is 0, 4, 2,
  // 1, 3, which puts it at row 1. The selection moves along with the client.
  EXPECT_EQ(grid->Row(), 3);
  EXPECT_EQ(HuidigeRij, 3);
  EXPECT_EQ(Kad.Achternaam().Str(), "Mulder");
  KlikKop(4);
  EXPECT_EQ(grid->Row(), 1);
  EXPECT_EQ(Kad.Achternaam().Str(), "Mulder");
}

TEST_F(KlantLijstTest, EnteringTheListWritesTheLockedClientBackAndReleasesIt) {
  Start(3, Vijf);
  HuidigeRij = 1;
  // Locking counts records from 1, while HuidigeRij and RecordInBestand count from 0: all three
  // mean the second client here.
  ASSERT_TRUE(LockEnLeesUitfileRecord(2));
  KlantGelocked = true;
  Kad.Achternaam() = "Bakker-Smit";
  l->StartSubForm(0);
  EXPECT_FALSE(KlantGelocked);
  EXPECT_FALSE(ErZijnRecordLocks());
  EXPECT_EQ(RecordInBestand(1).Achternaam().Str(), "Bakker-Smit");
  EXPECT_EQ(grid->Row(), 1);
  // Not held: nothing is written.
  Kad.Achternaam() = "anders";
  l->StartSubForm(0);
  EXPECT_EQ(RecordInBestand(1).Achternaam().Str(), "Bakker-Smit");
}

TEST_F(KlantLijstTest, DrawingReadsOnlyTheVisibleRowsAndNewRecordsAppearOnTheUpdate) {
  Start(300, [](int32_t i, TKadRecord& r) {
    r.KlantSoort() = "p";
    r.Achternaam() = "Klant " + std::to_string(i);
  });
  // Start has already drawn the list, so the counter is cleared to measure one drawing alone.
  l->Rijen.Gelezen = 0;
  Beeld();
  EXPECT_GT(l->Rijen.Gelezen, 0);
  // Every visible row once; row 0 again for each of its cells.
  EXPECT_LE(l->Rijen.Gelezen, grid->VisibleRowCount() + 2 + KlantLijstKolommen);
  TKadRecord nieuw;
  nieuw.Achternaam() = "Nieuw";
  ASSERT_TRUE(SchrijfUitfileRecord(AantalKlantRecords, nieuw));
  AantalKlantRecords = 300;  // as another workstation's append leaves this one
  // Bereken takes the number of records from the size of the file, so it finds the 301st although
  // the count in memory says 300, and the grid grows with it.
  l->Bereken();
  EXPECT_EQ(AantalKlantRecords, 301);
  EXPECT_EQ(grid->RowCount(), 301);
}

TEST_F(KlantLijstTest, TheStatusPanelOpensOnAClickInTheStatusColumnWithHints) {
  Start(5, Vijf);
  h->ZetHints(true);
  TRect r = grid->CellRect(10, 1);
  Simulatie::Klik(*grid, r.Left + 3, r.Top + 5);
  Application().ProcessAlleBerichten();
  EXPECT_TRUE(l->pnlStatus->Visible());
  // The panel opens where the click fell: three pixels into column 10, which starts at section 7.
  // Its top adds the header's height, because the row's own top is measured within the grid.
  EXPECT_EQ(l->pnlStatus->Left(), l->hcLijst->SectionLeft(7) + 3);
  EXPECT_EQ(l->pnlStatus->Top(), l->hcLijst->Height() + r.Top + 5);
  Simulatie::Klik(*l->lblStatus[0], 2, 2);
  Application().ProcessAlleBerichten();
  EXPECT_FALSE(l->pnlStatus->Visible());
  // Opens the panel again, so that the next click, in another column, is what closes it.
  Simulatie::Klik(*grid, r.Left + 3, r.Top + 5);
  KlikRij(2);
  EXPECT_FALSE(l->pnlStatus->Visible());
  Simulatie::Klik(*grid, r.Left + 3, r.Top + 5, mbRight);
  Application().ProcessAlleBerichten();
  // metDialoog is off, so the right click gets no dialog back and only the request is counted.
  EXPECT_EQ(h->groepsWijzigingen, 1);
}

TEST_F(KlantLijstTest, TheGroupChangeGetsTheSelectionAndStandsAtTheFootOfTheMainWindow) {
  Start(5, Vijf);
  h->metDialoog = true;
  h->SetTop(0);
  KlikRij(1);
  // Left, top, right, bottom: all 23 columns of rows 1 to 3.
  grid->SetSelection(TGridRect{0, 1, 22, 3});
  std::vector<std::pair<int, int>> plaats;
  // Must be set before the button is clicked, as the dialog is modal and holds the click until it
  // closes. The window's place is noted at the same moment, next to the dialog's.
  ModaalTest::Actie([&](TCustomForm& f) {
    plaats.push_back({f.Left(), f.Top()});
    // The dialog lines up with the window's left side and starts 280 pixels above its bottom edge.
    plaats.push_back({h->Left(), h->Top() + h->Height() - 280});
    f.SetModalResult(mrCancel);
    ModaalTest::Sluit(f);
  });
  l->btnSelPasAan->Click();
  Application().ProcessAlleBerichten();
  EXPECT_EQ(SelectieBoven, 1);
  EXPECT_EQ(SelectieOnder, 3);
  ASSERT_EQ(plaats.size(), 2u);
  EXPECT_EQ(plaats[0].first, plaats[1].first);
  // The window system may shift a shown top-level window by its frame.
  EXPECT_NEAR(plaats[0].second, plaats[1].second, 4);
  // No action left waiting means that the dialog did open and the positions were taken from it.
  EXPECT_EQ(ModaalTest::OpenActies(), 0);
}

TEST_F(KlantLijstTest, AfterTheGroupChangeTheCurrentRowIsReadAgainWithoutLock) {
  // The change runs over rows 2 to 4 and leaves the last in Kad; afterwards
  // Kad, the status panel and the caption are the current client's again,
  // with the change.
  Start(5, Vijf);
  h->metDialoog = true;
  KlikRij(1);
  grid->SetSelection(TGridRect{0, 1, 22, 3});
  ModaalTest::Actie([&](TCustomForm& f) {
    TGroepsWijziging w;
    w.Item = gwOpnemenInRegeling;
    w.Regeling = "e";
    // Runs over rows 1 to 3 counted from 0. The index is still the identity, so the last one
    // handled is record 3, Aalders.
    VoerGroepsWijzigingUit(SelectieBoven, SelectieOnder, w, nullptr);
    EXPECT_EQ(Kad.Achternaam().Str(), "Aalders");
    f.SetModalResult(mrOk);
    ModaalTest::Sluit(f);
  });
  // Drops the captions from the start and the first click; what is logged after this comes from
  // the group change.
  h->captions.clear();
  l->btnSelPasAan->Click();
  Application().ProcessAlleBerichten();
  EXPECT_EQ(Kad.Achternaam().Str(), "Bakker");
  EXPECT_EQ(Kad.UitstelRegeling().Str(), "e");
  EXPECT_EQ(HuidigeRij, 1);
  EXPECT_FALSE(KlantGelocked);
  EXPECT_FALSE(ErZijnRecordLocks());
  EXPECT_EQ(l->lblStatus[0]->Caption(), "e : Uitstel aanvraag elektronisch");
  ASSERT_FALSE(h->captions.empty());
  EXPECT_EQ(h->captions.back(), "Bakker");
}

TEST_F(KlantLijstTest, HintsOverTheHeaderAndTheStatusColumn) {
  Start(5, Vijf);
  TInfoRecorder info;
  h->InfoBalk = &info;
  h->ZetHints(true);
  Simulatie::MuisBeweeg(*l->hcLijst, SectieMidden(4), 10);
  Application().ProcessAlleBerichten();
  EXPECT_EQ(l->HintPanel->Caption(), "Klik hier om te sorteren op Naam");
  EXPECT_EQ(l->HintPanel->Left(), l->hcLijst->SectionLeft(4));
  Simulatie::MuisBeweeg(*l->hcLijst, SectieMidden(9), 10);
  Application().ProcessAlleBerichten();
  // For section 9 the panel does not start at the section itself but at the left edge of section
  // 6.
  EXPECT_EQ(l->HintPanel->Left(), l->hcLijst->SectionLeft(6));
  Simulatie::MuisBeweeg(*l->hcLijst, SectieMidden(0), 10);
  Application().ProcessAlleBerichten();
  // Section 0 cannot be sorted on, so the panel is moved out of sight to a negative position.
  EXPECT_LT(l->HintPanel->Left(), 0);
  TRect status = grid->CellRect(10, 1);
  Simulatie::MuisBeweeg(*grid, status.Left + 3, status.Top + 5);
  Application().ProcessAlleBerichten();
  EXPECT_EQ(info.melding, "Betekenis van de Status: Klik op een regel in de status-kolom");
  EXPECT_TRUE(l->StatusHintActief);
  TRect naam = grid->CellRect(4, 1);
  Simulatie::MuisBeweeg(*grid, naam.Left + 3, naam.Top + 5);
  Application().ProcessAlleBerichten();
  EXPECT_EQ(info.melding, "");
  EXPECT_FALSE(l->StatusHintActief);
  // A known text, so that the empty one below must come from leaving the page.
  info.melding = "x";
  EXPECT_TRUE(l->MagPaginaVerlaten());
  EXPECT_EQ(info.melding, "");
  // The recorder is a local of this test while the window lives until TearDown, so the pointer has
  // to go first.
  h->InfoBalk = nullptr;
}

TEST_F(KlantLijstTest, TheStandardWidthsComeBackFromTheHeadersMenu) {
  Start(2, Vijf);
  l->hcLijst->SetSectionWidth(4, 200);
  grid->SetColWidths(4, 199);
  l->pmKop->Items(0)->Click();
  EXPECT_EQ(l->hcLijst->Section(4).Width, 130);
  EXPECT_EQ(grid->ColWidths(4), 129);
  EXPECT_EQ(l->pmKop->Items(0)->Caption(), "Standaardbreedte");
}

TEST_F(KlantLijstTest, AReadErrorWhileDrawingHidesTheListWithAWarning) {
  Start(3, Vijf);
  // Cuts the file to two records while the index still lists three, so reading the last row fails
  // during the drawing.
  std::filesystem::resize_file(naam_, 2 * static_cast<uintmax_t>(KadRecordGrootte));
  MeldingTest::Antwoord(mrOk);
  l->Rijen.RijInBuffer = 0;
  Beeld();
  ASSERT_EQ(MeldingTest::Getoond().size(), 1u);
  // Only the start of the text is compared; what follows the colon is the error's own description.
  EXPECT_EQ(MeldingTest::Getoond()[0].tekst.rfind("Fout bij tonen van de klantenlijst: ", 0), 0u);
  EXPECT_EQ(MeldingTest::Getoond()[0].soort, mtWarning);
  EXPECT_FALSE(grid->Visible());
}

TEST_F(KlantLijstTest, TheRecordCountStaysWhenTheFileCannotBeSized) {
  Start(3, Vijf);
  // With the file closed its size cannot be asked. The warning must come and the count must stay
  // at 3, not drop to 0.
  UitstelBestand.Sluit();
  MeldingTest::Antwoord(mrOk);
  l->Bereken();
  ASSERT_EQ(MeldingTest::Getoond().size(), 1u);
  EXPECT_EQ(MeldingTest::Getoond()[0].tekst.rfind("Fout bij bepalen aantal records in uitstelbestand: ", 0), 0u);
  EXPECT_EQ(AantalKlantRecords, 3);
}

TEST_F(KlantLijstTest, PagingKeysBrowseTheGridAndEachMoveCountsAsAClick) {
  Start(100, [](int32_t i, TKadRecord& r) { r.Achternaam() = "Klant " + std::to_string(i); });
  grid->SetFocus();
  Application().ProcessAlleBerichten();
  Simulatie::Toets(VK_NEXT);
  Application().ProcessAlleBerichten();
  // How far a page goes depends on the height of the grid, so the test asks only for a real jump
  // and for the current client to follow it.
  EXPECT_GT(grid->Row(), 5);
  EXPECT_EQ(HuidigeRij, grid->Row());
  Simulatie::Toets(VK_END);
  Application().ProcessAlleBerichten();
  EXPECT_EQ(grid->Row(), 99);
  EXPECT_EQ(Kad.Achternaam().Str(), "Klant 99");
  Simulatie::Toets(VK_HOME);
  Application().ProcessAlleBerichten();
  EXPECT_EQ(grid->Row(), 0);
}

TEST_F(KlantLijstTest, TheStatusPanelStandsAboveARowLowInTheList) {
  Start(20, [](int32_t i, TKadRecord& r) { Vijf(i % 5, r); });
  KlikRij(14);
  const int top = grid->CellRect(0, 14).Top;
  // The row has to stand this low for the panel to open upwards; higher up, the places checked
  // below do not apply.
  ASSERT_GE(top, 250);
  // The usual place for a click five pixels into the row, moved up by 120, the height of eight
  // labels of 15 pixels. The last label therefore starts at 7 x 15 = 105 and the arrow comes under
  // it at 120.
  EXPECT_EQ(l->pnlStatus->Top(), l->hcLijst->Height() + top + 5 - 120);
  EXPECT_EQ(l->pijlStatus->Top(), 120);
  EXPECT_EQ(l->lblStatus[0]->Top(), 0);
  EXPECT_EQ(l->lblStatus[7]->Top(), 105);
  KlikRij(1);
  // Below a row the order is reversed: the arrow is on top and the labels start ten pixels lower.
  EXPECT_EQ(l->pijlStatus->Top(), 0);
  EXPECT_EQ(l->lblStatus[0]->Top(), 10);
}

}  // namespace

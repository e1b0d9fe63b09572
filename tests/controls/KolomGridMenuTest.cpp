#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "controls/ControlsHaken.h"
#include "controls/DlgLand.h"
#include "controls/GridCopyDlg.h"
#include "controls/KiesDatum.h"
#include "controls/KolomPopUp.h"
#include "platform/Clipboard.h"
#include "platform/core/DatumTijd.h"
#include "platform/MessageDlg.h"
#include "tests/controls/Formulier.h"
#include "tests/controls/KolomScherm.h"

using namespace platform;
using P = TKolomPopUp;

namespace {

std::vector<bool> Zichtbaar(const TKolomPopUp& m) {
  std::vector<bool> r;
  for (int i = 0; i < m.Count(); ++i) r.push_back(m.Items(i)->Visible);
  return r;
}

struct Klok {
  explicit Klok(TDateTime t) { KlokTest::Zet(t); }
  ~Klok() { KlokTest::Herstel(); }
};

}  // namespace

TEST(KolomGridMenu, TheMenuFollowsTheCurrentColumn) {
  KolomScherm s;
  s.grid->Kolom(0).SetMaxKars(3);
  s.Toon();
  TKolomPopUp& m = s.grid->PopUp();
  ASSERT_EQ(m.Count(), 18);
  EXPECT_EQ(m.Items(0)->Caption(), "&Ongedaan maken");
  EXPECT_EQ(m.Items(7)->ShortCut, ShortCut('G', ssCtrl));
  EXPECT_EQ(m.Items(16)->Caption(), "Kopieer/wis &meerdere cellen...");
  // A read-only column hides everything; an editable one shows it again.
  s.Naar(3, 0);
  s.grid->ZetKolomReadOnly(3, true);
  m.Voorbereiden();
  EXPECT_EQ(Zichtbaar(m), std::vector<bool>(18, false));
  s.Naar(0, 0);
  m.Voorbereiden();
  EXPECT_TRUE(m.MenuItem(P::piKalender)->Visible);
  EXPECT_TRUE(m.MenuItem(P::piLandcode)->Visible);  // text of three characters
  EXPECT_FALSE(m.MenuItem(P::piEuroNaarGulden)->Visible);
  EXPECT_FALSE(m.MenuItem(P::piOmzettenNaarIBAN)->Visible);
  EXPECT_TRUE(m.MenuItem(P::piDoorkopieren)->Visible);
  EXPECT_TRUE(m.MenuItem(P::piRekenmachine)->Visible);
  EXPECT_FALSE(m.MenuItem(P::piOngedaanMaken)->Enabled);
  // Number column, last row: currency yes, calendar and copying down no.
  s.Naar(1, 1);
  m.Voorbereiden();
  EXPECT_TRUE(m.MenuItem(P::piEuroNaarGulden)->Visible);
  EXPECT_TRUE(m.MenuItem(P::piGuldenNaarEuro)->Visible);
  EXPECT_FALSE(m.MenuItem(P::piKalender)->Visible);
  EXPECT_FALSE(m.MenuItem(P::piDatumVandaag)->Visible);
  EXPECT_FALSE(m.MenuItem(P::piLandcode)->Visible);
  EXPECT_FALSE(m.MenuItem(P::piDoorkopieren)->Visible);
  EXPECT_TRUE(m.MenuItem(P::piInvoegenBlancoRegel)->Enabled);
  Clipboard().SetAsText("1");
  m.Voorbereiden();
  EXPECT_TRUE(m.MenuItem(P::piPlak)->Enabled);
}

TEST(KolomGridMenu, CurrencyConversionByShortcut) {
  KolomScherm s;
  s.rec.Bedrag[0] = 100;
  s.Toon();
  s.Naar(1, 0);
  s.Druk('G', ssCtrl);  // the second key of euro to guilders
  EXPECT_EQ(s.rec.Bedrag[0], 220);
  s.Druk('E', ssCtrl);
  EXPECT_EQ(s.rec.Bedrag[0], 100);
  // A percentage is not converted.
  s.rec.Perc[0] = 10;
  ZetAllesOpScherm();
  s.Naar(2, 0);
  s.grid->PopGuldenNaarEuro();
  EXPECT_EQ(s.rec.Perc[0], 10.0L);
  EXPECT_EQ(s.Cel(2, 0), "10,00");
}

TEST(KolomGridMenu, RowsAreInsertedEmptiedAndCopiedDown) {
  KolomScherm s;
  s.rec.Naam[0] = "Jan";
  s.rec.Bedrag[0] = 12;
  s.rec.Naam[1] = "Piet";
  s.rec.Bedrag[1] = 34;
  s.Toon();
  s.Naar(1, 0);
  s.Druk(VK_INSERT, ssCtrl);
  EXPECT_EQ(s.rec.Naam[0].Str(), "");
  EXPECT_EQ(s.rec.Bedrag[0], 0);
  EXPECT_EQ(s.rec.Naam[1].Str(), "Jan");  // the last row's old content is lost
  EXPECT_EQ(s.rec.Bedrag[1], 12);
  s.Verwerk();
  EXPECT_EQ(s.grid->Col(), 1);  // back on the remembered cell
  // Undo brings the rows back.
  s.grid->OngedaanMaken();
  EXPECT_EQ(s.rec.Naam[0].Str(), "Jan");
  EXPECT_EQ(s.rec.Naam[1].Str(), "Piet");
  // Copy down: the current cell's value into every row below.
  s.Naar(0, 0);
  s.grid->PopDoorkopieren();
  EXPECT_EQ(s.rec.Naam[1].Str(), "Jan");
  // Empty the row: every cell stores the empty value of its kind.
  s.Naar(1, 1);
  s.Druk(VK_DELETE, ssCtrl);
  EXPECT_EQ(s.rec.Naam[1].Str(), "");
  EXPECT_EQ(s.rec.Bedrag[1], 0);
  EXPECT_EQ(s.rec.Naam[0].Str(), "Jan");
  EXPECT_TRUE(MeldingTest::Getoond().empty());
}

TEST(KolomGridMenu, TodayAndTheCalendarFillADateCell) {
  Klok klok(EncodeDate(2022, 3, 5));
  KolomScherm s;
  s.Toon();
  s.Naar(3, 0);
  s.Druk('D', ssCtrl);
  EXPECT_EQ(s.rec.Datum[0].Str(), "05032022");
  // The calendar: a chosen date goes into the cell.
  s.Naar(3, 1);
  ModaalTest::Actie([](TCustomForm& f) {
    auto& d = dynamic_cast<TdlgKiesDatum&>(f);
    d.MonthCalendar1->SetDate(EncodeDate(2021, 12, 24));
    d.SetModalResult(mrOk);
  });
  s.grid->PopKalender();
  EXPECT_EQ(s.rec.Datum[1].Str(), "24122021");
  // A cancelled calendar changes nothing.
  s.rec.Datum[1] = "";
  ZetAllesOpScherm();
  ModaalTest::Actie([](TCustomForm& f) { f.SetModalResult(mrCancel); });
  s.grid->PopKalender();
  EXPECT_EQ(s.rec.Datum[1].Str(), "");
  EXPECT_EQ(s.Cel(3, 1), "");
  // In a text column the date is written out.
  s.Naar(0, 0);
  s.grid->PopDatumVandaag();
  EXPECT_EQ(s.rec.Naam[0].Str(), "5 maart 2022");
}

TEST(KiesDatum, MonthStepsAndTheDialogsKeys) {
  struct Stap {
    int maand, dag;
    bool vooruit;
    int dagen;
  };
  const Stap stappen[] = {
      {1, 31, true, 28}, {1, 30, true, 28}, {3, 31, false, 31}, {12, 15, true, 31},
      {1, 15, false, 31}, {3, 15, false, 28}, {5, 31, true, 30}, {12, 31, true, 31},
  };
  for (const auto& s : stappen) EXPECT_EQ(MaandStap(s.maand, s.dag, s.vooruit), s.dagen) << s.maand << "/" << s.dag;
  // The keys move the date one day, a week or a month; Enter closes with OK.
  std::string datum = "31012022";
  ModaalTest::Actie([](TCustomForm& f) {
    auto& d = dynamic_cast<TdlgKiesDatum&>(f);
    d.MonthCalendar1->SetFocus();
    Application().ProcessAlleBerichten();
    Simulatie::Toets(VK_NEXT);   // 31 January + 28 days
    Simulatie::Toets(VK_RIGHT);  // + 1
    Simulatie::Toets(VK_DOWN);   // + 7
    Simulatie::Toets(VK_UP);     // - 7
    Simulatie::Toets(VK_RETURN);
  });
  EXPECT_TRUE(KiesDatum(datum, 8));
  EXPECT_EQ(datum, "01032022");
  ModaalTest::Actie([](TCustomForm&) { Simulatie::Toets(VK_ESCAPE); });
  EXPECT_FALSE(KiesDatum(datum, 6));
  EXPECT_EQ(datum, "01032022");
}

namespace {

void ProefLanden(std::vector<TLandRegel>& lijst, uint8_t soort) {
  if (soort == 2) {
    lijst.push_back({"Nvt               ", "xxx"});
    return;
  }
  lijst.push_back({"(geen)", ""});
  for (int i = 1; i < 120; ++i) lijst.push_back({(i == 50 ? "Nederland " : "Land ") + std::to_string(i), i == 50 ? "NLD" : "L" + std::to_string(i)});
}

struct LandenVuller {
  LandenVuller() { ControlsHaken().LandenlijstVuller = ProefLanden; }
  ~LandenVuller() { HerstelControlsHaken(); }
};

}  // namespace

TEST(DlgLand, TheCountryDialogFindsAndReturnsCodes) {
  LandenVuller vuller;
  auto* dlg = Create<TdlgLand>(nullptr);
  EXPECT_THROW(dlg->GeefCode(), Exception);
  dlg->ZetLijst(2);
  EXPECT_EQ(dlg->rgLand->Items().Count(), 1);
  dlg->ZoekCode("ABC");  // not there: item 95, or the last when fewer
  EXPECT_EQ(dlg->GeefCode(), "xxx");
  dlg->ZetLijst(4);
  dlg->ZoekCode("ABC");
  EXPECT_EQ(dlg->rgLand->ItemIndex(), 95);
  dlg->ZoekCode("NLD");
  EXPECT_EQ(dlg->rgLand->ItemIndex(), 50);
  dlg->ZoekCode("");
  EXPECT_EQ(dlg->GeefCode(), "");  // "(geen)"
  // A letter selects the first name that begins with it.
  char n = 'n';
  dlg->OnKeyPress(dlg, n);
  EXPECT_EQ(dlg->rgLand->ItemIndex(), 50);
  EXPECT_EQ(dlg->Width(), 678 + dlg->Width() - dlg->ClientWidth());
  dlg->ZetLijst(1);
  EXPECT_EQ(dlg->rgLand->Columns(), 10);
  dlg->Free();
}

static void LangeLanden(std::vector<TLandRegel>& lijst, uint8_t) {
  for (int i = 0; i < 20; ++i) lijst.push_back({"Land " + std::to_string(i), "L" + std::to_string(i)});
  lijst.push_back({std::string(40, 'x'), "XXX"});
}

TEST(DlgLand, EveryColumnHasRoomForItsLongestNameAndTheListReachesIt) {
  testcontrols::VasteMaten maten(7, 14);
  ControlsHaken().LandenlijstVuller = LangeLanden;
  auto* dlg = Create<TdlgLand>(nullptr);
  for (uint8_t soort : {4, 1}) {
    dlg->ZetLijst(soort);
    const TRadioGroup& g = *dlg->rgLand;
    EXPECT_GE(g.Width() / g.Columns(), 40 * 7 + 20) << int(soort);
    // Wider than the box the list scrolls sideways over the whole group.
    if (g.Left() + g.Width() > dlg->Lijst->ClientWidth()) {
      EXPECT_GE(dlg->Lijst->HorzScrollBar().Range(), g.Left() + g.Width()) << int(soort);
    }
    EXPECT_LE(dlg->Width(), std::max(Screen().Width(), 678)) << int(soort);
  }
  dlg->Free();
  HerstelControlsHaken();
}

TEST(DlgLand, TheCountryCodeCommandPutsTheChosenCodeInTheCell) {
  LandenVuller vuller;
  KolomScherm s;
  s.grid->Kolom(0).SetMaxKars(3);
  s.rec.Naam[0] = "zzz";
  s.Toon();
  s.Naar(0, 0);
  ModaalTest::Actie([](TCustomForm& f) {
    auto& d = dynamic_cast<TdlgLand&>(f);
    EXPECT_EQ(d.rgLand->ItemIndex(), 95);  // "ZZZ" is no code of the list
    d.rgLand->SetItemIndex(50);
    d.SetModalResult(mrOk);
  });
  s.grid->PopLandcode();
  EXPECT_EQ(s.rec.Naam[0].Str(), "NLD");
  // Opened on the code in the cell; "(geen)" empties it.
  ModaalTest::Actie([](TCustomForm& f) {
    auto& d = dynamic_cast<TdlgLand&>(f);
    EXPECT_EQ(d.rgLand->ItemIndex(), 50);
    d.rgLand->SetItemIndex(0);
    d.SetModalResult(mrOk);
  });
  s.grid->PopLandcode();
  EXPECT_EQ(s.rec.Naam[0].Str(), "");
  // Kind 0 offers nothing.
  s.grid->LandenSoort = 0;
  s.grid->PopLandcode();
}

TEST(GridCopyDlg, ABlockIsCopiedInEditFormOrWiped) {
  KolomScherm s;
  s.rec.Naam[0] = "a";
  s.rec.Bedrag[0] = 1234;
  s.rec.Naam[1] = "c";
  s.rec.Bedrag[1] = 5678;
  s.Toon();
  s.Naar(0, 0);
  ModaalTest::Actie([&](TCustomForm& f) {
    auto& d = dynamic_cast<TGridCopyDlg&>(f);
    // The header row as in the grid, the cells as shown.
    EXPECT_EQ(d.Grid1->Cells(0, 0), "Naam");
    EXPECT_EQ(d.Grid1->Cells(1, 1), "  1.234");
    EXPECT_EQ(d.Grid1->Cells(0, 1), "a");
    d.Grid1->SetSelection(TGridRect{0, 1, 1, 2});
    d.Kopieren->Click();
  });
  TGridRect blok;
  EXPECT_EQ(ToonGridCopyDlg(*s.grid, blok), mrOk);
  EXPECT_EQ(Clipboard().AsText(), "a\t1234\r\nc\t5678\r\n");
  // Delete wipes the selection without a button.
  ModaalTest::Actie([&](TCustomForm& f) {
    auto& d = dynamic_cast<TGridCopyDlg&>(f);
    d.Grid1->SetSelection(TGridRect{1, 1, 1, 2});
    d.Grid1->SetFocus();
    Application().ProcessAlleBerichten();
    Simulatie::Toets(VK_DELETE);
  });
  s.grid->PopMeerdereCellen();
  EXPECT_EQ(s.rec.Bedrag[0], 0);
  EXPECT_EQ(s.rec.Bedrag[1], 0);
  EXPECT_EQ(s.rec.Naam[1].Str(), "c");
}

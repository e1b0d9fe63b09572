#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Formulier.h"
#include "controls/KorHeader.h"
#include "controls/KorPanel.h"
#include "framework/KorDlgForm.h"
#include "platform/SchermMaten.h"
#include "platform/Simulatie.h"

using namespace platform;
using testcontrols::Formulier;
using testcontrols::VasteMaten;

namespace {

// A header 600 x 41 at the form's corner, with fixed font metrics (7 x 14):
// tabs of up to four letters are 50 wide and 22 high.
struct HeaderProef {
  VasteMaten maten{7, 14};
  Formulier f;
  TKorHeader* h = f.Maak<TKorHeader>(0, 0);
  std::vector<std::string> tabKlik, kruimelKlik;
  HeaderProef() {
    f.form->SetBounds(10, 10, 640, 120);
    h->SetBounds(0, 0, 600, 41);
    h->OnTabClick = [this](const std::string& s) { tabKlik.push_back(s); };
    h->OnKruimelClick = [this](const std::string& s) { kruimelKlik.push_back(s); };
  }
  void Tabs(std::initializer_list<const char*> regels) {
    TStringList l;
    for (const char* r : regels) l.Add(r);
    h->SetTabs(&l);
  }
  TColor Pixel(int x, int y) {
    TBitmap b(h->Width(), h->Height());
    h->PaintTo(b.Canvas(), 0, 0);
    return b.Pixel(x, y);
  }
};

// The colour the gradient painter puts at row y of a rectangle.
TColor VerloopPixel(const TRect& r, TColor boven, TColor onder, int y) {
  TBitmap b(r.Right, r.Bottom);
  TekenVerloop(b.Canvas(), r, boven, onder);
  return b.Pixel(r.Left, y);
}

}  // namespace

TEST(KorHeader, TheCaptionBoxIsAtLeast266WideAndTheBreadcrumbFollowsIt) {
  HeaderProef p;
  p.h->SetCaption("Jan");
  EXPECT_EQ(p.h->CaptionBox().Width, 266);
  p.h->SetKruimelpad("A\\B\\C");
  p.h->Layout();
  const auto& k = p.h->KruimelBoxen();
  ASSERT_EQ(k.size(), 5u);
  std::vector<int> links;
  for (const auto& b : k) links.push_back(b->Left);
  EXPECT_EQ(links, (std::vector<int>{266, 275, 298, 307, 330}));
  EXPECT_EQ(k[2]->Adres, "A\\B");
  EXPECT_EQ(k[0]->Top, 4);
  EXPECT_EQ(k[0]->Height, 20);
  p.h->SetKruimelpad("  ");  // a blank path only removes the parts
  EXPECT_TRUE(p.h->KruimelBoxen().empty());
  EXPECT_EQ(p.h->Kruimelpad(), "  ");
}

TEST(KorHeader, TabsAreSelectedByTextAndADisabledTabOnlyMovesTheIndex) {
  HeaderProef p;
  p.h->SetActiveTab("x");
  p.Tabs({"Tab1", "tab2", "overig "});
  EXPECT_FALSE(p.h->TabBoxen()[0]->Geselecteerd);
  p.h->SetActiveTab(" Tab2 ");
  EXPECT_EQ(p.h->TabIndex(), 1);
  EXPECT_EQ(p.h->ActiveTab(), "tab2");
  EXPECT_TRUE(p.h->TabBoxen()[1]->Geselecteerd);
  EXPECT_EQ(p.h->TabBoxen()[2]->Adres, "overig");

  TStringList uit;
  uit.Add(" Overig");
  p.h->ZetTabsUitgeschakeld(&uit);
  EXPECT_EQ(uit[0], "overig");  // the caller's list is rewritten
  EXPECT_FALSE(p.h->TabBoxen()[2]->Ingeschakeld);
  p.h->SetActiveTab("OVERIG");
  EXPECT_EQ(p.h->TabIndex(), 2);
  EXPECT_EQ(p.h->ActiveTab(), "tab2");
  EXPECT_TRUE(p.h->TabBoxen()[1]->Geselecteerd);
  p.h->SetTabIndex(3);  // beyond the last tab
  EXPECT_EQ(p.h->TabIndex(), 2);
  p.h->ZetTabsUitgeschakeld(nullptr);
  EXPECT_TRUE(p.h->TabBoxen()[2]->Ingeschakeld);

  // A rebuilt list selects the line that equals ActiveTab exactly.
  p.Tabs({"Tab2", "tab2"});
  EXPECT_FALSE(p.h->TabBoxen()[0]->Geselecteerd);
  EXPECT_TRUE(p.h->TabBoxen()[1]->Geselecteerd);
}

TEST(KorHeader, TheBandIsTwoGradientsAndPlainOnAScreenOfEightBits) {
  HeaderProef p;
  p.h->SetCaption("Jan");
  p.f.Toon();
  TRect links = Rect(0, 0, 266, 41), rest = Rect(267, 0, 600, 41);
  EXPECT_EQ(p.Pixel(200, 1), VerloopPixel(links, p.h->ColorLow(), p.h->ColorHigh(), 1));
  EXPECT_EQ(p.Pixel(200, 39), VerloopPixel(links, p.h->ColorLow(), p.h->ColorHigh(), 39));
  EXPECT_EQ(p.Pixel(590, 1), VerloopPixel(rest, p.h->ColorHigh(), p.h->ColorLow(), 1));
  EXPECT_EQ(p.Pixel(590, 39), VerloopPixel(rest, p.h->ColorHigh(), p.h->ColorLow(), 39));
  EXPECT_NE(p.Pixel(200, 1), p.Pixel(200, 39));
  EXPECT_EQ(p.Pixel(266, 20), clWhite);  // the column between the two areas
  EXPECT_EQ(p.Pixel(590, 40), p.h->EdgeColor());  // no tab: a straight edge

  VasteSchermMaten weinig(1024, 768, 96, 8);
  ZetSchermMaten(&weinig);
  EXPECT_EQ(p.Pixel(200, 1), p.h->ColorHigh());
  EXPECT_EQ(p.Pixel(200, 39), p.h->ColorHigh());
  EXPECT_EQ(p.Pixel(590, 1), p.h->ColorLow());
  ZetSchermMaten(nullptr);

  p.h->SetTabSetOnly(true);
  EXPECT_EQ(p.Pixel(200, 1), p.h->ColorTabSelected());
}

TEST(KorHeader, TheSelectedTabRisesWhiteWithTheEdgeAroundItAndTheOthersAreGradients) {
  HeaderProef p;
  p.h->SetTabSetOnly(true);
  p.h->SetColorTabSelected(RGB(250, 250, 200));
  p.Tabs({"Een", "Twee", "Drie"});
  TStringList uit;
  uit.Add("drie");
  p.h->ZetTabsUitgeschakeld(&uit);
  p.h->SetActiveTab("twee");
  p.f.Toon();
  // Tabs at x = 1, 51, 101, 50 wide, tops at 19; the selected one from 50 to
  // 102 and from 16 down, its edge at x = 50 and 101 and y = 16.
  EXPECT_EQ(p.Pixel(60, 17), RGB(250, 250, 200));
  EXPECT_EQ(p.Pixel(60, 16), p.h->EdgeColor());
  EXPECT_EQ(p.Pixel(50, 30), p.h->EdgeColor());
  EXPECT_EQ(p.Pixel(101, 30), p.h->EdgeColor());
  EXPECT_EQ(p.Pixel(20, 40), p.h->EdgeColor());
  EXPECT_EQ(p.Pixel(300, 40), p.h->EdgeColor());
  EXPECT_EQ(p.Pixel(20, 15), RGB(250, 250, 200));  // above the tabs: the background
  // The others, also the disabled one: a gradient from ColorTab to
  // ColorTabDisabled inside 1 pixel each side.
  TRect r = Rect(103, 19, 149, 41);
  EXPECT_EQ(p.Pixel(145, 20), VerloopPixel(r, p.h->ColorTab(), p.h->ColorTabDisabled(), 20));
  EXPECT_EQ(p.Pixel(145, 39), VerloopPixel(r, p.h->ColorTab(), p.h->ColorTabDisabled(), 39));
  EXPECT_NE(p.Pixel(145, 20), p.Pixel(145, 39));
  EXPECT_EQ(p.Pixel(101 + 49, 30), RGB(250, 250, 200));  // the narrowed right edge
}

TEST(KorHeader, ClicksReachEnabledTabsAndBreadcrumbPartsWithAnAddressOnly) {
  HeaderProef p;
  p.h->SetCaption("Jan");
  p.h->SetKruimelpad("A\\B\\C");
  p.Tabs({"Een", "Twee", "Drie"});
  TStringList uit;
  uit.Add("drie");
  p.h->ZetTabsUitgeschakeld(&uit);
  p.f.Toon();
  Simulatie::Klik(*p.h, 75, 30);
  EXPECT_EQ(p.tabKlik, (std::vector<std::string>{"Twee"}));
  EXPECT_TRUE(p.h->TabBoxen()[1]->Geselecteerd);
  EXPECT_EQ(p.h->ActiveTab(), "");  // the main window selects through SetActiveTab
  Simulatie::Klik(*p.h, 125, 30);   // disabled
  Simulatie::Klik(*p.h, 75, 20);    // within 2 pixels of the tab's top
  EXPECT_EQ(p.tabKlik.size(), 1u);

  Simulatie::Klik(*p.h, 300, 10);  // B
  Simulatie::Klik(*p.h, 268, 10);  // A: no address
  Simulatie::Klik(*p.h, 332, 10);  // C: the page itself
  Simulatie::Klik(*p.h, 100, 10);  // the caption
  EXPECT_EQ(p.kruimelKlik, (std::vector<std::string>{"A\\B"}));

  p.h->SetTabSetOnly(true);
  Simulatie::Klik(*p.h, 300, 10);
  EXPECT_EQ(p.kruimelKlik.size(), 1u);
  Simulatie::Klik(*p.h, 25, 30);
  EXPECT_EQ(p.tabKlik, (std::vector<std::string>{"Twee", "Een"}));
}

TEST(KorHeader, APartWithAnAddressLightsUpUnderTheMouseEvenWhenTheCheckRejectsIt) {
  HeaderProef p;
  p.h->SetKruimelpad("A\\B\\C");
  std::vector<std::string> gevraagd;
  p.h->OnCheckAdress = [&](const std::string& adres, int& nr) {
    gevraagd.push_back(adres);
    nr = 0;
    return false;
  };
  p.f.Toon();
  Simulatie::MuisBeweeg(*p.h, 300, 10);
  EXPECT_TRUE(p.h->KruimelBoxen()[2]->Opgelicht);
  EXPECT_EQ(p.h->Cursor(), crHandPoint);
  Simulatie::MuisBeweeg(*p.h, 268, 10);
  EXPECT_FALSE(p.h->KruimelBoxen()[2]->Opgelicht);
  EXPECT_EQ(p.h->Cursor(), crDefault);
  p.Pixel(0, 0);
  EXPECT_FALSE(gevraagd.empty());
  EXPECT_EQ(gevraagd.front(), "A\\B");  // only the part with an address is checked
}

TEST(KorHeader, ColourSettersAdjustTheFontsAndScalingSetsAllFiveSizes) {
  HeaderProef p;
  p.h->SetColorHigh(RGB(100, 20, 128));
  EXPECT_EQ(p.h->KruimelFont().Color(), clWhite);
  p.h->SetColorHigh(RGB(200, 200, 200));
  EXPECT_EQ(p.h->KruimelFont().Color(), clWhite);  // never set back
  p.h->SetColorLow(clNavy);
  EXPECT_EQ(p.h->CaptionFont().Color(), clBlack);
  p.h->SetColorTabTekst(clRed);
  EXPECT_EQ(p.h->TabGekozenFont().Color(), clRed);
  EXPECT_EQ(p.h->ColorTabTekst(), clRed);
  p.h->SetColorTabGrijsTekst(clGreen);
  EXPECT_EQ(p.h->TabUitFont().Color(), clGreen);
  EXPECT_EQ(p.h->CaptionFont().Name(), "Arial");
  p.h->ChangeScale(4, 3);
  EXPECT_EQ(p.h->TabFont().Size(), 12);
  EXPECT_EQ(p.h->CaptionFont().Size(), 12);
  p.Tabs({"Een"});
  p.h->SetVertMargin(6);
  EXPECT_EQ(p.h->TabBoxen()[0]->VMarge, 6);
}

// A form scaled as a whole (a font size chosen in the preferences) scales
// the header's own fonts with its bounds.
TEST(KorHeader, ScalingItsFormScalesItsFontsAndBounds) {
  HeaderProef p;
  SchaalControls(*p.f.form, 14, 9);
  EXPECT_EQ(p.h->TabFont().Size(), 14);
  EXPECT_EQ(p.h->CaptionFont().Size(), 14);
  EXPECT_EQ(p.h->Width(), 933);
  EXPECT_EQ(p.h->Height(), 64);
}

TEST(KorHeader, TheMainWindowReachesTabsBreadcrumbAndEventsThroughThePageHeader) {
  HeaderProef p;
  IPaginaKop& kop = *p.h;
  TStringList l;
  l.Add("Een");
  l.Add("Twee");
  kop.ZetTabs(&l);
  kop.ZetActieveTab("twee");
  EXPECT_EQ(p.h->ActiveTab(), "Twee");
  kop.ZetKruimelpad("\\Een\\Blad");
  EXPECT_EQ(p.h->Kruimelpad(), "\\Een\\Blad");
  std::vector<std::string> gezien;
  kop.KoppelGebeurtenissen([&](const std::string& s) { gezien.push_back("tab " + s); },
                           [&](const std::string& s) { gezien.push_back("adres " + s); },
                           [&](const std::string& s, int& nr) {
                             nr = 3;
                             gezien.push_back("check " + s);
                             return true;
                           });
  p.h->OnTabClick("Een");
  p.h->OnKruimelClick("\\Een");
  int nr = 0;
  EXPECT_TRUE(p.h->OnCheckAdress("\\Een", nr));
  EXPECT_EQ(nr, 3);
  EXPECT_EQ(gezien, (std::vector<std::string>{"tab Een", "adres \\Een", "check \\Een"}));
}

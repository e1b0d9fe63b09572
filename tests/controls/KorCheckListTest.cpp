/*
 * Checks the text wrapping function and the check list control built on it. Items are added
 * through VoegItemToe or VoegHyperlinkToe; each returns a TCheckItem whose panel, labels and image
 * the tests inspect for size, position, colour and hint. Tests that depend on pixel sizes first
 * create a VasteMaten, so that widths and heights can be worked out by hand. The image module is a
 * global that the last test creates and frees itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Formulier.h"
#include "controls/KorCheckList.h"
#include "controls/KorImages.h"
#include "framework/KleurSchema.h"
#include "framework/KorForm.h"
#include "platform/Simulatie.h"

using namespace platform;
using testcontrols::Formulier;
using testcontrols::VasteMaten;

// With 10 pixels per character, "een twee" is exactly 80 wide and still fits, so the limit is
// inclusive. A word longer than the line is cut into pieces: 50 pixels give 5 characters, so
// twelve letters become 5, 5 and 2. Both "\n\r" and "\r\n" count as one break, and empty text
// still gives one empty line.
TEST(WikkelTekst, LinesBreakAtLineBreaksAndBeforeTheWordThatPassesTheWidth) {
  VasteMaten maten(10, 16);
  TFont f;
  EXPECT_EQ(WikkelTekst("een twee drie", f, 80), (std::vector<std::string>{"een twee", "drie"}));
  EXPECT_EQ(WikkelTekst("een\n\rtwee\r\ndrie", f, 200), (std::vector<std::string>{"een", "twee", "drie"}));
  EXPECT_EQ(WikkelTekst("abcdefghijkl", f, 50), (std::vector<std::string>{"abcde", "fghij", "kl"}));
  EXPECT_EQ(WikkelTekst("", f, 50), (std::vector<std::string>{""}));
  EXPECT_EQ(WikkelTekst("a\n\r\n\rb", f, 50), (std::vector<std::string>{"a", "", "b"}));
}

TEST(KorCheckList, ItemsWrapStackAndGiveTheScrollRange) {
  VasteMaten maten(10, 16);
  Formulier f;
  auto* l = f.Maak<TKorCheckList>(0, 0);
  l->SetBounds(0, 0, 300, 200);
  ASSERT_EQ(l->ClientWidth(), 296);
  // Wrapping width: 296 - 32 - 64 = 200 pixels, 20 characters.
  TCheckItem* a = l->VoegItemToe("Eerste regel\n\rtweede regel", 0, "", false, 2);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->GewikkeldeTekst, "Eerste regel\n\rtweede regel\n\r");
  // A panel is 16 pixels per wrapped line plus a fixed 18, so two lines give 50.
  EXPECT_EQ(a->Panel->Height(), 2 * 16 + 18);
  TCheckItem* b = l->VoegItemToe("Een fout die de aangifte tegenhoudt", 1, "fout.htm#a", true, 9);
  EXPECT_EQ(b->GewikkeldeTekst, "Een fout die de\n\raangifte tegenhoudt\n\r");
  ASSERT_NE(b->HelpLabel, nullptr);
  EXPECT_EQ(b->HelpLabel->Caption(), "Meer info in de help ...");
  EXPECT_EQ(b->HelpLabel->Left(), 24);
  EXPECT_EQ(b->HelpLabel->Top(), 2 * 16 + 18 - 18 + 1);
  // The help link of 24 characters wraps into two lines as well.
  EXPECT_EQ(b->Panel->Height(), 2 * 16 + 18 + 2 * 16);
  // Panels are stacked without a gap: a takes 50, b takes 50 plus 32 for its help link, and the
  // content height and scroll range are their sum, 132. That is less than the list's height of
  // 200, so no scroll bar appears.
  EXPECT_EQ(b->Panel->Top(), a->Panel->Height());
  EXPECT_EQ(l->InhoudHoogte(), 50 + 82);
  EXPECT_EQ(l->VertScrollBar().Range(), 132);
  EXPECT_FALSE(l->VertScrollBar().IsScrollBarVisible());
  EXPECT_EQ(b->TekstLabel->LabelOpmaak(), loHtml);
  EXPECT_EQ(a->TekstLabel->LabelOpmaak(), loHtml);  // link number 0 is a link too
  // A link number of -1 means no link, which is why this label gets the normal layout and not the
  // HTML one.
  TCheckItem* c = l->VoegItemToe("Geen link", -1, "", false, 0);
  EXPECT_EQ(c->TekstLabel->LabelOpmaak(), loNormaal);
  EXPECT_EQ(c->Image->Hint(), "");
  EXPECT_EQ(b->Image->Hint(), "Fout");
  EXPECT_FALSE(b->TekstLabel->Transparent());
  EXPECT_EQ(b->TekstLabel->Color(), RGB(240, 240, 176));
}

TEST(KorCheckList, AWiderListWrapsAgain) {
  VasteMaten maten(10, 16);
  Formulier f;
  auto* l = f.Maak<TKorCheckList>(0, 0);
  l->SetBounds(0, 0, 300, 400);
  TCheckItem* a = l->VoegItemToe("Een fout die de aangifte tegenhoudt", 0, "", false, 9);
  TCheckItem* b = l->VoegItemToe("Twee", 1, "", false, 8);
  EXPECT_EQ(a->Panel->Height(), 2 * 16 + 18);
  // The wrapping width grows from 200 to 500 - 4 - 96 = 400 pixels, 40 characters, so the text of
  // 35 characters fits on one line. The item after it has to move up too, from 50 to 34.
  l->SetWidth(500);
  EXPECT_EQ(a->GewikkeldeTekst, "Een fout die de aangifte tegenhoudt\n\r");
  EXPECT_EQ(a->Panel->Height(), 16 + 18);
  EXPECT_EQ(b->Panel->Top(), 16 + 18);
  EXPECT_EQ(l->InhoudHoogte(), 2 * (16 + 18));
}

TEST(KorCheckList, ClicksReachTheLinkEventAndTheHelp) {
  Formulier f;
  auto* l = f.Maak<TKorCheckList>(0, 0);
  l->SetBounds(0, 0, 300, 200);
  // Starts at a value that neither click reports, so a handler that is not called shows up in the
  // checks.
  int32_t nr = -9;
  std::string link;
  l->OnHyperLinkCall = [&](int32_t n, const std::string& h) {
    nr = n;
    link = h;
  };
  TCheckItem* a = l->VoegItemToe("Ga naar de pagina", 4, "", false, 8);
  TCheckItem* b = l->VoegHyperlinkToe("Open de site", "https://example.org", "inkomen.htm", false, 2);
  a->TekstLabel->Click();
  EXPECT_EQ(nr, 4);
  EXPECT_EQ(link, "");
  b->TekstLabel->Click();
  // An item with an address reports -1 as its number, so a handler can tell it from a numbered
  // link, whose address is empty.
  EXPECT_EQ(nr, -1);
  EXPECT_EQ(link, "https://example.org");
  b->HelpLabel->Click();
  EXPECT_EQ(HelpOnderwerp, "inkomen.htm");
  // HelpOnderwerp is global and would otherwise carry this topic into later tests.
  HelpOnderwerp.clear();
  // Under the mouse the link takes the highlighted colour.
  a->TekstLabel->Perform(CM_MOUSEENTER, 0, 0);
  EXPECT_EQ(a->TekstLabel->Font().Color(), l->HighlightedFontColor);
}

TEST(KorCheckList, At256ItemsItRefusesMoreAndEmptyingFreesTheItemControls) {
  Formulier f;
  auto* l = f.Maak<TKorCheckList>(0, 0);
  l->SetBounds(0, 0, 300, 200);
  // Counted before any item exists, so the comparison after MaakLeeg shows whether item controls
  // were left behind on the form.
  int controls = f.form->ComponentCount();
  for (int i = 0; i < 256; ++i) ASSERT_NE(l->VoegItemToe("Regel", i, "", false, 0), nullptr);
  EXPECT_EQ(l->VoegItemToe("Te veel", 256, "", false, 0), nullptr);
  EXPECT_EQ(l->Count(), 256);
  EXPECT_TRUE(l->VertScrollBar().IsScrollBarVisible());
  // Scrolling shifts the panels themselves, so the first one lands at -100. After MaakLeeg a new
  // item must start at 0 again and not at the old scroll offset.
  l->VertScrollBar().SetPosition(100);
  EXPECT_EQ(l->Items(0)->Panel->Top(), -100);
  l->MaakLeeg();
  EXPECT_EQ(l->Count(), 0);
  EXPECT_EQ(l->InhoudHoogte(), 0);
  EXPECT_EQ(l->VertScrollBar().Range(), 0);
  EXPECT_EQ(l->ControlCount(), 0);
  EXPECT_EQ(l->ComponentCount(), 0);
  EXPECT_EQ(f.form->ComponentCount(), controls);
  TCheckItem* a = l->VoegItemToe("Weer", 0, "", false, 0);
  EXPECT_EQ(a->Panel->Top(), 0);
}

// The last argument of VoegItemToe chooses the marker: 9 gives "X ", 8 gives "! " and 3 two
// spaces. The marker stands before an item's first line; its later lines follow without indent. An
// empty list succeeds with no lines.
TEST(KorCheckList, TheTextFormHasAMarkerPerItemAndAnEmptyLineAfterEach) {
  VasteMaten maten(10, 16);
  Formulier f;
  auto* l = f.Maak<TKorCheckList>(0, 0);
  TStringList tekst;
  EXPECT_TRUE(l->AlsTekst(tekst));
  EXPECT_EQ(tekst.Count(), 0);
  l->SetBounds(0, 0, 300, 200);
  l->VoegItemToe("Fout", 0, "", false, 9);
  l->VoegItemToe("Let op:\n\rdit", 0, "", false, 8);
  l->VoegItemToe("Gewoon", 0, "", false, 3);
  EXPECT_TRUE(l->AlsTekst(tekst));
  EXPECT_EQ(tekst.Lines(), (std::vector<std::string>{"X Fout", "", "! Let op:", "dit", "", "  Gewoon", ""}));
}

TEST(KorCheckList, TheImagesComeFromTheListAndTheirColoursReadBack) {
  MaakKorImages();
  Formulier f;
  auto* l = f.Maak<TKorCheckList>(0, 0);
  l->SetBounds(0, 0, 300, 200);
  l->Images = dmKorImages->imlWaarschuwingen;
  TStringList hints;
  // Just entry 9 gets a text of its own; for an empty entry such as 8 the list falls back on its
  // built-in hint.
  for (int i = 0; i < 10; ++i) hints.Add(i == 9 ? "Ernstig" : "");
  l->SetImageHints(hints);
  TCheckItem* a = l->VoegItemToe("Een fout", 0, "", false, 9);
  EXPECT_EQ(TKorCheckList::ImageKolomBreedte(), 16 + 8);
  EXPECT_EQ(a->Image->Hint(), "Ernstig");
  EXPECT_EQ(l->HintVan(8), "Waarschuwing");
  l->SetColor(RGB(250, 240, 200));
  f.Toon();
  auto beeld = f.Beeld();
  // The error icon's own pixels; where it is transparent the list's colour shows.
  int x0 = l->Left() + 2 + a->Image->Left() + (a->Image->Width() - 16) / 2;
  // The 2 is the list's border, half of the 4 pixels between width and client width. The last term
  // centres the 16-pixel icon in its image control.
  int y0 = l->Top() + 2 + a->Panel->Top() + a->Image->Top() + (a->Image->Height() - 16) / 2;
  TBitmap icoon;
  ASSERT_TRUE(dmKorImages->imlWaarschuwingen->GetBitmap(9, icoon));
  const TColor weg = dmKorImages->imlWaarschuwingen->Transparant(9);
  // Counts the icon's own pixels, because a fully transparent icon would pass the comparison below
  // without showing anything.
  int eigen = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const TColor p = icoon.Pixel(x, y);
      eigen += p != weg;
      EXPECT_EQ(beeld->Pixel(x0 + x, y0 + y), p == weg ? RGB(250, 240, 200) : p) << x << "," << y;
    }
  EXPECT_GT(eigen, 0);
  VrijKorImages();
}

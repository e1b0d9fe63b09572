/*
 * Exercises three label controls on a test form: one with preset styles, one that formats typed
 * values, and one that draws several lines. Each test makes its labels through the form, sets
 * properties and reads back bounds, font and caption. Tests about colour or drawing first show the
 * form and then inspect pixels of its image. Where exact sizes matter, a VasteMaten object made
 * before the labels fixes the text measurements for the rest of the test.
 */
#include <gtest/gtest.h>

#include <string>

#include "Formulier.h"
#include "controls/CalcLabel.h"
#include "controls/KorEtiket.h"
#include "controls/KorLabel.h"
#include "framework/KleurSchema.h"
#include "framework/VarList.h"
#include "platform/core/ShortString.h"
#include "platform/Simulatie.h"

using namespace platform;
using testcontrols::Formulier;
using testcontrols::VasteMaten;

TEST(KorLabel, ARightAlignedLabelKeepsItsRightEdgeWhenItsStyleGrows) {
  Formulier f;
  auto* l = f.Maak<TNewLabel>(100, 10);
  l->SetAlignment(taRightJustify);
  l->Font().SetSize(9);
  l->SetCaption("Totaal");
  // Taken before the style changes, because the larger bold font widens the label. With right
  // alignment the extra width has to come off Left, or the edge would move.
  int eind = l->Eind();
  int breedte = l->Width();
  EXPECT_EQ(eind, l->Left() + l->Width());
  l->SetLabelOpmaak(loGroteKop);
  EXPECT_GT(l->Width(), breedte);
  EXPECT_EQ(l->Font().Size(), 11);  // 9 + 2 for a size up to 10
  EXPECT_TRUE(l->Font().Style() & fsBold);
  EXPECT_EQ(l->Font().Color(), KleurKop);
  EXPECT_EQ(l->Eind(), eind);
  l->SetEind(200);  // the right edge moves, the width stays
  EXPECT_EQ(l->Left() + l->Width(), 200);
}

TEST(KorLabel, StylesSetFontSizeColourAndWeight) {
  struct Geval {
    TLabelOpmaak opmaak;
    int grootte;
    int punten;
    TFontStyles stijl;
    const char* font;
  };
  // The heading styles enlarge in steps that depend on the base size: loGroteKop turns 12 into 15
  // and 18 into 22, while loKleineKop leaves 9 alone and turns 18 into 20. loGetal and loGetalVet
  // replace the font name that was passed in.
  const Geval gevallen[] = {
      {loNormaal, 9, 9, 0, "Arial"},       {loGetal, 9, 9, 0, "Courier New"},
      {loGetalVet, 8, 8, fsBold, "MS Sans Serif"}, {loInfo, 9, 9, fsItalic, "Arial"},
      {loGroteKop, 18, 22, fsBold, "Arial"}, {loGroteKop, 12, 15, fsBold, "Arial"},
      {loKleineKop, 12, 13, fsBold, "Arial"}, {loKleineKop, 18, 20, fsBold, "Arial"},
      {loKleineKop, 9, 9, fsBold, "Arial"},
  };
  Formulier f;
  for (const Geval& g : gevallen) {
    auto* l = f.Maak<TNewLabel>(10, 10);
    l->PasOpmaakToe(g.opmaak, g.grootte, "Arial");
    EXPECT_EQ(l->Font().Size(), g.punten) << g.opmaak << " " << g.grootte;
    EXPECT_EQ(l->Font().Style(), g.stijl) << g.opmaak;
    EXPECT_EQ(l->Font().Name(), g.font) << g.opmaak;
    // The label remembers the base size and not the enlarged one: 18 is kept where the font itself
    // shows 22.
    EXPECT_EQ(l->StijlFontGrootte(), g.grootte);
  }
}

TEST(KorLabel, WithoutChangingColoursOnlyTheCustomStyleIsStored) {
  Formulier f;
  auto* l = f.Maak<TNewLabel>(10, 10);
  l->SetCanChangeColors(false);
  EXPECT_EQ(l->LabelOpmaak(), loGeen);
  // A copy, so that the comparison below is with the font as it was before the refused style.
  TFont voor = l->Font();
  l->SetLabelOpmaak(loHtml);
  EXPECT_EQ(l->LabelOpmaak(), loGeen);
  EXPECT_TRUE(l->Font() == voor);
  l->SetLabelOpmaak(loCustom);
  EXPECT_EQ(l->LabelOpmaak(), loCustom);
  int keer = 0;
  auto* m = f.Maak<TNewLabel>(10, 40);
  // The event reports a real change of style, so assigning the same style twice counts once.
  m->OnChangeLabelOpmaak = [&](TObject*) { ++keer; };
  m->SetLabelOpmaak(loAttentie);
  m->SetLabelOpmaak(loAttentie);  // unchanged: nothing
  EXPECT_EQ(keer, 1);
  EXPECT_EQ(m->Font().Color(), KleurAttentie);
}

TEST(KorLabel, AnAlarmLabelIsWhiteOnRedAndALinkLabelShowsTheLinkColour) {
  Formulier f;
  auto* alarm = f.Maak<TNewLabel>(10, 10);
  alarm->SetCaption("FOUT FOUT FOUT");
  alarm->SetLabelOpmaak(loAlarm);
  auto* link = f.Maak<TNewLabel>(10, 60);
  link->SetCaption("MMMMMMMM");
  link->Font().SetSize(20);
  link->SetLabelOpmaak(loHtml);
  f.Toon();
  auto beeld = f.Beeld();
  EXPECT_FALSE(alarm->Transparent());
  // One pixel in from the corner lies in the label's background, clear of the text.
  EXPECT_EQ(beeld->Pixel(alarm->Left() + 1, alarm->Top() + 1), clRed);
  // Where the letters land depends on the font, so the whole label is searched and a single pixel
  // of the exact colour is enough.
  bool wit = false, linkKleur = false;
  for (int x = alarm->Left(); x < alarm->Left() + alarm->Width(); ++x)
    for (int y = alarm->Top(); y < alarm->Top() + alarm->Height(); ++y) wit |= beeld->Pixel(x, y) == clWhite;
  for (int x = link->Left(); x < link->Left() + link->Width(); ++x)
    for (int y = link->Top(); y < link->Top() + link->Height(); ++y)
      linkKleur |= beeld->Pixel(x, y) == ColorToRGB(KleurLink);
  EXPECT_TRUE(wit);
  EXPECT_TRUE(linkKleur);
  EXPECT_EQ(beeld->Pixel(link->Left(), link->Top()), clWhite);  // transparent: the form shows
}

TEST(KorLabel, AHyperlinkGoesToTheLinkEventAndTheMouseOverLookComesAndGoes) {
  Formulier f;
  auto* l = f.Maak<TNewLabel>(10, 10);
  l->SetCaption("Meer info");
  l->SetLabelOpmaak(loHtml);
  std::string geklikt;
  int klikken = 0;
  // A click has one destination. While Hyperlink is empty it reaches OnClick; once filled,
  // HyperlinkEvent gets the link and OnClick stays silent, so klikken remains 1.
  l->HyperlinkEvent = [&](const std::string& link) { geklikt = link; };
  l->OnClick = [&](TObject*) { ++klikken; };
  f.Toon();
  l->Click();
  EXPECT_EQ(klikken, 1);  // no link yet
  l->Hyperlink = "pagina.htm";
  l->Click();
  EXPECT_EQ(geklikt, "pagina.htm");
  EXPECT_EQ(klikken, 1);
  // Perform hands the message straight to the label, so the real mouse position plays no part.
  l->Perform(CM_MOUSEENTER, 0, 0);
  EXPECT_TRUE(l->HotTrack);
  EXPECT_EQ(l->Font().Color(), KleurMuisOver);
  EXPECT_EQ(l->Font().Style(), fsUnderline);
  l->Perform(CM_MOUSELEAVE, 0, 0);
  EXPECT_EQ(l->Font().Color(), KleurLink);
  EXPECT_EQ(l->Font().Style(), 0);
}

TEST(CalcLabel, AnAmountShowsTheCurrencyAndTheDutchNotationRightAligned) {
  VasteMaten maten(7, 14);
  Formulier f;
  auto* l = f.Maak<TCalcLabel>(10, 10);
  l->SetHetType(valPosExt);
  l->SetDecimalen(2);
  l->SetValutaDisp(vdNormaal);
  TWaardeRec w;
  w.Soort = valExt;
  w.Ext = 1234.5L;
  l->SetWaarde(w);
  const std::string& c = l->Caption();
  EXPECT_NE(c.find(ValutaTekst), std::string::npos);
  // The currency text comes before the amount, so only the last eight characters are compared, the
  // length of "1.234,50".
  EXPECT_EQ(c.substr(c.size() - 8), "1.234,50");
  TWaardeRec i;
  i.Soort = valInt;
  i.Int = 5;
  // This proves that an integer is refused by a label of type valPosExt. The second call only
  // reads the message, since a try block alone would also pass if nothing were thrown.
  EXPECT_THROW(l->SetWaarde(i), EvalFout);
  try {
    l->SetWaarde(i);
  } catch (const EvalFout& e) {
    EXPECT_STREQ(e.what(), "Type fout bij het brengen van berekende waarden naar scherm.");
  }
}

TEST(CalcLabel, KindsThatSuitTheTypeAndZeroIsShown) {
  // The first argument is the kind of the value, the second the type of the label. Text may fill a
  // date and an integer a year, but integers and decimals do not mix in either direction.
  EXPECT_TRUE(SoortPastBijType(val1KarStr, valJN));
  EXPECT_TRUE(SoortPastBijType(valTekst, valDatumEE));
  EXPECT_TRUE(SoortPastBijType(valTekstMetAcc, valTekstMetAcc));
  EXPECT_TRUE(SoortPastBijType(valInt, valJaarInt));
  EXPECT_TRUE(SoortPastBijType(valInt64, valPosInt64));
  EXPECT_FALSE(SoortPastBijType(valInt, valExt));
  EXPECT_FALSE(SoortPastBijType(valExt, valInt));
  EXPECT_FALSE(SoortPastBijType(valTekst, valJN));
  EXPECT_TRUE(SoortPastBijType(valPeriode, valPeriode));
  Formulier f;
  auto* l = f.Maak<TCalcLabel>(10, 10);
  l->SetHetType(valPosInt);
  TWaardeRec w;
  w.Soort = valInt;
  l->SetWaarde(w);
  EXPECT_EQ(Trim(l->Caption()), "0");
}

TEST(CalcLabel, ANewLabelShowsItsTypesShapeAndABoundLabelItsVariable) {
  Formulier f;
  auto* l = f.Maak<TCalcLabel>(10, 10);
  EXPECT_EQ(l->LabelOpmaak(), loGetal);
  EXPECT_FALSE(l->AutoSize());
  // Before it has a value the label shows a sample of its type's widest shape, padded on the
  // outside, hence the Trim.
  EXPECT_EQ(Trim(l->Caption()), "999.999.999");
  auto* datum = f.Maak<TCalcLabel>(10, 40);
  datum->SetHetType(valDatumEE);
  EXPECT_TRUE(datum->AutoSize());
  EXPECT_EQ(datum->VoorbeeldTekst(), "DD/MM/EEJJ");
  datum->SetValutaDisp(vdSpeciaal);
  // The currency text is trimmed and then cut to three characters, "  EURO " becoming "EUR". With
  // vdGeen it reads as empty.
  datum->SetValutaStr("  EURO ");
  EXPECT_EQ(datum->ValutaStr(), "EUR");
  datum->SetValutaDisp(vdGeen);
  EXPECT_EQ(datum->ValutaStr(), "");

  int32_t bedrag = 2500;
  platform::ShortString<8> tekst("01022022");
  // Binding ties the label to the variable itself, not to its value at this moment. The variable
  // must therefore live as long as the screen is refreshed from it, and a change shows only after
  // the next ZetAllesOpScherm, as with -7 below.
  KoppelCalcLabelInteger(*l, bedrag);
  KoppelCalcLabelString(*datum, tekst);
  EXPECT_EQ(l->ItemNr(), 1);
  EXPECT_EQ(datum->ItemNr(), 2);
  ZetAllesOpScherm();
  EXPECT_EQ(Trim(l->Caption()), "2.500");
  EXPECT_EQ(datum->Caption(), "01/02/2022");
  bedrag = -7;
  ZetAllesOpScherm();
  EXPECT_EQ(Trim(l->Caption()), "-7");
}

TEST(KorEtiket, TheGapGrowsWithTheFontAndTheLabelFitsItsLines) {
  VasteMaten maten(7, 14, 2);
  Formulier f;
  auto* e = f.Maak<TKorEtiket>(100, 10);
  e->Font().SetSize(9);
  EXPECT_EQ(e->Tussenruimte(), 3);  // 1 * 1.4 * 2 = 2.8
  e->Font().SetSize(18);
  EXPECT_EQ(e->Tussenruimte(), 8);  // 2 * 2 * 2
  e->Font().SetSize(9);
  TStringList regels;
  regels.Add("Naam");
  regels.Add("Adres en woonplaats");
  regels.Add("Postcode");
  e->SetLines(regels);
  // The character height of 14 plus the 2 given as third measure.
  EXPECT_EQ(e->RegelHoogte(), 16);
  // The longest line sets the width: "Adres en woonplaats" has 19 characters of 7. Gaps are
  // counted only between lines, so three lines need two: 48 + 6 = 54.
  EXPECT_EQ(e->Width(), 19 * 7);
  EXPECT_EQ(e->Height(), 3 * 16 + 2 * 3);
  EXPECT_EQ(e->Caption(), "");
  e->SetAlignment(taRightJustify);
  // Removing the longest line narrows the label from 133 to 8 * 7 = 56, and the right edge noted
  // here must survive that.
  int eind = e->Left() + e->Width();
  regels.Delete(1);
  e->SetLines(regels);
  EXPECT_EQ(e->Left() + e->Width(), eind);
  EXPECT_EQ(e->Height(), 2 * 16 + 3);
  e->SetLineSpacing(0);
  EXPECT_EQ(e->Height(), 2 * 16);
  EXPECT_FALSE(e->BestFit());
  EXPECT_EQ(e->TekstHoogte(), 0);
  e->VervangTeksten([](const std::string& s) { return s + "!"; });
  EXPECT_EQ(e->Lines()[1], "Postcode!");
}

TEST(KorEtiket, EachLineIsDrawnInItsOwnBand) {
  VasteMaten maten(7, 14);
  Formulier f;
  auto* e = f.Maak<TKorEtiket>(10, 10);
  e->Font().SetColor(clBlack);
  TStringList regels;
  regels.Add("MMMM");
  regels.Add("MMMM");
  e->SetLines(regels);
  f.Toon();
  auto beeld = f.Beeld();
  // Tells whether any pixel in the rows from y0 up to but not including y1 differs from the white
  // form, over the label's full width.
  auto inkt = [&](int y0, int y1) {
    for (int y = y0; y < y1; ++y)
      for (int x = e->Left(); x < e->Left() + e->Width(); ++x)
        if (beeld->Pixel(x, y) != clWhite) return true;
    return false;
  };
  // The second band starts one line height plus one gap down. The caption stays empty in this
  // control, so ink there can only come from the lines.
  int h = e->RegelHoogte(), gap = e->Tussenruimte();
  EXPECT_TRUE(inkt(e->Top(), e->Top() + h));
  EXPECT_TRUE(inkt(e->Top() + h + gap, e->Top() + 2 * h + gap));
}

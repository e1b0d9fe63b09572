/*
 * Checks the information bar at three levels: where its labels stand, which texts and messages it
 * holds, and which colours it really paints. The layout tests change width, margin and number of
 * labels and expect the positions to be recomputed each time. The message tests follow two panels
 * that can cover the labels, and the last test measures in a painted bitmap whether the message
 * can be read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "Formulier.h"
#include "controls/InfoBar.h"

using namespace platform;
using testcontrols::Formulier;

TEST(InfoBar, FourLabelsOn745PixelsStartAt5_190_375And560) {
  Formulier f;
  auto* bar = f.Maak<TInfoBar>(0, 0);
  // The bar aligns to the bottom by default, which would let the form decide its width; the sums
  // below need exactly 745.
  bar->SetAlign(alNone);
  bar->SetBounds(0, 0, 745, 20);
  bar->SetAantal(4);
  std::vector<int> links;
  for (int i = 0; i < bar->Labels().Count(); ++i) links.push_back(bar->Labels().GetItem(i)->Left());
  // The width after the left margin is divided evenly: (745 - 5) / 4 = 185, so the labels start at
  // 5, 190, 375 and 560.
  EXPECT_EQ(links, (std::vector<int>{5, 190, 375, 560}));
  EXPECT_EQ(bar->Labels().GetItem(3)->Name(), "List3");
  EXPECT_EQ(bar->Labels().GetItem(0)->Top(), -2);
  bar->SetLabelLeft(45);
  // A larger margin leaves a smaller step: (745 - 45) / 4 = 175.
  EXPECT_EQ(bar->Labels().GetItem(1)->Left(), 45 + 175);
  bar->SetLabelTop(1);
  EXPECT_EQ(bar->Labels().GetItem(2)->Top(), 1);
  bar->SetWidth(405);
  // A new width also moves the labels: (405 - 45) / 4 = 90. With two labels, further down, the
  // step becomes 360 / 2 = 180.
  EXPECT_EQ(bar->Labels().GetItem(3)->Left(), 45 + 3 * 90);
  bar->SetAantal(2);
  EXPECT_EQ(bar->Labels().Count(), 2);
  EXPECT_EQ(bar->Labels().GetItem(1)->Left(), 45 + 180);
  // Only indexes 0 and 1 are left, so the label list raises an error.
  EXPECT_THROW(bar->Labels().GetItem(2), EListError);
}

TEST(InfoBar, TextsGoToTheirLabelAndAWrongNumberChangesNothing) {
  Formulier f;
  auto* bar = f.Maak<TInfoBar>(0, 0);
  EXPECT_EQ(bar->Name(), "InfoPanel");
  EXPECT_EQ(bar->Align(), alBottom);
  EXPECT_EQ(bar->Color(), clWhite);
  bar->SetAantal(4);
  bar->setInfoTekst(2, "2022");
  EXPECT_EQ(bar->Labels().GetItem(2)->Caption(), "2022");
  // Labels count from zero, so 4 is just past the last one. Both numbers are ignored without an
  // exception.
  for (int nr : {4, -1}) bar->setInfoTekst(nr, "x");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(bar->Labels().GetItem(i)->Caption(), i == 2 ? "2022" : "") << i;
  // An information label accepts only a fitting owner; with a plain form as owner its creation
  // fails.
  EXPECT_THROW(Create<TInfoLabel>(f.form), EInvalidCast);
}

TEST(InfoBar, AMessageCoversTheBarUntilItIsEmptiedAndMeldingLiesOnTop) {
  Formulier f;
  auto* bar = f.Maak<TInfoBar>(0, 0);
  bar->SetAantal(4);
  // The bar is made in code, so the test itself makes the call that normally follows loading from
  // a form file.
  bar->Loaded();
  f.Toon();
  EXPECT_TRUE(bar->MeldingPanel()->Font().Style() & fsBold);
  EXPECT_EQ(bar->MeldingPanel()->Width(), 0);
  bar->SetSpeciaal("Speciaal!");
  bar->SetMelding("Bezig...");
  EXPECT_EQ(bar->MeldingPanel()->Align(), alClient);
  EXPECT_EQ(bar->MeldingPanel()->Width(), bar->ClientWidth());
  EXPECT_EQ(bar->MeldingPanel()->Caption(), "Bezig...");
  // Melding was made after Speciaal and after the labels: it is the top child.
  EXPECT_EQ(bar->Controls(bar->ControlCount() - 1), bar->MeldingPanel());
  bar->SetMelding("");
  EXPECT_EQ(bar->MeldingPanel()->Align(), alNone);
  EXPECT_EQ(bar->MeldingPanel()->Width(), 0);
  EXPECT_EQ(bar->MeldingPanel()->Caption(), "Bezig...");  // kept, not seen
  EXPECT_EQ(bar->Melding(), "");
  // Emptying Melding uncovers Speciaal, which kept its text and still fills the bar.
  EXPECT_EQ(bar->SpeciaalPanel()->Width(), bar->ClientWidth());
  bar->SetMeldingKleur(clRed);
  EXPECT_EQ(bar->MeldingPanel()->Font().Color(), clRed);
  // Each panel has its own text colour; changing one leaves the other white.
  EXPECT_EQ(bar->SpeciaalPanel()->Font().Color(), clWhite);
}

TEST(InfoBar, TheMainWindowSetsTheMessageThroughItsMessageLine) {
  Formulier f;
  auto* bar = f.Maak<TInfoBar>(0, 0);
  // The call goes through the interface, so this also checks that the bar can be used by code that
  // knows only the message line.
  IInfoMelding& regel = *bar;
  regel.ZetMelding("Bezig met opslaan");
  EXPECT_EQ(bar->Melding(), "Bezig met opslaan");
  regel.ZetMelding("");
  EXPECT_EQ(bar->Melding(), "");
}

namespace {

// The contrast ratio of two colours by their relative luminance (1 to 21).
double Contrast(TColor a, TColor b) {
  // A TColor has red in its lowest byte, so the red weight goes with the unshifted value and the
  // blue weight with the shift by 16.
  auto lum = [](TColor k) {
    const int32_t rgb = ColorToRGB(k);
    auto kanaal = [](int v) {
      const double c = v / 255.0;
      return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * kanaal(rgb & 0xFF) + 0.7152 * kanaal((rgb >> 8) & 0xFF) + 0.0722 * kanaal((rgb >> 16) & 0xFF);
  };
  const double la = lum(a), lb = lum(b);
  // Taking the larger luminance on top makes the order of the arguments irrelevant. White on black
  // gives (1 + 0.05) / (0 + 0.05) = 21, and the added 0.05 keeps the divisor above zero.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

TEST(InfoBar, TheMessageTextsReadOnTheBackgroundTheyCoverTheBarWith) {
  for (TColor tekst : {TColor{clWhite}, TColor{clBlack}, TColor{RGB(255, 255, 0)}}) {
    Formulier f;
    auto* bar = f.Maak<TInfoBar>(0, 0);
    bar->SetAlign(alNone);
    bar->SetBounds(0, 0, 400, 20);
    // The bar keeps this colour for all three text colours, so the background under the message
    // has to suit the text rather than the bar.
    bar->SetColor(clBtnFace);
    bar->SetSpeciaalKleur(tekst);
    bar->SetSpeciaal("Esc - sluit venster");
    f.Toon();
    auto b = f.Beeld();
    // The band's own colour is the one most pixels have; the text reads on it.
    std::map<TColor, int> tel;
    // The bar lies at (0, 0), so form and bar coordinates are equal. The two outer rows at the top
    // and bottom are left out to keep edges from counting.
    for (int y = 2; y < 18; ++y)
      for (int x = 0; x < 400; ++x) ++tel[b->Pixel(x, y)];
    TColor achtergrond = 0;
    int meest = 0;
    for (const auto& [kleur, n] : tel)
      if (n > meest) {
        meest = n;
        achtergrond = kleur;
      }
    // 4.5 is the usual minimum contrast for normal text in the WCAG guidelines.
    EXPECT_GE(Contrast(achtergrond, tekst), 4.5) << std::hex << tekst;
    EXPECT_GT(tel.size(), 2u) << "the text is drawn";
  }
}

#include <gtest/gtest.h>

#include <vector>

#include "Formulier.h"
#include "controls/InfoBar.h"

using namespace platform;
using testcontrols::Formulier;

TEST(InfoBar, FourLabelsOn745PixelsStartAt5_190_375And560) {
  Formulier f;
  auto* bar = f.Maak<TInfoBar>(0, 0);
  bar->SetAlign(alNone);
  bar->SetBounds(0, 0, 745, 20);
  bar->SetAantal(4);
  std::vector<int> links;
  for (int i = 0; i < bar->Labels().Count(); ++i) links.push_back(bar->Labels().GetItem(i)->Left());
  EXPECT_EQ(links, (std::vector<int>{5, 190, 375, 560}));
  EXPECT_EQ(bar->Labels().GetItem(3)->Name(), "List3");
  EXPECT_EQ(bar->Labels().GetItem(0)->Top(), -2);
  bar->SetLabelLeft(45);
  EXPECT_EQ(bar->Labels().GetItem(1)->Left(), 45 + 175);
  bar->SetLabelTop(1);
  EXPECT_EQ(bar->Labels().GetItem(2)->Top(), 1);
  bar->SetWidth(405);
  EXPECT_EQ(bar->Labels().GetItem(3)->Left(), 45 + 3 * 90);
  bar->SetAantal(2);
  EXPECT_EQ(bar->Labels().Count(), 2);
  EXPECT_EQ(bar->Labels().GetItem(1)->Left(), 45 + 180);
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
  for (int nr : {4, -1}) bar->setInfoTekst(nr, "x");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(bar->Labels().GetItem(i)->Caption(), i == 2 ? "2022" : "") << i;
  EXPECT_THROW(Create<TInfoLabel>(f.form), EInvalidCast);
}

TEST(InfoBar, AMessageCoversTheBarUntilItIsEmptiedAndMeldingLiesOnTop) {
  Formulier f;
  auto* bar = f.Maak<TInfoBar>(0, 0);
  bar->SetAantal(4);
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
  EXPECT_EQ(bar->SpeciaalPanel()->Width(), bar->ClientWidth());
  bar->SetMeldingKleur(clRed);
  EXPECT_EQ(bar->MeldingPanel()->Font().Color(), clRed);
  EXPECT_EQ(bar->SpeciaalPanel()->Font().Color(), clWhite);
}

TEST(InfoBar, TheMainWindowSetsTheMessageThroughItsMessageLine) {
  Formulier f;
  auto* bar = f.Maak<TInfoBar>(0, 0);
  IInfoMelding& regel = *bar;
  regel.ZetMelding("Bezig met opslaan");
  EXPECT_EQ(bar->Melding(), "Bezig met opslaan");
  regel.ZetMelding("");
  EXPECT_EQ(bar->Melding(), "");
}

/*
 * Checks that one call on a form gives each control the colours and font that the rules for its
 * class prescribe. The fixture activates a fixed colour scheme and registers the rules. The test
 * then builds controls with and without their opt-out settings, applies the scheme once and
 * compares the results with the scheme's global colours.
 */
#include <gtest/gtest.h>

#include "controls/GraphBtn.h"
#include "controls/KleurRegels.h"
#include "controls/KolomGrid.h"
#include "controls/KorCheckBox.h"
#include "controls/KorHeader.h"
#include "controls/KorLabel.h"
#include "controls/KorLijn.h"
#include "controls/KorVlak.h"
#include "framework/KleurEnFont.h"
#include "framework/KleurSchema.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

using namespace platform;

namespace {

class KleurRegelsTest : public testing::Test {
 protected:
  void SetUp() override {
    // The scheme colours are global, so the current ones are kept and put back in TearDown;
    // otherwise later tests would run in scheme Z.
    oud_ = HuidigeSchemaKleuren();
    TSchemaKleuren z{};
    GeefSchemaKleuren('Z', true, 0, z);
    ZetSchemaKleuren(z);
    RegistreerKleurRegels();
    form = Create<TForm>(nullptr);
  }
  void TearDown() override {
    form->Free();
    WisKleurRegels();
    ZetSchemaKleuren(oud_);
  }
  template <class T>
  T* Maak(TWinControl* ouder) {
    // The form owns every control, also those placed on the panel, so freeing the form clears them
    // all.
    auto* c = Create<T>(form);
    c->SetParent(ouder);
    return c;
  }
  TSchemaKleuren oud_{};
  TForm* form = nullptr;
};

TEST_F(KleurRegelsTest, TheSystemsControlsTakeTheSchemeByClass) {
  auto* paneel = Maak<TPanel>(form);
  auto* vlak = Maak<TKorVlak>(paneel);
  auto* vast = Maak<TKorVlak>(paneel);
  // AutoColor is switched off so that the surface keeps its own colour, unlike its neighbour vlak.
  vast->AutoColor = false;
  vast->SetColor(0x010203);
  auto* lijn = Maak<TKorLijn>(paneel);
  auto* opVlak = Maak<TKorCheckBox>(paneel);
  opVlak->SetStaatOpKorVlak(true);
  auto* los = Maak<TKorCheckBox>(paneel);
  auto* kop = Maak<TKorHeader>(form);
  auto* knop = Maak<TSpecBtn>(form);
  auto* vaste = Maak<TSpecBtn>(form);
  vaste->CanChangeColors = false;
  // The colour is read before the scheme is applied, as the value that must survive it.
  const TColor vasteTekst = vaste->TextColor();
  auto* grid = Maak<TKolomGrid>(form);
  grid->SetKolomCount(2);

  // The call gets only the form, so it has to reach the controls inside the panel by itself.
  ZetKleurEnFont(*form, 9, "Arial");

  EXPECT_EQ(vlak->Color(), KleurVlak);
  EXPECT_EQ(vast->Color(), 0x010203);
  EXPECT_EQ(lijn->Color(), 0xF6F6F6);  // Z's text colour
  EXPECT_FALSE(opVlak->ParentColor());
  EXPECT_EQ(opVlak->Color(), KleurVlak);
  // A loose check box keeps following its parent's colour, while the one marked as lying on a
  // surface gets that surface's colour itself.
  EXPECT_TRUE(los->ParentColor());
  EXPECT_EQ(los->Font().Color(), KleurTekst);
  EXPECT_EQ(los->Font().Name(), "Arial");
  EXPECT_EQ(kop->ColorTab(), KleurTab);
  EXPECT_EQ(kop->ColorTabSelected(), KleurAchtergrond);
  EXPECT_EQ(kop->EdgeColor(), KleurRand);
  EXPECT_EQ(knop->TextColor(), KleurTekst);
  EXPECT_EQ(knop->ButtonDownColor(), KleurAchtergrond);
  EXPECT_EQ(vaste->TextColor(), vasteTekst);
  EXPECT_FALSE(grid->ParentFont());
  EXPECT_EQ(grid->Color(), KleurInvoer);
  EXPECT_EQ(grid->FixedColor(), KleurVast);
  EXPECT_EQ(grid->ReadOnlyColor(), KleurVlak);
  EXPECT_EQ(grid->BorderColor(), KleurRand);
  EXPECT_EQ(grid->Font().Color(), KleurTekst);
  EXPECT_EQ(grid->FixedFont().Name(), "Arial");
  EXPECT_EQ(grid->FixedFont().Size(), grid->Font().Size());
}

}  // namespace

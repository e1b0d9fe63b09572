/*
 * Builds controls with the helpers of controlbouw and reads back their owner, parent, name, bounds
 * and caption. The fixture gives each test its own form and panel. The first test runs the makers
 * from one table; the later ones look at label sizing, click handlers, hints, grids and radio
 * groups. A grid with several columns is made in steps: Grid, then Kolom for each column, then
 * Klaar.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Formulier.h"
#include "controls/ControlBouw.h"
#include "controls/KorPanel.h"

using namespace platform;
using namespace controlbouw;
using testcontrols::Formulier;

namespace {

// A form with a panel on it that the form owns.
struct ControlBouwTest : ::testing::Test {
  // Must stay above paneel: members are initialised in the order of their declaration, and paneel
  // is created on f.form.
  Formulier f;
  TKorPanel* paneel = Maak<TKorPanel>(f.form, "pnlVlak", 0, 0, 300, 200);
};

TEST_F(ControlBouwTest, EveryMakerPlacesItsControlOwnedNamedAtItsBounds) {
  // The maker is a function, so the control is created inside the loop, where a failure is
  // reported with the name of its row. Owner and parent are separate fields because the helpers
  // can set them apart.
  struct Geval {
    const char* wat;
    std::function<TControl*()> maak;
    TComponent* eigenaar;
    TWinControl* ouder;
    const char* naam;
    TRect bounds;       // left, top, right, bottom; a grid sizes itself to its cells, so only its place
    const char* tekst;  // nullptr: the control's own
  };
  TForm* form = f.form;
  // The makers take a width and height, but the expected rectangle holds right and bottom: 1, 2,
  // 30, 40 becomes {1, 2, 31, 42}. Rows without a height show the default of the helper: 16 for
  // LabelVast (25 - 9), 26 for Knop (39 - 13), 22 for SnelKnop (37 - 15) and 20 for Vinkje (37 -
  // 17).
  const Geval gevallen[] = {
      {"a parent alone owns",
       [&] { return Maak<TKorPanel>(paneel, "pnlA", 1, 2, 30, 40); },
       paneel,
       paneel,
       "pnlA",
       {1, 2, 31, 42},
       ""},
      {"owner and parent apart",
       [&] {
         // The braces name the owner first and then the parent, so this panel is owned by the form
         // but stands on paneel.
         return Maak<TKorPanel>({form, paneel}, "pnlB", 1, 2, 30, 40);
       },
       form,
       paneel,
       "pnlB",
       {1, 2, 31, 42},
       ""},
      {"on the parent's form",
       [&] { return Maak<TKorPanel>(OpVorm(paneel), "pnlC", 1, 2, 30, 40); },
       form,
       paneel,
       "pnlC",
       {1, 2, 31, 42},
       ""},
      {"a form without owner owns itself",
       [&] { return Maak<TKorPanel>(OpVorm(form), "pnlD", 1, 2, 30, 40); },
       form,
       form,
       "pnlD",
       {1, 2, 31, 42},
       ""},
      {"unnamed with its caption",
       [&] { return Maak<TKorBitBtn>(paneel, 5, 6, 70, 25, "Zoek"); },
       paneel,
       paneel,
       "",
       {5, 6, 75, 31},
       "Zoek"},
      {"a label that keeps its bounds",
       [&] { return LabelVast(paneel, "lblVast", "Naam", 8, 9, 200); },
       paneel,
       paneel,
       "lblVast",
       {8, 9, 208, 25},
       "Naam"},
      {"a calculated label",
       [&] { return Bedrag(paneel, "clBedrag", 10, 11, 90, valInt, 16, true); },
       paneel,
       paneel,
       "clBedrag",
       {10, 11, 100, 27},
       nullptr},
      {"a button",
       [&] { return Knop(paneel, "btnOk", "OK", 12, 13, 80); },
       paneel,
       paneel,
       "btnOk",
       {12, 13, 92, 39},
       "OK"},
      {"a speed button",
       [&] { return SnelKnop(paneel, "sbWis", "Wis", 14, 15, 60); },
       paneel,
       paneel,
       "sbWis",
       {14, 15, 74, 37},
       "Wis"},
      {"a check box",
       [&] { return Vinkje(paneel, "cbxKlaar", "Klaar", 16, 17, 120); },
       paneel,
       paneel,
       "cbxKlaar",
       {16, 17, 136, 37},
       "Klaar"},
      {"caption before bounds",
       [&] { return MaakMetTekst<TGroupBox>(paneel, "gbKader", "Kader", 18, 19, 150, 60); },
       paneel,
       paneel,
       "gbKader",
       {18, 19, 168, 79},
       "Kader"},
      {"one cell",
       [&] { return Cel(paneel, "kgCel", 20, 21, 100, 24, valTekst, 10); },
       paneel,
       paneel,
       "kgCel",
       {20, 21, 120, 45},
       ""},
      {"rows of one column",
       [&] { return Rijen(paneel, "kgRijen", 22, 23, 90, 3, valDatumEE, 8); },
       paneel,
       paneel,
       "kgRijen",
       {22, 23, 112, 87},
       ""},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.wat);
    TControl* c = g.maak();
    EXPECT_EQ(c->Owner(), g.eigenaar);
    EXPECT_EQ(c->Parent(), g.ouder);
    EXPECT_EQ(c->Name(), g.naam);
    // For a grid the right and bottom in the table are not compared; every other control must
    // match all four sides.
    if (dynamic_cast<TKolomGrid*>(c)) {
      EXPECT_EQ(TPoint(c->Left(), c->Top()), TPoint(g.bounds.Left, g.bounds.Top));
    } else {
      EXPECT_EQ(TRect(c->Left(), c->Top(), c->Left() + c->Width(), c->Top() + c->Height()), g.bounds);
    }
    if (g.tekst) {
      EXPECT_EQ(c->Caption(), g.tekst);
    }
  }
}

TEST_F(ControlBouwTest, ALabelSizesItselfToItsTextWhereALabelVastKeepsItsBounds) {
  // Comparing with a label that measured itself keeps the test free of a fixed width, which would
  // depend on the font.
  auto* maat = Create<TNewLabel>(f.form);  // a label of the same text, sized by itself
  maat->SetParent(paneel);
  maat->SetCaption("Een tekst");
  TNewLabel* naarTekst = Label(paneel, "lblTekst", "Een tekst", 8, 9, 400);
  TNewLabel* vast = LabelVast(paneel, "lblVast", "Een tekst", 8, 30, 400);
  EXPECT_EQ(naarTekst->Left(), 8);
  EXPECT_EQ(naarTekst->Top(), 9);
  EXPECT_EQ(naarTekst->Width(), maat->Width());
  // Guards the comparison above: if the given 400 were simply kept, the label would not have
  // followed its text.
  EXPECT_NE(naarTekst->Width(), 400);
  EXPECT_EQ(vast->Width(), 400);
  EXPECT_EQ(vast->Height(), 16);
}

TEST_F(ControlBouwTest, AButtonRunsItsClickAndWithoutOneHasNone) {
  int klikken = 0;
  TKorBitBtn* met = Knop(paneel, "btnMet", "Met", 0, 0, 80, [&] { ++klikken; });
  TKorBitBtn* zonder = Knop(paneel, "btnZonder", "Zonder", 0, 30, 80);
  // Ends the test here when there is no handler, because the next line calls it.
  ASSERT_TRUE(met->OnClick);
  met->OnClick(met);
  EXPECT_EQ(klikken, 1);
  EXPECT_FALSE(zonder->OnClick);
}

TEST_F(ControlBouwTest, AHintIsShownOnlyWhenGiven) {
  // MetHint returns the control it is given, with its own type, so it can be wrapped around a
  // maker.
  TKorSpeedButton* met = MetHint(SnelKnop(paneel, "sbMet", "Met", 0, 0, 60), "Vorige pagina");
  TKorSpeedButton* zonder = MetHint(SnelKnop(paneel, "sbZonder", "Zonder", 0, 30, 60), "");
  EXPECT_EQ(met->Hint(), "Vorige pagina");
  EXPECT_TRUE(met->ShowHint);
  EXPECT_EQ(zonder->Hint(), "");
  EXPECT_FALSE(zonder->ShowHint);
}

TEST_F(ControlBouwTest, GridsTakeTheirColumnsRowsAndCountryList) {
  // The last argument is the number of decimals. A single cell has no header row, and its country
  // list defaults to 1, unlike the explicit 0 of the table further down.
  TKolomGrid* cel = Cel(paneel, "kgCel", 0, 0, 100, 22, valExt, 0, 2);
  EXPECT_EQ(cel->KolomCount(), 1);
  EXPECT_EQ(cel->FixedRows(), 0);
  EXPECT_EQ(cel->Kolom(0).Validatie(), valExt);
  EXPECT_EQ(cel->Kolom(0).Decs(), 2);
  EXPECT_EQ(cel->LandenSoort, 1);

  TKolomGrid* rijen = Rijen(paneel, "kgRijen", 0, 30, 100, 2, valTekst, 12);
  EXPECT_EQ(rijen->KolomCount(), 1);
  EXPECT_EQ(rijen->Kolom(0).MaxKars(), 12);
  EXPECT_EQ(rijen->RijCount(), 2);

  // Four rows, two shown, under a header row; no country list.
  TKolomGrid* g = Grid(paneel, "kgTabel", 0, 80, 100, 24, 2, 4, 1, 2, 0);
  Kolom(*g, 0, valTekst, 20, "Naam");
  // The true makes the column read-only; without it, as for "Naam", the column can be edited.
  Kolom(*g, 1, valInt, 9, "Loon", true);
  // Comes after the last Kolom call; the column and row counts are checked only once the grid is
  // finished.
  Klaar(*g);
  EXPECT_EQ(g->KolomCount(), 2);
  EXPECT_EQ(g->FixedRows(), 1);
  EXPECT_EQ(g->RijCount(), 4);
  EXPECT_EQ(g->RijCountShow(), 2);
  EXPECT_EQ(g->LandenSoort, 0);
  EXPECT_EQ(g->Kolom(0).KopRegel(), "Naam");
  EXPECT_EQ(g->Kolom(0).MaxKars(), 20);
  EXPECT_FALSE(g->Kolom(0).Readonly());
  EXPECT_TRUE(g->Kolom(1).Readonly());
  EXPECT_TRUE(g->Kolom(1).DisplayNul());  // a read-only column shows its zeros

  TKolomGrid* zonderNul = Grid(paneel, "kgZonderNul", 0, 120, 100, 24, 1, 1);
  // The final false overrules the rule that a read-only column shows its zeros.
  Kolom(*zonderNul, 0, valInt, 9, "", true, 0, false);
  EXPECT_FALSE(zonderNul->Kolom(0).DisplayNul());
}

TEST_F(ControlBouwTest, ARadioGroupStoresItsLettersAndItsTitleStandsBesideIt) {
  // The letters follow the order of the items: "n" belongs to "Nee" and "j" to "Ja". The two must
  // be kept in step.
  TKorRadioGroup* g = Groep(paneel, "rgKeuze", "Keuze", {"Nee", "Ja"}, "nj", 100, 40, 120, 22);
  EXPECT_EQ(g->Items().Count(), 2);
  EXPECT_EQ(g->ReturnedChars, "nj");
  // Only the left and width are passed. The name, caption and top come from the group, so the
  // group must be made first.
  TNewLabel* titel = GroepTitel(paneel, *g, 8, 90);
  EXPECT_EQ(titel->Name(), "lblrgKeuze");
  EXPECT_EQ(titel->Caption(), "Keuze");
  // Centres a label of 16 high beside a group of 22 high: 40 + 3 = 43.
  EXPECT_EQ(titel->Top(), 40 + (22 - 16) / 2);
  TKorRadioGroup* jaNee = JaNee(paneel, "rgJaNee", "", 100, 80, 120);
  EXPECT_EQ(jaNee->ReturnedChars, "nj");
  EXPECT_EQ(jaNee->Top(), 87);  // in step with a label at y + 10
}

}  // namespace

// The layout of the real client screens' pages: every radio group with its
// caption as a label of its own, the warnings list in a room of its own, the
// two-row grids showing both rows with each row's caption beside it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/KolomGrid.h"
#include "controls/KorCheckBox.h"
#include "controls/KorLabel.h"
#include "controls/KorRadioGroup.h"
#include "platform/Application.h"
#include "screens/SubFrmGegIB.h"
#include "screens/SubFrmUitstel.h"
#include "screens/UzgbScherm.h"
#include "store/va/BerekenVa.h"
#include "tests/screens/SchermFixture.h"

using namespace platform;
using namespace testscherm;

namespace {

// The control's rectangle in the coordinates of `basis`, one of its parents.
TRect In(const TControl& c, const TControl& basis) {
  // Adds up the offsets from the control to just below `basis`, which makes controls with
  // different parents comparable. A button at 5,3 in a panel at 10,40 on the page gives Left 15
  // and Top 43.
  int x = 0, y = 0;
  for (const TControl* d = &c; d && d != &basis; d = d->Parent()) {
    x += d->Left();
    y += d->Top();
  }
  return TRect{x, y, x + c.Width(), y + c.Height()};
}

// The comparisons are strict, so rectangles that merely touch do not overlap: one with Bottom 40
// and one with Top 40 are apart.
bool Snijden(const TRect& a, const TRect& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// Collects the controls depth first, each parent before its children. A radio group is listed but
// not entered, so its buttons are absent from the result and must be reached through the group.
void Alle(TWinControl& w, std::vector<TControl*>& uit) {
  for (int i = 0; i < w.ControlCount(); ++i) {
    TControl* c = w.Controls(i);
    uit.push_back(c);
    if (auto* k = dynamic_cast<TWinControl*>(c); k && !dynamic_cast<TKorCustomRadioGroup*>(c)) Alle(*k, uit);
  }
}

// A control counts as hidden when any parent below `basis` is hidden; the state of `basis` itself
// is not looked at.
bool Zichtbaar(const TControl& c, const TControl& basis) {
  for (const TControl* d = &c; d && d != &basis; d = d->Parent())
    if (!d->Visible()) return false;
  return true;
}

// Together with the two screens of EchtSchermTest this puts the real screen in all five places.
// The base SetUp has to run first, because it fills those places with test screens that are then
// replaced.
class SchermIndeling : public EchtSchermTest {
 protected:
  void SetUp() override {
    EchtSchermTest::SetUp();
    KlantSchermKlassen()[static_cast<size_t>(TKlantScherm::Uzgb)] = [](TComponent* o) -> TKorSubForm* {
      return Create<TsubFrmUZGB>(o);
    };
    KlantSchermKlassen()[static_cast<size_t>(TKlantScherm::Uitstel)] = [](TComponent* o) -> TKorSubForm* {
      return Create<TsubFrmUitstel>(o);
    };
    KlantSchermKlassen()[static_cast<size_t>(TKlantScherm::VaIb)] = [](TComponent* o) -> TKorSubForm* {
      return Create<TsubFrmGegIB>(o);
    };
    BerekenVaHaak = BerekenVa;
  }
  void TearDown() override {
    EchtSchermTest::TearDown();
  }
  // Every page of the screen for the row's client, each run with the page shown.
  template <class F>
  void ElkePagina(TKlantScherm scherm, int32_t rij, F&& doe) {
    // The client is read first, as the valid pages depend on its type. A failed ASSERT only
    // returns from its own function, so a failure in Naar is passed on here to keep the loop from
    // running on a screen that was not entered.
    ASSERT_NO_FATAL_FAILURE(Naar(scherm, rij, 0));
    for (int32_t p = 0; p < h->HuidigeSubForm->AantalPaginas(); ++p) {
      // Pages not meant for this client's type are passed over, as are pages that NaarScherm
      // refuses.
      if (!h->HuidigeSubForm->PaginaGeldig(p) || !h->NaarScherm(scherm, p)) continue;
      Application().ProcessAlleBerichten();
      TWinControl* pagina = h->HuidigeSubForm->GeefPaginaHouder();
      ASSERT_NE(pagina, nullptr);
      std::string naam;
      h->HuidigeSubForm->GeefPaginaNaam(naam);
      doe(*pagina, h->HuidigeSubForm->Name() + " \\ " + naam);
    }
  }
};

TEST_F(SchermIndeling, EveryRadioGroupHasItsCaptionAsALabelBesideOrAboveIt) {
  // Row 0 is a company and row 1 a person. Uitstel is run for both; VA VPB needs the company,
  // while Toeslagen and Uzgb skip "v" and get the person.
  MaakRecords({Record("v", "Een"), Record("p", "Twee")});
  Start();
  const struct {
    TKlantScherm Scherm;
    int32_t Rij;
  } gevallen[] = {{TKlantScherm::Uitstel, 1}, {TKlantScherm::Uitstel, 0},   {TKlantScherm::VaVpb, 0},
                  {TKlantScherm::Toeslagen, 1}, {TKlantScherm::Uzgb, 1}};
  for (const auto& g : gevallen) {
    ElkePagina(g.Scherm, g.Rij, [](TWinControl& pagina, const std::string& waar) {
      std::vector<TControl*> controls;
      Alle(pagina, controls);
      for (TControl* c : controls) {
        auto* groep = dynamic_cast<TKorCustomRadioGroup*>(c);
        if (!groep || !Zichtbaar(*groep, pagina)) continue;
        const TRect r = In(*groep, pagina);
        bool gevonden = false;
        for (TControl* d : controls) {
          auto* l = dynamic_cast<TNewLabel*>(d);
          // A label with only spaces shows nothing and cannot serve as a caption.
          if (!l || !Zichtbaar(*l, pagina) || l->Caption().find_first_not_of(' ') == std::string::npos) continue;
          const TRect t = In(*l, pagina);
          const int midden = (t.Top + t.Bottom) / 2;
          // Beside: for a group at Left 300 and Top 100 to Bottom 120, the label must end between
          // 80 and 302 with its middle between 100 and 120. The 2 allows a slight overlap.
          const bool links = t.Right <= r.Left + 2 && t.Right >= r.Left - 220 && midden >= r.Top && midden <= r.Bottom;
          // Above: for the same group the label's bottom lies between 80 and 102, and the two
          // share some horizontal stretch.
          const bool boven = t.Bottom <= r.Top + 2 && t.Bottom >= r.Top - 20 && t.Left < r.Right && t.Right > r.Left;
          gevonden = gevonden || links || boven;
        }
        EXPECT_TRUE(gevonden) << waar << ": " << groep->Name();
      }
    });
  }
  Stop();
}

TEST_F(SchermIndeling, TheWarningsListCoversNoFieldOfItsPage) {
  MaakRecords({Record("v", "Een"), Record("p", "Twee")});
  Start();
  for (int32_t rij : {0, 1}) {
    ElkePagina(TKlantScherm::Uitstel, rij, [](TWinControl& pagina, const std::string& waar) {
      std::vector<TControl*> controls;
      Alle(pagina, controls);
      int lijsten = 0;
      for (TControl* lijst : controls) {
        // The list goes by either name, and the count below requires exactly one of them on each
        // page.
        if (lijst->Name() != "pnlFout" && lijst->Name() != "pnlFoutStatus") continue;
        ++lijsten;
        EXPECT_TRUE(Zichtbaar(*lijst, pagina)) << waar;
        const TRect r = In(*lijst, pagina);
        for (TControl* c : controls) {
          // Only input controls and labels count as fields. Plain panels are left out, since one
          // that contains the list would always overlap it.
          const bool invoer = dynamic_cast<TKolomGrid*>(c) || dynamic_cast<TKorCustomRadioGroup*>(c) ||
                              dynamic_cast<TKorCheckBox*>(c) || dynamic_cast<TButtonControl*>(c) ||
                              dynamic_cast<TNewLabel*>(c);
          // Controls placed directly on the list itself are meant to lie within it.
          if (!invoer || c->Parent() == lijst || !Zichtbaar(*c, pagina)) continue;
          EXPECT_FALSE(Snijden(r, In(*c, pagina))) << waar << ": " << lijst->Name() << " over " << c->Name();
        }
      }
      EXPECT_EQ(lijsten, 1) << waar;
    });
  }
  Stop();
}

// The phone grids of "Vaste gegevens" and the other dates of "Status uitstel":
// every row shown, each row's caption in step with it.
TEST_F(SchermIndeling, TheMultiRowGridsShowEveryRowWithItsCaptionBesideIt) {
  MaakRecords({Record("p", "Een")});
  Start();
  const struct {
    int32_t Pagina;
    const char* Grid;
    std::vector<const char*> Labels;
  } gevallen[] = {{0, "kgTel1", {"lblTel1", "lblTel2"}},
                  {0, "kgTel2", {"lblTel3", "lblTel4"}},
                  {1, "kgOverigeDatums",
                   {"lblOverigeDatum0", "lblOverigeDatum1", "lblOverigeDatum2", "lblOverigeDatum3",
                    "lblOverigeDatum4", "lblOverigeDatum5"}}};
  for (const auto& g : gevallen) {
    ASSERT_NO_FATAL_FAILURE(Naar(TKlantScherm::Uitstel, 0, g.Pagina));
    TWinControl* pagina = h->HuidigeSubForm->GeefPaginaHouder();
    auto* grid = dynamic_cast<TKolomGrid*>(h->HuidigeSubForm->FindComponent(g.Grid));
    ASSERT_NE(grid, nullptr) << g.Grid;
    ASSERT_TRUE(Zichtbaar(*grid, *pagina)) << g.Grid;
    for (size_t i = 0; i < g.Labels.size(); ++i) {
      const TRect cel = grid->CellRect(0, static_cast<int>(i));
      EXPECT_LE(cel.Bottom, grid->ClientHeight()) << g.Grid << " row " << i << " cut";
      // A row without height could pass the check above while showing nothing, so the height is
      // tested as well.
      EXPECT_GT(cel.Height(), 0) << g.Grid << " row " << i;
      auto* l = dynamic_cast<TNewLabel*>(h->HuidigeSubForm->FindComponent(g.Labels[i]));
      ASSERT_NE(l, nullptr) << g.Labels[i];
      // The label's middle in the grid's own coordinates, which works while both stand on the same
      // parent. Top 60, height 16 and a grid at 40 give 60 + 8 - 40 = 28, to be found within the
      // row's cell.
      const int midden = l->Top() + l->Height() / 2 - grid->Top();
      EXPECT_TRUE(midden >= cel.Top && midden < cel.Bottom)
          << g.Labels[i] << " at " << midden << ", row " << cel.Top << ".." << cel.Bottom;
    }
  }
  Stop();
}

// The groups whose items are labels beside letter buttons ("Partnersituatie"):
// every button in step with its text, one a row.
TEST_F(SchermIndeling, ItemLabelsStandInStepWithTheirButtons) {
  MaakRecords({Record("p", "Een")});
  Start();
  int groepen = 0;
  ElkePagina(TKlantScherm::VaIb, 0, [&](TWinControl& pagina, const std::string& waar) {
    std::vector<TControl*> controls;
    Alle(pagina, controls);
    auto opNaam = [&](const std::string& naam) -> TControl* {
      for (TControl* c : controls)
        if (c->Name() == naam) return c;
      return nullptr;
    };
    for (TControl* c : controls) {
      auto* groep = dynamic_cast<TKorCustomRadioGroup*>(c);
      // A group takes part only when the page has a separate label for its first item, named "lbl"
      // + group + "_0".
      if (!groep || !opNaam("lbl" + groep->Name() + "_0")) continue;
      ++groepen;
      for (int i = 0; i < groep->ButtonCount(); ++i) {
        TControl* l = opNaam("lbl" + groep->Name() + "_" + std::to_string(i));
        ASSERT_NE(l, nullptr) << waar << ": " << groep->Name() << " " << i;
        // The button comes from the group itself, because Alle does not list the buttons inside a
        // radio group.
        const TRect knop = In(*groep->Buttons(i), pagina);
        const TRect tekst = In(*l, pagina);
        const int midden = (tekst.Top + tekst.Bottom) / 2;
        EXPECT_TRUE(midden >= knop.Top && midden <= knop.Bottom)
            << waar << ": " << l->Name() << " at " << midden << ", button " << knop.Top << ".." << knop.Bottom;
        // Each button must start at or below the bottom of the one before it, which rules out two
        // on one row.
        if (i > 0) {
          EXPECT_LE(In(*groep->Buttons(i - 1), pagina).Bottom, knop.Top) << waar << ": " << groep->Name();
        }
      }
    }
  });
  // Groups are found by name, so without this check the test would pass without having compared
  // anything if no name matched.
  EXPECT_GE(groepen, 1);
  Stop();
}

}  // namespace

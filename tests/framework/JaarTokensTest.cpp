/*
 * Checks the replacement of year codes such as "###+" in texts and captions, and the switches that
 * make a form's controls read-only, disabled or hidden. The tests build a small tree of controls,
 * call the function under test and read back the captions or flags. Two links matter in these
 * trees: the form owns the controls, while SetParent decides where the searches find them. The
 * expected years are counted from 2021.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/JaarTokens.h"
#include "framework/KorForm.h"
#include "framework/core/KorLijsten.h"
#include "framework/VarList.h"
#include "platform/ActnList.h"
#include "tests/framework/TestControls.h"

using platform::Create;

namespace {

// A screen that knows one token of its own.
class TTokenScherm : public TKorBasisForm {
 public:
  TTokenScherm() : TKorBasisForm(nullptr) {}
  // Answers only code K and hands the rest to the base class. A code that neither knows stays in
  // the text, as "###Q" does below.
  void GeefTokenTekst(char code, std::string& tekst) override {
    if (code == 'K') tekst = "Klant";
    else TKorBasisForm::GeefTokenTekst(code, tekst);
  }
};

// A label with screen texts.
class TTekstLabel : public platform::TLabel, public IJaarTokenTeksten {
 public:
  using platform::TLabel::TLabel;
  // Hands the whole caption to the callback and stores the answer. This is how
  // VervangJaarTokensInControls changes a text without knowing the label's class.
  void VervangTeksten(const std::function<std::string(const std::string&)>& vervang) override {
    SetCaption(vervang(Caption()));
  }
};

// Without a form there is no screen to ask, so only the year codes themselves are replaced.
std::string Vervang(const std::string& t, platform::TCustomForm* form = nullptr) {
  std::string r;
  VervangJaarTokens(t, form, r);
  return r;
}

}  // namespace

TEST(JaarTokens, YearCodesAreReplacedInPlace) {
  struct Geval {
    const char* tekst;
    const char* verwacht;
  };
  // A code is four characters long and the search goes on right after it: "###+###-" gives 2022
  // and then 2020, with nothing needed between them.
  const std::vector<Geval> gevallen = {
      {"Inkomen ###- en ###+", "Inkomen 2020 en 2022"},
      {"Aangifte ####", "Aangifte 2021"},
      {"VA ###2", "VA 2023"},
      {"###+###-", "20222020"},
      {"Code ###x blijft", "Code ###x blijft"},  // an unknown code without a screen stays
      {"###", "###"},                            // fewer than four characters
      {"##+", "##+"},
      {"a###+", "a2022"},
      {"", ""},
  };
  for (const auto& g : gevallen) EXPECT_EQ(Vervang(g.tekst), g.verwacht) << g.tekst;
}

TEST(JaarTokens, OtherCodesGoToTheScreen) {
  auto* scherm = Create<TTokenScherm>();
  EXPECT_EQ(Vervang("###K ###+ ###Q", scherm), "Klant 2022 ###Q");
  // The texts of the controls on panels; other containers are not searched.
  auto* direct = Create<TTekstLabel>(scherm);
  direct->SetParent(scherm);
  direct->SetCaption("Jaar ###-");
  auto* paneel = Create<platform::TPanel>(scherm);
  paneel->SetParent(scherm);
  auto* opPaneel = Create<TTekstLabel>(scherm);
  opPaneel->SetParent(paneel);
  opPaneel->SetCaption("###K in ###+");
  auto* vak = Create<platform::TWinControl>(scherm);
  vak->SetParent(scherm);
  auto* verborgen = Create<TTekstLabel>(scherm);
  verborgen->SetParent(vak);
  verborgen->SetCaption("###+");
  VervangJaarTokensInControls(scherm);
  EXPECT_EQ(direct->Caption(), "Jaar 2020");
  EXPECT_EQ(opPaneel->Caption(), "Klant in 2022");
  EXPECT_EQ(verborgen->Caption(), "###+");
  scherm->Free();
  testcontrols::HerstelVlaggen();
}

// All controls have the form as owner but different parents. The grid two levels down is reached
// and the one in the plain window is not, so the walk follows the parents and stops at an
// unsuitable container.
TEST(ControlBoom, TheSwitchesReachTheControlsOnPanelsAndFrames) {
  auto* form = Create<platform::TForm>(nullptr);
  auto* paneel = Create<platform::TPanel>(form);
  paneel->SetParent(form);
  auto* frame = Create<platform::TFrame>(form);
  frame->SetParent(paneel);
  auto* grid = Create<testcontrols::TTestGrid>(form, std::vector<TvalType>{valInt});
  grid->SetParent(frame);
  auto* veld = Create<testcontrols::TTestVeld>(form, TKoppelSoort::CheckBox, val1KarStr);
  veld->SetParent(form);
  auto* vak = Create<platform::TWinControl>(form);
  vak->SetParent(form);
  auto* buiten = Create<testcontrols::TTestGrid>(form, std::vector<TvalType>{valInt});
  buiten->SetParent(vak);
  // Both switches are set before the checks, so neither may undo the other.
  ZetAlleenLezenInControls(form, true);
  ZetOverschrijfModus(form, true);
  EXPECT_TRUE(grid->alleenLezen);
  EXPECT_TRUE(grid->overschrijven);
  EXPECT_TRUE(veld->alleenLezen);
  EXPECT_FALSE(buiten->alleenLezen);  // a plain window is no container
  EXPECT_FALSE(buiten->overschrijven);
  ZetAlleenLezenInControls(form, false);
  EXPECT_FALSE(grid->alleenLezen);
  form->Free();
}

TEST(ControlBoom, EnabledAndVisibleOfAListOfItems) {
  auto* form = Create<platform::TForm>(nullptr);
  auto* edit = Create<platform::TEdit>(form);
  auto* grid = Create<testcontrols::TTestGrid>(form, std::vector<TvalType>{valInt});
  auto* actie = Create<platform::TAction>(form);
  ZetControlsEnabled(false, {edit, grid, actie});
  EXPECT_FALSE(edit->Enabled());
  EXPECT_FALSE(grid->actief);
  EXPECT_TRUE(grid->Enabled());  // a grid gets its own switch
  EXPECT_FALSE(actie->Enabled());
  // A list is neither a control nor an action, so it raises the error that names its class. The
  // items are handled in order without rollback: edit, which comes first, is enabled again
  // although the call fails.
  TKorList lijst;
  try {
    ZetControlsEnabled(true, {edit, &lijst});
    ADD_FAILURE() << "no error";
  } catch (const EKorFouten& e) {
    EXPECT_STREQ(e.what(), "TKorList is niet gedefinieerd in ZetControlsEnabled");
  }
  EXPECT_TRUE(edit->Enabled());
  // Unlike enabling, hiding uses the grid's ordinary Visible property.
  ZetZichtbaar(false, {edit, grid});
  EXPECT_FALSE(edit->Visible());
  EXPECT_FALSE(grid->Visible());
  form->Free();
}

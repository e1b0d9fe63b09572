/*
 * Turns "###" codes in screen texts into years or text supplied by the form.
 * VervangJaarTokensInControls walks a control's children and gives those that hold texts a
 * function that runs VervangJaarTokens with the parent form; that form is asked just for codes
 * outside the year table.
 */
#include "framework/JaarTokens.h"

#include <array>
#include <utility>

#include "framework/GebondenControls.h"
#include "framework/KorForm.h"
#include "platform/StdCtrls.h"

namespace {

// The year texts of the return-year set of this edition, by token code.
constexpr std::array<std::pair<char, const char*>, 4> JaarTokenTabel = {{
    {'#', "2021"},
    {'+', "2022"},
    {'-', "2020"},
    {'2', "2023"},
}};

}  // namespace

void VervangJaarTokens(const std::string& tekst, platform::TCustomForm* form, std::string& resultaat) {
  std::string r = tekst;
  // The length is tested each round, since a replacement can shorten r and the unsigned r.size() -
  // 4 would wrap below four.
  for (std::size_t i = 0; r.size() >= 4 && i <= r.size() - 4; ++i) {
    if (r.compare(i, 3, "###") != 0) continue;
    char code = r[i + 3];
    std::string vervanging = r.substr(i, 4);
    bool jaar = false;
    for (const auto& [c, t] : JaarTokenTabel)
      if (c == code) {
        vervanging = t;
        jaar = true;
      }
    if (!jaar)
      if (auto* basis = dynamic_cast<TKorBasisForm*>(form)) basis->GeefTokenTekst(code, vervanging);
    // Scanning goes on at i + 1, inside the replacement: "###2" gives "2023" and the next look is
    // at "023".
    r.replace(i, 4, vervanging);
  }
  resultaat = r;
}

void VervangJaarTokensInControls(platform::TWinControl* control) {
  if (!control) return;
  platform::TCustomForm* form = platform::GetParentForm(control);
  auto vervang = [form](const std::string& t) {
    std::string r;
    VervangJaarTokens(t, form, r);
    return r;
  };
  for (int i = 0; i < control->ControlCount(); ++i) {
    platform::TControl* c = control->Controls(i);
    if (auto* teksten = dynamic_cast<IJaarTokenTeksten*>(c)) teksten->VervangTeksten(vervang);
    // A holder of kind ScrollBox that is no panel is not descended into.
    auto* houder = dynamic_cast<IControlHouder*>(c);
    if (dynamic_cast<platform::TCustomPanel*>(c) ||
        (houder && houder->HouderSoort() != IControlHouder::Soort::ScrollBox))
      VervangJaarTokensInControls(static_cast<platform::TWinControl*>(c));
  }
}

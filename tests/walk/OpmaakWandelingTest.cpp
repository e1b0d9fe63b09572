// The layout check over what the program shows: every page of every client
// screen for a person, a person with a partner and a company, and every
// dialog the menus and screens open, at the first start's window and font
// size 9 and with the font scaled to 1.5 (size 14, as the preferences set it).
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/ScrollingWinControl.h"
#include "tests/controls/Bijschriften.h"
#include "tests/walk/OpmaakDialogen.h"
#include "tests/walk/SchermRondgang.h"

namespace wandeling {
namespace {

// Client-screen pages that still fail the check, as "screen \ page": each is
// taken off the list when its page is mended. A listed page that passes
// fails the test, so the list only shrinks.
const std::set<std::string> BekendeSchermFouten = {
#include "tests/walk/OpmaakBekendeFouten.inc"
};

// Pages whose rows do not fit the first start's room at size 9 in one column
// and whose captions leave no room for a second: they scroll. A listed page
// that fits fails the test, so the list only shrinks.
const std::set<std::string> BekendeSchuifPaginas = {};

// QUILOR_OPMAAK_ALLES=1 reports the offences of the listed pages too.
bool Gemeld(const std::string& naam) {
  const char* alles = std::getenv("QUILOR_OPMAAK_ALLES");
  return !BekendeSchermFouten.count(naam) || (alles && *alles == '1');
}

// The shown scrolling holders under the control that show a bar, each as
// "path: vert|horz range > room".
void ZoekSchuifbalken(platform::TControl& c, const std::string& pad, std::vector<std::string>& uit) {
  auto* w = dynamic_cast<platform::TWinControl*>(&c);
  if (!w || !c.Visible()) return;
  const std::string eigen = c.Name().empty() ? c.ClassName() : c.Name();
  const std::string hier = pad.empty() ? eigen : pad + "." + eigen;
  if (auto* s = dynamic_cast<platform::TScrollingWinControl*>(w)) {
    if (s->VertScrollBar().IsScrollBarVisible())
      uit.push_back(hier + ": vert " + std::to_string(s->VertScrollBar().Range()) + " > " +
                    std::to_string(s->Height()));
    if (s->HorzScrollBar().IsScrollBarVisible())
      uit.push_back(hier + ": horz " + std::to_string(s->HorzScrollBar().Range()) + " > " +
                    std::to_string(s->Width()));
  }
  for (int i = 0; i < w->ControlCount(); ++i) ZoekSchuifbalken(*w->Controls(i), hier, uit);
}

TEST_F(Rondgang, EveryPageOfEveryClientScreenPassesTheLayoutCheck) {
  std::set<std::string> fout, goed;
  // At the first start's size every page fits its room: no page scrolls.
  std::string balken;
  std::set<std::string> schuift;
  for (int grootte : RondgangGroottes) {
    ASSERT_NO_FATAL_FAILURE(StartRondgang(grootte));
    std::vector<testcontrols::TOpmaakFout> alle;
    LoopSchermen([&](const std::string& klant, TKlantScherm scherm, const std::string& pagina) {
      const std::string naam = std::string(KlantSchermNaam(scherm)) + " \\ " + pagina;
      const auto fouten = testcontrols::ToetsOpmaak(*h->HuidigeSubForm, naam, klant);
      (fouten.empty() ? goed : fout).insert(naam);
      if (Gemeld(naam)) alle.insert(alle.end(), fouten.begin(), fouten.end());
      if (grootte != 9) return;
      std::vector<std::string> b;
      ZoekSchuifbalken(*h->HuidigeSubForm, "", b);
      if (!b.empty()) schuift.insert(naam);
      if (BekendeSchuifPaginas.count(naam)) return;
      for (const std::string& regel : b) balken += "\n  " + naam + " | " + klant + " | " + regel;
    });
    EXPECT_TRUE(alle.empty()) << "size " << grootte << testcontrols::OpmaakLijst(alle);
    Stop();
  }
  EXPECT_TRUE(balken.empty()) << "pages that scroll at size 9:" << balken;
  for (const std::string& naam : BekendeSchuifPaginas)
    if (!schuift.count(naam)) ADD_FAILURE() << "\"" << naam << "\" fits at size 9: take it off the list";
  for (const std::string& naam : BekendeSchermFouten)
    if (goed.count(naam) && !fout.count(naam))
      ADD_FAILURE() << "\"" << naam << "\" passes at both sizes for every client: take it off the list";
}

TEST_F(Rondgang, EveryDialogPassesTheLayoutCheck) {
  for (int grootte : RondgangGroottes) {
    ASSERT_NO_FATAL_FAILURE(StartRondgang(grootte));
    std::vector<testcontrols::TOpmaakFout> alle;
    LoopDialogen([&](platform::TCustomForm& d, const std::string& pagina) {
      const auto fouten = testcontrols::ToetsOpmaak(d, d.ClassName(), pagina);
      alle.insert(alle.end(), fouten.begin(), fouten.end());
    });
    EXPECT_TRUE(alle.empty()) << "size " << grootte << testcontrols::OpmaakLijst(alle);
    Stop();
  }
}

}  // namespace
}  // namespace wandeling

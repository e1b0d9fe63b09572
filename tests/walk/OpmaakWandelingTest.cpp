// The layout check over what the program shows: every page of every client
// screen for a person, a person with a partner and a company, and every
// dialog the menus and screens open, at the first start's window and font
// size 9 and with the font scaled to 1.5 (size 14, as the preferences set it).
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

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

// QUILOR_OPMAAK_ALLES=1 reports the offences of the listed pages too.
bool Gemeld(const std::string& naam) {
  const char* alles = std::getenv("QUILOR_OPMAAK_ALLES");
  return !BekendeSchermFouten.count(naam) || (alles && *alles == '1');
}

TEST_F(Rondgang, EveryPageOfEveryClientScreenPassesTheLayoutCheck) {
  std::set<std::string> fout, goed;
  for (int grootte : RondgangGroottes) {
    ASSERT_NO_FATAL_FAILURE(StartRondgang(grootte));
    std::vector<testcontrols::TOpmaakFout> alle;
    LoopSchermen([&](const std::string& klant, TKlantScherm scherm, const std::string& pagina) {
      const std::string naam = std::string(KlantSchermNaam(scherm)) + " \\ " + pagina;
      const auto fouten = testcontrols::ToetsOpmaak(*h->HuidigeSubForm, naam, klant);
      (fouten.empty() ? goed : fout).insert(naam);
      if (Gemeld(naam)) alle.insert(alle.end(), fouten.begin(), fouten.end());
    });
    EXPECT_TRUE(alle.empty()) << "size " << grootte << testcontrols::OpmaakLijst(alle);
    Stop();
  }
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

// The gallery: a PNG of every client-screen page (the main window as shown,
// for each of the tour's clients) and of every dialog, at font size 9 and at
// 14, in the folder named by QUILOR_GALERIJ (default "galerij").
//   QUILOR_GALERIJ=/tmp/galerij build/tests/quilor_galerij
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/Graphics.h"
#include "tests/walk/OpmaakDialogen.h"
#include "tests/walk/SchermRondgang.h"

namespace wandeling {
namespace {

std::string Map() {
  const char* m = std::getenv("QUILOR_GALERIJ");
  return m && *m ? m : "galerij";
}

// A file name of letters, digits and dashes.
std::string Bestandsnaam(const std::string& s) {
  std::string r;
  for (unsigned char c : s) {
    if (std::isalnum(c)) r += static_cast<char>(c);
    else if (!r.empty() && r.back() != '-') r += '-';
  }
  while (!r.empty() && r.back() == '-') r.pop_back();
  return r;
}

void Bewaar(platform::TControl& c, const std::string& naam) {
  platform::TBitmap beeld(c.Width(), c.Height(), 1.0);
  c.PaintTo(beeld.Canvas(), 0, 0);
  const std::string pad = Map() + "/" + Bestandsnaam(naam) + ".png";
  EXPECT_TRUE(beeld.SaveToFile(pad)) << pad;
  std::printf("%s\n", pad.c_str());
}

TEST_F(Rondgang, Galerij) {
  std::filesystem::create_directories(Map());
  for (int grootte : RondgangGroottes) {
    ASSERT_NO_FATAL_FAILURE(StartRondgang(grootte));
    const std::string maat = std::to_string(grootte) + "-";
    LoopSchermen([&](const std::string& klant, TKlantScherm scherm, const std::string& pagina) {
      Bewaar(*h, maat + KlantSchermNaam(scherm) + "-" + pagina + "-" + klant);
    });
    LoopDialogen([&](platform::TCustomForm& d, const std::string& pagina) {
      Bewaar(d, maat + "dialoog-" + d.ClassName() + (pagina.empty() ? "" : "-" + pagina));
    });
    Stop();
  }
}

}  // namespace
}  // namespace wandeling

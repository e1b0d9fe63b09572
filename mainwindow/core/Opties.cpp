/*
 * Holds two run options with their defaults and reads start-up settings as numbers.
 */
#include "mainwindow/core/Opties.h"

#include "framework/core/Editie.h"
#include "framework/core/Foutmelding.h"
#include "framework/core/StrTypes.h"
#include "platform/core/IniFile.h"

using namespace platform;

int32_t AantalWaarschuwDagen = 10;
platform::ShortString<255> WilEersteRij = "n";

int32_t LeesWaarschuwingsDagen(const std::string& tekst) {
  const std::string t = Trim(tekst);
  // Nine characters at most keep stol within int32_t, the largest result being 999999999. A minus
  // needs something after it: "-5" gives -5, "-" alone falls back to 10.
  bool geldig = !t.empty() && t.size() <= 9;
  for (size_t i = 0; geldig && i < t.size(); ++i)
    geldig = (t[i] >= '0' && t[i] <= '9') || (i == 0 && t[i] == '-' && t.size() > 1);
  if (geldig) return static_cast<int32_t>(std::stol(t));
  MeldFout("AantWrschDagen '" + tekst + "' is geen getal: 10 dagen aangenomen", true);
  return 10;
}

int32_t StartPlaatjeGewenst() {
  TIniFile ini("Tressoma.ini");
  return ini.ReadInteger("Quilor" + EditieJaarTekst, "SplashScreen", -1);
}

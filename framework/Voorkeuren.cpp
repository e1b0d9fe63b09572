/*
 * Supplies, loads, stores and fits the preferences record, and derives page measures from its font
 * size. LeesVoorkeuren keeps the record's own value for a missing key, so the record should be
 * filled beforehand, for instance by StandaardVoorkeuren. KlemVoorkeuren then brings size and
 * position within the present screen.
 */
#include "framework/Voorkeuren.h"

#include <algorithm>

#include "framework/SchermHulp.h"
#include "framework/core/StrTypes.h"
#include "platform/Forms.h"

namespace {
constexpr int32_t kStandaardGrootte = 9;
}

TVoorkeurenRec StandaardVoorkeuren() {
  TVoorkeurenRec v;
  const int sb = platform::Screen().Width(), sh = platform::Screen().Height();
  v.FormGrootte = kStandaardGrootte;
  // At 96 dpi this is 855 x 639; on a 1920 x 1080 screen the window then lands at Left 532, Top
  // 220.
  v.Width = std::min(SchaalPixels(kStandaardGrootte * 95), sb);
  v.Height = std::min(SchaalPixels(kStandaardGrootte * 71), sh);
  v.Left = std::max(0, sb - v.Width) / 2;
  v.Top = std::max(0, sh - v.Height) / 2;
  v.Vensterstatus = "Normaal";
  v.Kleur = "W";
  v.Font = "Arial";
  v.Hintpauze = 100;
  v.AutomatischeOpslag = false;
  v.Hints = true;
  v.EenvoudigValutaSymbool = false;
  v.Overstrike = false;
  v.RssModus = 1;
  v.DisplayPathMode = 0;
  v.Afdrukwijze = 0;
  v.GebruikWord = false;
  v.MetPDF = true;
  return v;
}

// Values are taken as stored, without a range check; until KlemVoorkeuren has run, sizes may be
// zero and positions may lie off the screen.
void LeesVoorkeuren(platform::TIniFile& ini, const std::string& s, TVoorkeurenRec& v) {
  v.FormGrootte = ini.ReadInteger(s, "FormGrootte", v.FormGrootte);
  v.Width = ini.ReadInteger(s, "Breedte", v.Width);
  v.Height = ini.ReadInteger(s, "Hoogte", v.Height);
  v.Left = ini.ReadInteger(s, "PosX", v.Left);
  v.Top = ini.ReadInteger(s, "PosY", v.Top);
  v.Vensterstatus = ini.ReadString(s, "WindowsState", v.Vensterstatus);
  v.Kleur = ini.ReadString(s, "Kleur", v.Kleur);
  v.Font = ini.ReadString(s, "Font", v.Font);
  v.Hintpauze = ini.ReadInteger(s, "Hintpauze", v.Hintpauze);
  v.AutomatischeOpslag = ini.ReadBool(s, "Automatische_opslag", v.AutomatischeOpslag);
  v.Hints = ini.ReadBool(s, "Hints", v.Hints);
  v.EenvoudigValutaSymbool = ini.ReadBool(s, "GebruikEenvoudigValutaSymbool", v.EenvoudigValutaSymbool);
  v.Overstrike = ini.ReadBool(s, "Overstrikemode", v.Overstrike);
  v.RssModus = ini.ReadInteger(s, "RSS Productservice mode", v.RssModus);
  v.DisplayPathMode = ini.ReadInteger(s, "DisplayPathMode", v.DisplayPathMode);
  v.Afdrukwijze = ini.ReadInteger(s, "Afdrukwijze", v.Afdrukwijze);
  v.GebruikWord = ini.ReadBool(s, "GebruikWord", v.GebruikWord);
  v.MetPDF = ini.ReadBool(s, "MetPDF", v.MetPDF);
}

// The bounds and WindowsState are read above but not written here; SchrijfVensterPositie writes
// keys with those names.
void SchrijfVoorkeuren(platform::TIniFile& ini, const std::string& s, const TVoorkeurenRec& v) {
  ini.WriteInteger(s, "FormGrootte", v.FormGrootte);
  // An empty letter keeps the scheme in force, also in the settings.
  if (!v.Kleur.empty()) ini.WriteString(s, "Kleur", v.Kleur);
  ini.WriteString(s, "Font", v.Font);
  ini.WriteInteger(s, "Hintpauze", v.Hintpauze);
  ini.WriteInteger(s, "Afdrukwijze", v.Afdrukwijze);
  ini.WriteInteger(s, "RSS Productservice mode", v.RssModus);
  ini.WriteInteger(s, "DisplayPathMode", v.DisplayPathMode);
  ini.WriteBool(s, "Automatische_opslag", v.AutomatischeOpslag);
  ini.WriteBool(s, "Hints", v.Hints);
  ini.WriteBool(s, "GebruikWord", v.GebruikWord);
  ini.WriteBool(s, "MetPDF", v.MetPDF);
  ini.WriteBool(s, "GebruikEenvoudigValutaSymbool", v.EenvoudigValutaSymbool);
  ini.WriteBool(s, "Overstrikemode", v.Overstrike);
}

void KlemVoorkeuren(TVoorkeurenRec& v) {
  const int sb = platform::Screen().Width(), sh = platform::Screen().Height();
  v.Kleur = HoofdLetters(v.Kleur);
  // A size below 1 would collapse the window: it counts as the default.
  if (v.FormGrootte < 1) v.FormGrootte = kStandaardGrootte;
  // The scale limits the default too: with a scale of 12, a stored 20 becomes 12 and a stored 0
  // becomes 9. The outer maximum keeps the size at 1 or more.
  v.FormGrootte = std::max(1, std::min(v.FormGrootte, static_cast<int32_t>(SchermSchaal())));
  // The order matters: the font size sets the minimum measures, and the final width and height
  // limit the position. The screen wins over the minimum: size 12 asks for 1140 pixels at 96 dpi,
  // but a 1024 wide screen gives Width 1024 and Left 0.
  v.Width = std::min(std::max(v.Width, SchaalPixels(v.FormGrootte * 95)), sb);
  v.Height = std::min(std::max(v.Height, SchaalPixels(v.FormGrootte * 71)), sh);
  v.Left = std::max(0, std::min(v.Left, std::max(0, sb - v.Width)));
  v.Top = std::max(0, std::min(v.Top, std::max(0, sh - v.Height)));
}

int32_t ExtraFormulierWijdte(int32_t grootte) { return grootte < 10 ? 0 : (grootte - 9) * 16; }

// The extra is added after scaling and is not scaled itself: size 12 at 96 dpi gives 48 + 888 =
// 936.
int32_t FormulierWijdteVoor(int32_t grootte) { return ExtraFormulierWijdte(grootte) + SchaalPixels(grootte * 74); }

int32_t FormulierMinHoogteVoor(int32_t grootte) { return SchaalPixels(grootte * 48); }

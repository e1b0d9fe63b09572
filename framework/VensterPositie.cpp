/*
 * Stores a form's state and bounds under one settings section and later applies them to a form
 * again. Both functions use the same keys, and the state word decides how much is written. Reading
 * fits the stored numbers to the present screen first, so a section saved on a larger screen still
 * gives a reachable window.
 */
#include "framework/VensterPositie.h"

#include <algorithm>
#include <exception>

#include "framework/core/StrTypes.h"

namespace {
constexpr const char* kNormaal = "Normaal";
constexpr const char* kMaximaal = "Maximaal";
constexpr int kHelpContextBestand = 205;
}  // namespace

void SchrijfVensterPositie(platform::TCustomForm& form, platform::TIniFile& ini, const std::string& sectie) {
  try {
    // The plain file's write: it raises where a layered settings object would
    // report each key by itself.
    auto schrijf = [&](const char* sleutel, const std::string& waarde) {
      ini.platform::TIniFile::WriteString(sectie, sleutel, waarde);
    };
    if (form.WindowState() == platform::wsMaximized) {
      // Returns before the bounds, so those of an earlier normal save stay in the section.
      schrijf("WindowsState", kMaximaal);
      return;
    }
    schrijf("WindowsState", kNormaal);
    schrijf("Breedte", std::to_string(form.Width()));
    schrijf("Hoogte", std::to_string(form.Height()));
    schrijf("PosX", std::to_string(form.Left()));
    schrijf("PosY", std::to_string(form.Top()));
  } catch (const std::exception&) {
    ToonMelding("Fout bij schrijven naar " + ini.FileName() + "\n\r" + "Is het bestand soms Alleen-lezen (Read-only)?",
                platform::mtError, platform::mbOKOnly, kHelpContextBestand);
  }
}

void LeesVensterPositie(platform::TCustomForm& form, platform::TIniFile& ini, const std::string& sectie) {
  if (form.WindowState() != platform::wsNormal) return;
  std::string staat = ini.ReadString(sectie, "WindowsState", kNormaal);
  int schermB = platform::Screen().Width(), schermH = platform::Screen().Height();
  // A missing key falls back to the form's current measure. Size comes before position because the
  // position limits use it: on a 1920 wide screen, Breedte 800 with PosX 1500 gives x = 1120.
  int b = std::max(std::min(ini.ReadInteger(sectie, "Breedte", form.Width()), schermB), 30);
  int h = std::max(std::min(ini.ReadInteger(sectie, "Hoogte", form.Height()), schermH), 30);
  int x = std::max(std::min(ini.ReadInteger(sectie, "PosX", form.Left()), schermB - b), 0);
  int y = std::max(std::min(ini.ReadInteger(sectie, "PosY", form.Top()), schermH - h), 0);
  form.SetBounds(x, y, b, h);
  if (HoofdLetters(staat) == HoofdLetters(kMaximaal)) {
    form.SetBounds(x, y, schermB, schermH);
    form.SetWindowState(platform::wsMaximized);
  }
}

/*
 * Saves the bytes as a scratch file, lets a TQEBReader read that file as last year's return, and
 * then inspects the global sets QebHuidig and QebVorig. An outcome other than 1 has to leave both
 * sets as after a reset; a success is held to a few rules of shape instead.
 */
#include "fuzz/QebVorigProef.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "framework/core/Datum.h"
#include "import/solmer/QebIOStream.h"
#include "import/solmer/QebInvesteringen.h"
#include "import/solmer/QebVariabelen.h"
#include "import/solmer/QebVerliesverrekening.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Stream.h"

namespace {

// A reset set is not blank: it has the calendar year 2021 as book year, KopWaarde1 at -1 and
// QebVerliesRegels empty loss rows.
bool HuidigAlsNaReset(const TQebVariabelen& s) {
  for (int i = 1; i <= 500; ++i)
    if (s.VpArray[i] != 0) return false;
  return s.Strings[7].Str() == "01012021" && s.Strings[8].Str() == "31122021" && s.Strings[1].lengte == 0 &&
         s.KopWaarde1 == -1 && s.InvList->Count() == 0 && s.IVJList->Count() == 0 &&
         s.CFMoederList->Count() == QebVerliesRegels && s.CFMoederList->IsLeeg();
}

// Last year's set gets no default book year, so texts 7 and 8 must be empty here too.
bool VorigAlsNaReset(const TQebVariabelen& s) {
  for (int i = 1; i <= 500; ++i)
    if (s.VpArray[i] != 0 || s.VpVjArray[i] != 0) return false;
  for (int i = 1; i <= 60; ++i)
    if (s.Strings[i].lengte != 0) return false;
  return s.InvList->Count() == 0 && s.CFMoederList->Count() == QebVerliesRegels && s.CFMoederList->IsLeeg();
}

bool IsDatumOfLeeg(const std::string& d) { return d.empty() || DagNummer(d) != 0; }

}  // namespace

TQebVorigProef LeesQebVorigProef(const uint8_t* data, size_t grootte) {
  TQebVorigProef proef;
  std::optional<TQebReservering> reservering;
  // The optional lives until the function returns, so sets reserved here outlast every check
  // below. A caller's own reservation is left alone.
  if (!QebHuidig.Gereserveerd()) reservering.emplace();
  const char* root = std::getenv("QUILOR_ROOT");
  const std::filesystem::path map = root ? std::filesystem::path(root) : std::filesystem::temp_directory_path();
  const std::string naam = (map / "fuzz_vorig.V21A").string();
  {
    platform::TMemoryStream bestand;
    bestand.WriteBuffer(data, static_cast<int64_t>(grootte));
    bestand.SaveToFile(naam);
  }
  TQEBReader lezer;
  lezer.Factor = 1;
  try {
    proef.uitkomst = lezer.LeesVorigJaar(naam, false, 1) ? 1 : 0;
  } catch (const platform::Exception&) {
    proef.uitkomst = 2;
  }
  // Holds for each outcome, a raised error included.
  if (lezer.Factor != 1 || lezer.VorigJaarModus || lezer.Kop.Aanwezig != 0) proef.fout = true;
  if (proef.uitkomst != 1) {
    if (!HuidigAlsNaReset(QebHuidig) || !VorigAlsNaReset(QebVorig) || lezer.LeesFout.empty()) proef.fout = true;
    return proef;
  }
  const TQebVariabelen& h = QebHuidig;
  if (!IsDatumOfLeeg(h.Strings[7].Str()) || !IsDatumOfLeeg(h.Strings[8].Str())) proef.fout = true;
  if (h.CFMoederList->Count() < QebVerliesRegels) proef.fout = true;
  // With three rows a Nummer of 4 is a fault.
  for (int i = 0; i < h.IVJList->Count(); ++i)
    if (h.IVJList->Regel(i).Nummer > h.IVJList->Count()) proef.fout = true;
  if (h.VpArray[358] != 1 || h.VpArray[357] != 0) proef.fout = true;
  return proef;
}

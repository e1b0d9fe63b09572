#include "store/clientfile/UitstelStatusRegel.h"

#include "framework/core/Datum.h"

namespace {

// Extensions granted up to this date count as shortened when the shortened or
// blocking mark is set.
constexpr const char* kGrensVerkortUitstel = "01052023";

int32_t Status(TKadView r) {
  if (r.Terugkoppeling().Leeg()) return r.UitstelAangevraagd().Leeg() ? 0 : 1;
  if (r.ParkeerLijst() == "j") return 6;
  if (r.UitstelBijDerden() == "j") return 7;
  if (r.UitstelRegeling().Leeg() || r.UitstelRegeling() == "n") return 3;
  if (DatumVoor(r.UitstelTot(), kGrensVerkortUitstel) && (r.VerkortUitstel() == "j" || r.BlokReg() == "j"))
    return 4;
  return 2;
}

}  // namespace

void BepaalUitstelStatus(TKadView record) {
  record.VerwerkSBU() = "n";
  record.UitstelStatus() = Status(record);
  KadInt verkort = record.VaIbBedrag(1417);
  if (record.VerkortUitstel() == "j") {
    if (verkort == 0) verkort = 1;
  } else if (verkort == 1) {
    verkort = 0;
  }
}

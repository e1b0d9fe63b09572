/*
 * Keeps a sorted list from nine-digit client key to record number, so that a lookup need not read
 * the client file. A rebuild reads that file from its start and puts the position back; lookups
 * and additions then work on the list alone. Both bring the key to the same form first, so
 * differently written numbers meet on one entry.
 */
#include "import/ZoekRecord.h"

#include <memory>

#include "framework/core/NaamAdres.h"
#include "import/ImportVariabelen.h"
#include "store/clientfile/UitstelBestand.h"

namespace {

void BouwZoekRecordLijst() {
  ZoekRecordLijst.Clear();
  ZoekRecordLijst.Duplicates = false;
  ZoekRecordLijst.SetSorted(true);

  // The position is given back also after a read error.
  struct TPositie {
    int64_t positie = UitstelBestand.Positie();
    ~TPositie() { UitstelBestand.Seek(positie); }
  } bewaard;

  int64_t aantal = 0;
  if (int r = UitstelBestand.Grootte(aantal)) throw platform::EInOutError(r);
  if (int r = UitstelBestand.Seek(0)) throw platform::EInOutError(r);
  auto record = std::make_unique<TKadRecord>();
  for (int64_t i = 1; i <= aantal; ++i) {
    if (int r = UitstelBestand.Lees(record->Data())) throw platform::EInOutError(r);
    std::string sleutel = NegenCijfers(TKadConstView(*record).FiscaalNummer());
    // The counter also runs over records without a key, so the number stays the place in the file:
    // if record 2 has no digits, record 3 is still entered as 3.
    if (!sleutel.empty()) ZoekRecordLijst.AddID(sleutel, static_cast<int32_t>(i));
  }
}

}  // namespace

int32_t ZoekRecordNummer(bool herindexeren, const std::string& sleutel, int32_t /*extra*/) {
  if (herindexeren) BouwZoekRecordLijst();
  const std::string sleutel9 = NegenCijfers(sleutel);
  if (sleutel9.empty()) return 0;
  int index = -1;
  return ZoekRecordLijst.Find(sleutel9, index) ? ZoekRecordLijst.GetID(index) : 0;
}

void RegistreerZoekSleutel(const std::string& sleutel, int32_t recordNummer) {
  const std::string sleutel9 = NegenCijfers(sleutel);
  if (!sleutel9.empty()) ZoekRecordLijst.AddID(sleutel9, recordNummer);
}

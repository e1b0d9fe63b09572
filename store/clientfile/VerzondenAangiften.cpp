/*
 * Records in the client file that a return was sent. The public setters hand a change to
 * WijzigKlant, which has ZoekKlantOpFiscaalNummer scan the file, lock the matching record and read
 * it into Kad, then applies the change to Kad, writes and unlocks the record and closes the file.
 * Kad is therefore replaced by the client found, whatever it held before. Input that can raise a
 * range or amount error is converted before the search, while no lock is held. The sent-return
 * tables are filled by row: the first free one is taken, and a full table is left as it is.
 */
#include "store/clientfile/VerzondenAangiften.h"

#include <cstring>

#include "framework/core/Datum.h"
#include "framework/core/NaamAdres.h"
#include "platform/core/Checked.h"
#include "platform/core/Extended.h"
#include "store/clientfile/UitstelBestand.h"
#include "store/clientfile/UitstelMappen.h"

using platform::TDeling;
using platform::TToegang;

namespace {

constexpr int32_t TabelRijen = 9;

int64_t LeesInt64(const uint8_t* p) {
  uint64_t u = 0;
  // The lowest byte comes first in the buffer, so the loop starts at the highest: bytes 01 02
  // followed by zeros give 513.
  for (int i = 7; i >= 0; --i) u = u << 8 | p[i];
  return static_cast<int64_t>(u);
}

// Figures 1 to 9 as 32-bit values; ERangeError when one does not fit.
std::array<int32_t, 9> Cijfers32(const TVerzendCijfers& cijfers) {
  std::array<int32_t, 9> uit{};
  for (size_t k = 0; k < uit.size(); ++k)
    uit[k] = platform::NaarInt32(LeesInt64(cijfers.data() + VerzendCijferOffset + 8 * k));
  return uit;
}

// Tables A and B are filled under one row number, so a row counts as free only when its figures
// are 0 in both.
bool RijVrijA(const TKadRecord& r, int32_t i) {
  if (r.VerzondenTabelA(i)[0] != 0) return false;
  for (int32_t k = 1; k <= 7; ++k)
    if (r.VerzondenTabelAFiguur(i, k) != 0) return false;
  for (int32_t k = 8; k <= 9; ++k)
    if (r.VerzondenTabelBFiguur(i, k) != 0) return false;
  return true;
}

// A row of table C or D: the length byte and the two amounts.
bool RijVrij(std::span<const uint8_t> rij) {
  return rij[0] == 0 && LeesKadInt(rij.data() + 30) == 0 && LeesKadInt(rij.data() + 34) == 0;
}

void VulEersteVrijeRij(TKadRecord& r, bool tabelD, const TVerzendRegel& regel) {
  for (int32_t j = 1; j <= TabelRijen; ++j) {
    std::span<uint8_t> rij = tabelD ? r.VerzondenTabelD(j) : r.VerzondenTabelC(j);
    if (!RijVrij(rij)) continue;
    // Copies 47 bytes, the length of a TVerzendRegel, so a table row has to be at least that long.
    std::memcpy(rij.data(), regel.data(), regel.size());
    return;
  }
}

// Finds, locks, changes and writes back a client; the file is closed afterwards.
template <class Wijziging>
int32_t WijzigKlant(const std::string& nummer, Wijziging wijzig) {
  int32_t recNr = 0;
  int32_t code = 0;
  // On failure the search has already closed the file where it had opened it, so the code can be
  // returned directly.
  if (!ZoekKlantOpFiscaalNummer(nummer, recNr, code)) return code;
  wijzig();
  // The result of closing is added to 10, so a caller must not test for exactly 10: a close result
  // of 2 gives 12.
  if (SchrijfEnUnlockUitfileRecord(recNr)) return VerzendGelukt + SluitUitstelBestand(1);
  SluitUitstelBestand(1);
  return VerzendSchrijfFout;
}

}  // namespace

bool ZoekKlantOpFiscaalNummer(const std::string& nummer, int32_t& recNr, int32_t& code) {
  code = VerzendGeenBestand;
  // The number sought and each stored number go through the same nine-digit conversion, so
  // differences in notation that it removes do not hinder a match.
  const std::string gezocht = NegenCijfers(nummer);
  if (gezocht.empty()) {
    code = VerzendGeenNummer;
    return false;
  }
  {
    // This trial opening tells a file that cannot be read (code 0) from a later failure in opening
    // or locking (code 3).
    platform::TTypedFile proef(KadRecordGrootte);
    if (proef.Open(UitstelBestandsnaam(), TToegang::Lezen, TDeling::DenyNone) != 0) return false;
  }
  if (!OpenUitstelBestandOk(1)) {
    code = VerzendFout;
    SluitUitstelBestand(1);
    return false;
  }
  if (AantalKlantRecords <= 0) {
    code = VerzendNietGevonden;
    SluitUitstelBestand(1);
    return false;
  }
  TKadRecord gelezen;
  bool gevonden = false;
  UitstelBestand.Seek(0);
  recNr = 0;
  do {
    // Record numbers start at 1 while the file position starts at 0; after the increment recNr is
    // the number of the record about to be read.
    ++recNr;
    if (UitstelBestand.Lees(gelezen.Data()) != 0) {
      code = VerzendFout;
      SluitUitstelBestand(1);
      return false;
    }
    // The scan stops at the first match, so with duplicate numbers the earliest record is the one
    // changed.
    gevonden = NegenCijfers(gelezen.FiscaalNummer()) == gezocht;
  } while (!gevonden && recNr < AantalKlantRecords);
  if (!gevonden) {
    code = VerzendNietGevonden;
    SluitUitstelBestand(1);
    return false;
  }
  // Locking reads the record again into Kad; the copy in `gelezen` served only for the search.
  if (LockEnLeesUitfileRecord(recNr)) return true;
  code = VerzendFout;
  SluitUitstelBestand(1);
  return false;
}

TVerzendRegel MaakVerzendRegel(const TAangifteRegel& a) {
  TVerzendRegel rij{};
  std::memcpy(rij.data(), a.data(), 30);  // the texts at 0, 23 and 28
  for (int k = 0; k < 2; ++k) {
    long double x = 0;
    if (!platform::LeesExtended(a.data() + 30 + 10 * k, x))
      throw platform::EInvalidOp("Ongeldig bedrag in verzonden aangifte");
    // The source amounts are 10 bytes wide and the target ones 4: the second is read at 40 and
    // written at 34.
    SchrijfKadInt(rij.data() + 30 + 4 * k, platform::T32(x, 0.01L));
  }
  // Nine bytes: the length byte and the eight characters of the date.
  std::memcpy(rij.data() + 38, a.data() + 50, 9);  // the date
  return rij;
}

void VulVerzendGegevens(TKadRecord& r, const std::string& datum, const TVerzendCijfers& cijfers,
                        const TVerzendRegel& regelC, const TVerzendRegel& regelD) {
  // Converted before the first assignment, so a figure that does not fit leaves the record
  // unchanged.
  const std::array<int32_t, 9> c = Cijfers32(cijfers);
  r.AangifteVerzondenOp() = datum;
  r.AangifteVerzondenDagNr() = DagNummer(datum);
  for (int32_t i = 1; i <= TabelRijen; ++i) {
    if (!RijVrijA(r, i)) continue;
    for (int32_t k = 1; k <= 7; ++k) r.VerzondenTabelAFiguur(i, k) = c[static_cast<size_t>(k - 1)];
    for (int32_t k = 8; k <= 9; ++k) r.VerzondenTabelBFiguur(i, k) = c[static_cast<size_t>(k - 1)];
    break;
  }
  VulEersteVrijeRij(r, false, regelC);
  VulEersteVrijeRij(r, true, regelD);
}

int32_t ZetVerzendGegevens(const std::string& nummer, const std::string& datum, bool metCijfers,
                           const TVerzendCijfers& cijfers, const TVerzendRegel& regelC,
                           const TAangifteRegel& aangifte) {
  // Every figure is checked before the client is locked, so that a range
  // error cannot leave the lock behind.
  TVerzendRegel regelD{};
  if (metCijfers) {
    // Called only for its range error; VulVerzendGegevens converts the figures again when it fills
    // the record.
    Cijfers32(cijfers);
    regelD = MaakVerzendRegel(aangifte);
  }
  return WijzigKlant(nummer, [&] {
    if (metCijfers) {
      VulVerzendGegevens(Kad, datum, cijfers, regelC, regelD);
    } else {
      Kad.AangifteVerzondenOp() = datum;
      Kad.AangifteVerzondenDagNr() = DagNummer(datum);
    }
  });
}

int32_t ZetAangifteVerzondenDatum(const std::string& nummer, const std::string& datum) {
  return ZetVerzendGegevens(nummer, datum, false, TVerzendCijfers{}, TVerzendRegel{}, TAangifteRegel{});
}

int32_t ZetVaVerzondenDatum(const std::string& nummer, const std::string& datum, int32_t soort, int32_t medium) {
  return WijzigKlant(nummer, [&] {
    // Another kind changes no field, yet the record is still written back and the call reports
    // success.
    if (soort == 2) {
      Kad.VaVerzonden() = datum;
      Kad.VaIbBedrag(1152) = medium;
    } else if (soort == 3) {
      Kad.VaVpbVerzonden() = datum;
    }
  });
}

/*
 * Collects rows of display text from two full passes over the client file. The extension check
 * walks the list rows and leaves both the decision and the formatting of each record to
 * UitstelAfwijking; the BSN check reads by file position and keeps the digits and mark of earlier
 * records in memory to compare with. Both start the pass with BeginKlantDoorloop before they use
 * AantalKlantRecords.
 */
#include "store/clientfile/LijstControles.h"

#include <algorithm>

#include "framework/core/Datum.h"
#include "framework/core/NaamAdres.h"
#include "framework/core/StrTypes.h"
#include "framework/core/Terugkoppeling.h"
#include "framework/core/VoortgangsWeergave.h"
#include "platform/core/TypedFile.h"
#include "store/clientfile/KadToegang.h"
#include "store/clientfile/KlantToetsen.h"
#include "store/clientfile/UitstelBestand.h"

bool UitstelAfwijking(const TKadConstView& record, int32_t rij, TUitstelAfwijking& uit) {
  const std::string tot = record.UitstelTot();
  if (!InUitstelregeling(record) || tot == StandaardUitstelTot) return false;
  const std::string soort = record.KlantSoort();
  uit[0] = IntNaarStr(rij);
  uit[1] = FiscaalNummerOpmaak(record.FiscaalNummer());
  uit[2] = soort == "v" ? record.Bedrijfsnaam() : VoegNaamSamen(record.Voornaam(), record.Tussenvoegsel(), record.Achternaam());
  uit[3] = soort.empty() ? "leeg" : soort;
  // An empty date differs from the standard one, so a client in the scheme without a date is
  // reported too.
  if (tot.empty()) {
    uit[4] = " <leeg> ";
  } else {
    // A date that cannot be written out is shown as it is stored.
    uit[4] = DatumVoluit(tot);
    if (uit[4].empty()) uit[4] = tot;
  }
  return true;
}

std::vector<TUitstelAfwijking> TUitstelControle::Controleer() {
  std::vector<TUitstelAfwijking> rijen;
  BeginKlantDoorloop(0, "");
  const int32_t aantal = AantalKlantRecords;
  TKadRecord buffer;
  TUitstelAfwijking rij;
  TLopendeVoortgang voortgang("Check uitsteldatums:", aantal);
  // The end of the file stops the loop, not aantal, which only feeds the progress display.
  for (int32_t i = 1; !RecordBuitenBestand(0, i); ++i) {
    ZetVoortgangTekst("Check de Uitsteldatum: " + IntNaarStr(i) + " van " + IntNaarStr(aantal));
    LeesKadVanDisk(buffer, i, false);
    // One rij serves all records: UitstelAfwijking fills all five cells before it returns true.
    if (UitstelAfwijking(buffer, i, rij)) rijen.push_back(rij);
    ZetVoortgang(i);
    HoudVensterLevend();
  }
  return rijen;
}

std::string BsnCijfers(const std::string& bsn) { return NegenCijfers(bsn).substr(0, 9); }

std::vector<TBsnPaar> TBsnControle::Controleer() {
  std::vector<TBsnPaar> paren;
  MetSter = false;
  BeginKlantDoorloop(0, "");
  AantalRecords = AantalKlantRecords;
  Gecontroleerd = std::min(AantalRecords, MaxBsnControle);
  // Per record its nine digits (empty without digits) and its deletion mark.
  std::vector<std::string> cijfers, tekens;
  cijfers.reserve(static_cast<size_t>(std::max(Gecontroleerd, 0)));
  tekens.reserve(cijfers.capacity());
  TKadRecord buffer;
  TLopendeVoortgang voortgang("Check BSNs", AantalRecords);
  for (int32_t i = 1; i <= Gecontroleerd; ++i) {
    ZetVoortgangTekst("Check BSNs " + SpatiesLinks(IntNaarStr(i), 4) + " van " +
                      SpatiesLinks(IntNaarStr(Gecontroleerd), 4));
    // Seek counts from 0 and i from 1, so record 1 is read at position 0.
    int r = UitstelBestand.Seek(i - 1);
    if (r == 0) r = UitstelBestand.Lees(buffer.Data());
    if (r != 0) throw platform::EInOutError(r);
    std::string negen = BsnCijfers(buffer.FiscaalNummer());
    const std::string teken = buffer.VerwijderTeken();
    if (!negen.empty()) {
      // Records 1, 4 and 9 with the same digits give three pairs: 1-4, 1-9 and 4-9.
      for (size_t k = 0; k < cijfers.size(); ++k) {
        if (cijfers[k] != negen) continue;
        paren.push_back({"Recnrs", IntNaarStr(static_cast<int64_t>(k) + 1) + tekens[k], "en", IntNaarStr(i) + teken,
                         "hebben dezelfde BSN", FiscaalNummerOpmaak(negen)});
        if (tekens[k] == "*" || teken == "*") MetSter = true;
      }
    }
    // Records without digits are stored as well, so that index k stays record k + 1; their empty
    // entry matches nothing.
    cijfers.push_back(std::move(negen));
    tekens.push_back(teken);
    ZetVoortgang(i);
    HoudVensterLevend();
  }
  return paren;
}

/*
 * Works in two stages on the shared record Kad: BouwKlant clears and fills it from VorigJaarKlant,
 * then ConverteerKlant writes it to UitstelBestand where that file stands. The caller must have
 * filled the one and positioned the other. Each stage has its own catch, so an error in the first
 * means that nothing is written.
 */
#include "import/ConverteerKlant.h"

#include <cstring>
#include <exception>

#include "framework/core/Foutmelding.h"
#include "framework/core/NaamAdres.h"
#include "import/ImportVariabelen.h"
#include "import/ZoekRecord.h"
#include "store/clientfile/JaarKopie.h"
#include "store/clientfile/KlantHulp.h"
#include "store/clientfile/LijstTeksten.h"
#include "store/clientfile/StatusVelden.h"
#include "store/clientfile/UitstelBestand.h"
#include "store/clientfile/UitstelMappen.h"

namespace {

namespace V = KadVelden;

// The fields a client takes over as they are; the fiscal number is taken apart.
const TKadVeld* const kPersoonVelden[] = {&V::Voornaam, &V::Tussenvoegsel, &V::Achternaam,
                                          &V::TitelsAchter, &V::Titels, &V::Geslacht};
const TKadVeld* const kVasteVelden[] = {
    &V::KlantNummer, &V::ImportGetal, &V::ImportTeken, &V::Straat, &V::Huisnummer,
    &V::HuisnummerToevoeging, &V::Locatie, &V::WebSite, &V::KvkNummer, &V::Postcode,
    &V::Woonplaats, &V::PerAdres, &V::Land, &V::Telefoon1Netnummer, &V::Telefoon1Nummer,
    &V::Telefoon2Netnummer, &V::Telefoon2Nummer, &V::Email, &V::ImportNummer,
    &V::BuitenlandsBelastingplichtig, &V::GekoppeldBestand, &V::GeboorteDatum, &V::BehandeldDoor,
    &V::BehandeldDoorNaam, &V::BehandeldDoorExtra, &V::TweedeBehandelaar, &V::TweedeBehandelaarNaam,
    &V::TweedeBehandelaarExtra, &V::Accountant, &V::AccountantNaam, &V::AccountantExtra,
    &V::Inspectie, &V::TeamDossier, &V::PlanMaandInlever, &V::ImportTeken2, &V::NotitiePermanent};

// Copies the raw bytes at the same offset, without conversion, which relies on both years' records
// having the same layout for these fields.
void Kopieer(const TKadConstView& bron, const TKadVeld& veld) {
  std::memcpy(Kad.Data() + veld.offset, bron.Data() + veld.offset, static_cast<size_t>(veld.Breedte()));
}

void BouwKlant(uint8_t soort) {
  const TKadConstView vorig(VorigJaarKlant);
  WisHuidigKlantRecord();
  // A client without a kind counts as "p", and that default is stored in the new record.
  const std::string type = vorig.KlantSoort().empty() ? "p" : vorig.KlantSoort();
  Kad.KlantSoort() = type;
  if (type != "v") {
    for (const TKadVeld* v : kPersoonVelden) Kopieer(vorig, *v);
  } else {
    Kopieer(vorig, V::Bedrijfsnaam);
  }
  for (const TKadVeld* v : kVasteVelden) Kopieer(vorig, *v);
  Kad.FiscaalNummer() = NegenCijfers(vorig.FiscaalNummer());
  Kad.ImportWaarde1() = 0;
  Kad.ImportWaarde2() = 0;
  Kad.ImportWaarde3() = 0;

  // The VA data first: a company's book year comes with it.
  if (soort == 1 || soort == 4) KopieerVaGegevens(vorig, Kad);
  if (soort == 2 || soort == 4) KopieerToeslagGegevens(vorig, Kad);

  // Needs the foreign-taxpayer field copied above.
  Kad.UitstelTot() = StandaardUitstelTot(type, Kad.BuitenlandsBelastingplichtig());
  if (UitstelDatumKeuze == 1) ZetUitstelTotGebrokenBoekjaar();
  const std::string einde = TKadConstView(Kad).BoekjaarEinde();
  // A "v" client whose book year ends on 30062021 gets "a"; an end of 31122021, no end date or
  // another kind gives "e".
  Kad.UitstelRegeling() = type == "v" && !einde.empty() && einde != "31122021" ? "a" : "e";
  TUitstelFoutSet fouten;
  BepaalStatusVelden(true, fouten);
}

}  // namespace

void ConverteerKlant(uint8_t soort) {
  try {
    BouwKlant(soort);
  } catch (const std::exception& e) {
    MeldFout(std::string("Fout in ConverteerKlant\r\n") + e.what());
    StopVerwerking = 1;
    return;
  }
  try {
    const int64_t positie = UitstelBestand.Positie();
    // Positions count from 0, so MaxKlantRecords itself is already too high. The test comes before
    // the cast to 32 bits.
    if (positie >= MaxKlantRecords) throw platform::Exception("Fout : recordnummer is te groot!");
    Kad.EigenIndex() = static_cast<int32_t>(positie);
    int r = UitstelBestand.Seek(positie);
    // A failed Seek skips the write, and either error code ends up in the catch below.
    if (r == 0) r = UitstelBestand.Schrijf(Kad.Data());
    if (r != 0) throw platform::EInOutError(r);
    // The count and the search key count from 1: a client at position 7 makes the count at least 8
    // and is registered as 8. Both follow the write, so a failed one changes neither.
    if (positie >= AantalKlantRecords) AantalKlantRecords = static_cast<int32_t>(positie + 1);
    RegistreerZoekSleutel(TKadConstView(Kad).FiscaalNummer(), static_cast<int32_t>(positie + 1));
  } catch (const std::exception& e) {
    MeldFout(std::string("Fout bij schrijven uitstelbestand\r\n") + e.what());
    StopVerwerking = 1;
  }
}

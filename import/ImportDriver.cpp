/*
 * Carries one client from the decision to the disk for the import drivers. The caller looks the
 * key up first and passes the record number on as gevonden: BeslisImport may ask the user,
 * LeesTeOverschrijvenKlant loads a known client into Kad, and SchrijfImportKlant stores Kad once
 * the caller has filled it. StopVerwerking is the shared brake, set here on an abort or a failed
 * write, and gToegevoegd counts the run's appends so that a driver can hand the total to its next
 * key lookup.
 */
#include "import/ImportDriver.h"

#include <algorithm>

#include "framework/core/NaamAdres.h"
#include "framework/core/StrTypes.h"
#include "import/ImportVariabelen.h"
#include "import/ZoekRecord.h"
#include "store/clientfile/KlantHulp.h"
#include "store/clientfile/StatusVelden.h"
#include "store/clientfile/UitstelBestand.h"
#include "store/clientfile/UitstelMappen.h"

namespace {

int32_t gToegevoegd = 0;

constexpr platform::TMsgDlgButtons kVraagKnoppen =
    platform::Knoppen({platform::mbYes, platform::mbNo, platform::mbAbort, platform::mbNoToAll,
                       platform::mbYesToAll});

// The answer to one add-or-overwrite question.
bool Vraag(const std::string& tekst, bool& neeVoorAlles, bool& jaVoorAlles) {
  switch (ToonMelding(tekst, platform::mtWarning, kVraagKnoppen, 0)) {
    case platform::mrYes: return true;
    case platform::mrNo: return false;
    case platform::mrNoToAll: neeVoorAlles = true; return false;
    case platform::mrYesToAll: jaVoorAlles = true; return true;
    default: StopVerwerking = 1; return false;  // Abort, or the box closed
  }
}

}  // namespace

uint8_t BepaalImportSoort(const std::string& doel, const std::string& uitstelDeel, const std::string& vaDeel) {
  if (doel == "u") {
    if (uitstelDeel == "n") return ImportNaw;
    if (uitstelDeel == "p") return ImportNawEnCijfers;
  } else if (doel == "v") {
    if (vaDeel == "c") return ImportCijfers;
    if (vaDeel == "p") return ImportNawEnCijfers;
  }
  return ImportNiets;
}

void BeginImportRun() { gToegevoegd = 0; }

int32_t ToegevoegdInRun() { return gToegevoegd; }

bool BeslisImport(const std::string& doel, int32_t gevonden, const std::string& wie, uint8_t& importSoort,
                  bool& neeVoorAlles, bool& jaVoorAlles) {
  if (doel == "u") {
    if (gevonden == 0) {
      OverschrijfTekst = "Gegevens toevoegen?";
      return true;
    }
    OverschrijfTekst = "Gegevens overschrijven?";
    if (jaVoorAlles) return true;
    if (neeVoorAlles) return false;
    return Vraag(wie + " komt al voor! " + OverschrijfTekst, neeVoorAlles, jaVoorAlles);
  }
  if (doel == "v") {
    if (gevonden != 0) return true;
    // Changed before any question, through the reference, because a client new to the file has no
    // name and address there yet; a driver must therefore read the kind after this call.
    importSoort = ImportNawEnCijfers;
    if (jaVoorAlles) return true;
    if (neeVoorAlles) return false;
    return Vraag(wie + " komt NIET voor! Toevoegen?", neeVoorAlles, jaVoorAlles);
  }
  return false;
}

void LeesTeOverschrijvenKlant(int32_t recordNummer) {
  TKadRecord gelezen;
  // Seek counts from 0, so record 1 sits at position 0. Kad is assigned only after both calls gave
  // 0, so a failed read leaves it untouched.
  int r = UitstelBestand.Seek(recordNummer - 1);
  if (r == 0) r = UitstelBestand.Lees(gelezen.Data());
  if (r != 0) throw platform::EInOutError(r);
  Kad = gelezen;
}

bool SchrijfImportKlant(int32_t gevonden, const std::string& sleutel, int32_t& aantal) {
  int64_t inBestand = 0;
  if (int r = UitstelBestand.Grootte(inBestand)) throw platform::EInOutError(r);
  const bool toevoegen = gevonden == 0;
  // An add goes at the end the file has now, so no add overwrites an earlier one.
  const int64_t positie = toevoegen ? inBestand : gevonden - 1;
  if (positie >= MaxKlantRecords) {
    MeldUitstelBestandTeGroot();
    StopVerwerking = 1;
    return false;
  }
  TUitstelFoutSet fouten;
  BepaalStatusVelden(true, fouten);
  // Position and record number differ by one: with 120 records in the file an add gets position
  // 120 and its key is registered as 121, while overwriting record 5 writes position 4.
  const auto pos = static_cast<int32_t>(positie);
  Kad.EigenIndex() = pos;
  AantalKlantRecords = static_cast<int32_t>(inBestand);
  if (!SchrijfUitfileRecord(pos, Kad)) {
    StopVerwerking = 1;
    return false;
  }
  ++aantal;
  if (toevoegen) {
    ++gToegevoegd;
    RegistreerZoekSleutel(sleutel, pos + 1);
  } else if (OverschrijfLijst) {
    OverschrijfLijst->Add(SpatiesRechts(IntNaarStr(gevonden), 10) + SpatiesRechts(NegenCijfers(sleutel), 11) +
                          KlantWeergaveNaam(Kad));
  }
  return true;
}

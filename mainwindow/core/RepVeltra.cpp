/*
 * Repairs the client file in two ways: it copies client numbers from last year's file and it
 * clears or rebuilds return-sent dates. The copy reads last year's file from start to end, looks
 * up each BSN in this year's file and rewrites the record found through the shared buffer Kad.
 * LeesMapVorigJaar has to fill the folder before the copy can start. The date repair runs
 * VerzDatLeegMaken first and goes on to the status lists only when that succeeds.
 */
#include "mainwindow/core/RepVeltra.h"

#include <exception>
#include <memory>

#include "filing/sending/StatusUpdates.h"
#include "framework/core/Datum.h"
#include "framework/core/Foutmelding.h"
#include "framework/core/NaamAdres.h"
#include "framework/core/PadTeksten.h"
#include "framework/core/ProgrammaIni.h"
#include "framework/core/Resultaten.h"
#include "framework/core/StrTypes.h"
#include "framework/core/Terugkoppeling.h"
#include "framework/core/VoortgangsWeergave.h"
#include "import/ZoekRecord.h"
#include "platform/core/Files.h"
#include "platform/core/TypedFile.h"
#include "store/clientfile/KadToegang.h"
#include "store/clientfile/KlantHulp.h"
#include "store/clientfile/KlantIndex.h"
#include "store/clientfile/LockBestanden.h"
#include "store/clientfile/UitstelBestand.h"
#include "store/clientfile/UitstelMappen.h"
#include "store/record/KadRecord.h"

namespace {

const std::string kRegel = "\r\n";

std::string Kort(const std::string& tekst, size_t n) { return tekst.substr(0, n); }

// Last year's client file, opened for reading; false after a message.
bool OpenBestandVorigJaar(platform::TTypedFile& bestand) {
  StopVerwerking = 0;
  const std::string pad = platform::ZoekZonderHoofdletters(UitstelMapVorigJaar.Str() + UitstelBestandNaamVorigJaar);
  const uint32_t kenmerken = platform::Kenmerken(pad);
  if (kenmerken == platform::faOngeldig) {
    ToonMelding("Het uitstelbestand van vorig jaar is niet gevonden: " + pad, platform::mtWarning,
                platform::mbOKOnly, 0);
    return false;
  }
  if (kenmerken & (platform::faSysFile | platform::faDirectory)) {
    ToonMelding(std::string("Het bestand is mogelijk geen uitstelbestand 2020. Het is : '") +
                    ((kenmerken & platform::faDirectory) ? "een directorynaam" : "een systeem-bestand") + "'.",
                platform::mtCustom, platform::mbOKOnly, 0);
    return false;
  }
  if (int r = bestand.Open(pad, platform::TToegang::Lezen, platform::TDeling::DenyNone)) {
    ToonMelding("Het uitstelbestand van vorig jaar kan niet worden geopend: " + pad + kRegel +
                    platform::SysteemFoutTekst(r),
                platform::mtError, platform::mbOKOnly, 0);
    return false;
  }
  return true;
}

// Record n (1-based, found by BSN) gets last year's client number; false
// after a message when it cannot be written.
bool SchrijfKlantNummer(int32_t n, const std::string& klantNummer) {
  // n counts from 1 and record positions from 0, so n = 1 is position 0 and n equal to
  // AantalKlantRecords is the last one allowed.
  if (n < 1 || n > AantalKlantRecords) return false;
  // The whole record is read into Kad first, so writing it back changes only the client number and
  // the own index. The caller also takes the BSN and name for its failure line from Kad.
  if (!LeesKlantRecord(n - 1, Kad)) return false;
  Kad.KlantNummer() = Kort(klantNummer, 20);
  if (n - 1 >= MaxKlantRecords) {
    MeldUitstelBestandTeGroot();
    return false;
  }
  Kad.EigenIndex() = n - 1;
  return SchrijfUitfileRecord(n - 1, Kad);
}

}  // namespace

void LeesMapVorigJaar() {
  UitstelMapVorigJaar = "";
  TIniHouder ini = HaalIniBestand();
  try {
    std::string map = ini->ReadString(VorigJaarSectie, "Dir_Uitstel", "");
    UitstelMapVorigJaar = map.empty() ? map : MetBackslash(map);
  } catch (const std::exception& e) {
    ToonMelding("Fout bij lezen uit Ini-bestand: " + ini->FileName() + " " + "\n\r" + e.what(), platform::mtError,
                platform::mbOKOnly, 0);
  }
}

bool NeemKlantNummersOver(platform::TStringList& regels, TOverneemTelling& telling,
                          const std::function<void(const TOverneemTelling&)>& toon) {
  if (UitstelMapVorigJaar.Str().empty()) {
    ToonMelding("Opslaggebied Quilor2021niet bekend. Selecteer dit via menu ", platform::mtWarning,
                platform::mbOKOnly, 0);
    return false;
  }
  // The checks run from harmless to binding: the whole-file lock comes last, so an early return
  // above it has no lock to release.
  platform::TTypedFile vorigJaar(KadRecordGrootte);
  if (!OpenBestandVorigJaar(vorigJaar)) return false;
  if (UitstelBestandInGebruik()) return false;
  // No record lock may be taken while the numbers are written.
  const std::string naam = UitstelBestandsnaam();
  if (LockHeleBestand(naam) != 0) {
    ToonMelding("Het uitstelbestand is in gebruik bij iemand anders", platform::mtWarning, platform::mbOKOnly, 0);
    return false;
  }

  telling = {};
  regels.Clear();
  if (toon) toon(telling);
  bool gelukt = false;
  try {
    TBezigCursor bezig;
    // The count is taken again from the file now that the lock is held, because SchrijfKlantNummer
    // tests its record number against it.
    AantalKlantRecords = [] {
      int64_t n = 0;
      if (int r = UitstelBestand.Grootte(n)) throw platform::EInOutError(r);
      return static_cast<int32_t>(n);
    }();
    auto vorig = std::make_unique<TKadRecord>();
    bool eerste = true;
    int64_t inVorigJaar = 0;
    if (int r = vorigJaar.Grootte(inVorigJaar)) throw platform::EInOutError(r);
    for (int64_t i = 0; i < inVorigJaar; ++i) {
      HoudVensterLevend();
      // Wiping the buffer before each read keeps data of the previous client out of this one.
      WisKlantRecordBuffer(*vorig);
      if (vorigJaar.Lees(vorig->Data()) != 0) break;
      const std::string bsn = vorig->FiscaalNummer();
      if (NegenCijfers(bsn).empty()) continue;
      const int32_t n = ZoekRecordNummer(eerste, bsn, 0);
      // Cleared after the first real lookup; records skipped for lack of a BSN do not use up the
      // first-call flag.
      eerste = false;
      if (n == 0) {
        ++telling.Mislukt;
        // The widths follow from the texts: "BSN: " is 5 characters and a BSN 9, together 14, and
        // " naam: " adds 7 to make 21. Kort only cuts and never pads.
        std::string regel = Kort("BSN: " + bsn, 14);
        regel = Kort(regel + " naam: ", 21);
        regels.Add(regel + KlantWeergaveNaam(*vorig) + " niet gevonden in het uitstelbestand van Quilor" + "2021");
      } else if (SchrijfKlantNummer(n, vorig->KlantNummer())) {
        ++telling.Gedaan;
      } else {
        ++telling.Mislukt;
        // The same layout with a longer text: 37 characters plus a BSN of 9 is 46, and " naam: "
        // brings it to 53.
        std::string regel = Kort("Kon niet schrijven naar klant (BSN): " + Kad.FiscaalNummer().Str(), 46);
        regel = Kort(regel + " naam: ", 53);
        regels.Add(regel + KlantWeergaveNaam(Kad) + " in het uitstelbestand van Quilor" + "2022");
      }
      if (toon) toon(telling);
    }
    gelukt = true;
  } catch (const std::exception& e) {
    MeldFout("Fout bij overnemen klantnummers:" + kRegel + e.what());
  }
  // Reached after a normal end and after a caught error alike, so the lock is released in both
  // cases before the index is rebuilt. A failed rebuild turns the result into false even when the
  // copying went well.
  vorigJaar.Sluit();
  UnlockHeleBestand(naam);
  try {
    HerbouwIndex();
  } catch (const std::exception& e) {
    MeldFout("Fout bij herbouwen index:" + kRegel + e.what());
    gelukt = false;
  }
  return gelukt;
}

// Walks all rows with a private buffer and touches Kad only for rows that qualify. Errors end up
// in the outer catch, which reports them and returns false; rows cleared before that stay cleared.
bool VerzDatLeegMaken(bool toonResultaat, platform::TStringList& regels) {
  try {
    if (UitstelBestandInGebruik()) return false;
    regels.Clear();
    const std::string grens = "01012011";
    const int32_t limiet = DagNummer(grens);
    BeginKlantDoorloop(0, "");
    const int32_t aantal = AantalKlantRecords;
    InitVoortgang("verwijderen datums voor " + DatumVoluit(grens), aantal, false);
    try {
      auto buffer = std::make_unique<TKadRecord>();
      for (int32_t rij = 1; rij <= aantal; ++rij) {
        LeesKadVanDisk(*buffer, rij, false);
        HoudVensterLevend();
        const int32_t dag = DagNummer(buffer->AangifteVerzondenOp());
        // The limit itself is excluded: 31 December 2010 is cleared, 1 January 2011 is kept. A day
        // number of 0 or lower counts as no date.
        if (dag > 0 && dag < limiet) {
          const std::string bsn = buffer->FiscaalNummer();
          const std::string naam = KlantWeergaveNaam(*buffer);
          // The row is read a second time, now with the last argument true, so the change is made
          // on fresh contents. When this read fails the row is left alone and listed as in use.
          if (LeesKadVanDisk(Kad, rij, true)) {
            // Copied before the field is emptied, since the report line still needs the old date.
            // The date text and its day number are cleared together to stay in step.
            const std::string oud = Kad.AangifteVerzondenOp();
            Kad.AangifteVerzondenOp() = "";
            Kad.AangifteVerzondenDagNr() = 0;
            if (SchrijfKadNaarDisk(Kad, rij, true))
              regels.Add(SpatiesRechts(bsn, 9) + " " + Kolom(naam, 20) + " Verzend datum was: " +
                         DatumMetTeken(oud, '-'));
          } else {
            std::string regel = Kort("Niet aangepast: " + bsn, 25);
            regel = Kort(regel + " ", 26);
            regels.Add(regel + naam + " is in gebruik bij iemand anders");
          }
        }
        ZetVoortgang(0);
      }
    } catch (...) {
      // The progress display must be closed on the error path too; the rethrow then leaves the
      // reporting to the outer catch.
      SluitVoortgang();
      throw;
    }
    SluitVoortgang();
  } catch (const std::exception& e) {
    MeldFout("fout in VerzDatLeegMaken:" + kRegel + e.what());
    return false;
  }
  if (toonResultaat) {
    if (regels.Count() > 0) ToonResultaten(regels, "De volgende Aangifte verzenddatums zijn leeggemaakt");
    else ToonMelding("Er zijn geen records aangepast", platform::mtInformation, platform::mbOKOnly, 0);
  }
  return true;
}

bool HerstelVerzendData(platform::TStringList& regels) {
  // Stopping here happens before the client file is closed, so nothing has to be reopened.
  if (!VerzDatLeegMaken(false, regels)) return false;
  SluitUitstelBestand(1);
  try {
    // All dates are removed before the status lists are applied, so what remains afterwards comes
    // from those lists.
    VerwijderAlleAangifteDatums();
    const bool veranderd = UpdateAlleAangifteStatussen();
    ToonMelding(veranderd ? "De verzenddata zijn bijgewerkt met gegevens uit Zendra Veltra" : "Geen verzenddata gewijzigd",
                platform::mtInformation, platform::mbOKOnly, 0);
  } catch (...) {
    // The rest of the program expects an open client file, so it is reopened before the error
    // travels on to the caller.
    OpenUitstelBestandOk(1);
    throw;
  }
  OpenUitstelBestandOk(1);
  return true;
}

/*
 * Builds the XBRL message and the send report for the client in Kad, places both in the outbox and
 * then records the run number, status and date in that client. This order keeps those three fields
 * unchanged when the build fails or the placement is refused; the message id is set earlier and
 * stays. Standard exceptions raised on the way are reported here and become false.
 */
#include "filing/uzgb/MaakUzgbXbrl.h"

#include <exception>
#include <string>

#include "filing/sending/ProgramIDs.h"
#include "filing/sending/VerzendRec.h"
#include "filing/sending/ZetInZendra.h"
#include "filing/xbrl/UzgbBericht.h"
#include "filing/xbrl/XBuilder2022.h"
#include "filing/xbrl/XbrlCube.h"
#include "framework/core/Datum.h"
#include "framework/core/Foutmelding.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/Wijzigvlaggen.h"
#include "platform/core/DatumTijd.h"
#include "platform/core/Exceptions.h"
#include "printing/WinRtf.h"
#include "printing/printouts/UzgbAfdruk.h"
#include "store/clientfile/UzgbVelden.h"
#include "store/record/KadRecord.h"

namespace {

// The send-report mode is on for the send report only (the report routine
// gives it a document of its own).
class TVerslagDocument {
 public:
  TVerslagDocument() = default;
  // Clears the mode at the end of the scope, also when the report routine throws.
  ~TVerslagDocument() { VerzendverslagUzgb = false; }
  TVerslagDocument(const TVerslagDocument&) = delete;
  TVerslagDocument& operator=(const TVerslagDocument&) = delete;
};

// The builder's messages of a failed build, one a line.
std::string BouwFout(const TXBuilder& builder) {
  std::string tekst;
  for (int i = 0; i < builder.Meldingen.Count(); ++i) tekst += (i > 0 ? "\r\n" : "") + builder.Meldingen[i];
  // A build can fail without collecting a message; the general text keeps the error from being
  // empty.
  return tekst.empty() ? std::string("XBRL-bericht niet aangemaakt") : tekst;
}

// The hook is tested before it is called; without one the version is an empty text.
std::string Versie() { return HoofdvensterHaken().Versienummer ? HoofdvensterHaken().Versienummer() : std::string(); }

}  // namespace

bool MaakUZGBxbrl() {
  try {
    const TUzgbAangever aangever = UzgbAangever(Kad);
    // A working copy, written back to the client only after the placement succeeded.
    int32_t run = UzgbRunnummer(TKadConstView(Kad));
    std::string id;
    MakeMessageId(BerichtIdUzgb, aangever.FiscaalNummer, run, id, aangever.Achtervoegsel, true);
    // Must precede the build and the report: neither takes the id as an argument, but both receive
    // Kad.
    UzgbBerichtId(Kad) = id;

    TXParams params = UzgbParams(aangever);
    TXBuilder builder;
    platform::TStringList bericht, verslag;
    if (!BouwUzgbBericht(builder, params, Kad, Versie(), bericht)) throw platform::Exception(BouwFout(builder));
    {
      TVerslagDocument document;
      PrintUzgbVerzendverslag(Kad, &verslag);
    }

    TVerzendRec rec;
    rec.BerichtID = id;
    rec.FiNummer = aangever.FiscaalNummer;
    rec.Jaar = 2022;
    rec.Soort = 0;
    rec.Periode = 40;
    rec.Periodenummer = aangever.Subnummer;
    rec.Runnummer = run;
    rec.VerzendMedium = "d";
    rec.Achternaam = aangever.Achternaam;
    rec.Naam = aangever.Naam;
    rec.ProgramID = PidUZGB;
    rec.AanmaakMoment = platform::Now();
    rec.verzendStatus = VerzendViaWachtlijst;
    // A refusal was reported with its cause by ZetInZendra.
    if (!ZetInZendra(rec, bericht, verslag)) {
      VerzendverslagUzgb = false;
      return false;
    }

    UzgbRunnummer(Kad) = run;
    UzgbStatus(Kad) = 2;
    Kad.UzgbDatum() = Vandaag();
    // The fields above change only the record in memory; this flag signals that it differs from
    // what was stored.
    BestandGewijzigd = true;
    return true;
  } catch (const std::exception& e) {
    VerzendverslagUzgb = false;
    MeldFout("Fout in MaakUZGBxbrl: \r\n" + std::string(e.what()));
    return false;
  }
}

/*
 * Prints the current client's income-tax request through one parameterless routine, which the send
 * report and the RTF export both pass on as their job. The client, the report mode and the
 * subtitle reach it through the globals Kad, VerzendverslagIb and VaRapportOndertitel, so these
 * must be set before the job runs.
 */
#include "printing/printouts/VaIbVolledig.h"

#include "framework/core/Datum.h"
#include "framework/core/NaamAdres.h"
#include "printing/PaginaMotor.h"
#include "printing/RapportRegels.h"
#include "printing/printouts/NawVoorblad.h"
#include "printing/printouts/VaIbSecties.h"
#include "printing/printouts/VaRtfDocument.h"
#include "store/VaVerzendOpties.h"
#include "store/clientfile/DatumVandaag.h"
#include "store/record/KadRecord.h"
#include "store/va/BerekenVa.h"

bool VerzendverslagIb = false;
platform::ShortString<40> VaRapportOndertitel;

namespace {

constexpr const char* Titel = "2022 Verzoek of wijziging voorlopige aanslag IB/PVV/ZVW   ";
// Room for the 58 characters of Titel plus a full subtitle of 40; a longer Titel would cut the
// subtitle short.
constexpr size_t TitelLengte = 98;

}  // namespace

std::string VaIbPaginaKop() {
  const std::string werkdatum = DatumMetTeken(Werkdatum.Str(), '-');
  std::string kop = "pag. ###";
  if (VerzendverslagIb) return kop + "    In verzendbestand geplaatst " + werkdatum;
  kop += "    Afdrukdatum " + werkdatum;
  const std::string verzonden = Kad.VaVerzonden();
  // The send date needs all three: a stored date, item 1152 equal to 1 and the option switched on.
  if (!verzonden.empty() && Kad.VaIbBedrag(1152) == 1 && WilVerzendDatum)
    kop += "     Verzenddatum " + DatumMetTeken(verzonden, '-');
  return kop;
}

void PrintVaIbVolledig() {
  const TKadConstView klant(Kad);
  PrintNawVoorblad(VoegNaamSamen(klant.Voornaam(), klant.Tussenvoegsel(), klant.Achternaam()),
                   StraatRegel(klant.Straat(), klant.Huisnummer(), klant.HuisnummerToevoeging()),
                   PostcodeOpmaak(klant.Postcode()) + "  " + klant.Woonplaats(), klant.Land());
  BerekenVa();
  PrintBlokEnSluitPagina();
  // The header is set after the cover page is closed, and the reset keeps earlier header lines
  // from piling up.
  ResetPaginaKop();
  VoegPaginaKopToe(VaIbPaginaKop());
  PrintKop2((Titel + VaRapportOndertitel.Str()).substr(0, TitelLengte));
  PrintVaIbSecties(klant);
}

void PrintVaIbVerzendverslag(platform::TStringList* verslag) {
  PrintVerzendverslag(verslag, VerzendverslagIb, PrintVaIbVolledig);
}

std::string VaIbExportBestand() { return RtfExportBestand("VA" + std::string("2022") + "_" + Kad.FiscaalNummer().Str()); }

bool ExporteerVaIbRtf() { return ExporteerNaarRtf(VaIbExportBestand(), VerzendverslagIb, PrintVaIbVolledig); }

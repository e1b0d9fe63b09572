/*
 * Prints the declaration that a delivery van is used only for business, or its withdrawal, as
 * lines of labels and values. PrintUzgbAfdruk writes one record from top to bottom: office block,
 * dates, van user, declaration, employer, signatory. The stored codes for user and kind decide
 * which of those lines appear. The global VerzendverslagUzgb changes nothing but the date lines,
 * so preview and send report share the rest. For the report, PrintUzgbVerzendverslag passes both
 * the flag and the routine to PrintVerzendverslag.
 */
#include "printing/printouts/UzgbAfdruk.h"

#include "framework/core/Datum.h"
#include "framework/core/NaamAdres.h"
#include "framework/core/StrTypes.h"
#include "printing/PaginaMotor.h"
#include "printing/RapportRegels.h"
#include "printing/Velden.h"
#include "printing/printouts/VaRtfDocument.h"
#include "store/VaVerzendOpties.h"
#include "store/clientfile/DatumVandaag.h"
#include "store/clientfile/KantoorGegevens.h"

bool VerzendverslagUzgb = false;

namespace {

std::string Datum(const std::string& ddmmjjjj) { return DatumMetTeken(ddmmjjjj, '-'); }

void Label(const std::string& label, const std::string& tekst) { PrintLabelTekst(label, tekst, UzgbLabelKolom); }

void Kantoor(const std::string& tekst) { PrintInspringend(UzgbLabelKolom, tekst); }

void Kantoorblok() {
  const TKantoorGegevens& k = KantoorGegevens;
  Kantoor("Kantoorgegevens:");
  Kantoor(k.KantoorNaam1);
  // The second office name and the fax number are skipped when empty, so that no blank line or
  // bare label appears; the other office lines print whatever they hold.
  if (!k.KantoorNaam2.Str().empty()) Kantoor(k.KantoorNaam2);
  std::string bezoek;
  KantoorBezoekAdresRegel(bezoek);
  Kantoor(bezoek);
  Kantoor(k.BezoekPostcode.Str() + "  " + k.BezoekPlaats.Str());
  Kantoor("Beconnummer_: " + k.BeconNummer.Str());
  Kantoor("Telefoon   _: " + k.Telefoon.Str());
  if (!k.Fax.Str().empty()) Kantoor("Fax        _: " + k.Fax.Str());
  PrintLegeRegel();
}

// In a send report the early return leaves out both the print date and the sent date.
void Datumregels(const TKadConstView& klant) {
  const std::string vandaag = Datum(DatumVandaag.Str());
  if (VerzendverslagUzgb) {
    PrintRegel("In verzendbestand geplaatst: " + vandaag);
    return;
  }
  PrintRegel(SpatiesRechts("Afdrukdatum", 14) + vandaag);
  // The declaration's own sent date; its status stays "waiting" (the status
  // lists never apply this kind), so the date alone tells it was sent.
  const std::string verzonden = klant.UzgbDatum();
  if (!verzonden.empty() && WilVerzendDatum)
    PrintRegel(SpatiesRechts("Verzonden op", 14) + MaakArceerLabel(Datum(verzonden), 9));
}

}  // namespace

// Reason "5" is tested first because its text is the same for both users. The others depend on the
// user: "3" gives "Gaat privé rijden (tot 500 km)" for user "1" but plain "Gaat privé rijden"
// otherwise. An empty or unknown reason ends at "Niet ingevuld".
std::string UzgbRedenTekst(const std::string& reden, const std::string& gebruiker) {
  if (reden == "5") return "Verklaring eerder ten onrechte ingediend";
  if (gebruiker == "1") {
    if (reden == "1") return "Einde gebruik";
    if (reden == "2") return "Mag niet meer privé rijden";
    if (reden == "3") return "Gaat privé rijden (tot 500 km)";
    if (reden == "4") return "Gaat privé rijden (meer dan 500 km)";
  } else {
    if (reden == "1" || reden == "2") return "Einde gebruik";
    if (reden == "3" || reden == "4") return "Gaat privé rijden";
  }
  return "Niet ingevuld";
}

void PrintUzgbAfdruk(const TKadConstView& k) {
  const std::string gebruiker = k.VaKeuze(5048);
  const std::string soort = k.VaKeuze(5049);
  const bool ondernemer = gebruiker == "2";
  // Only "2" counts as a withdrawal; any other value, an empty one included, prints as "Indienen".
  const bool intrekken = soort == "2";
  const std::string soortTekst = intrekken ? "Intrekken" : "Indienen";

  PrintKop1("Uitsluitend zakelijk gebruik bestelauto   ");
  PrintLegeRegel();
  Kantoorblok();
  Datumregels(k);
  for (int i = 0; i < 4; ++i) PrintLegeRegel();
  PrintBlok();

  Label("Naam gebruiker bestelauto", KapAf(VoegNaamSamen(k.Voornaam(), k.Tussenvoegsel(), k.Achternaam()), 79));
  Label("Geboortedatum", Datum(EenJanuariAlsNullen(k.GeboorteDatum(), k.OnbekendeDatum() == "j")));
  Label("BSN", FiscaalNummerOpmaak(k.FiscaalNummer()));
  PrintLegeRegel();
  Label("Gebruiker van de bestelauto is", ondernemer ? "Ondernemer" : "Werknemer");
  if (ondernemer) Label("Telefoonnummer ", k.VaTekst35(3085));
  Label("Soort verklaring is", soortTekst);
  PrintLegeRegel();
  Label("Kenteken en land", k.VaTekst35(3096) + "  " + k.VaTekst35(3097));
  // The label names the kind as well, such as "Ingangsdatum Intrekken", while the date comes from
  // the same field for both kinds.
  Label("Ingangsdatum " + soortTekst, Datum(k.VaTekst35(3094)));
  if (intrekken) Label("Reden intrekking ", UzgbRedenTekst(k.VaKeuze(5050), gebruiker));
  if (gebruiker == "1") {
    PrintLegeRegel();
    Label("Inhoudingsplichtige", k.VaTekst60(4009));
    Label("Loonheffingsnummer", k.VaTekst35(3104) + " " + k.VaKeuze(5051) + " " + k.VaTekst35(3105));
    Label("Telefoonnummer", k.VaTekst35(3098));
  }
  PrintLegeRegel();
  Label("Ondertekenaar", VoegNaamSamen(k.VaTekst35(3100), k.VaTekst35(3101), k.VaTekst35(3099)));
  Label("Functie ", k.VaTekst35(3102));
  PrintBlok();
}

void PrintUzgbVerzendverslag(const TKadConstView& klant, platform::TStringList* verslag) {
  // The lambda holds its own copy of the view and so does not refer to the parameter.
  PrintVerzendverslag(verslag, VerzendverslagUzgb, [klant] { PrintUzgbAfdruk(klant); });
}

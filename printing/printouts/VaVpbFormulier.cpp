/*
 * Prints the corporation-tax estimate for one client: an optional cover, a page with client,
 * inspectorate and office details, and then the estimate itself. The form takes its client as a
 * view, but the send report and the RTF export both run it on the global Kad. It reads stored
 * figures and makes no BerekenVa call, so they must be up to date beforehand. Output also depends
 * on shared engine state: the currency settings, the columns and the send-report flag.
 */
#include "printing/printouts/VaVpbFormulier.h"

#include <cmath>

#include "framework/core/Datum.h"
#include "framework/core/NaamAdres.h"
#include "framework/core/StrTypes.h"
#include "printing/PaginaMotor.h"
#include "printing/RapportRegels.h"
#include "printing/RapportStatus.h"
#include "printing/RegelCodes.h"
#include "printing/Velden.h"
#include "printing/printouts/NawVoorblad.h"
#include "printing/printouts/VaIbVolledig.h"
#include "printing/printouts/VaRtfDocument.h"
#include "printing/printouts/VaVpbReeks.h"
#include "store/VaVerzendOpties.h"
#include "store/clientfile/DatumVandaag.h"
#include "store/clientfile/Inleverschema.h"
#include "store/clientfile/KantoorGegevens.h"
#include "store/clientfile/KlantToetsen.h"
#include "store/tables/InspectieTabel.h"
#include "store/va/VaHulpfuncties.h"

// PrintVerzendverslag switches this on and leaves it on, while ExporteerNaarRtf clears it. Any
// other job that should show the print date has to clear it first, since Datumregels chooses its
// lines by it.
bool VerzendverslagVpb = false;

namespace {

// The right-hand block and the office lines start at this column.
constexpr int RechtsKolom = 48;
// The width of the shaded address fields.
constexpr int AdresBreedte = 38;

// x as a whole number shaded in the amount width; below 1 (not forced) the
// zero text instead.
std::string ArceerBedrag(bool geforceerd, long double x) {
  // The test uses the absolute value, so -250 is printed as an amount while 0.75 and -0.4 become
  // the zero text. With `geforceerd` the number field is used whatever the value.
  if (geforceerd || std::fabs(x) >= 1) return MaakArceerLabel(GetalVeld(BedragWijdte, 0, NulBlanco, x), BedragWijdte);
  return ArceerVeld(RechtsUitlijnen(NihilTekst, BedragWijdte));
}

// The same without shading.
std::string BedragVeldOfNihil(bool geforceerd, long double x) {
  if (geforceerd || std::fabs(x) >= 1) return GetalVeld(BedragWijdte, 0, NulBlanco, x);
  return RechtsUitlijnen(NihilTekst, BedragWijdte);
}

// Pads to one position before the column, so that the text appended next starts exactly on it: for
// column 67 the label fills 66 positions.
std::string Label(const std::string& label, int kolom) { return SpatiesRechts(label, kolom - 1); }

void ArceerJaNeeRegel(const std::string& vraag, bool ja, int kolom) { PrintRegel(Label(vraag, kolom) + ArceerJaNee(ja)); }

void ArceerBedragRegel(const std::string& label, bool geforceerd, long double x, int kolom = Kolom3) {
  PrintRegel(Label(label, kolom) + ArceerBedrag(geforceerd, x));
}

// An office line at the right-hand column: 46 spaces, a field break and the text.
void KantoorRegel(const std::string& tekst) { PrintRegel(Spaties(RechtsKolom - 2) + "_" + tekst); }

// A text that starts with its own field break ("_Beconnummer_: ...").
void KantoorVeldRegel(const std::string& tekst) { PrintRegel(Spaties(RechtsKolom - 2) + tekst); }

// Restores the engine's currency switch at the end of its scope.
class TValutaInBedragBewaard {
 public:
  // The switch is saved on construction and put back by the destructor, so it is also restored
  // when printing raises an exception.
  TValutaInBedragBewaard() : bewaard_(ValutaInBedrag) {}
  ~TValutaInBedragBewaard() { ValutaInBedrag = bewaard_; }
  // Copying is ruled out because a copy would write the saved value back a second time, at the end
  // of its own scope.
  TValutaInBedragBewaard(const TValutaInBedragBewaard&) = delete;
  TValutaInBedragBewaard& operator=(const TValutaInBedragBewaard&) = delete;

 private:
  bool bewaard_;
};

void Rechterblok(const TKadConstView& klant) {
  PrintInspringend(RechtsKolom, "Boekjaar 2022  " + DatumMetTeken(klant.VaBoekjaarBegin(), '-') + " t/m " +
                                    DatumMetTeken(klant.VaBoekjaarEinde(), '-'));
  PrintLegeRegel();
  PrintInspringend(RechtsKolom, SpatiesRechts("Fiscaal nummer", 16) +
                                    MaakArceerLabel(FiscaalNummerOpmaak(klant.FiscaalNummer()), 12));
  PrintInspringend(RechtsKolom, SpatiesRechts("Team/dossier nr", 16) + klant.TeamDossier());
  PrintInspringend(RechtsKolom, MaakArceerLabel(HoofdLetters(TekstVoorSlash(klant.Inspectie())), 30));
}

void Adresblok(const TKadConstView& klant) {
  // Name and street are prepared first because both branches below need them, either alone or
  // sharing a line with the inspectorate's address.
  const std::string naam = MaakArceerLabel(klant.Bedrijfsnaam(), AdresBreedte);
  const std::string straat =
      MaakArceerLabel(StraatRegel(klant.Straat(), klant.Huisnummer(), klant.HuisnummerToevoeging()), AdresBreedte);
  const std::string inspectie = klant.Inspectie();
  if (!inspectie.empty()) {
    std::string nummer, postcode, naamInspectie, telefoon, plaats, bezoekPlaats;
    // The lookup fills six values, of which only the answer number, postcode and place are
    // printed. A client without an inspectorate skips it.
    InspectieAdres(inspectie, "A", nummer, postcode, naamInspectie, telefoon, plaats, bezoekPlaats);
    // The shaded field of 38 plus 9 spaces fills 47 positions, so the inspectorate's text starts
    // at column 48, in line with RechtsKolom. A change of AdresBreedte must be matched here.
    PrintRegel(naam + Spaties(9) + "Antwoordnummer " + nummer);
    PrintRegel(straat + Spaties(9) + postcode + " " + plaats);
  } else {
    PrintRegel(naam);
    PrintRegel(straat);
  }
  PrintRegel(MaakArceerLabel("", AdresBreedte));
  PrintRegel(MaakArceerLabel(klant.Postcode() + "  " + klant.Woonplaats(), AdresBreedte));
}

void Kantoorblok() {
  const TKantoorGegevens& k = KantoorGegevens;
  PrintInspringend(RechtsKolom, "Kantoorgegevens:");
  KantoorRegel(k.KantoorNaam1);
  // The second name line is left out when empty, so no blank line opens up inside the office
  // block.
  if (!k.KantoorNaam2.Str().empty()) KantoorRegel(k.KantoorNaam2);
  std::string bezoek;
  KantoorBezoekAdresRegel(bezoek);
  KantoorRegel(bezoek);
  KantoorRegel(k.BezoekPostcode.Str() + "  " + k.BezoekPlaats.Str());
  KantoorVeldRegel("_Beconnummer_: " + k.BeconNummer.Str());
  KantoorVeldRegel("_Telefoon   _: " + k.Telefoon.Str());
  KantoorVeldRegel("_Fax        _: " + k.Fax.Str());
  PrintLegeRegel();
  // The second block shows the contact details for the send file. Its number comes from
  // KantoorBeconNummer and not from the field printed above, so the two can differ.
  if (!IndienerZonderBecon) {
    std::string becon;
    KantoorBeconNummer(becon);
    PrintInspringend(RechtsKolom, "Kantoorgegevens in verzendbestand:");
    KantoorVeldRegel("_Beconnummer            _: " + becon);
    KantoorVeldRegel("_Naam contactpersoon    _: " +
                     KapAf(VoegNaamSamen(k.ContactVoorletters, k.ContactTussenvoegsels, k.ContactAchternaam), 40));
    KantoorVeldRegel("_Telefoon contactpersoon_: " + k.ContactTelefoon.Str());
  }
}

void Datumregels(const TKadConstView& klant) {
  const std::string werkdatum = DatumMetTeken(Werkdatum.Str(), '-');
  // In the send report the work date counts as the day of placing in the send file; the print and
  // send dates are then left out.
  if (VerzendverslagVpb) {
    PrintRegel("In verzendbestand geplaatst: " + MaakArceerLabel(werkdatum, 9));
    return;
  }
  PrintRegel(SpatiesRechts("Afdrukdatum", 14) + MaakArceerLabel(werkdatum, 9));
  const std::string verzonden = klant.VaVerzonden();
  // The same three conditions as in VaIbPaginaKop, including item 1152, so both forms decide alike
  // on showing a send date.
  if (!verzonden.empty() && klant.VaIbBedrag(1152) == 1 && WilVerzendDatum)
    PrintRegel(SpatiesRechts("Verzonden op", 14) + MaakArceerLabel(DatumMetTeken(verzonden, '-'), 9));
}

// Prints the estimate as lettered lines a to j. Lines b, f, g and h appear only with a functional
// currency, and the letters are fixed text, so they do not close up when lines are missing.
void Schatting(const TKadConstView& klant) {
  using namespace RegelCode;
  PrintRegel(std::string{VetAan, VeldBegin} + " _Schatting over boekjaar" + Spaties(28) + "_2022(22/24)" +
             std::string{VeldEinde, VetUit});

  auto bedrag = [&](int n) { return klant.VaVpbBedrag(n); };
  const std::string valuta = klant.VaTekst50(2004);
  // A currency must be filled in and 5014 must not be "n"; an unanswered 5014 therefore counts as
  // a yes once there is a currency.
  const bool functioneleValuta = !valuta.empty() && klant.VaKeuze(5014) != "n";
  ArceerJaNeeRegel("a_Heeft u een beschikking functionele valuta?", functioneleValuta, Kolom3);
  {
    // This scope covers the lines in the functional currency. It has to close before line h, which
    // is in euros and needs the currency switch back at its earlier value.
    TValutaInBedragBewaard bewaard;
    if (functioneleValuta) {
      PrintRegel(Label("b_Valutacode", Kolom3) + MaakArceerLabel(valuta, BedragWijdte));
      ValutaInBedrag = false;
    }
    ArceerBedragRegel("c_Belastbare winst (voor verrekening verliezen)", false, bedrag(6004));
    ArceerBedragRegel("d_Te verrekenen verliezen", true, bedrag(6002));
    // The total loss is mentioned only when it differs from the part being set off: with 10000
    // used out of 25000, the extra line shows 25000. It is unshaded because it is not sent.
    if (bedrag(6002) != bedrag(6007))
      PrintRegel(Label(" _van totaal verlies (niet in verzending)", Kolom2) +
                 GetalVeld(BedragWijdte, 0, false, bedrag(6007)));
    PrintMinStreep(Kolom3);
    std::string e = "e_Belastbaar bedrag";
    if (functioneleValuta) e += " (in " + Trim(valuta) + ")";
    ArceerBedragRegel(e, false, bedrag(6010));
    if (functioneleValuta) {
      PrintLegeRegel();
      ArceerBedragRegel("f_Valuta factor", true, bedrag(6006));
      // The rate is printed with 8 decimals, since the whole-number format of ArceerBedrag would
      // lose its fraction.
      PrintRegel(Label("g_Gemiddelde koers boekjaar", Kolom3) +
                 MaakArceerLabel(GetalVeld(BedragWijdte, 8, false, bedrag(6011)), BedragWijdte));
    }
  }
  // The label gives the formula, but the result is item 6009 as stored; neither the product nor
  // the rounding to 5 euros is worked out here.
  if (functioneleValuta) ArceerBedragRegel("h_Belastbare grondslag (e x f x g, afgerond op € 5)", false, bedrag(6009));
  PrintLegeRegel();
  ArceerBedragRegel("i_Totaal belastingverminderingen", true, bedrag(6015));
  // The expected tax and the maximum explain the limit on line j, so they appear only when there
  // are prepaid taxes to set off.
  if (bedrag(6001) > 0) {
    ArceerBedragRegel(" _Verwachte VPB ná verminderingen", true, bedrag(6017), Kolom3);
    ArceerBedragRegel(" _Maximaal te verrekenen voorheffingen", true, bedrag(6018), Kolom2);
  }
  ArceerBedragRegel("j_Te verrekenen voorheffingen (kansspel-/dividendbelasting)", true, bedrag(6001));
  PrintLegeRegel();
  PrintLegeRegel();
  // A book year that spans two calendar years takes its result from item 6014, any other from
  // 6005.
  if (AndereJaartallen(klant.VaBoekjaarBegin(), klant.VaBoekjaarEinde()))
    PrintRegel(Label("Berekende VA-VPB bij gebroken boekjaar", Kolom3) + BedragVeldOfNihil(false, bedrag(6014)));
  else
    PrintRegel(Label("Berekende VA-VPB", Kolom3) + BedragVeldOfNihil(false, bedrag(6005)));
  PrintLegeRegel();
  PrintBlok();
}

}  // namespace

// The cover comes first and its page is closed before the form starts. ValutaCode keeps the value
// 1 after the job, so later printouts find the euro selected.
void PrintVaVpbFormulier(const TKadConstView& klant) {
  PrintNawVoorblad(klant.Bedrijfsnaam(), StraatRegel(klant.Straat(), klant.Huisnummer(), klant.HuisnummerToevoeging()),
                   klant.Postcode() + "  " + klant.Woonplaats(), klant.Land());
  // Amounts in the first currency, the euro.
  ValutaCode = 1;
  PrintBlokEnSluitPagina();
  PrintKop2("VA Vennootschapsbelasting 2022(2022/2023)");
  Rechterblok(klant);
  Adresblok(klant);
  Kantoorblok();
  PrintRegel(MaakArceerLabel("Telefoon " + klant.Telefoon1Netnummer(), AdresBreedte));
  PrintLegeRegel();
  Datumregels(klant);
  for (int i = 0; i < 3; ++i) PrintLegeRegel();
  PrintBlok();
  Schatting(klant);
}

void PrintVaVpbVerzendverslag(platform::TStringList* verslag) {
  // The lambda reads Kad when the job runs, so Kad must still hold the intended client at that
  // moment.
  PrintVerzendverslag(verslag, VerzendverslagVpb, [] { PrintVaVpbFormulier(Kad); });
}

std::string VaVpbExportBestand(const TKadConstView& klant) {
  return RtfExportBestand("VaVpb" + std::string("VaVpb2022") + "_" + klant.FiscaalNummer());
}

bool ExporteerVaVpbRtf() {
  return ExporteerNaarRtf(VaVpbExportBestand(Kad), VerzendverslagVpb, [] { PrintVaVpbFormulier(Kad); });
}

// Puts the shared print settings back to their starting values: column positions, form range,
// inspectorate, form kind and subtitle. Without it, choices from an earlier group job could carry
// over, such as a date left in the title of PrintVaIbVolledig. Set any selection after this call,
// because it clears them.
void StartVaAfdrukken() {
  ZetKolommen(43, 55, 67, 75, 77);
  EersteBiljet = 0;
  LaatsteBiljet = 0;
  GekozenInspectie = "";
  BiljetSoort = "";
  VaRapportOndertitel = "";
}

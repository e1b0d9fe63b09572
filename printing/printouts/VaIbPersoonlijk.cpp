// The personal sections of the full VA income-tax printout: office and client
// data, the non-resident questions, the fiscal partner with its statements,
// and the children.
#include "framework/core/Datum.h"
#include "framework/core/NaamAdres.h"
#include "framework/core/StrTypes.h"
#include "printing/PaginaMotor.h"
#include "printing/RapportRegels.h"
#include "printing/RapportStatus.h"
#include "printing/Velden.h"
#include "printing/printouts/NawVoorblad.h"
#include "printing/printouts/VaIbSecties.h"
#include "store/clientfile/KantoorGegevens.h"
#include "store/va/VaHulpfuncties.h"

namespace {

// The office block's column.
constexpr int KantoorKolom = 47;

// True for exactly "j"; an empty answer and "n" both give false. Where that difference matters,
// the code below compares with "n" itself, so negating this helper cannot replace those tests.
bool Ja(const TKadConstView& k, int keuze) { return k.VaKeuze(keuze) == "j"; }

std::string Datum(const std::string& datum) { return DatumMetTeken(datum, '-'); }

// A question with "Ja " or "Nee" at column 3.
void JaNeeRegel(const std::string& vraag, bool ja) { PrintLabelTekst(vraag, JaNeeTekst(ja), Kolom3); }

// A client field (cut to 49, padded to 45), a field break and an office field.
void TweeVelden(const std::string& klant, const std::string& kantoor) {
  // Up to 45 characters the client text is padded, so the office texts line up. A client text of
  // 47 characters keeps its length and moves the office field two positions to the right; from 50
  // characters on the tail is lost.
  PrintRegel(SpatiesRechts(klant.substr(0, 49), 45) + "_" + kantoor);
}

// The width 20 is exactly that of "Becon contactpersoon", the longest label used here, so the
// colons of the office block stand under each other. A longer label would push its colon out of
// line.
void KantoorLabel(const std::string& label, const std::string& waarde) {
  PrintInspringend(KantoorKolom, SpatiesRechts(label, 20) + ": " + waarde);
}

void KlantRegel(const std::string& label, const std::string& waarde) {
  PrintRegel(SpatiesRechts(label, 30) + SpatiesRechts(waarde, 25));
}

// The choice is compared in capitals, so "w" works as "W". Empty counts as "T"; a value other than
// T, W or M gives an empty number, which leaves the caller's line with its label alone.
std::string GekozenTelefoon(const TKadConstView& k) {
  const std::string keuze = HoofdLetters(k.WelkeTelefoon());
  if (keuze.empty() || keuze == "T") return k.Telefoon1Netnummer();
  if (keuze == "W") return k.Telefoon1Nummer();
  if (keuze == "M") return k.Telefoon2Netnummer();
  return {};
}

// Numbered from 1 because PartnerVragen uses 0 for no statement, and in the order of the texts in
// Verklaring, which are found by value minus 1. A new value needs its text at the same place.
enum TPartnerVerklaring { pvHeelJaarGetrouwd = 1, pvBeschouwdHeelJaar, pvDeelVanHetJaar, pvGeenPartner };

// The value must be 1 to 4: 0 would index before the first text, which is why
// PrintVaIbFiscalePartner tests for it before the call.
void Verklaring(TPartnerVerklaring v) {
  static const char* const teksten[] = {
      "U en uw echtgenoot zijn heel 2022 fiscale partners",
      "U en uw partner worden voor heel 2022 als fiscale partners beschouwd",
      "U en uw partner zijn voor een deel van 2022 fiscale partners van elkaar",
      "U hebt geen fiscale partner",
  };
  PrintLegeRegel();
  PrintRegel(teksten[v - 1]);
}

// The partner questions; the statement they lead to, 0 when the block ends
// without one.
int PartnerVragen(const TKadConstView& k) {
  // Questions are printed as their answers are met, so a return also ends the printed list. Choice
  // 5021 steers the path: empty or "4" stops after the first question, "1" is married all year,
  // "2" is married part of the year, and another value leads to the questions for unmarried
  // partners.
  const std::string staat = k.VaKeuze(5021);
  JaNeeRegel("Heeft u een echtgenoot of huisgenoot?", !staat.empty() && staat != "4");
  if (staat.empty() || staat == "4") return 0;
  if (IsBuitenlandsBelastingplichtig(k)) {
    PrintRegel("Komen u en uw echtgenoot/huisgenoot beiden in aanmerking voor  ");
    PrintRegel("kwalificerende buitenlandse belastingplichtige? ");
    PrintRegel("Of wonen u en uw echtgenoot/huisgenoot in België en hebt u beiden ");
    PrintRegel("Nederlands inkomen?");
    PrintRegel("Of wonen u en uw echtgenoot/huisgenoot in Suriname of op Aruba?");
    PrintRegel("Of woont echtgenoot in Nederland en voldoet u zelf aan één");
    JaNeeRegel("van de hierboven genoemde voorwaarden?", Ja(k, 5002));
    // Just an explicit "n" ends the questions here; an empty 5002 prints as "Nee" but goes on to
    // the marriage questions.
    if (k.VaKeuze(5002) == "n") return pvGeenPartner;
  }
  JaNeeRegel("Bent u heel 2022 getrouwd?", staat == "1");
  if (staat == "1") return pvHeelJaarGetrouwd;
  JaNeeRegel("Bent u een deel van 2022 getrouwd?", staat == "2");
  if (staat == "2") {
    const bool heelJaar = k.VaKeuze(5046) == "1";
    JaNeeRegel("Staat u samen heel 2022 op hetzelfde woonadres ingeschreven?", heelJaar);
    // Married for part of the year but registered together all year gives the same statement as a
    // full year of marriage: 5021 "2" with 5046 "1" returns here, and the request of 5047 is not
    // printed.
    if (heelJaar) return pvHeelJaarGetrouwd;
    PrintRegel("Doet u samen met uw echtgenoot een verzoek om voor heel 2022 als");
    JaNeeRegel("fiscale partner te worden beschouwd?", Ja(k, 5047));
    return Ja(k, 5047) ? pvBeschouwdHeelJaar : pvDeelVanHetJaar;
  }
  PrintLegeRegel();
  PrintRegel("Voldoet u in 2022 samen met een ongetrouwde persoon aan één ");
  PrintRegel("of meer van de voorwaarden?");
  PrintRegel("- u bent meerderjarig en heeft samen een notarieel samenlevingscontract");
  PrintRegel("- u heeft samen een kind");
  PrintRegel("- een van u heeft een kind van de ander erkend");
  PrintRegel("- u bent partners in een pensioenregeling");
  PrintRegel("- u bezit samen een eigen woning waarin u samen woont");
  PrintRegel("- een van u heeft een minderjarig kind dat is ingeschreven op het woonadres");
  PrintRegel("- u was met deze persoon fiscaal partner in 2021");
  // The question is spread over the lines above, so the answer gets a line with an empty label.
  JaNeeRegel("", Ja(k, 5045));
  // Unlike 5002 above, an empty 5045 counts as a no, since the test is for a missing "j" and not
  // for "n".
  if (!Ja(k, 5045)) return pvGeenPartner;
  PrintLegeRegel();
  const std::string adres = k.VaKeuze(5046);
  JaNeeRegel("Staat u samen heel 2022 op hetzelfde woonadres ingeschreven?", adres == "1");
  if (adres == "1") return pvBeschouwdHeelJaar;
  // Both "2" and "3" mean part of the year at one address; an empty or other value ends without a
  // partner. For example, 5045 "j", 5046 "3" and 5047 "n" lead to pvDeelVanHetJaar, and 5047 "j"
  // would make it pvBeschouwdHeelJaar.
  const bool deel = adres == "2" || adres == "3";
  JaNeeRegel("Staat u een deel van 2022 op hetzelfde woonadres ingeschreven?", deel);
  if (!deel) return pvGeenPartner;
  PrintRegel("Doet u samen met uw huisgenoot een verzoek om voor heel 2022 als");
  JaNeeRegel("fiscale partner te worden beschouwd?", Ja(k, 5047));
  return Ja(k, 5047) ? pvBeschouwdHeelJaar : pvDeelVanHetJaar;
}

void PartnerGegevens(const TKadConstView& k) {
  PrintKop1("Gegevens fiscale partner");
  PrintLabelTekst("Voorletters en naam", VoegNaamSamen(k.VaTekst35(3050), k.VaTekst35(3051), k.VaTekst50(2002)),
                  Kolom1);
  PrintLabelTekst("Geboortedatum", Datum(EenJanuariAlsNullen(k.PartnerGeboorteDatum(), k.OnbekendEcht() == "j")),
                  Kolom1);
  PrintLabelTekst("Burgerservicenummer", FiscaalNummerOpmaak(k.PartnerFiscaalNummer()), Kolom1);
  // Without a date the whole question is dropped. With one, the question runs over two lines and
  // the date stands behind the second.
  const std::string scheiding = k.DatumScheiding();
  if (!scheiding.empty()) {
    PrintRegel("Hebt u een verzoek tot echtscheiding/scheiding van ");
    PrintLabelTekst("tafel en bed ingediend, de datum", Datum(scheiding), Kolom1);
  }
  PrintBlok();
}

}  // namespace

void PrintVaIbKantoorEnKlant(const TKadConstView& k) {
  const TKantoorGegevens& kantoor = KantoorGegevens;
  PrintKop1("                                             _Kantoorgegevens");
  std::string bezoek;
  // Fills bezoek through its reference parameter, so it has to run before the third pair of fields
  // below, which prints it.
  KantoorBezoekAdresRegel(bezoek);
  TweeVelden(VoegNaamSamen(k.Voornaam(), k.Tussenvoegsel(), k.Achternaam()), kantoor.KantoorNaam1);
  TweeVelden(StraatRegel(k.Straat(), k.Huisnummer(), k.HuisnummerToevoeging()), kantoor.KantoorNaam2);
  TweeVelden(PostcodeOpmaak(k.Postcode()) + "  " + k.Woonplaats() + "  " + k.Land(), bezoek);
  // The client's name and address share three lines with the office. From here the office goes on
  // alone, so its lines are indented to its column instead of being paired.
  PrintInspringend(KantoorKolom, kantoor.BezoekPostcode.Str() + " " + kantoor.BezoekPlaats.Str());
  PrintInspringend(KantoorKolom, "Tel: " + kantoor.Telefoon.Str());
  if (!kantoor.Fax.Str().empty()) PrintInspringend(KantoorKolom, "Fax: " + kantoor.Fax.Str());
  // Equal numbers are printed once under a general label; two lines appear as soon as they differ,
  // also when one of them is empty.
  if (kantoor.ContactBecon.Str() != kantoor.BeconNummer.Str()) {
    KantoorLabel("Becon contactpersoon", kantoor.ContactBecon);
    KantoorLabel("Becon kantoor", kantoor.BeconNummer);
  } else {
    KantoorLabel("Beconnummer", kantoor.ContactBecon);
  }
  KantoorLabel("Naam contactpersoon",
               VoegNaamSamen(kantoor.ContactVoorletters, kantoor.ContactTussenvoegsels, kantoor.ContactAchternaam));
  KantoorLabel("Tel. contactpersoon", kantoor.ContactTelefoon);

  KlantRegel("Burgerservicenummer", FiscaalNummerOpmaak(k.FiscaalNummer()));
  KlantRegel("Geboortedatum", Datum(EenJanuariAlsNullen(k.GeboorteDatum(), k.OnbekendeDatum() == "j")));
  KlantRegel("Telefoonnummer", GekozenTelefoon(k));
  if (IsBuitenlandsBelastingplichtig(k)) KlantRegel("Landcode van uw woonland", k.VaTekst50(2001));
  const std::string rekening = k.VaTekst50(2006);
  // An empty account number drops the blank line as well. Otherwise BankRekWijzig "j" labels the
  // number as changed, and another value marks it as not sent.
  if (!rekening.empty()) {
    PrintLegeRegel();
    if (k.BankRekWijzig() == "j") PrintRegel(SpatiesRechts("Gewijzigd rekeningnummer ", 30) + rekening);
    else PrintRegel("Uw rekeningnummer (niet verzonden)" + rekening);
  }
  PrintBlok();
}

void PrintVaIbBuitenlands(const TKadConstView& k) {
  PrintKop1("Premieplicht en belastingplicht in 2022 / Buitenlandse belastingplichtige");
  PrintDrieTeksten("Woonland en periode", k.VaTekst50(2001), PeriodeTekst(k.Periode(9)), Kolom2 + 3, 10);
  PrintLabelTekst("Nationaliteit", k.VaTekst50(2009), Kolom2 + 3);
  PrintLabelTekst("In Nederland premieplichtig voor PH?", JaNee(k.VaKeuze(5027)), Kolom3);
  PrintLabelTekst("Hebt u inkomsten uit Nederland of bezittingen in Nederland?", JaNee(k.VaKeuze(5025)), Kolom3);
  if (Ja(k, 5025)) {
    PrintRegel("Woont u in de EU, IJsland, Liechtenstein, Noorwegen of Zwitserland,");
    JaNeeRegel("of op Bonaire, St Eustatius of Saba?", Ja(k, 5033));
    // Only "n" counts as outside the area, so an empty 5033 prints as "Nee" but takes the branch
    // for inside it.
    const bool buitenEu = k.VaKeuze(5033) == "n";
    if (!buitenEu) {
      JaNeeRegel("Bent u kwalificerende buitenlandse belastingplichtige?", Ja(k, 5030));
      if (k.VaKeuze(5030) == "n") JaNeeRegel("Woont u in België en heeft u Nederlands inkomen?", Ja(k, 5031));
    } else {
      // Choice 5031 serves two questions: Belgium in the branch above, Suriname or Aruba here.
      // Tests on 5031 elsewhere therefore cover either meaning.
      JaNeeRegel("Woont u in Suriname of op Aruba?", Ja(k, 5031));
    }
    PrintRegel("Vul in dit verzoek alleen uw inkomsten uit Nederland en bezittingen in Nederland in.");
    // The section table uses the same test for the world-income section, so a change here has to
    // be weighed against Wereldinkomen there.
    if (Ja(k, 5031) || Ja(k, 5030)) {
      PrintRegel("U mag in bepaalde gevallen ook rekening houden met uw aftrekposten uit ");
      PrintRegel("Nederland en buiten Nederland.");
      PrintLegeRegel();
      PrintRegel("Periode kwalificerende buitenlandse belastingplicht/non-discriminatie");
      PrintLabelTekst("i.v.m. toekennen heffingskorting inkomstenbelasting", PeriodeTekst(k.Periode(10)), Kolom3);
    }
  }
  PrintBlok();
}

void PrintVaIbFiscalePartner(const TKadConstView& k) {
  PrintKop1("Wel of geen fiscale partner in 2022");
  const int verklaring = PartnerVragen(k);
  if (verklaring != 0) Verklaring(static_cast<TPartnerVerklaring>(verklaring));
  // The block of questions is closed first, since PartnerGegevens opens a heading and closes a
  // block of its own. It is skipped for 0 and pvGeenPartner, so partner data follow only one of
  // the three statements that name a partner.
  PrintBlok();
  if (verklaring != 0 && verklaring != pvGeenPartner) PartnerGegevens(k);
}

// The section table calls this only when the date of the youngest child is filled, so by that
// route there is a date to print.
void PrintVaIbKinderen(const TKadConstView& k) {
  PrintKop1("Persoonlijke situatie kinderen");
  PrintRegel("Hebt u een of meer thuiswonende kinderen die geboren zijn na 31 december 2009");
  PrintLabelTekst("Vul dan hier de geboortedatum van het jongste kind in ", Datum(k.GeboorteDatumJongsteKind()),
                  Kolom3);
  PrintBlok();
}

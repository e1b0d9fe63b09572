/*
 * Checks an allowance message for the client in Kad and reports what it finds as warning entries
 * with a level, a text and mostly a page. WaarschuwingenToeslagen makes the caller's list current,
 * adds the common rows and then lets ToeslagSoort choose one routine. The routines for the four
 * allowances read an action letter ("v" request, "s" stop, "m" or "w" change) and a computed
 * amount that is 1 when sending is possible, so the computations must have run first. Entries
 * travel through the shared current list, which is why the public income and co-resident checks
 * take no list.
 */
#include "screens/core/ToeslagControles.h"

#include <string>

#include "framework/core/Datum.h"
#include "framework/core/NaamAdres.h"
#include "framework/core/StrTypes.h"
#include "framework/core/Waarschuwingen.h"
#include "screens/core/Controles.h"
#include "store/allowances/Toeslagen.h"
#include "store/clientfile/KantoorGegevens.h"
#include "store/record/KadRecord.h"
#include "store/tables/Leeftijden.h"
#include "store/tables/NummerControles.h"

namespace {

constexpr const char* kAlgemeen = "Toeslagen\\Algemeen";
constexpr const char* kPartner = "Toeslagen\\Toeslagpartner";
constexpr const char* kZorg = "Toeslagen\\Zorgtoeslag";
constexpr const char* kHuur = "Toeslagen\\Huurtoeslag";
constexpr const char* kMedebewoners = "Toeslagen\\Medebewoners";
constexpr const char* kOpvang = "Toeslagen\\Kinderopvangtoeslag";
constexpr const char* kKgb = "Toeslagen\\Kindgebonden";
constexpr const char* kJaar = "2022";
constexpr const char* kMutatieElders = "Verzend mutatie vanaf scherm Algemeen (inkomen) of scherm Toeslagpartner";

using K = TKadConstView;

// Writes to whichever list is current, so a call outside a check run adds nothing.
void Voeg(int32_t niveau, const std::string& tekst, const std::string& pagina = "", const std::string& help = "") {
  VoegWaarschuwingToe(niveau, tekst, pagina, help);
}

// Turns the output parameter of ToeslagActieTekst into a return value, so that the text can be
// used inside a concatenation.
std::string Actie(const std::string& letter) {
  std::string tekst;
  ToeslagActieTekst(letter, tekst);
  return tekst;
}

// The level-9 row of a "Per wanneer" date that is empty or not in 2022, for a
// request or a stop.
void DatumControle(const std::string& actie, const std::string& datum, const std::string& pagina) {
  if (actie != "v" && actie != "s") return;
  if (!datum.empty() && IsDatumIn2022(datum)) return;
  Voeg(NiveauFout, "Vul datum \"Per wanneer\" (" + DatumMetTeken(datum, '-') + ") goed in, in " + kJaar, pagina);
}

// Incomes are reported for a request only. The partner routine drops out by itself when there is
// no partner, so no test is needed here.
void InkomenControles(const std::string& actie) {
  if (actie != "v") return;
  ControleerInkomenAanvragerToeslag();
  ControleerInkomenPartnerToeslag();
}

// The birth date, the date and the whole years between them, for an age note.
std::string Leeftijd(const K& k, const std::string& datum) {
  return "(Geboortedatum " + DatumMetTeken(k.GeboorteDatum(), '-') + " -> leeftijd op " + DatumMetTeken(datum, '-') +
         " is " + IntNaarStr(JarenTussenDatums(k.GeboorteDatum(), datum)) + " jaar)";
}

// The income rows at the end are added whether or not the allowance can be sent, unlike in Huur,
// which returns early.
void Zorg(const K& k) {
  const std::string actie = k.ToeslagKeuze(5);
  if (k.ToeslagBedrag(9021) == 1) {
    Voeg(NiveauInformatie, "Zorgtoeslag: Wat wilt u doen? = " + Actie(actie), kZorg);
    DatumControle(actie, k.ToeslagDatum(1), kZorg);
    if (actie == "m") Voeg(NiveauFout, kMutatieElders, kAlgemeen);
    // The age is taken on the starting date, or on the program date while that is empty, so the
    // age row can always be judged. Whole years count: born 15-06-2004 and starting 01-06-2022
    // gives 17 and a row, starting 15-06-2022 gives 18 and none.
    std::string datum = k.ToeslagDatum(1);
    if (datum.empty()) datum = ProgrammaDatum;
    if (JarenTussenDatums(k.GeboorteDatum(), datum) < 18)
      Voeg(NiveauOngebruikelijk, "Leeftijd < 18 jaar en zorgtoeslag? " + Leeftijd(k, datum), kZorg);
  } else {
    Voeg(NiveauFout,
         "Zorgtoeslag: Wat wilt u doen? = " + Actie(actie) + " Conclusie = niet te verzenden: " + k.ToeslagTekst(8008),
         kZorg);
  }
  InkomenControles(actie);
}

void Huur(const K& k) {
  const std::string actie = k.ToeslagKeuze(6);
  // When sending is not possible, the reason in text 8007 is the only row of this routine; dates,
  // rent, address and incomes are not looked at.
  if (k.ToeslagBedrag(9015) != 1) {
    Voeg(NiveauFout,
         "Huurtoeslag: Wat wilt u doen? = " + Actie(actie) + " Conclusie = niet verzenden: " + k.ToeslagTekst(8007),
         kHuur);
    return;
  }
  Voeg(NiveauInformatie, "Huurtoeslag: Wat wilt u doen? =  " + Actie(actie), kHuur);
  DatumControle(actie, k.ToeslagDatum(2), kHuur);
  const std::string mutatie = k.ToeslagDatum(3);
  // Only "m" uses the separate mutation date. An empty one and one outside 2022 get different
  // texts, so the empty test comes first.
  if (actie == "m") {
    if (mutatie.empty())
      Voeg(NiveauFout, "Vul de mutatiedatum huurgegevens in", kHuur);
    else if (!IsDatumIn2022(mutatie))
      Voeg(NiveauFout, "Mutatiedatum huurtoeslag (" + mutatie + ") moet in " + kJaar + " liggen!", kHuur);
  }
  // A request always has its co-residents checked, a "w" only when amount 9014 says something was
  // marked as changed; without a mark there is nothing to send and that is the error.
  if (actie == "v") ControleerBsnMedebewoners();
  if (actie == "w") {
    if (k.ToeslagBedrag(9014) != 0)
      ControleerBsnMedebewoners();
    else
      Voeg(NiveauFout, "Er zijn geen voor wijziging gemarkeerde gegevens ", kMedebewoners);
  }
  if (actie == "v" || actie == "m") {
    const long double huur = k.ToeslagBedragX(7015);
    // The rent is a floating-point amount, so anything that rounds to zero cents counts as zero:
    // 0.004 gives the warning, 0.01 does not.
    if (huur > -0.005L && huur < 0.005L)
      Voeg(NiveauWaarschuwing,
           "Geen huur ingevuld. Als u huurtoeslag wilt stoppen gebruik dan keuze \"Stop\".", kHuur);
    std::string tekst;
    // The routine fills tekst with its explanation, which is appended to the error. The street
    // length is judged only when the address passes: 24 characters give no row, 25 do.
    if (!ControleerAdresAanvrager(tekst))
      Voeg(NiveauFout,
           "Vul bij aanvragen/wijzigingen huurtoeslag altijd correcte postcode en het huisnummer in. " + tekst, kHuur);
    else if (k.AanvragerTekst(101).size() > 24)
      Voeg(NiveauInformatie, "Bij verzenden wordt straatnaam ingekort tot 24 karakters", kHuur);
  }
  if (actie != "s" && k.VaIbBedrag(1300) > 0) Voeg(NiveauWaarschuwing, "In VA is sprake van box 3 inkomen!", kHuur);
  InkomenControles(actie);
  const long double toeslag = k.ToeslagBedragX(7008);
  if (toeslag > -0.005L && toeslag < 0.005L) {
    // The age in the zero-allowance row must belong to the date the action is about: the starting
    // or stopping date for "v" and "s", the mutation date for "m", the program date for the rest.
    std::string datum = ProgrammaDatum;
    if (actie == "v" || actie == "s") datum = k.ToeslagDatum(2);
    else if (actie == "m") datum = mutatie;
    Voeg(NiveauOngebruikelijk, "Toeslag = 0, klopt leeftijd, huurgrens, inkomen? " + Leeftijd(k, datum), kHuur);
  }
}

void Kinderopvang(const K& k) {
  const std::string actie = k.ToeslagKeuze(7);
  if (k.ToeslagBedrag(9005) == 1) {
    Voeg(NiveauInformatie, "Kinderopvangtoeslag: Wat wilt u doen? =  " + Actie(actie), kOpvang);
    DatumControle(actie, k.ToeslagDatum(4), kOpvang);
    if (actie == "v" && !BinnenVijfMaanden(k.ToeslagDatum(4)))
      Voeg(NiveauWaarschuwing, "Kinderopvang hooguit vier maanden terug", kOpvang);
    // A stop is exempt, since it can be sent without any child-care report.
    if (actie != "s" && k.ToeslagBedrag(9004) == 0)
      Voeg(NiveauFout,
           "Er zijn (nog) geen (correct ingevulde) kinderopvang-meldingen aanwezig voor verzending, ", kOpvang,
           "Toeslagen_kinderopvang#Opvangmeldingen");
    // Walks all 14 reports of the record, more than the eight the screen shows, so a finding can
    // concern a row that is not visible.
    for (int32_t r = 1; r <= 14; ++r) {
      const int32_t instelling = k.OpvangInstelling(r);
      // A report may refer to no institution; the range test keeps such a value out of the lookup
      // and leaves the number empty.
      const std::string lrk =
          instelling >= 0 && instelling <= 8 ? k.InstellingenRegistratienummer(instelling) : std::string();
      // Only reports marked "j" have their registration number tested.
      if (k.OpvangKeuze(r, 1) == "j" && !IsGeldigFiNummer(lrk))
        Voeg(NiveauFout, " LRK-id " + FiscaalNummerOpmaak(lrk) + " voldoet niet aan 11-proef", kOpvang);
      // An empty end date is open-ended.
      const std::string einde = k.OpvangDatum(r, 2);
      // The sortable form puts the year first, so comparing text compares dates: 31-12-2022 equals
      // the limit and passes, 01-01-2023 is reported.
      if (!einde.empty() && DatumSorteerbaar(einde) > "20221231")
        Voeg(NiveauFout, "Ook einddatum (" + einde + ") moet in " + kJaar + " liggen ?!", kOpvang);
    }
    for (int32_t i = 1; i <= 5; ++i) {
      const std::string huisnummer = k.InstellingenHuisnummer(i);
      // Filtering out everything but digits must leave the number unchanged: "12a" becomes "12"
      // and is reported, an empty number passes.
      if (AlleenCijfers(huisnummer) != huisnummer)
        Voeg(NiveauFout, " Huisnr (" + huisnummer + ") mag alleen cijfers bevatten", kOpvang);
    }
    for (int32_t c = 1; c <= 8; ++c) {
      const int32_t uren = k.KinderenGetal(c, 2);
      // A child without hours gets no rows at all. With 231 hours both the warning and the hours
      // row appear, with 230 only the latter.
      if (uren <= 0) continue;
      const std::string naam = k.KinderenNaam(c);
      if (uren > 230)
        Voeg(NiveauWaarschuwing, naam + " Meer dan 230 uur opvang per kind niet toegestaan vanaf 2012 ", kOpvang);
      Voeg(NiveauInformatie, naam + " " + IntNaarStr(k.KinderenGetal(c, 3)) + " uren dagopvang en " +
                                 IntNaarStr(k.KinderenGetal(c, 4)) + " uren overige opvang vereist " +
                                 IntNaarStr(k.KinderenGetal(c, 5)) + " uren werken per maand van (minstwerkende) ouder.",
           kOpvang);
    }
  } else {
    Voeg(NiveauFout,
         "Kinderopvangtoeslag: Wat wilt u doen? = " + Actie(actie) + " Conclusie = niet te verzenden: " +
             k.ToeslagTekst(8006),
         kOpvang);
  }
  InkomenControles(actie);
}

void Kindgebonden(const K& k) {
  const std::string actie = k.ToeslagKeuze(8);
  // A stop is an error whatever the computation says, and the routine still goes on, so the row
  // for the action and its date check can follow.
  if (actie == "s") Voeg(NiveauFout, "Vanaf 2021 mag u als fiscaal intermediair geen KGB stopzetten", kKgb);
  if (k.ToeslagBedrag(9027) == 1) {
    Voeg(NiveauInformatie, "Kindgebonden budget: Wat wilt u doen? = " + Actie(actie), kKgb);
    DatumControle(actie, k.ToeslagDatum(5), kKgb);
    if (actie == "m") Voeg(NiveauFout, kMutatieElders, kAlgemeen);
  } else {
    Voeg(NiveauFout,
         "Kindgebonden budget: Wat wilt u doen? = " + Actie(actie) + " Conclusie = niet te verzenden: " +
             k.ToeslagTekst(8009),
         kKgb);
  }
  InkomenControles(actie);
}

void PartnerGegevens(const K& k) {
  Voeg(NiveauInformatie, "Gegevens partner doorgeven voor lopende toeslagen");
  // Partner data only makes sense for a running allowance; without one the choice is not examined
  // further.
  if (!HeeftToeslagActie()) {
    Voeg(NiveauFout, "Er loopt geen toeslag voor wijziging gegevens partner", kAlgemeen);
    return;
  }
  // Choice "3" also reports the partner's income, "2" only names the message, and other choices
  // add no row.
  const std::string keuze = k.ToeslagKeuze(10);
  if (keuze == "3") {
    Voeg(NiveauInformatie, "Keus = Inkomensgegevens partner doorgeven");
    ControleerInkomenPartnerToeslag();
  } else if (keuze == "2") {
    Voeg(NiveauInformatie, "Bericht = Partner komt erbij");
  }
}

void InkomenAanvrager() {
  Voeg(NiveauInformatie, "Bericht = Inkomensgegevens aanvrager doorgeven voor lopende toeslagen");
  if (!HeeftToeslagActie()) Voeg(NiveauFout, "Er loopt geen toeslag voor wijziging inkomen aanvrager", kAlgemeen);
  ControleerInkomenAanvragerToeslag();
}

void Gemeenschappelijk(const K& k) {
  // Replaces the default opening of the version text, which speaks of VA. A module that was not
  // started is passed on as version 0.
  ControleerZendraVersie(GestarteZendraVersie(), "Voor verzending");
  Voeg(NiveauInformatie, "Toeslag 2022 voor " + FiscaalNummerOpmaak(k.FiscaalNummer()) + " " +
                             VoegNaamSamen(k.Voornaam(), k.Tussenvoegsel(), k.Achternaam()));
  // The number as entered, also when sending without a Becon number.
  if (!IsGeldigBeconNummer(KantoorGegevens.ContactBecon.Str()))
    Voeg(NiveauFout, "Beconnummer van contactpersoon onjuist");
  if (!IsGeldigBSN(k.FiscaalNummer())) Voeg(NiveauFout, "Vul een correct BSN in van de aanvrager", kAlgemeen);
  const std::string keuze = k.ToeslagKeuze(10);
  // No choice and choice "5" end the common rows here, so the partner's number is examined only
  // for the other choices.
  if (keuze.empty() || keuze == "5") return;
  const std::string partner = k.BsnPartner();
  if (!IsGeldigBSN(partner)) Voeg(NiveauFout, "Vul een correct BSN in van de partner", kPartner);
  // Both numbers are compared in nine-digit form, so a difference in notation does not hide a
  // match; a blank partner number is left out.
  if (!Trim(partner).empty() && NegenCijfers(partner) == NegenCijfers(k.FiscaalNummer()))
    Voeg(NiveauFout, "BSN van aanvrager en partner zijn gelijk", kPartner);
}

}  // namespace

// Takes the income from Kad itself, so that it can be called without a view. Zero is a warning and
// does not count as an error.
void ControleerInkomenAanvragerToeslag() {
  const int32_t inkomen = TKadConstView(Kad).ToeslagBedrag(9001);
  if (inkomen != 0)
    Voeg(NiveauInformatie, "Inkomen aanvrager is € " + IntMetPunten(inkomen, 8), kAlgemeen);
  else
    Voeg(NiveauWaarschuwing, "Inkomen aanvrager is nul", kAlgemeen);
}

// Adds nothing without an allowance partner, which lets callers use it unconditionally.
void ControleerInkomenPartnerToeslag() {
  if (!HeeftToeslagPartner()) return;
  const int32_t inkomen = TKadConstView(Kad).JaarInkomenPartner();
  if (inkomen != 0)
    Voeg(NiveauInformatie, "Inkomen partner is € " + IntMetPunten(inkomen, 8), kPartner);
  else
    Voeg(NiveauWaarschuwing, "Inkomen partner is nul", kPartner);
}

void ControleerBsnMedebewoners() {
  const K k(Kad);
  // Numbers are compared only when their nine-digit forms are filled.
  auto negen = [](const std::string& bsn) { return Trim(bsn).empty() ? std::string() : NegenCijfers(bsn); };
  const std::string aanvrager = negen(k.FiscaalNummer());
  const std::string partner = negen(k.BsnPartner());
  for (int32_t i = 1; i <= 5; ++i) {
    const std::string bsn = k.MedebewonersBsn(i);
    // The stored check result is reported before the blank test, so it does not depend on the
    // number being filled in.
    if (k.MedebewonersBsnControle(i) == 1) Voeg(NiveauFout, "BSN medebewoner is fout " + bsn, kMedebewoners);
    const std::string n = negen(bsn);
    // Blank forms must stop here: a missing partner number is also blank and would otherwise count
    // as equal.
    if (n.empty()) continue;
    if (n == partner)
      Voeg(NiveauFout, "BSN van medebewoner (" + bsn + ") en partner zijn gelijk", kMedebewoners);
    if (n == aanvrager)
      Voeg(NiveauFout, "BSN van medebewoner (" + bsn + ") en aanvrager zijn gelijk", kMedebewoners);
  }
  for (int32_t i = 2; i <= 5; ++i) {
    const std::string n = negen(k.MedebewonersBsn(i));
    if (n.empty()) continue;
    // Looks back only, so each pair is compared once. Three equal numbers in places 1, 2 and 3
    // give three rows: 2-1, 3-1 and 3-2.
    for (int32_t j = 1; j < i; ++j)
      if (negen(k.MedebewonersBsn(j)) == n) Voeg(NiveauFout, "BSN van 2 medebewoners zijn gelijk", kMedebewoners);
  }
}

void WaarschuwingenToeslagen(TWarningList& lijst) {
  // Has to be a named local: it keeps the list current until the routine returns, and its
  // destructor then restores the previous one.
  THuidigeWaarschuwingLijst huidig(lijst);
  const K k(Kad);
  Gemeenschappelijk(k);
  // A kind without a case, such as 0 for no page, leaves only the common rows.
  switch (ToeslagSoort) {
    case 1: Zorg(k); break;
    case 2: Huur(k); break;
    case 3: Kinderopvang(k); break;
    case 4: Kindgebonden(k); break;
    case 6: PartnerGegevens(k); break;
    case 7: InkomenAanvrager(); break;
    default: break;
  }
}

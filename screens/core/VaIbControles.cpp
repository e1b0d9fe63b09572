/*
 * Checks the current client's provisional 2022 income tax return and adds a message for each
 * doubtful or wrong entry to a warning list. ControleerVaIb sets the target list, builds a const
 * view k on the global Kad and runs the groups one after another; they read through the short
 * helpers B, C, W and J and report through Voeg. The order of the groups is therefore the order of
 * the messages. Several groups split on IsBuitenlandsBelastingplichtig, with different rules for
 * residents and non-residents. The run is not purely reading: GroepA and GroepJ write adjusted
 * values back into Kad.
 */
#include "screens/core/VaIbControles.h"

#include <cmath>
#include <string>

#include "filing/sending/ZetInZendra.h"
#include "framework/core/Datum.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/NaamAdres.h"
#include "framework/core/StrTypes.h"
#include "framework/core/Systeem.h"
#include "framework/core/Waarschuwingen.h"
#include "screens/core/Controles.h"
#include "screens/core/VaIbScherm.h"
#include "store/record/KadRecord.h"
#include "store/clientfile/KlantToetsen.h"
#include "store/tables/Landcodes.h"
#include "store/tables/Leeftijden.h"
#include "store/tables/NummerControles.h"
#include "store/va/PremiesKortingen.h"
#include "store/allowances/Toeslagen.h"
#include "store/va/VaHulpfuncties.h"
#include "store/va/VaIbRekenVariabelen.h"

// Codes 1 to 10 count as old; 0 and anything from 11 up do not, so an outcome outside the range
// raises no warning in GroepA.
bool IsOudeWindowsVersie(int code) { return code >= 1 && code <= 10; }

namespace {

// Pages of the VA IB screen.
constexpr const char* kVerzend = "\\Verzend/print en vragen vooraf 1";
constexpr const char* kVragen2 = "\\Vragen vooraf 2";
constexpr const char* kArbeid = "\\Box 1 Arbeidsinkomen en uitkeringen";
constexpr const char* kWinst = "\\Box 1 Winst";
constexpr const char* kAftrek = "\\Box 1 Aftrek";
constexpr const char* kBox3 = "\\Box 3";
constexpr const char* kKortingen = "\\Heffingskortingen";
constexpr const char* kElders = "\\Elders belast";
constexpr const char* kVrijC = "\\Vrijgesteld bij C biljet";
constexpr const char* kBijzonder = "\\Bijzonderheden";
constexpr const char* kZvw = "\\Zorgverzekeringswet";
constexpr const char* kWereld1 = "\\Wereld/PH-Inkomen buitenlander";
constexpr const char* kWereld2 = "\\Wereld/PH-inkomen 2";
// Goes into the help argument of Voeg, unlike the constants above, which are pages.
constexpr const char* kHelpWinst = "Box_1_en_box_2#Box1_winst";

constexpr const char* kKnop = " (\"=\" knop)";

using K = TKadConstView;

// The field's first character is "j".
bool J(const std::string& s) { return !s.empty() && s[0] == 'j'; }
// Returns 32 bits, so callers that add several amounts widen the first one to int64_t to avoid
// overflow.
int32_t B(const K& k, int32_t n) { return k.VaIbBedrag(n); }
std::string C(const K& k, int32_t n) { return k.VaKeuze(n); }
// In the checks below p is 0 for the declarant and 1 for the partner; 2 is read as the alternative
// in both 90% tests.
int32_t W(const K& k, int32_t p, int32_t c, int32_t i) { return k.Wereldinkomen(p, c, i); }

void Voeg(int32_t niveau, const std::string& tekst, const std::string& pagina = "", const std::string& help = "") {
  VoegWaarschuwingToe(niveau, tekst, pagina, help);
}

// A missing or impossible birth date gives -3 or -2. Such a value counts as young in both uses:
// below 66 in GroepF and not above 65 in GroepH.
int32_t LeeftijdUitGeboortedatum(const K& k) { return LeeftijdOp1Januari(k.GeboorteDatum(), 2022); }

// ---- A. General and personal data ----
void GroepA(const K& k) {
  // The same personal fields are reached by another page when the VA IB screen is not open, so the
  // messages on them must not name a fixed page.
  const std::string persoonlijk = VaIbSchermOpen ? kVerzend : "Uitstel\\Vaste gegevens";
  if (IsOudeWindowsVersie(BepaalWindowsVersie())) Voeg(NiveauWaarschuwing, "Digipoort vereist Windows 7 of hoger");
  // The hook may be unset; the empty text then fails the prefix test. rfind with position 0 looks
  // only at the start, so "1.05" matches and "11.0" does not.
  const std::string versie = HoofdvensterHaken().Versienummer ? HoofdvensterHaken().Versienummer() : std::string();
  if (versie.rfind("1.0", 0) == 0)
    Voeg(NiveauInformatie, "Berekeningen zijn gebaseerd op cijfers gepubliceerd met Prinsjesdag");
  Voeg(NiveauInformatie, "VA 2022 voor " + FiscaalNummerOpmaak(k.FiscaalNummer()) + " " +
                             VoegNaamSamen(k.Voornaam(), k.Tussenvoegsel(), k.Achternaam()));
  std::string melding;
  if (!CheckZendra(melding)) Voeg(NiveauWaarschuwing, melding);
  const std::string vandaag = Vandaag();
  // The deadline is the first argument and today the second, so the warning appears once the
  // deadline has passed.
  if (DatumVoor("01052024", vandaag))
    Voeg(NiveauWaarschuwing, "VA IB 2022 insturen op " + vandaag +
                                 " mogelijk te laat. Digipoort sluit voor deze stroom in principe op " + "01052024");
  if (!IsGeldigBSN(k.FiscaalNummer())) Voeg(NiveauFout, "BSN incorrect: " + k.FiscaalNummer(), persoonlijk);
  if (k.GeboorteDatum().empty()) Voeg(NiveauFout, "Geen geboortedatum ingevuld", persoonlijk);
  if (k.Voornaam().empty()) Voeg(NiveauFout, "Geen voorletters ingevuld", persoonlijk);
  if (k.Achternaam().empty()) Voeg(NiveauFout, "Geen achternaam ingevuld", persoonlijk);
  if (!VaIbGevuld()) Voeg(NiveauWaarschuwing, "Geen bedragen ingevuld");
  if (HeeftPartner(k)) {
    // One message covers the four fields, whichever of them is missing.
    if (k.PartnerGeboorteDatum().empty() || k.PartnerFiscaalNummer().empty() || k.VaTekst50(2002).empty() ||
        k.VaTekst35(3050).empty())
      Voeg(NiveauFout,
           "Partnergegevens (voorletter, achternaam, geboortedatum, BSN) nog niet compleet; worden verzonden",
           kVragen2);
    if (!IsGeldigBSN(k.PartnerFiscaalNummer()))
      Voeg(NiveauFout, "BSN partner incorrect: " + k.PartnerFiscaalNummer(), kVragen2);
    // This step changes the record: the partner's number is replaced by what NegenCijfers makes of
    // it. The validity test above has already read the number as entered; the comparison with the
    // declarant's own number comes after the change.
    Kad.PartnerFiscaalNummer() = NegenCijfers(k.PartnerFiscaalNummer());
    if (k.PartnerFiscaalNummer() == k.FiscaalNummer())
      Voeg(NiveauFout, "BSN partner is gelijk aan BSN aangever", kVragen2);
  }
  if (B(k, 1152) == 2) Voeg(NiveauWaarschuwing, "VA biljet 2022 verzonden, wacht op ontvangstbevestiging", kVerzend);
  if (!k.VaVerzonden().empty())
    Voeg(NiveauInformatie, "VA biljet 2022 eerder verzonden op " + DatumVoluit(k.VaVerzonden()), kVerzend);
}

// ---- B. Non-resident status or resident postcode ----
void GroepB(const K& k) {
  if (IsBuitenlandsBelastingplichtig(k)) {
    const bool kwalificerend = J(C(k, 5030));
    const bool besuar = J(C(k, 5031));
    const bool fiscaalPartner = k.PartnerKeuze() == 1;
    if (kwalificerend) {
      // An own share below 90 is not enough for the error. It also needs no fiscal partner, choice
      // 5019 at "4", or a share under p 2 below 90, and choice 5006 must not be "j". With own
      // share 80, a fiscal partner, 5019 at "2" and 93 under p 2, nothing is reported; with 85
      // instead of 93 the error follows.
      if (W(k, 0, 43, 127) < 90 && (!fiscaalPartner || C(k, 5019) == "4" || W(k, 2, 43, 127) < 90) &&
          !J(C(k, 5006)))
        Voeg(NiveauFout, "Claimt kwalificatie als binnenlandse belastingplichtige, maar voldoet niet aan 90% criterium",
             kWereld1);
      // Choice 5006 lifts the 90% test above, so here it must be backed by an amount from former
      // employment.
      if (J(C(k, 5006)) && W(k, 0, 41, 104) == 0)
        Voeg(NiveauFout,
             "Wereldinkomen zou uitsluitend uit pensioen e.d. bestaan, maar geen inkomsten vroegere arbeid ingevuld",
             kWereld1);
      // Repeats the two tests for the partner, with 5007 in the role of 5006. The partner also
      // passes when either the own share or the one under p 2 reaches 90.
      if (C(k, 5019) == "2") {
        if (W(k, 1, 43, 127) < 90 && W(k, 2, 43, 127) < 90 && !J(C(k, 5007)))
          Voeg(NiveauFout,
               "Partner claimt kwalificatie als binnenlandse belastingplichtige, maar voldoet niet aan 90% criterium",
               kWereld1);
        if (J(C(k, 5007)) && W(k, 1, 41, 104) == 0)
          Voeg(NiveauFout,
               "Wereldinkomen partner zou uitsluitend uit pensioen e.d. bestaan, maar geen inkomsten vroegere arbeid "
               "ingevuld",
               kWereld1);
      }
    }
    // Field 2001 is the country of residence. GroepJ checks and stores it again later in the run,
    // so this test sees the value from before that step.
    if (besuar && !IsBelgieSurinameAruba(k.VaTekst50(2001)))
      Voeg(NiveauFout, "Keuze voor BeSuAr vereist een van de landen BEL, SUR, ABW", kVragen2);
    if (!J(C(k, 5028)) && W(k, 0, 41, 126) > 0)
      Voeg(NiveauWaarschuwing, "Bij inkomsten in Nederland geldt belastingplicht in Nederland ", kVragen2);
    if (besuar && !J(C(k, 5028))) Voeg(NiveauFout, "Keuze voor BeSuAr vereist in NLD IB-plicht", kVragen2);
  } else if (!k.Postcode().empty() && !IsPostcode(k.Postcode())) {
    // Reached only for residents with a postcode filled in; an empty postcode raises nothing here.
    Voeg(NiveauFout,
         std::string("Postcode in NAW (") + "vaste gegevens" +
             "): Nederlandse postcode moet zijn: 4 cijfers en 2 HOOFDletters",
         kVragen2);
  }
}

// ---- C. Date of death ----
void GroepC(const K& k) {
  const std::string d = k.Overlijdensdatum();
  // Takes the year from DDMMYYYY and compares it as text, which is correct for four digits:
  // "15032021" gives "2021" and warns, "02012022" gives "2022" and does not. The start position is
  // limited to the length because substr throws beyond the end. A text of four characters or fewer
  // yields an empty year, which sorts before "2021" and warns too.
  if (!d.empty() && d.substr(d.size() >= 4 ? 4 : d.size(), 4) <= "2021")
    Voeg(NiveauWaarschuwing, "VA2022 en overlijdensdatum in 2021 of eerder? Zie Klantgegevens.", kVerzend);
}

// ---- D. Imported totals ----
bool IsImportTotaal(const std::string& omschrijving) {
  const std::string s = HoofdLetters(omschrijving.substr(0, 60));
  // The word for a total is not enough; one of the two source marks must be there as well, so a
  // user's own "Totaal" line does not trigger the warning.
  return s.find("TOTAAL") != std::string::npos &&
         (s.find("DRAVIK") != std::string::npos || s.find("INDIC. DRAV") != std::string::npos);
}

void GroepD(const K& k) {
  const bool ingezetene = !IsBuitenlandsBelastingplichtig(k);
  // Pairs each description with its message. Rows marked alleenIngezetene are skipped for
  // non-residents, so for them only the wage and pension descriptions at index 0 are examined.
  const struct {
    std::string omschrijving;
    bool alleenIngezetene;
    const char* tekst;
  } regels[] = {
      {k.WerkgeversOmschrijving(0), false, "Loon, enz. huidige arbeid: controleer werkgever(s)"},
      {k.PensioenenOmschrijving(0), false, "AOW, enz. uit vroegere arbeid: controleer werkgever(s)"},
      {k.VaTekst35(3009), true, "Vrijgesteld loon bij int. org.: controleer werkgever(s)"},
      {k.VaTekst35(3013), true, "Vrijgesteld pensioen van de EU: controleer werkgever(s)"},
      {k.VaTekst60(4001), true, "Buitenl. inkomsten huidige arbeid: controleer werkgever(s)"},
      {k.VaTekst60(4005), true, "Buitenl. inkomsten vroegere arbeid: controleer werkgever(s)"},
  };
  for (const auto& r : regels)
    if ((ingezetene || !r.alleenIngezetene) && IsImportTotaal(r.omschrijving))
      Voeg(NiveauWaarschuwing, std::string(r.tekst) + kKnop, kArbeid);
}

// ---- E. Special items ----
void GroepE(const K& k) {
  const bool buitenlander = IsBuitenlandsBelastingplichtig(k);
  if (B(k, 1265) > 0 && B(k, 1066) + static_cast<int64_t>(B(k, 1071)) == 0)
    Voeg(NiveauFout,
         "Vrijgesteld inkomen met premieplicht vereist vrijgesteld inkomen bij internationale organisatie ",
         kBijzonder);
  // Both choices must be "n"; an empty choice does not count as no.
  const bool premieStaat1 = C(k, 5015) == "n" && C(k, 5016) == "n";
  if (buitenlander && premieStaat1 && J(C(k, 5018))) {
    if (!J(C(k, 5022)))
      Voeg(NiveauFout, "Bijzondere verhoging heffingskorting buitenlander vereist tenminste 6 maanden partnerschap ",
           kKortingen);
    if (C(k, 5029) == "3")
      Voeg(NiveauFout,
           "Bijzondere verhoging heffingskorting buitenlander vereist kwalificerende buitenlandse "
           "belastingplichtige of bijzonder land ",
           kKortingen);
  }
  // Compares the periods as texts, so one filled and one empty period also count as different.
  if (buitenlander && k.Periode(1) != k.Periode(2))
    Voeg(NiveauWaarschuwing, "Premieplicht buitenlander vrijwel altijd gelijk voor AOW/Anw/Wlz en Zvw ", kBijzonder);
  // "d" means liable for part of the year, which is why a period must then be given. Choice 5015
  // belongs to period 1 and choice 5016 to period 2.
  if (C(k, 5015) == "d" && k.Periode(1).empty())
    Voeg(NiveauFout, "Periode  verzekeringsplicht Aow/Anw nog niet ingevuld", kBijzonder);
  if (C(k, 5016) == "d" && k.Periode(2).empty())
    Voeg(NiveauFout, "Periode  verzekeringsplicht Wlz/Zvw nog niet ingevuld", kBijzonder);
  // Here a "d" in either choice is enough, while the check for the Zvw reduction below accepts it
  // only in 5016.
  if (B(k, 1033) != 0 && C(k, 5015) != "d" && C(k, 5016) != "d")
    Voeg(NiveauFout, "Vermindering inkomen premieplicht 2022 vereist deel van het jaar premieplicht", kBijzonder);
  if (B(k, 1038) != 0 && C(k, 5016) != "d")
    Voeg(NiveauFout, "Vermindering inkomen zvw 2022 vereist deel van het jaar premieplicht Zvw", kBijzonder);
  // The four sources that can justify revision interest. The first term is widened so that the
  // whole sum is done in 64 bits.
  const int64_t vroeger =
      static_cast<int64_t>(B(k, 1272)) + B(k, 1004) + B(k, 1006) + B(k, 1423);
  if (B(k, 1114) != 0 && vroeger == 0)
    Voeg(NiveauFout,
         "Revisierente vereist inkomsten uit vroegere arbeid/afkooop lijfrenten of negatieve uitgaven "
         "inkomensvoorz.",
         kBijzonder);
  // The reverse rule holds for item 1272 only: 5000 there without revision interest is an error,
  // while 5000 in item 1004 is not.
  if (B(k, 1272) != 0 && B(k, 1114) == 0)
    Voeg(NiveauFout, "Afkoop lijfrenten is ingevuld (Box 1: inkomen), dan moet ook Revisierente ingevuld zijn",
         kBijzonder);
}

// ---- F. More than one employment ----
void GroepF(const K& k) {
  // Counts the lines from both sources together, so one of each already makes two. With more than
  // one line an empty answer or "n" is reported and "j" is accepted; with at most one line only
  // "j" is reported.
  const bool meer = static_cast<int64_t>(B(k, 1374)) + B(k, 1255) > 1;
  const std::string tegelijk = C(k, 5036);
  if (meer && tegelijk.empty())
    Voeg(NiveauWaarschuwing,
         "Meerdere (vroegere) dienstbetrekkingen ingevuld, en vraag Tegelijk inkomsten... is (nog) niet ingevuld",
         kArbeid);
  if (meer && tegelijk == "n")
    Voeg(LeeftijdUitGeboortedatum(k) < 66 ? NiveauInformatie : NiveauWaarschuwing,
         "Meerdere (vroegere) dienstbetrekkingen ingevuld, en vraag Tegelijk inkomsten... is met Nee ingevuld: "
         "berekening is volgtijdelijk.",
         kArbeid);
  if (!meer && J(tegelijk))
    Voeg(NiveauWaarschuwing,
         "Tegelijkertijd inkomsten uit meer dan één dienstbetrekking = JA en maar één regel "
         "inkomsten/uitkeringen ingevuld?",
         kArbeid);
}

// ---- G. Missing descriptions and names ----
void GroepG(const K& k) {
  if (B(k, 1375) > 0)
    Voeg(NiveauWaarschuwing, std::string("Omschrijving of bedrag ontbreekt bij looninkomsten") + kKnop, kArbeid);
  // Amounts and names run in parallel over four rows: 1062 to 1065 belong to 3009 to 3012. The
  // next two loops pair 1067 to 1070 with 3013 to 3016, and 1072 to 1075 with 4001 to 4004.
  // Changing one numbering without the other would attach names to the wrong amounts.
  for (int i = 0; i < 4; ++i)
    if (B(k, 1062 + i) != 0 && k.VaTekst35(3009 + i).empty())
      Voeg(NiveauFout,
           "Naam internationale organisatie ontbreekt bij vrijgestelde inkomsten (" + IntNaarStr(B(k, 1062 + i)) +
               ") internationale organisatie" + kKnop,
           kArbeid);
  for (int i = 0; i < 4; ++i)
    if (B(k, 1067 + i) != 0 && k.VaTekst35(3013 + i).empty())
      Voeg(NiveauFout,
           "Naam internatinale organisatie ontbreekt bij vrijgesteld pensioen EU (" + IntNaarStr(B(k, 1067 + i)) +
               ")" + kKnop,
           kArbeid);
  for (int i = 0; i < 4; ++i)
    if (B(k, 1072 + i) != 0 && k.VaTekst60(4001 + i).empty())
      Voeg(NiveauFout,
           "Naam werkgever ontbreekt bij buitenlandse inkomsten (" + IntNaarStr(B(k, 1072 + i)) + ") huidige arbeid" +
               kKnop,
           kArbeid);
  if (B(k, 1378) > 0)
    Voeg(NiveauWaarschuwing, std::string("Omschrijving of bedrag ontbreekt bij uitkeringen") + kKnop, kArbeid);
}

// ---- H. Profit, deductions, box 3, alimony and premium periods ----
void GroepH(const K& k) {
  const bool buitenlander = IsBuitenlandsBelastingplichtig(k);
  const bool besuar = J(C(k, 5031));
  if (LeeftijdUitGeboortedatum(k) > 65 && B(k, 1197) > 0)
    Voeg(NiveauFout, "Startersaftrek arbeidsongeschiktheid bij AOW-gerechtigde?", kWinst);
  if (B(k, 1189) > 0 && B(k, 1197) > 0)
    Voeg(NiveauFout, "Startersaftrek arbeidsongeschiktheid gaat niet samen met zelfstandigenaftrek ", kWinst,
         kHelpWinst);
  if (B(k, 1189) == 0 && B(k, 1205) > 0)
    Voeg(NiveauWaarschuwing,
         "Formeel kan doorgeschoven zelfstandigenaftrek niet worden verrekend als er dit jaar geen "
         "zelfstandigenaftrek is",
         kWinst, kHelpWinst);
  // An empty choice 5043 counts as not self-employed, so deductions 1194 and 1195 then give an
  // error.
  const bool zelfstandig = C(k, 5043) == "1" || C(k, 5043) == "2";
  if (!zelfstandig && B(k, 1194) > 0)
    Voeg(NiveauFout, "Speur- & ontwikkelingsaftrek alleen mogelijk bij zelfstandigenaftrek", kWinst);
  if (!zelfstandig && B(k, 1195) > 0)
    Voeg(NiveauFout, "Meewerkaftrek alleen mogelijk bij zelfstandigenaftrek", kWinst);
  // Tests for exactly zero, so a loss in item 1001 also silences the message.
  if ((B(k, 1361) != 0 || B(k, 1364) != 0 || B(k, 1365) != 0) && B(k, 1001) == 0)
    Voeg(NiveauOngebruikelijk, "Lijfrentepremie (omzetting uit FOR / bij staking) zonder winst?", kWinst);
  // For non-residents who do not claim qualification. Choice 5031 still permits items 1100, 1104
  // and 1106, but not the other deductions. Green investments have their own exceptions through
  // 5027 and 5029.
  if (buitenlander && !J(C(k, 5030))) {
    if (B(k, 1217) > 0) Voeg(NiveauFout, "Aftrek rente restschuld eigen woning alleen bij kwalificerende bbp", kWinst);
    if (B(k, 1081) > 0)
      Voeg(NiveauFout, "Aftrekbare bedragen voor lijfrenten e.d. alleen bij kwalificerende bbp", kAftrek);
    if (B(k, 1098) > 0) Voeg(NiveauFout, "Zorgkosten alleen bij kwalificerende bbp", kAftrek);
    if (B(k, 1100) > 0 && !besuar) Voeg(NiveauFout, "Tijdelijk verblijf thuis ernstig gehandicapten >= 21 jaar ", kAftrek);
    if (B(k, 1101) > 0) Voeg(NiveauFout, "Studiekosten of scholingsuitgaven alleen bij kwalificerende bbp", kAftrek);
    if (B(k, 1103) > 0) Voeg(NiveauFout, "Giften alleen bij kwalificerende bbp", kAftrek);
    if (B(k, 1104) > 0 && !besuar) Voeg(NiveauFout, "Te betalen alimentatie alleen bij kwalificerende bbp", kAftrek);
    if (B(k, 1106) > 0 && !besuar)
      Voeg(NiveauFout, "Restant persoonsgebonden aftrek alleen bij kwalificerende bbp e.d.", kAftrek);
    if (!J(C(k, 5027)) && C(k, 5029) != "2" && B(k, 1311) > 0)
      Voeg(NiveauFout, "Geen heffingskorting groenbeleggen zonder kwaliciferende bbp/ph", kKortingen);
  }
  if (buitenlander) {
    const struct {
      int32_t item;
      const char* tekst;
    } bezit[] = {
        {1279, "Bank- en spaartegoeden Nederland voor buitenlander onbelast"},
        {1280, "Bank- en spaartegoeden buitenland voor buitenlander onbelast"},
        {1281, "Effecten voor buitenlander onbelast"},
        {1282, "Contant geld voor buitenlander onbelast"},
        {1283, "Vorderingen voor buitenlander onbelast"},
        {1285, "Onroerende zaken in buitenland voor buitenlander onbelast"},
        {1286, "Kapitaalverzekeringen voor buitenlander onbelast"},
        {1289, "AfkoopWaarde netto lijfrente voor buitenlander onbelast"},
    };
    // Each item is tested on its own, so several messages can follow. They are warnings rather
    // than errors and do not depend on whether the non-resident qualifies.
    for (const auto& b : bezit)
      if (B(k, b.item) > 0) Voeg(NiveauWaarschuwing, b.tekst, kBox3);
    if (B(k, 1318) > 0)
      Voeg(NiveauWaarschuwing, "Schulden voor onroerende zaken in buitenland voor buitenlander niet aftrekbaar", kBox3);
    if (B(k, 1320) > 0)
      Voeg(NiveauWaarschuwing, "Overige schulden (consumptief) voor buitenlander niet aftrekbaar", kBox3);
    if (B(k, 1080) > 0 && B(k, 1003) == 0)
      Voeg(NiveauFout,
           "Reiskosten bij buitenlandse belastingplichtige alleen aftrekbaar bij aanwezigheid van looninkomsten",
           kAftrek);
    // Adds three amounts and subtracts the fourth, in 64 bits. A qualifying non-resident must end
    // at exactly 0, so a negative remainder is reported as well: 500 + 0 + 0 - 500 passes, 200 + 0
    // + 0 - 500 does not.
    const int64_t rest = static_cast<int64_t>(W(k, 0, 42, 130)) + W(k, 0, 42, 116) + W(k, 0, 42, 117) -
                         W(k, 0, 42, 118);
    if (J(C(k, 5030)) && rest != 0)
      Voeg(NiveauFout,
           "De restkolom aangever op Wereld/Premie-inkomen 2/2 niet invullen bij kwalificerende (zit al in inkomen)",
           kWereld2);
  }
  if (B(k, 1104) > 0) {
    const std::string land = k.AliOntWoonLand();
    // An empty country is accepted; only a filled but unknown code is an error.
    if (!land.empty() && !IsBekendeLandcode(land, true))
      Voeg(NiveauFout, "Onjuist Woonland bij ontvanger van betaalde alimentatie", kAftrek);
    // Two alternative ways to identify the recipient, both requiring the surname. Name and BSN
    // suffice without an address; without a BSN, one missing part of the address or the birth date
    // already gives the error. A house number of 0 counts as missing.
    const bool naamEnBsn = !k.AliOntAchternaam().empty() && !k.AliOntSoFi().empty();
    const bool naamEnAdres = !k.AliOntAchternaam().empty() && !k.AliOntGebDatum().empty() &&
                             !k.AliOntStraat().empty() && k.AliOntHuisNrBINN() != 0 && !k.AliOntPostCode().empty() &&
                             !k.AliOntPlaats().empty();
    if (!naamEnBsn && !naamEnAdres)
      Voeg(NiveauFout,
           "Bij een alimentatie bedrag moeten van de ontvanger: (Naam en BSN) OF (Naam, Geboortedatum, Straat, "
           "Huisnummer, Postcode en plaats) gevuld zijn",
           kAftrek);
  }
  if (!PremiePeriodesGeldig()) Voeg(NiveauFout, "Einde periode AOW of WLZ ligt vóór Begin", kBijzonder);
}

// ---- I. Own home ----
void GroepI(const K& k) {
  for (int woning = 1; woning <= 2; ++woning) {
    // The numbers are derived from the home: home 1 uses item 1086, percentage 1 and period 7;
    // home 2 uses item 1087, percentage 2 and period 8.
    const int32_t woz = B(k, 1085 + woning);
    const long double procent = k.VaBedragX(woning);
    const std::string periode = k.Periode(6 + woning);
    const std::string naam = woning == 1 ? "Eigen woning" : "Eigen woning 2";
    // The percentage is a floating-point value, so it is compared with a small margin instead of
    // with 0. A percentage or a period alone is enough for the message.
    if (woz == 0 && (std::fabs(static_cast<double>(procent)) > 1e-8 || !periode.empty()))
      Voeg(NiveauOngebruikelijk,
           naam + (woning == 1 ? ": " : ":") + "Geen WOZ-waarde, wel %gerechtigd (" +
               GetalNaarKortStr(static_cast<double>(procent), 3, 0) + ") of periode (" + periode + ") ingevuld?" +
               "\r\n" + naam + " gegevens worden niet verstuurd",
           kWinst);
    // The opposite case. It excludes the one above through the test on the value, so a home gets
    // at most one of the two messages.
    if (woz != 0 && periode.empty())
      Voeg(NiveauOngebruikelijk,
           naam + ": Wel WOZ-waarde (" + IntNaarStr(woz) + "), geen periode ingevuld?" + "\r\n" + naam +
               " gegevens worden niet verstuurd",
           kWinst);
  }
}

// ---- K. Tax credits ----
void GroepK(const K& k) {
  // Links the calculated outcome to the choice that claims the credit: outcome 103 with choice
  // 5004, outcome 108 with choice 5009.
  const struct {
    int item;
    int32_t keuze;
    const char* naam;
  } kortingen[] = {{103, 5004, "combinatiekorting"}, {108, 5009, "alleenstaande-ouderENkorting"}};
  for (const auto& kort : kortingen) {
    // Reads the stored calculation results and calculates nothing here, so they must already
    // belong to this client. A negative outcome triggers neither message.
    const int32_t berekend = VaIbRekenVariabelen.Uitkomst[kort.item].Toepasbaar;
    const bool geclaimd = J(C(k, kort.keuze));
    if (berekend > 0 && !geclaimd)
      Voeg(NiveauOngebruikelijk, std::string("Recht op ") + kort.naam + ", niet geclaimd", kKortingen);
    if (berekend == 0 && geclaimd)
      Voeg(NiveauWaarschuwing, std::string("Geen recht op ") + kort.naam + ", wel geclaimd", kKortingen);
  }
  // This age comes from item 1268, not from LeeftijdUitGeboortedatum. Both tests split at 64:
  // choice 5011 is refused from 64 on, choice 5009 below it.
  const int32_t leeftijd = B(k, 1268);
  const bool combinatie = J(C(k, 5004));
  const std::string kind = k.GeboorteDatumJongsteKind();
  if (J(C(k, 5011)) && leeftijd >= 64)
    Voeg(NiveauFout, "Geen recht op jonggehandicaptenkorting boven pensioenleeftijd", kKortingen);
  // The partner's amount must be above 0 before it is compared, so a partner without an amount
  // gives no warning. With 20000 for the partner and 35000 for the declarant the warning appears.
  if (combinatie && J(C(k, 5022)) && B(k, 1312) > 0 && B(k, 1312) < B(k, 1138))
    Voeg(NiveauWaarschuwing,
         "U heeft meer inkomen uit arbeid dan uw partner: combinatiekorting geldt alleen voor minstverdiener",
         kKortingen);
  if (!kind.empty() && DatumVoor(ProgrammaDatum, kind))
    Voeg(NiveauWaarschuwing, "Geboortedatum kind ligt in de toekomst", kKortingen);
  if (combinatie && kind.empty())
    Voeg(NiveauWaarschuwing, "Vul een geboortedatum van het jongste kind in", kKortingen);
  // A child born in June 2009 is 12 on 1 January 2022 and gives the error; one born in June 2010
  // is 11 and passes. An unusable date gives a negative number and passes here too.
  if (combinatie && !kind.empty() && LeeftijdOp1Januari(kind, 2022) > 11)
    Voeg(NiveauFout, "Ink.afh.Comb.korting alleen als jongste kind op 1/1/2022 jonger is dan 12 jaar", kKortingen);
  if (!combinatie && !kind.empty())
    Voeg(NiveauWaarschuwing, "Geboortedatum jongste kind is alleen nodig voor Ink.afh.Comb.korting", kKortingen);
  if (J(C(k, 5009)) && leeftijd < 64)
    Voeg(NiveauFout, "Geen alleenstaande-ouderENkorting onder pensioenleeftijd", kKortingen);
  const std::string situatie = C(k, 5021);
  const std::string scheiding = k.DatumScheiding();
  // Situation "1" is enough by itself, while "2" counts only together with "4" in choice 5046. The
  // test for an empty divorce date keeps DatumVoor from being asked about a missing date.
  if ((situatie == "1" || (situatie == "2" && C(k, 5046) == "4")) && !scheiding.empty() &&
      DatumVoor(scheiding, "01012022"))
    Voeg(NiveauFout, "Geen gezamenlijk adres en echtscheiding vóór 2022, kies dan niet voor gehuwd", kVragen2);
  if (B(k, 1311) < B(k, 1466))
    Voeg(NiveauInformatie,
         "Het niet-vrijgestelde deel van groene beleggingen dient vermeld te worden bij aandelen enz.", kKortingen);
  const bool uitbetaling = J(C(k, 5017));
  if (B(k, 1047) > 0 && !uitbetaling)
    Voeg(NiveauInformatie, "Let op! Er is NIET gekozen voor uitbetaling van de (algemene) heffingskorting",
         kKortingen);
  if (k.PartnerKeuze() == 1 && uitbetaling) {
    if (B(k, 1047) == 0)
      Voeg(NiveauInformatie,
           "Let op! Er is gekozen voor uitbetaling heffingskorting bij de minstverdienende partner, uitbetaling "
           "echter berekend op 0",
           kKortingen);
    // Asks for one missing amount at a time: the partner's total income is mentioned only once the
    // partner's tax has been filled in.
    if (B(k, 1051) == 0)
      Voeg(NiveauWaarschuwing, "Vul ook de door de partner verschuldigde IB in", kKortingen);
    else if (B(k, 1024) == 0)
      Voeg(NiveauWaarschuwing, "Vul ook het verzamelinkomen van de partner in", kKortingen);
    // Choice 5022 at "j" skips both partnership tests. Otherwise a missing 5020 is an error, and
    // only when it is present does 5046 at "3" lead to the milder warning.
    if (!J(C(k, 5022))) {
      if (!J(C(k, 5020)))
        Voeg(NiveauFout, "Uitbetaling algemene heffingskorting vereist fiscaal partnerschap ", kVragen2);
      else if (C(k, 5046) == "3")
        Voeg(NiveauWaarschuwing, "Uitbetaling algemene heffingskorting vereist meer dan 6 maanden fiscaal partnerschap ",
             kVragen2);
    }
  }
}

// ---- J. Taxed elsewhere and country codes ----
void GroepJ(const K& k) {
  if (!IsBuitenlandsBelastingplichtig(k)) {
    // Grid 13 keeps its amount in column 3, the others in column 1. The flag omschrijving is off
    // for grids 2 and 13; descriptions in grid 13 are checked by GroepL instead.
    const struct {
      int32_t grid;
      int32_t bedrag;  // the amount column
      bool omschrijving;
      const char* naam;
    } lijsten[] = {
        {1, 1, true, "Elders belast Box 1 loon/pens.evenr.meth."},
        {3, 1, true, "Elders belast Box 1 sporter cq artiest"},
        {4, 1, true, "Elders belast Box 1 royalties, dividend"},
        {5, 1, true, "Elders belast Box 1 overig inkomen"},
        {2, 1, false, "Elders belast Box 1 loon/pens.bronbelast."},
        {8, 1, true, "aftrek dubbele belasting box 2"},
        {11, 1, true, "aftrek dubbele belasting box 3 (spaarteg. e.d.)"},
        {13, 3, false, "aftrek dubbele belasting box 3 (onroerende zaken)"},
    };
    for (const auto& l : lijsten)
      for (int32_t r = 1; r <= 10; ++r) {
        // Rows without an amount are skipped, so unused rows and leftover codes raise nothing.
        if (k.InkomensgridBedrag(l.grid, r, l.bedrag) == 0) continue;
        const std::string code = k.InkomensgridLand(l.grid, r);
        if (code.empty())
          Voeg(NiveauFout, "Landcode " + std::string(l.naam) + " niet ingevuld", kElders);
        else if (!IsBekendeLandcode(code, true))
          Voeg(NiveauFout, "Landcode (" + code + ") " + l.naam + " onjuist", kElders);
        // Separate from the country test, so one row can give two messages; with an empty code
        // this text shows empty brackets.
        if (l.omschrijving && k.InkomensgridOmschrijving(l.grid, r).empty())
          Voeg(NiveauWaarschuwing, "Bij landcode (" + code + ") " + l.naam + ": Omschrijving ontbreekt", kElders);
      }
    // Residents stop here; the country, nationality and qualification checks below concern
    // non-residents.
    return;
  }
  // Works on a copy, because ControleerLandcode may adjust the text it is given. The result goes
  // back into Kad even when the check fails, and the message shows that same text. Nationality
  // follows the same steps with other flags.
  std::string woonland = k.VaTekst50(2001);
  const bool woonlandGoed = ControleerLandcode(woonland, false, false, true);
  Kad.VaTekst50(2001) = woonland;
  if (!woonlandGoed) Voeg(NiveauFout, "Landcode woonland niet goed: " + woonland, kVragen2);
  std::string nationaliteit = k.VaTekst50(2009);
  const bool nationaliteitGoed = ControleerLandcode(nationaliteit, true, true, true);
  Kad.VaTekst50(2009) = nationaliteit;
  if (!nationaliteitGoed) Voeg(NiveauFout, "Landcode nationaliteit niet goed: " + nationaliteit, kVragen2);
  const bool kwalificerend = J(C(k, 5030));
  const bool besuar = J(C(k, 5031));
  if (kwalificerend && !J(C(k, 5033))) {
    std::string tekst = "Landcode woonland (" + woonland +
                        ") niet juist voor claimen van kwalificeren binnenlandse belastingplicht";
    // The extra line is added for three countries only, because there the user has to state
    // explicitly that the country counts as an EU country.
    if (BevatTekst(woonland, "GBR~GIB~CYP"))
      tekst += "\r\nBij GBR, GIB of CYP moet u expliciet aangeven dat het als EU-land geldt!";
    Voeg(NiveauFout, tekst, kVragen2);
  }
  if (besuar || kwalificerend) {
    // Period 10 decides which message is possible: when filled, the days in item 1313 are compared
    // with the length of period 9; when empty, only the error below follows. With 180 days against
    // a period of 360 the warning appears.
    if (!k.Periode(10).empty() && B(k, 1313) < DagenInPeriode30(k.Periode(9)))
      Voeg(NiveauWaarschuwing, "Correcte periode kwalificeren/non-discriminatie?", kKortingen);
    if (k.Periode(10).empty()) Voeg(NiveauFout, "Vul de periode kwalificeren/non-discriminatie in", kKortingen);
  }
  if (J(C(k, 5025)) && J(C(k, 5055)) && !besuar)
    Voeg(NiveauWaarschuwing, "Bij wonen in Suriname of op Aruba geldt non-discriminatieregel.", kVragen2);
  const std::string verlaagd = "Elder belast (verlaagd tarief)";
  for (int i = 0; i < 2; ++i) {
    if (B(k, 1149 + i) == 0) continue;
    // Amounts 1149 and 1150 belong to country codes 3048 and 3049. The lookup is called with false
    // here, where the lists for residents use true.
    const std::string code = k.VaTekst35(3048 + i);
    if (code.empty())
      Voeg(NiveauFout, "Landcode " + verlaagd + " niet ingevuld", kVrijC);
    else if (!IsBekendeLandcode(code, false))
      Voeg(NiveauFout, "Landcode (" + code + ") " + verlaagd + " onjuist", kVrijC);
  }
}

// ---- L. Non-resident details ----
void GroepL(const K& k) {
  if (IsBuitenlandsBelastingplichtig(k)) {
    // Grid 7 holds the exempt income of box 1 and grid 10 that of box 2, which is how the message
    // gets its box number. Residents never reach this loop.
    for (int32_t grid : {7, 10})
      for (int32_t r = 1; r <= 10; ++r)
        if (k.InkomensgridBedrag(grid, r, 1) != 0 && k.InkomensgridOmschrijving(grid, r).empty())
          Voeg(NiveauWaarschuwing,
               std::string("Omschrijving ontbreekt bij vrijgesteld inkomen buitenlander box ") +
                   (grid == 7 ? "1" : "2") + kKnop,
               kVrijC);
    return;
  }
  // Only residents get here. The message points at a mismatch between two screens: foreign
  // property under item 1125 while item 1293 in box 3 is zero.
  if (B(k, 1125) != 0 && B(k, 1293) == 0)
    Voeg(NiveauWaarschuwing,
         "Buitenlands onroerend bezit ingevoerd bij elders belast maar geen belast bezit bij box 3 ", kElders);
  // Supplies the description check that GroepJ's table leaves out for grid 13, again with the
  // amount in column 3.
  for (int32_t r = 1; r <= 10; ++r)
    if (k.InkomensgridBedrag(13, r, 3) != 0 && k.InkomensgridOmschrijving(13, r).empty())
      Voeg(NiveauWaarschuwing, std::string("Omschrijving ontbreekt bij aftrek elders belast onroerende zaken") + kKnop,
           kElders);
}

// ---- M. Military period and foreign wages ----
void GroepM(const K& k) {
  // Applies to residents and non-residents alike, unlike the wage check that follows.
  if (!MilitairPeriodeGeldig()) Voeg(NiveauFout, "Ongeldige periode militair", kZvw);
  if (IsBuitenlandsBelastingplichtig(k) && B(k, 1145) != 0)
    Voeg(NiveauFout, "Buitenlands looninkomen is voor buitenlander geen zvw-inkomen", kBijzonder);
}

}  // namespace

void ControleerVaIb(TWarningList& lijst) {
  // Voeg passes no list along, so the target must be set before the first group runs, and this
  // object has to live until the last one has finished.
  THuidigeWaarschuwingLijst huidig(lijst);
  const K k(Kad);
  GroepA(k);
  GroepB(k);
  GroepC(k);
  GroepD(k);
  GroepE(k);
  GroepF(k);
  GroepG(k);
  GroepH(k);
  GroepI(k);
  // K runs before J, so the messages on tax credits come before those on country codes. Moving a
  // group changes the order the user sees, and moving J also changes which groups run before its
  // writes to Kad.
  GroepK(k);
  GroepJ(k);
  GroepL(k);
  GroepM(k);
}

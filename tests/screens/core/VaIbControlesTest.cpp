/*
 * Runs ControleerVaIb on the shared record Kad and looks up the warnings it leaves. Most tests
 * hand ToetsGevallen a table: each row has a name, a function that changes the record, a warning
 * text (often just its opening words), the expected level and the place it points to. Level 0 with
 * an empty place means the text must not appear. Tests that need more than that call Draai and
 * then Zoek, Teksten or the record itself, since the check also writes some fields back. Herstel
 * puts the record back to its starting state between two scenarios.
 */
#include "screens/core/VaIbControles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "filing/sending/ZetInZendra.h"
#include "filing/sending/ZendraInstellingen.h"
#include "framework/core/Instellingen.h"
#include "platform/core/IniFile.h"
#include "tests/screens/core/ControleFixture.h"
#include "tests/support/TestSupport.h"

namespace {

using VaIbChecks = ControleTest;

// These are the places expected in the last column of the tables. kVaste is written out from
// "Uitstel", while the others begin with a backslash; the texts are compared as they stand, so a
// renamed page must be changed here too.
const std::string kVaste = "Uitstel\\Vaste gegevens";
const std::string kVerzend = "\\Verzend/print en vragen vooraf 1";
const std::string kVragen2 = "\\Vragen vooraf 2";
const std::string kArbeid = "\\Box 1 Arbeidsinkomen en uitkeringen";
const std::string kWinst = "\\Box 1 Winst";
const std::string kAftrek = "\\Box 1 Aftrek";
const std::string kKortingen = "\\Heffingskortingen";
const std::string kBijzonder = "\\Bijzonderheden";
const std::string kElders = "\\Elders belast";
const std::string kVrijC = "\\Vrijgesteld bij C biljet";

// Each helper sets just the one answer that makes the record a non-resident's or gives it a
// partner. Anything more, such as a country of residence or a partner's number, is added by the
// row, and on purpose: a bare Partner row is the case of incomplete partner data.
void Buitenlander() { Kad.VaKeuze(5026) = "j"; }
void Partner() { Kad.VaKeuze(5020) = "j"; }

TEST(VaIbChecksWindows, OnlyAKnownOldWindowsVersionWarns) {
  // Codes 1 and 10 lie inside the range that warns and 11 is the first one past it. Code 0 means
  // the version is unknown and must stay silent, which the first row of the next table relies on
  // when it expects no "Digipoort vereist".
  for (int code : {1, 10}) EXPECT_TRUE(IsOudeWindowsVersie(code)) << code;
  for (int code : {0, 11, 13}) EXPECT_FALSE(IsOudeWindowsVersie(code)) << code;
}

// The client's own data point to kVaste, but the same warnings point to kVerzend while
// VaIbSchermOpen is set, as the two rows with the bad BSN show. Rows come in pairs where a limit
// matters: one that warns and one just beside it that must not.
TEST_F(VaIbChecks, GeneralAndPersonalData) {
  // The last day still counts: 1 May 2024 is silent and 2 May warns. The BSN 123456789 fails the
  // eleven test: 9x1 + 8x2 + 7x3 + 6x4 + 5x5 + 4x6 + 3x7 + 2x8 - 9 = 147, which 11 does not
  // divide. The starting record's 111222333 gives 66 and passes, so the rows that give the partner
  // that number test only the equality.
  ToetsGevallen(
      {
          {"the platform's unknown Windows code", [] {}, "Digipoort vereist", 0, ""},
          {"version 1.0", [] { HoofdvensterHaken().Versienummer = [] { return std::string("1.0.4"); }; },
           "Berekeningen zijn gebaseerd op cijfers gepubliceerd met Prinsjesdag", 2, ""},
          {"version 2022.1", [] { HoofdvensterHaken().Versienummer = [] { return std::string("2022.1"); }; },
           "Berekeningen zijn gebaseerd", 0, ""},
          {"always the heading", [] {}, "VA 2022 voor 1112 22 333 J. Jansen", 2, ""},
          {"today 02052024", [] { ZetVandaag(2024, 5, 2); },
           "VA IB 2022 insturen op 02052024 mogelijk te laat. Digipoort sluit voor deze stroom in principe op 01052024",
           8, ""},
          {"today 01052024", [] { ZetVandaag(2024, 5, 1); }, "VA IB 2022 insturen", 0, ""},
          {"bad BSN", [] { Kad.FiscaalNummer() = "123456789"; }, "BSN incorrect: 123456789", 9, kVaste},
          {"bad BSN on the VA IB screen", [] { Kad.FiscaalNummer() = "123456789"; VaIbSchermOpen = true; },
           "BSN incorrect: 123456789", 9, kVerzend},
          {"no birth date", [] { Kad.GeboorteDatum() = ""; }, "Geen geboortedatum ingevuld", 9, kVaste},
          {"no initials", [] { Kad.Voornaam() = ""; }, "Geen voorletters ingevuld", 9, kVaste},
          {"no surname", [] { Kad.Achternaam() = ""; VaIbSchermOpen = true; }, "Geen achternaam ingevuld", 9,
           kVerzend},
          {"no amounts", [] { Kad.VaKlaar() = ""; }, "Geen bedragen ingevuld", 8, ""},
          {"estimate complete", [] {}, "Geen bedragen ingevuld", 0, ""},
          {"partner data incomplete", Partner, "Partnergegevens (voorletter, achternaam, geboortedatum, BSN) nog niet "
                                               "compleet; worden verzonden", 9, kVragen2},
          {"partner BSN bad", [] { Partner(); Kad.PartnerFiscaalNummer() = "12345678"; },
           "BSN partner incorrect: 12345678", 9, kVragen2},
          {"partner BSN the client's", [] { Partner(); Kad.PartnerFiscaalNummer() = "111222333"; },
           "BSN partner is gelijk aan BSN aangever", 9, kVragen2},
          {"no partner, same BSN", [] { Kad.PartnerFiscaalNummer() = "111222333"; }, "BSN partner", 0, ""},
          {"waiting for acknowledgement", [] { Kad.VaIbBedrag(1152) = 2; },
           "VA biljet 2022 verzonden, wacht op ontvangstbevestiging", 8, kVerzend},
          {"sent before", [] { Kad.VaVerzonden() = "05032022"; }, "VA biljet 2022 eerder verzonden op 5 maart 2022", 2,
           kVerzend},
      },
      ControleerVaIb);
}

// The check is not read-only: with a partner it pads the partner's number in Kad to nine digits.
// Without a partner the eight digits stay as typed, so a caller that compares the record before
// and after a check can see a difference only in the first case.
TEST_F(VaIbChecks, ThePartnersBsnIsStoredInNineDigitsOnlyWithAPartner) {
  Kad.PartnerFiscaalNummer() = "12345678";
  Draai(ControleerVaIb);
  EXPECT_EQ(Kad.PartnerFiscaalNummer(), "12345678");
  Partner();
  Draai(ControleerVaIb);
  EXPECT_EQ(Kad.PartnerFiscaalNummer(), "012345678");
  // The nine-digit form is compared with the client's number.
  Kad.FiscaalNummer() = "012345678";
  // The run before this left nine digits in the record, so the short form is put back. Only then
  // does the match prove that padding comes before comparing: as plain text "12345678" and
  // "012345678" differ.
  Kad.PartnerFiscaalNummer() = "12345678";
  Draai(ControleerVaIb);
  EXPECT_NE(Zoek("BSN partner is gelijk aan BSN aangever"), nullptr);
}

TEST_F(VaIbChecks, TheOutboxCheck) {
  std::string melding;
  // Does two things: it makes sure the outbox really is unusable at the start, and it fills
  // melding with the text that ControleerVaIb must then pass on word for word. The wording is
  // therefore not repeated in this test.
  ASSERT_FALSE(CheckZendra(melding));
  Draai(ControleerVaIb);
  const TWaarschuwing* w = Zoek(melding);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Niveau, 8);

  // A data area whose to-send folder can be made passes.
  namespace fs = std::filesystem;
  const std::string data = testsupport::NieuweMap("data") + "/";
  // The folder of the ini file has to exist before a setting can be written into it;
  // create_directories does nothing if it is already there.
  fs::create_directories(fs::path(GeefLokaleIniNaam()).parent_path());
  platform::TIniFile(GeefLokaleIniNaam()).WriteString("Bapi", "Bapi_DIR", data);
  // Called after both changes to the ini file, the write here and the removal below, so that the
  // next check does not go on with what was kept from the earlier setting.
  WisZendraOpslag();
  // Taken before the second run, while the list still holds the outbox warning of the first. As
  // nothing in the record changes in between, exactly one warning fewer means that this one has
  // gone and no other has come or gone with it.
  const int voor = lijst_.Count();
  Draai(ControleerVaIb);
  EXPECT_EQ(lijst_.Count(), voor - 1);
  // The ini file would outlive the test and change the outcome of later ones that expect an
  // unusable outbox. The ASSERTs that can end the test early stand before the file is written, so
  // they leave nothing behind.
  fs::remove(GeefLokaleIniNaam());
  WisZendraOpslag();
}

TEST_F(VaIbChecks, NonResidentStatusAndResidentPostcode) {
  const std::string wereld = "\\Wereld/PH-Inkomen buitenlander";
  // Gives a non-resident who claims to qualify, with his own share of world income as a
  // percentage. In the cell used here the first index is 0 for the client, 1 for the partner and 2
  // for both together, as the rows below show.
  auto kwalificerend = [](int32_t aandeel) {
    Buitenlander();
    Kad.VaKeuze(5030) = "j";
    Kad.Wereldinkomen(0, 43, 127) = aandeel;
  };
  // The 90% limit is inclusive: 80 warns and 90 does not, and a joint share of 95 makes up for an
  // own share of 80 once partnership is chosen. The partner rows give the client 95 first, so that
  // only the partner's side can fail. For the postcode, "1234 ab" warns, while an empty one and a
  // non-resident's "B-1000" are left alone.
  ToetsGevallen(
      {
          {"qualifying below 90", [&] { kwalificerend(80); },
           "Claimt kwalificatie als binnenlandse belastingplichtige, maar voldoet niet aan 90% criterium", 9, wereld},
          {"qualifying at 90", [&] { kwalificerend(90); }, "Claimt kwalificatie", 0, ""},
          {"joint share saves it", [&] { kwalificerend(80); Kad.PartnerKeuze() = 1; Kad.Wereldinkomen(2, 43, 127) = 95; },
           "Claimt kwalificatie", 0, ""},
          {"solely pensions without earlier work", [&] { kwalificerend(80); Kad.VaKeuze(5006) = "j"; },
           "Wereldinkomen zou uitsluitend uit pensioen e.d. bestaan, maar geen inkomsten vroegere arbeid ingevuld", 9,
           wereld},
          {"partner below 90", [&] { kwalificerend(95); Kad.VaKeuze(5019) = "2"; Kad.Wereldinkomen(1, 43, 127) = 50; },
           "Partner claimt kwalificatie als binnenlandse belastingplichtige, maar voldoet niet aan 90% criterium", 9,
           wereld},
          {"partner solely pensions",
           [&] { kwalificerend(95); Kad.VaKeuze(5019) = "2"; Kad.VaKeuze(5007) = "j"; Kad.Wereldinkomen(1, 43, 127) = 95; },
           "Wereldinkomen partner zou uitsluitend uit pensioen", 9, wereld},
          {"BeSuAr in Germany", [] { Buitenlander(); Kad.VaKeuze(5031) = "j"; Kad.VaTekst50(2001) = "DEU"; },
           "Keuze voor BeSuAr vereist een van de landen BEL, SUR, ABW", 9, kVragen2},
          {"BeSuAr in Belgium", [] { Buitenlander(); Kad.VaKeuze(5031) = "j"; Kad.VaTekst50(2001) = "BEL"; },
           "Keuze voor BeSuAr vereist een van", 0, ""},
          {"Dutch income without liability",
           [] { Buitenlander(); Kad.VaKeuze(5028) = "n"; Kad.Wereldinkomen(0, 41, 126) = 100; },
           "Bij inkomsten in Nederland geldt belastingplicht in Nederland ", 8, kVragen2},
          {"BeSuAr without liability", [] { Buitenlander(); Kad.VaKeuze(5031) = "j"; Kad.VaKeuze(5028) = "n"; },
           "Keuze voor BeSuAr vereist in NLD IB-plicht", 9, kVragen2},
          {"postcode 1234 ab", [] { Kad.Postcode() = "1234 ab"; },
           "Postcode in NAW (vaste gegevens): Nederlandse postcode moet zijn: 4 cijfers en 2 HOOFDletters", 9,
           kVragen2},
          {"postcode 1234AB", [] {}, "Postcode in NAW", 0, ""},
          {"no postcode", [] { Kad.Postcode() = ""; }, "Postcode in NAW", 0, ""},
          {"a non-resident's postcode", [] { Buitenlander(); Kad.Postcode() = "B-1000"; }, "Postcode in NAW", 0, ""},
      },
      ControleerVaIb);
}

TEST_F(VaIbChecks, DeathImportedTotalsAndSpecialItems) {
  // Death on 31 December 2021 warns and on 1 January 2022 does not. An imported wage total warns
  // only if its description also names the source, in any case and even shortened; the word for
  // total alone passes. Revision interest and annuity surrender are tested both ways: interest
  // alone is refused, earlier wages make it acceptable, and a surrender without interest is
  // refused in turn. Answer "d", part of the year, demands a period.
  ToetsGevallen(
      {
          {"died 31122021", [] { Kad.Overlijdensdatum() = "31122021"; },
           "VA2022 en overlijdensdatum in 2021 of eerder? Zie Klantgegevens.", 8, kVerzend},
          {"died 01012022", [] { Kad.Overlijdensdatum() = "01012022"; }, "VA2022 en overlijdensdatum", 0, ""},
          {"Totaal huidig loon uit Dravik", [] { Kad.WerkgeversOmschrijving(0) = "Totaal huidig loon uit Dravik"; },
           "Loon, enz. huidige arbeid: controleer werkgever(s) (\"=\" knop)", 8, kArbeid},
          {"Totaal huidig loon", [] { Kad.WerkgeversOmschrijving(0) = "Totaal huidig loon"; }, "Loon, enz.", 0, ""},
          {"imported benefits", [] { Kad.PensioenenOmschrijving(0) = "totaal indic. drav"; },
           "AOW, enz. uit vroegere arbeid: controleer werkgever(s)", 8, kArbeid},
          {"imported EU pension of a resident", [] { Kad.VaTekst35(3013) = "Totaal Dravik"; },
           "Vrijgesteld pensioen van de EU: controleer werkgever(s)", 8, kArbeid},
          {"imported EU pension of a non-resident", [] { Buitenlander(); Kad.VaTekst35(3013) = "Totaal Dravik"; },
           "Vrijgesteld pensioen van de EU", 0, ""},
          {"exempt premium income without organisation", [] { Kad.VaIbBedrag(1265) = 100; },
           "Vrijgesteld inkomen met premieplicht vereist vrijgesteld inkomen bij internationale organisatie ", 9,
           kBijzonder},
          {"special increase without partnership",
           [] { Buitenlander(); Kad.VaKeuze(5015) = "n"; Kad.VaKeuze(5016) = "n"; Kad.VaKeuze(5018) = "j"; },
           "Bijzondere verhoging heffingskorting buitenlander vereist tenminste 6 maanden partnerschap ", 9,
           kKortingen},
          {"special increase, answer 3",
           [] {
             // The same non-resident and the same three answers as in the row above, with only
             // 5029 added. So it is this answer "3" that brings up the demand for qualifying
             // status.
             Buitenlander();
             Kad.VaKeuze(5015) = "n";
             Kad.VaKeuze(5016) = "n";
             Kad.VaKeuze(5018) = "j";
             Kad.VaKeuze(5029) = "3";
           },
           "Bijzondere verhoging heffingskorting buitenlander vereist kwalificerende", 9, kKortingen},
          {"different premium periods", [] { Buitenlander(); Kad.Periode(1) = "0101-3112"; },
           "Premieplicht buitenlander vrijwel altijd gelijk voor AOW/Anw/Wlz en Zvw ", 8, kBijzonder},
          {"part-year AOW without period", [] { Kad.VaKeuze(5015) = "d"; },
           "Periode  verzekeringsplicht Aow/Anw nog niet ingevuld", 9, kBijzonder},
          {"part-year Wlz without period", [] { Kad.VaKeuze(5016) = "d"; },
           "Periode  verzekeringsplicht Wlz/Zvw nog niet ingevuld", 9, kBijzonder},
          {"premium reduction, whole year", [] { Kad.VaIbBedrag(1033) = 10; },
           "Vermindering inkomen premieplicht 2022 vereist deel van het jaar premieplicht", 9, kBijzonder},
          {"Zvw reduction, whole year", [] { Kad.VaIbBedrag(1038) = 10; },
           "Vermindering inkomen zvw 2022 vereist deel van het jaar premieplicht Zvw", 9, kBijzonder},
          {"revision interest alone", [] { Kad.VaIbBedrag(1114) = 10; },
           "Revisierente vereist inkomsten uit vroegere arbeid/afkooop lijfrenten", 9, kBijzonder},
          {"revision interest with earlier wages", [] { Kad.VaIbBedrag(1114) = 10; Kad.VaIbBedrag(1004) = 10; },
           "Revisierente vereist", 0, ""},
          {"surrender without revision interest", [] { Kad.VaIbBedrag(1272) = 10; },
           "Afkoop lijfrenten is ingevuld (Box 1: inkomen), dan moet ook Revisierente ingevuld zijn", 9, kBijzonder},
      },
      ControleerVaIb);
}

TEST_F(VaIbChecks, EmploymentsAndMissingNames) {
  // Two employments may be one item counting 2 or two items counting 1 each. The ages in the row
  // names are 2021 less the year of birth: 1956 gives 65 and level 2, 1955 gives 66 and level 8.
  // Where a name is missing the message quotes the amount in brackets, and a negative one such as
  // -20 counts as filled in too.
  ToetsGevallen(
      {
          {"two lines, question open", [] { Kad.VaIbBedrag(1374) = 1; Kad.VaIbBedrag(1255) = 1; },
           "Meerdere (vroegere) dienstbetrekkingen ingevuld, en vraag Tegelijk inkomsten... is (nog) niet ingevuld", 8,
           kArbeid},
          {"two wage lines, No, aged 65",
           [] { Kad.VaIbBedrag(1374) = 2; Kad.VaKeuze(5036) = "n"; Kad.GeboorteDatum() = "01011956"; },
           "Meerdere (vroegere) dienstbetrekkingen ingevuld, en vraag Tegelijk inkomsten... is met Nee ingevuld", 2,
           kArbeid},
          {"two wage lines, No, aged 66",
           [] { Kad.VaIbBedrag(1374) = 2; Kad.VaKeuze(5036) = "n"; Kad.GeboorteDatum() = "01011955"; },
           "Meerdere (vroegere) dienstbetrekkingen ingevuld, en vraag Tegelijk inkomsten... is met Nee ingevuld", 8,
           kArbeid},
          {"one line, Yes", [] { Kad.VaIbBedrag(1374) = 1; Kad.VaKeuze(5036) = "j"; },
           "Tegelijkertijd inkomsten uit meer dan één dienstbetrekking = JA", 8, kArbeid},
          {"wage line without description", [] { Kad.VaIbBedrag(1375) = 1; },
           "Omschrijving of bedrag ontbreekt bij looninkomsten (\"=\" knop)", 8, kArbeid},
          {"organisation without name", [] { Kad.VaIbBedrag(1063) = 500; },
           "Naam internationale organisatie ontbreekt bij vrijgestelde inkomsten (500) internationale organisatie "
           "(\"=\" knop)",
           9, kArbeid},
          {"organisation with name", [] { Kad.VaIbBedrag(1063) = 500; Kad.VaTekst35(3010) = "NAVO"; },
           "Naam internationale organisatie", 0, ""},
          {"EU pension without name", [] { Kad.VaIbBedrag(1070) = -20; },
           "Naam internatinale organisatie ontbreekt bij vrijgesteld pensioen EU (-20) (\"=\" knop)", 9, kArbeid},
          {"foreign employer without name", [] { Kad.VaIbBedrag(1072) = 7; },
           "Naam werkgever ontbreekt bij buitenlandse inkomsten (7) huidige arbeid (\"=\" knop)", 9, kArbeid},
          {"benefit line without description", [] { Kad.VaIbBedrag(1378) = 2; },
           "Omschrijving of bedrag ontbreekt bij uitkeringen (\"=\" knop)", 8, kArbeid},
      },
      ControleerVaIb);
}

TEST_F(VaIbChecks, ProfitDeductionsBox3AlimonyAndPremiumPeriods) {
  // Makes the setup function for a non-resident who does not qualify and has 100 in one item, so
  // the rows differ in the item number only. The inner function holds its own copy of the number,
  // because it runs after the outer call has returned and a reference would then point to nothing.
  auto nietKwalificerend = [](int32_t item) {
    return [item] {
      Buitenlander();
      Kad.VaIbBedrag(item) = 100;
    };
  };
  // A deduction refused to a plain non-resident is allowed once he qualifies (5030) or chooses
  // BeSuAr (5031), and a resident is not asked at all. The self-employed deduction follows answer
  // 5043: "3" blocks the research deduction and "2" permits it. Periods are written as day and
  // month, begin before end, so "0107-0101" runs from 1 July back to 1 January and is refused.
  ToetsGevallen(
      {
          {"starters' deduction at 66", [] { Kad.GeboorteDatum() = "01011955"; Kad.VaIbBedrag(1197) = 100; },
           "Startersaftrek arbeidsongeschiktheid bij AOW-gerechtigde?", 9, kWinst},
          {"starters' deduction at 65", [] { Kad.GeboorteDatum() = "01011956"; Kad.VaIbBedrag(1197) = 100; },
           "Startersaftrek arbeidsongeschiktheid bij", 0, ""},
          {"carried forward without deduction", [] { Kad.VaIbBedrag(1205) = 100; },
           "Formeel kan doorgeschoven zelfstandigenaftrek niet worden verrekend", 8, kWinst},
          {"research deduction without self-employed deduction", [] { Kad.VaKeuze(5043) = "3"; Kad.VaIbBedrag(1194) = 1; },
           "Speur- & ontwikkelingsaftrek alleen mogelijk bij zelfstandigenaftrek", 9, kWinst},
          {"research deduction with it", [] { Kad.VaKeuze(5043) = "2"; Kad.VaIbBedrag(1194) = 1; }, "Speur-", 0, ""},
          {"working-partner deduction", [] { Kad.VaIbBedrag(1195) = 1; },
           "Meewerkaftrek alleen mogelijk bij zelfstandigenaftrek", 9, kWinst},
          {"annuity at cessation without profit", [] { Kad.VaIbBedrag(1364) = 1; },
           "Lijfrentepremie (omzetting uit FOR / bij staking) zonder winst?", 7, kWinst},
          {"residual debt interest", nietKwalificerend(1217),
           "Aftrek rente restschuld eigen woning alleen bij kwalificerende bbp", 9, kWinst},
          {"residual debt interest, qualifying", [] { Buitenlander(); Kad.VaKeuze(5030) = "j"; Kad.VaIbBedrag(1217) = 1; },
           "Aftrek rente restschuld", 0, ""},
          {"care costs", nietKwalificerend(1098), "Zorgkosten alleen bij kwalificerende bbp", 9, kAftrek},
          {"gifts", nietKwalificerend(1103), "Giften alleen bij kwalificerende bbp", 9, kAftrek},
          {"alimony paid, BeSuAr", [] { Buitenlander(); Kad.VaKeuze(5031) = "j"; Kad.VaIbBedrag(1104) = 1; },
           "Te betalen alimentatie alleen", 0, ""},
          {"resident's gifts", [] { Kad.VaIbBedrag(1103) = 100; }, "Giften alleen", 0, ""},
          {"Dutch savings", nietKwalificerend(1279), "Bank- en spaartegoeden Nederland voor buitenlander onbelast", 8,
           "\\Box 3"},
          {"net annuity", nietKwalificerend(1289), "AfkoopWaarde netto lijfrente voor buitenlander onbelast", 8,
           "\\Box 3"},
          {"consumer debts", nietKwalificerend(1320), "Overige schulden (consumptief) voor buitenlander niet aftrekbaar",
           8, "\\Box 3"},
          {"travel costs without Dutch wages", [] { Buitenlander(); Kad.VaIbBedrag(1003) = 0; Kad.VaIbBedrag(1080) = 5; },
           "Reiskosten bij buitenlandse belastingplichtige alleen aftrekbaar", 9, kAftrek},
          {"remainder column of a qualifying non-resident",
           [] { Buitenlander(); Kad.VaKeuze(5030) = "j"; Kad.Wereldinkomen(0, 42, 130) = 10; },
           "De restkolom aangever op Wereld/Premie-inkomen 2/2 niet invullen", 9, "\\Wereld/PH-inkomen 2"},
          {"alimony recipient in XXX",
           [] { Kad.VaIbBedrag(1104) = 1; Kad.AliOntWoonLand() = "XXX"; Kad.AliOntAchternaam() = "X"; Kad.AliOntSoFi() = "1"; },
           "Onjuist Woonland bij ontvanger van betaalde alimentatie", 9, kAftrek},
          {"alimony recipient unknown", [] { Kad.VaIbBedrag(1104) = 1; },
           "Bij een alimentatie bedrag moeten van de ontvanger", 9, kAftrek},
          {"alimony recipient with name and address",
           [] {
             // Name, date of birth and full address together are enough; AliOntSoFi stays empty
             // here. The row with country XXX does the reverse and gives the number without an
             // address, so that its warning is about the country.
             Kad.VaIbBedrag(1104) = 1;
             Kad.AliOntAchternaam() = "X";
             Kad.AliOntGebDatum() = "01011970";
             Kad.AliOntStraat() = "Dorpsstraat";
             Kad.AliOntHuisNrBINN() = 4;
             Kad.AliOntPostCode() = "1234AB";
             Kad.AliOntPlaats() = "Ergens";
           },
           "Bij een alimentatie bedrag", 0, ""},
          {"premium period backwards", [] { Kad.Periode(2) = "0107-0101"; },
           "Einde periode AOW of WLZ ligt vóór Begin", 9, kBijzonder},
      },
      ControleerVaIb);

  // The rows above leave their changes in Kad, so the record is restored first. Each of the two
  // items may stand alone; it is the combination that is refused.
  Herstel();
  Kad.VaIbBedrag(1189) = 100;
  Kad.VaIbBedrag(1197) = 100;
  Draai(ControleerVaIb);
  const TWaarschuwing* w = Zoek("Startersaftrek arbeidsongeschiktheid gaat niet samen met zelfstandigenaftrek ");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Niveau, 9);
  // The help topic has no column in the tables, so it is checked by hand for this warning. It is a
  // separate value from the place on the screen.
  EXPECT_EQ(w->HelpOnderwerp, "Box_1_en_box_2#Box1_winst");
}

TEST_F(VaIbChecks, OwnHome) {
  // A home counts as complete only with both a WOZ value and a period; then nothing is said. A
  // share or a period without the value warns, and so does the value without a period. The texts
  // for the second home differ in more than the number: "Eigen woning 2:Geen" has no space after
  // the colon and has to match like that.
  ToetsGevallen(
      {
          {"share without WOZ value", [] { Kad.VaBedragX(1) = 50; },
           "Eigen woning: Geen WOZ-waarde, wel %gerechtigd (", 7, kWinst},
          {"WOZ value without period", [] { Kad.VaIbBedrag(1086) = 300000; },
           "Eigen woning: Wel WOZ-waarde (300000), geen periode ingevuld?\r\nEigen woning gegevens worden niet verstuurd",
           7, kWinst},
          {"complete home", [] { Kad.VaIbBedrag(1086) = 300000; Kad.Periode(7) = "0101-3112"; }, "Eigen woning", 0, ""},
          {"second home period only", [] { Kad.Periode(8) = "0101-3112"; },
           "Eigen woning 2:Geen WOZ-waarde, wel %gerechtigd (", 7, kWinst},
          {"second home WOZ only", [] { Kad.VaIbBedrag(1087) = 1; },
           "Eigen woning 2: Wel WOZ-waarde (1), geen periode ingevuld?\r\nEigen woning 2 gegevens worden niet verstuurd",
           7, kWinst},
      },
      ControleerVaIb);
  // The table stops at the opening bracket, because the share and the period follow there. This
  // run checks that part: the period is quoted as stored, 0107-3112, and after a line break comes
  // the notice about the home's data.
  Kad.Periode(7) = "0107-3112";
  Draai(ControleerVaIb);
  const TWaarschuwing* w = Zoek("Eigen woning: Geen WOZ");
  ASSERT_NE(w, nullptr);
  EXPECT_NE(w->Tekst.find("of periode (0107-3112) ingevuld?\r\nEigen woning gegevens"), std::string::npos);
}

TEST_F(VaIbChecks, TaxCredits) {
  // Puts the computed credit straight into VaIbRekenVariabelen, so the rows do not depend on the
  // calculation, and sets the claim beside it. The child's date of birth and the age of 70 in item
  // 1268 are filled in for each of these rows, so that the credits do not meet the warnings for a
  // missing child or for being under 64.
  auto credit = [](int item, int32_t bedrag, int32_t keuze, const char* claim) {
    return [=] {
      VaIbRekenVariabelen.Uitkomst[item].Toepasbaar = bedrag;
      Kad.VaKeuze(keuze) = claim;
      Kad.GeboorteDatumJongsteKind() = "01012018";
      Kad.VaIbBedrag(1268) = 70;
    };
  };
  // A complete choice for payment that raises no warning, as the last row of the table proves. The
  // other rows call it first and then spoil one value; the other way round it would overwrite
  // their change.
  auto uitbetaling = [] {
    Kad.PartnerKeuze() = 1;
    Kad.VaKeuze(5017) = "j";
    Kad.VaKeuze(5022) = "j";
    Kad.VaIbBedrag(1047) = 10;
    Kad.VaIbBedrag(1051) = 10;
    Kad.VaIbBedrag(1024) = 10;
  };
  // A positive credit that is not claimed gives level 7 and a claim on a credit of 0 gives level
  // 8, but a negative one is silent either way. The child's age is again 2021 less the year of
  // birth: 2009 gives 12 and is refused, 2010 gives 11 and passes. A divorce requested on 1 June
  // 2021 warns for the married and one of 1 January 2022 does not; for part of the year answer
  // 5046 decides, with "4" warning and "3" silent.
  ToetsGevallen(
      {
          {"combination credit not claimed", credit(103, 100, 5004, "n"), "Recht op combinatiekorting, niet geclaimd",
           7, kKortingen},
          {"combination credit negative", credit(103, -5, 5004, "n"), "Recht op combinatiekorting", 0, ""},
          {"negative, claimed", credit(103, -5, 5004, "j"), "Geen recht op combinatiekorting", 0, ""},
          {"no combination credit, claimed", credit(103, 0, 5004, "j"), "Geen recht op combinatiekorting, wel geclaimd",
           8, kKortingen},
          {"single credit not claimed", credit(108, 449, 5009, "n"),
           "Recht op alleenstaande-ouderENkorting, niet geclaimd", 7, kKortingen},
          {"young disabled at 64", [] { Kad.VaKeuze(5011) = "j"; Kad.VaIbBedrag(1268) = 64; },
           "Geen recht op jonggehandicaptenkorting boven pensioenleeftijd", 9, kKortingen},
          {"partner earns less",
           [] { Kad.VaKeuze(5004) = "j"; Kad.VaKeuze(5022) = "j"; Kad.VaIbBedrag(1312) = 10; Kad.VaIbBedrag(1138) = 20; },
           "U heeft meer inkomen uit arbeid dan uw partner", 8, kKortingen},
          {"child born after the reference date", [] { Kad.GeboorteDatumJongsteKind() = "01022022"; },
           "Geboortedatum kind ligt in de toekomst", 8, kKortingen},
          {"combination credit without child", [] { Kad.VaKeuze(5004) = "j"; },
           "Vul een geboortedatum van het jongste kind in", 8, kKortingen},
          {"youngest child 12", [] { Kad.VaKeuze(5004) = "j"; Kad.GeboorteDatumJongsteKind() = "01012009"; },
           "Ink.afh.Comb.korting alleen als jongste kind op 1/1/2022 jonger is dan 12 jaar", 9, kKortingen},
          {"youngest child 11", [] { Kad.VaKeuze(5004) = "j"; Kad.GeboorteDatumJongsteKind() = "01012010"; },
           "Ink.afh.Comb.korting alleen", 0, ""},
          {"child without the credit", [] { Kad.GeboorteDatumJongsteKind() = "01012015"; },
           "Geboortedatum jongste kind is alleen nodig voor Ink.afh.Comb.korting", 8, kKortingen},
          {"single credit under 64", [] { Kad.VaKeuze(5009) = "j"; Kad.VaIbBedrag(1268) = 50; },
           "Geen alleenstaande-ouderENkorting onder pensioenleeftijd", 9, kKortingen},
          {"married, divorce requested in 2021", [] { Kad.VaKeuze(5021) = "1"; Kad.DatumScheiding() = "01062021"; },
           "Geen gezamenlijk adres en echtscheiding vóór 2022, kies dan niet voor gehuwd", 9, kVragen2},
          {"part-year, not registered together",
           [] { Kad.VaKeuze(5021) = "2"; Kad.VaKeuze(5046) = "4"; Kad.DatumScheiding() = "01062021"; },
           "Geen gezamenlijk adres", 9, kVragen2},
          {"part-year, registered under six months",
           [] { Kad.VaKeuze(5021) = "2"; Kad.VaKeuze(5046) = "3"; Kad.DatumScheiding() = "01062021"; },
           "Geen gezamenlijk adres", 0, ""},
          {"married, divorce requested 01012022", [] { Kad.VaKeuze(5021) = "1"; Kad.DatumScheiding() = "01012022"; },
           "Geen gezamenlijk adres", 0, ""},
          {"green investments above the exemption", [] { Kad.VaIbBedrag(1466) = 100; Kad.VaIbBedrag(1311) = 50; },
           "Het niet-vrijgestelde deel van groene beleggingen", 2, kKortingen},
          {"payment not chosen", [] { Kad.VaIbBedrag(1047) = 10; Kad.VaKeuze(5017) = "n"; },
           "Let op! Er is NIET gekozen voor uitbetaling", 2, kKortingen},
          {"payment computed 0", [&] { uitbetaling(); Kad.VaIbBedrag(1047) = 0; },
           "Let op! Er is gekozen voor uitbetaling heffingskorting bij de minstverdienende partner", 2, kKortingen},
          {"partner's tax missing", [&] { uitbetaling(); Kad.VaIbBedrag(1051) = 0; },
           "Vul ook de door de partner verschuldigde IB in", 8, kKortingen},
          {"partner's income missing", [&] { uitbetaling(); Kad.VaIbBedrag(1024) = 0; },
           "Vul ook het verzamelinkomen van de partner in", 8, kKortingen},
          {"payment without partnership", [&] { uitbetaling(); Kad.VaKeuze(5022) = "n"; },
           "Uitbetaling algemene heffingskorting vereist fiscaal partnerschap ", 9, kVragen2},
          {"payment, under six months",
           [&] { uitbetaling(); Kad.VaKeuze(5022) = "n"; Kad.VaKeuze(5020) = "j"; Kad.VaKeuze(5046) = "3"; },
           "Uitbetaling algemene heffingskorting vereist meer dan 6 maanden fiscaal partnerschap ", 8, kVragen2},
          {"payment with partnership", uitbetaling, "Uitbetaling algemene heffingskorting", 0, ""},
      },
      ControleerVaIb);
}

TEST_F(VaIbChecks, TaxedElsewhereAndCountryCodes) {
  auto regel = [](int32_t grid, const char* land, const char* omschrijving) {
    return [=] {
      Kad.InkomensgridBedrag(grid, 3, grid == 13 ? 3 : 1) = 100;
      Kad.InkomensgridLand(grid, 3) = land;
      Kad.InkomensgridOmschrijving(grid, 3) = omschrijving;
    };
  };
  // A missing country and an unknown one give different texts, and the unknown code is quoted.
  // List 2 needs no description. For a non-resident the lists are skipped and the code of
  // residence counts: "xxx" is reported as XXX, and NLD is refused there but accepted as
  // nationality. The call with the extra pair of brackets runs the function that regel returns at
  // once, inside the row's own.
  ToetsGevallen(
      {
          {"no country", regel(1, "", "Loon"), "Landcode Elders belast Box 1 loon/pens.evenr.meth. niet ingevuld", 9,
           kElders},
          {"country XXX", regel(4, "XXX", "Dividend"), "Landcode (XXX) Elders belast Box 1 royalties, dividend onjuist",
           9, kElders},
          // A resident's codes are compared as stored.
          {"country in small letters", regel(5, "deu", "Rente"),
           "Landcode (deu) Elders belast Box 1 overig inkomen onjuist", 9, kElders},
          {"no description", regel(8, "DEU", ""),
           "Bij landcode (DEU) aftrek dubbele belasting box 2: Omschrijving ontbreekt", 8, kElders},
          {"source-tax list needs no description", regel(2, "DEU", ""), "Bij landcode", 0, ""},
          {"real estate amount in the third column", regel(13, "", "Huis"),
           "Landcode aftrek dubbele belasting box 3 (onroerende zaken) niet ingevuld", 9, kElders},
          {"a non-resident's lists are not tested", [&] { Buitenlander(); Kad.VaTekst50(2001) = "DEU"; regel(1, "", "")(); },
           "Landcode Elders", 0, ""},
          {"residence XXX", [] { Buitenlander(); Kad.VaTekst50(2001) = "xxx"; },
           "Landcode woonland niet goed: XXX", 9, kVragen2},
          {"residence NLD", [] { Buitenlander(); Kad.VaTekst50(2001) = "NLD"; }, "Landcode woonland niet goed: NLD", 9,
           kVragen2},
          {"nationality XXX", [] { Buitenlander(); Kad.VaTekst50(2001) = "DEU"; Kad.VaTekst50(2009) = "XXX"; },
           "Landcode nationaliteit niet goed: XXX", 9, kVragen2},
          {"nationality NLD", [] { Buitenlander(); Kad.VaTekst50(2001) = "DEU"; Kad.VaTekst50(2009) = "NLD"; },
           "Landcode nationaliteit", 0, ""},
          {"qualifying from GBR",
           [] { Buitenlander(); Kad.VaTekst50(2001) = "GBR"; Kad.VaKeuze(5030) = "j"; Kad.VaKeuze(5033) = "n"; },
           "Landcode woonland (GBR) niet juist voor claimen van kwalificeren binnenlandse belastingplicht\r\nBij GBR, "
           "GIB of CYP moet u expliciet aangeven dat het als EU-land geldt!",
           9, kVragen2},
          {"qualifying period missing", [] { Buitenlander(); Kad.VaTekst50(2001) = "DEU"; Kad.VaKeuze(5030) = "j"; Kad.VaKeuze(5033) = "j"; },
           "Vul de periode kwalificeren/non-discriminatie in", 9, kKortingen},
          {"qualifying period shorter than residence",
           [] {
             // Belgium with the BeSuAr choice keeps the country itself acceptable, so that the
             // periods are what is tested. Residence covers the whole year, 0101-3112, and the
             // qualifying period ends on 30 June.
             Buitenlander();
             Kad.VaTekst50(2001) = "BEL";
             Kad.VaKeuze(5031) = "j";
             Kad.Periode(9) = "0101-3112";
             Kad.Periode(10) = "0101-3006";
             Kad.VaIbBedrag(1313) = 180;
           },
           "Correcte periode kwalificeren/non-discriminatie?", 8, kKortingen},
          {"Suriname without BeSuAr",
           [] { Buitenlander(); Kad.VaTekst50(2001) = "SUR"; Kad.VaKeuze(5025) = "j"; Kad.VaKeuze(5055) = "j"; },
           "Bij wonen in Suriname of op Aruba geldt non-discriminatieregel.", 8, kVragen2},
          {"reduced rate without country", [] { Buitenlander(); Kad.VaTekst50(2001) = "DEU"; Kad.VaIbBedrag(1150) = 5; },
           "Landcode Elder belast (verlaagd tarief) niet ingevuld", 9, kVrijC},
          {"reduced rate, not a treaty country",
           [] { Buitenlander(); Kad.VaTekst50(2001) = "DEU"; Kad.VaIbBedrag(1149) = 5; Kad.VaTekst35(3048) = "XXX"; },
           "Landcode (XXX) Elder belast (verlaagd tarief) onjuist", 9, kVrijC},
      },
      ControleerVaIb);
}

TEST_F(VaIbChecks, ANonResidentsCountryCodesAreStoredUpperCased) {
  Buitenlander();
  Kad.VaTekst50(2001) = "bel";
  Kad.VaTekst50(2009) = "deu";
  // For a non-resident the check writes both codes back in capitals before testing them, which is
  // why "bel" is accepted below. Code that runs after a check sees the changed record.
  Draai(ControleerVaIb);
  EXPECT_EQ(Kad.VaTekst50(2001), "BEL");
  EXPECT_EQ(Kad.VaTekst50(2009), "DEU");
  EXPECT_EQ(Zoek("Landcode woonland niet goed"), nullptr);
  // A resident's codes stay as stored.
  Herstel();
  // Herstel has also taken away the non-resident answer, and that alone makes the difference: the
  // same "bel" now stays in small letters.
  Kad.VaTekst50(2001) = "bel";
  Draai(ControleerVaIb);
  EXPECT_EQ(Kad.VaTekst50(2001), "bel");
}

TEST_F(VaIbChecks, NonResidentDetailsMilitaryPeriodAndForeignWages) {
  // Exempt lines ask for a description only from a non-resident: list 7 for box 1 and list 10 for
  // box 2, while a resident with the same line in list 7 hears nothing. The real estate row fills
  // in the country, so that the description is all that is missing.
  ToetsGevallen(
      {
          {"exempt box 1 line without description", [] { Buitenlander(); Kad.InkomensgridBedrag(7, 2, 1) = 5; },
           "Omschrijving ontbreekt bij vrijgesteld inkomen buitenlander box 1 (\"=\" knop)", 8, kVrijC},
          {"exempt box 2 line without description", [] { Buitenlander(); Kad.InkomensgridBedrag(10, 10, 1) = 5; },
           "Omschrijving ontbreekt bij vrijgesteld inkomen buitenlander box 2 (\"=\" knop)", 8, kVrijC},
          {"a resident's exempt lines", [] { Kad.InkomensgridBedrag(7, 2, 1) = 5; }, "Omschrijving ontbreekt bij vrij", 0,
           ""},
          {"foreign real estate without box 3", [] { Kad.VaIbBedrag(1125) = 100; },
           "Buitenlands onroerend bezit ingevoerd bij elders belast maar geen belast bezit bij box 3 ", 8, kElders},
          {"real estate line without description", [] { Kad.InkomensgridBedrag(13, 1, 3) = 100; Kad.InkomensgridLand(13, 1) = "DEU"; },
           "Omschrijving ontbreekt bij aftrek elders belast onroerende zaken (\"=\" knop)", 8, kElders},
          {"military period backwards", [] { Kad.Periode(3) = "0107-0101"; }, "Ongeldige periode militair", 9,
           "\\Zorgverzekeringswet"},
          {"foreign Zvw wages of a non-resident", [] { Buitenlander(); Kad.VaIbBedrag(1145) = 1; },
           "Buitenlands looninkomen is voor buitenlander geen zvw-inkomen", 9, kBijzonder},
      },
      ControleerVaIb);
}

TEST_F(VaIbChecks, TheGroupsRunInTheirOrder) {
  // One trigger for each group, set in no particular relation to the result: the order must come
  // from ControleerVaIb and not from the record. The heading needs no trigger, because it is given
  // for every record.
  Kad.Overlijdensdatum() = "01012020";                   // C
  Kad.VaKeuze(5009) = "j";                               // K
  Kad.InkomensgridBedrag(1, 1, 1) = 1;                    // J
  // The description is filled in so that this line is incomplete only in its country code, the
  // warning looked for below.
  Kad.InkomensgridOmschrijving(1, 1) = "Loon";
  Kad.VaIbBedrag(1125) = 1;                               // L
  Kad.Periode(3) = "0107-0101";                           // M
  Draai(ControleerVaIb);
  // Keeps the known openings in the order in which the warnings stand in the list and passes over
  // other warnings, so new checks between the groups do not break the test. rfind with position 0
  // is a test for "starts with".
  std::vector<std::string> volgorde;
  for (const std::string& t : Teksten())
    for (const char* begin : {"VA 2022 voor", "VA2022 en overlijdensdatum", "Geen alleenstaande-ouderENkorting",
                              "Landcode Elders", "Buitenlands onroerend", "Ongeldige periode militair"})
      if (t.rfind(begin, 0) == 0) volgorde.push_back(begin);
  // Comparing the whole list catches more than a changed order: a group that stays silent or gives
  // its warning twice fails as well.
  EXPECT_EQ(volgorde, (std::vector<std::string>{"VA 2022 voor", "VA2022 en overlijdensdatum",
                                                "Geen alleenstaande-ouderENkorting", "Landcode Elders",
                                                "Buitenlands onroerend", "Ongeldige periode militair"}));
}

}  // namespace

// The rules of the extension batch: reasons and request codes, the batch
// rule and the selection test, the client and sender blocks, the sender
// check and the register with its run numbers.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "filing/uitstel/UitstelRedenen.h"
#include "filing/uitstel/UitstelRegeling.h"
#include "filing/uitstel/UitstelRegister.h"
#include "filing/uitstel/UitstelSelectie.h"
#include "platform/MessageDlg.h"
#include "tests/filing/uitstel/UitstelFixture.h"

namespace {

using platform::MeldingTest::Antwoord;
using platform::MeldingTest::Getoond;

// These lookups need no client file or office data, so this is a plain test without the fixture.
// The second argument is the batch kind: the same reason reads differently for the extension
// batch, the second book year batch and the designated items.
TEST(UitstelRedenen, TextsCodesAndOrder) {
  EXPECT_EQ(UitstelRedenTekst(urNietInRegeling, UitstelBatch), "Niet in uitstelregeling");
  EXPECT_EQ(UitstelRedenTekst(urNietInRegeling, VpbTweedeBoekjaarBatch), "Niet in regeling");
  EXPECT_EQ(UitstelRedenRegel(urNietInRegeling, AanwijspostenBatch), "- Niet in uitstelregeling opgenomen");
  EXPECT_EQ(UitstelRedenTekst(urOpgenomen, 0), "Opgenomen");
  // An included client has a status text but an empty list line, because the list lines explain an
  // exclusion.
  EXPECT_EQ(UitstelRedenRegel(urOpgenomen, 0), "");
  EXPECT_EQ(UitstelRedenTekst(urVoormalig, 0), "Gemarkeerd als \"Voormalig\" op tabblad \"Klantenlijst\"");
  EXPECT_EQ(UitstelRedenRegel(urInvulfout, 0), "- Onjuist of onvolledig ingevuld");
  EXPECT_EQ(UitstelRedenRegel(urXmlFout, 0), "- Fout bij aanmaken XML bestand");
  // A number with no reason behind it gives an empty text instead of reading past the known
  // reasons.
  EXPECT_EQ(UitstelRedenTekst(13, 0), "");

  // Code 1 is known but has no text, which differs from an unknown code: 5 and the empty code give
  // "onbekend".
  const std::pair<const char*, const char*> codes[] = {
      {"1", ""}, {"2", "?"}, {"3", "?"}, {"4", "Individueel uitstel"}, {"6", "Aanvullend uitstel"},
      {"9", "Afmelden uitstel"}, {"5", "onbekend"}, {"", "onbekend"}};
  for (const auto& [code, tekst] : codes) EXPECT_EQ(UitstelCodeTekst(code), tekst) << code;

  // The client's choice letter is read without regard to case. The letter n, an empty field and an
  // unknown letter such as x fall back to request code 1.
  const std::pair<const char*, const char*> keuzes[] = {
      {"a", "6"}, {"A", "6"}, {"d", "4"}, {"D", "4"}, {"m", "9"}, {"M", "9"}, {"n", "1"}, {"", "1"}, {"x", "1"}};
  for (const auto& [keuze, code] : keuzes) EXPECT_EQ(UitstelVerzoekCode(keuze), code) << keuze;
}

// Gives the rule tests a suite name of their own while they keep the setup and teardown of the
// fixture.
class UitstelRegelsTest : public UitstelRunTest {};

TEST_F(UitstelRegelsTest, BatchRuleByReason) {
  // One change to a valid person, with the outcome expected from it. A case that needs a company
  // overwrites the whole record.
  struct Geval {
    const char* naam;
    std::function<void(TKadRecord&)> wijzig;
    bool opgenomen;
    int reden;  // 0: none listed
    // Kept apart from the reason, since the two don't always go together: an unknown choice counts
    // as excluded without a listed reason, and a record with a deletion mark isn't counted at all.
    int uitgesloten;
  };
  // Each case breaks one rule, so that a single reason can apply. In the book year case the start
  // moves to 1 January 2020 while the end stays 30 June 2022, a span of 30 months.
  const Geval gevallen[] = {
      {"valid person", [](TKadRecord&) {}, true, 0, 0},
      {"valid company", [](TKadRecord& r) { r = UitstelVennootschap(1); }, true, 0, 0},
      {"deletion mark", [](TKadRecord& r) { r.VerwijderTeken() = "*"; }, false, 0, 0},
      {"already in batch", [](TKadRecord& r) { UitstelRegeling.InBatch.push_back({r.FiscaalNummer(), 7}); },
       false, urDubbel, 1},
      {"not in the scheme", [](TKadRecord& r) { r.UitstelRegeling() = "n"; }, false, urNietInRegeling, 1},
      {"paper", [](TKadRecord& r) { r.UitstelRegeling() = "P"; }, false, urAlleenPapier, 1},
      {"withdrawal", [](TKadRecord& r) { r.OverigUitstel() = "M"; }, false, urAfmelden, 1},
      {"individual", [](TKadRecord& r) { r.OverigUitstel() = "d"; }, false, urIndividueel, 1},
      {"additional", [](TKadRecord& r) { r.OverigUitstel() = "a"; }, false, urAanvullend, 1},
      {"unknown choice", [](TKadRecord& r) { r.OverigUitstel() = "x"; }, false, 0, 1},
      {"requested", [](TKadRecord& r) { r.UitstelAangevraagd() = "01032022"; }, false, urReedsIngezonden, 1},
      {"former client", [](TKadRecord& r) { r.VoormaligeKlant() = "31122021"; }, false, urVoormalig, 1},
      {"invalid BSN", [](TKadRecord& r) { r.FiscaalNummer() = "123456789"; }, false, urOnjuistBsn, 1},
      {"error letter", [](TKadRecord& r) { r.UitstelFout() = "n"; }, false, urInvulfout, 1},
      {"invalid RSIN", [](TKadRecord& r) { r = UitstelVennootschap(1); r.FiscaalNummer() = ""; }, false,
       urOnjuistBsn, 1},
      {"book year", [](TKadRecord& r) { r = UitstelVennootschap(1); r.BoekjaarBegin() = "01012020"; }, false,
       urBoekjaar, 1},
  };
  for (const Geval& g : gevallen) {
    // The reset has to come before the change, because the "already in batch" case puts its number
    // in the shared InBatch list. Without a reset per case the counters would also add up over the
    // table.
    HerstelUitstelRegeling();
    TKadRecord r = UitstelPersoon(3);
    g.wijzig(r);
    // The call returns the decision and also books it in the shared UitstelRegeling, which the
    // next checks read.
    EXPECT_EQ(KlantInUitstelBestand(r), g.opgenomen) << g.naam;
    const TUitstelRegeling& u = UitstelRegeling;
    EXPECT_EQ(u.AantalInBestand, g.opgenomen ? 1 : 0) << g.naam;
    EXPECT_EQ(u.AantalUitgesloten, g.uitgesloten) << g.naam;
    if (g.reden == 0) {
      EXPECT_TRUE(u.Uitgesloten.empty()) << g.naam;
      continue;
    }
    EXPECT_EQ(u.PerReden[static_cast<size_t>(g.reden)], 1) << g.naam;
    // An assert and not an expect, since the lines below index the first entry and an empty list
    // would be read out of bounds.
    ASSERT_EQ(u.Uitgesloten.size(), 1u) << g.naam;
    EXPECT_EQ(u.Uitgesloten[0].Reden, g.reden) << g.naam;
    EXPECT_EQ(u.Uitgesloten[0].Regel, UitstelKlantRegel(r)) << g.naam;
  }
  // The listing line: the whole formatted number in 11 characters, then the name.
  TKadRecord p = UitstelPersoon(3);
  // Eight digits are padded to nine, 012345678, and then grouped as 0123 45 678, which fills the
  // 11 characters exactly.
  p.FiscaalNummer() = "12345678";
  EXPECT_EQ(UitstelKlantRegel(p), "0123 45 678   J. van Klant3");

  // Designated items: the shortened-extension counter above 1 was sent before.
  HerstelUitstelRegeling();
  UitstelRegeling.BatchSoort = AanwijspostenBatch;
  TKadRecord a = UitstelPersoon(4);
  // There is no reset between the two calls on this record, so each refusal must raise a different
  // reason counter to 1.
  a.VaIbBedrag(1417) = 2;
  EXPECT_FALSE(KlantInUitstelBestand(a));
  EXPECT_EQ(UitstelRegeling.PerReden[urReedsIngezonden], 1);
  a.VaIbBedrag(1417) = 0;
  EXPECT_FALSE(KlantInUitstelBestand(a));  // not open for the deadline date
  EXPECT_EQ(UitstelRegeling.PerReden[urInvulfout], 1);
}

TEST_F(UitstelRegelsTest, SelectionTestTexts) {
  struct Geval {
    std::function<void(TKadRecord&)> wijzig;
    std::string tekst;
  };
  // GeldigNummer keeps its list, so index 3 and index 1 give the same numbers that
  // UitstelPersoon(3) and UitstelVennootschap(1) put in the records.
  const std::string bsn = GeldigNummer(3, false);
  const std::string rsin = GeldigNummer(1, true);
  const Geval gevallen[] = {
      {[](TKadRecord&) {}, ""},
      {[](TKadRecord& r) { r.VerwijderTeken() = "*"; }, "Record is gemarkeerd om te verwijderen"},
      {[](TKadRecord& r) { r.VoormaligeKlant() = "01012022"; },
       bsn + " is gemarkeerd als \"Voormalige klant\" op tabblad \"Klantenlijst\""},
      {[](TKadRecord& r) { r.Achternaam() = ""; }, "Naam ontbreekt bij Sofi-nr " + bsn + " !"},
      {[](TKadRecord& r) { r.FiscaalNummer() = "123"; }, "Ongeldig BSN (123) Klant3"},
      {[](TKadRecord& r) { r = UitstelVennootschap(1); r.FiscaalNummer() = "1"; },
       "Ongeldig Fiscaal nummer (1) Bakkerij 1 BV"},
      {[](TKadRecord& r) { r = UitstelVennootschap(1); r.BoekjaarEinde() = "30062024"; },
       "Boekjaar uitstel (01072021 - 30062024) niet correct."},
      {[](TKadRecord& r) { r = UitstelVennootschap(1); r.Bedrijfsnaam() = ""; },
       "Bedrijfsnaam niet ingevuld (Fi-nr: " + rsin + ")"},
      {[](TKadRecord& r) { r.UitstelRegeling() = "p"; },
       "Uitstelregeling moet op \"Elektronisch\" of \"Apart\" staan"},
      {[](TKadRecord& r) { r.UitstelRegeling() = "a"; }, ""},
      {[](TKadRecord& r) { UitstelRegeling.InBatch.push_back({r.FiscaalNummer(), 1}); },
       "Fiscaal nummer " + bsn + " dubbel aanwezig, niet nogmaals opgenomen"},
      {[](TKadRecord& r) { r.UitstelAangevraagd() = "01032022"; },
       "Voor fiscaal nummer " + bsn + " is al eerder BECON-uitstel aangevraagd"},
      // Another choice with a request date asks again (additional extension).
      {[](TKadRecord& r) {
         // The same request date with the default choice n is refused in the case above; the
         // choice a is what lets this one pass.
         r.UitstelAangevraagd() = "01032022";
         r.OverigUitstel() = "a";
       },
       ""},
  };
  for (const Geval& g : gevallen) {
    HerstelUitstelRegeling();
    TKadRecord r = UitstelPersoon(3);
    g.wijzig(r);
    // The text starts filled to prove that a passing client clears it, and that no message of an
    // earlier client is left behind.
    std::string tekst = "oud";
    // An empty expected text stands for a client that passes, so the table needs no separate
    // result column.
    EXPECT_EQ(ControleerKlantUitstel(r, tekst), g.tekst.empty()) << g.tekst;
    EXPECT_EQ(tekst, g.tekst);
  }
}

TEST_F(UitstelRegelsTest, ClientAndSenderBlocks) {
  TKadRecord p = UitstelPersoon(1, "o");
  p.OverigUitstel() = "A";
  // Four consecutive text fields, 3086 to 3089, hold the motivation. They are joined with CR LF
  // between them and none after the last.
  for (int i = 0; i < 4; ++i) p.VaTekst35(3086 + i) = "regel " + std::to_string(i + 1);
  TGegsKlantUi blok;
  VulKlantGegevens(p, blok);
  EXPECT_EQ(blok.Jaar.Str(), "2021");
  EXPECT_EQ(blok.Belastingmiddel.Str(), "1");
  EXPECT_EQ(blok.FiscaalNummer.Str(), GeldigNummer(1, false));
  EXPECT_EQ(blok.Voorletters.Str(), "J.");
  EXPECT_EQ(blok.Tussenvoegsel.Str(), "van");
  EXPECT_EQ(blok.Naam.Str(), "Klant1");
  // The person has no book year in the record, so the block gets the whole calendar year 2021.
  EXPECT_EQ(blok.BoekjaarBegin.Str(), "01012021");
  EXPECT_EQ(blok.BoekjaarEinde.Str(), "31122021");
  EXPECT_EQ(blok.VerzoekCode.Str(), "6");
  EXPECT_EQ(blok.Motivering, "regel 1\r\nregel 2\r\nregel 3\r\nregel 4");

  TKadRecord v = UitstelVennootschap(2);
  v.FiscaalNummer() = "12345674";  // nine digits in the block
  v.BoekjaarBegin() = "010721";    // a book year written short stays as it is
  // The block still holds the first client here. The empty initials and motivation expected below
  // show that a new client overwrites the old values and doesn't inherit them.
  VulKlantGegevens(v, blok);
  EXPECT_EQ(blok.Belastingmiddel.Str(), "0");
  EXPECT_EQ(blok.FiscaalNummer.Str(), "012345674");
  EXPECT_EQ(blok.Voorletters.Str(), "");
  EXPECT_EQ(blok.Naam.Str(), "Bakkerij 2 BV");
  EXPECT_EQ(blok.BoekjaarBegin.Str(), "010721");
  EXPECT_EQ(blok.BoekjaarEinde.Str(), "30062022");
  EXPECT_EQ(blok.VerzoekCode.Str(), "1");
  EXPECT_EQ(blok.Motivering, "");
  // VulKlantGegevens also counts: each call adds one request and one to the client's group, here
  // type "o" as entrepreneur and "v" as company.
  EXPECT_EQ(UitstelRegeling.AantalVerzoeken, 2);
  EXPECT_EQ(UitstelRegeling.AantalOndernemers, 1);
  EXPECT_EQ(UitstelRegeling.AantalVennootschappen, 1);

  // The three values are written untidily on purpose. The number loses its dash, the initials lose
  // their outer spaces and are cut to 10 characters, and the telephone keeps its digits up to 14,
  // so the final 78 drops off.
  KantoorGegevens.ContactBecon = "12-3456";
  KantoorGegevens.ContactVoorletters = "  A.B.C.D.E.F.G.  ";
  KantoorGegevens.ContactTelefoon = "+31 (0)20 555 12 34 56 78";
  UitstelRegeling.TerugkoppelingKeuze = "l";
  VulZenderGegevens(UitstelBatch);
  const TZenderGegevens& z = UitstelRegeling.Zender;
  EXPECT_EQ(z.FormCode.Str(), "FA001");
  EXPECT_EQ(z.Becon.Str(), "123456");
  EXPECT_EQ(z.Bsn.Str(), "111222333");
  EXPECT_EQ(z.Voorletters.Str(), "A.B.C.D.E.");
  EXPECT_EQ(z.Tussenvoegsel.Str(), "de");
  EXPECT_EQ(z.Telefoon.Str(), "31020555123456");
  EXPECT_EQ(z.Terugkoppeling.Str(), "L");
  EXPECT_EQ(z.BerichtId.Str(), "");
  // Designated items keep the block as it was.
  KantoorGegevens.ContactAchternaam = "Anders";
  // The contact's name has just changed to Anders, so finding Vries afterwards proves that this
  // call left the block alone.
  VulZenderGegevens(AanwijspostenBatch);
  EXPECT_EQ(UitstelRegeling.Zender.Achternaam.Str(), "Vries");
}

TEST_F(UitstelRegelsTest, SenderCheck) {
  EXPECT_TRUE(ControleerVerzender());
  UitstelRegeling.TerugkoppelingKeuze = "";
  // The last digit goes from 3 to 4, which breaks the eleven test: the weighted sum becomes 65, no
  // multiple of 11, where 111222333 gives 66.
  KantoorGegevens.BsnOfFiUitstel = "111222334";
  // The answer must be ready before the check runs, because a failing check shows a message.
  Antwoord(platform::mrOk);
  EXPECT_FALSE(ControleerVerzender());
  ASSERT_EQ(Getoond().size(), 1u);
  // Both faults come in one message, each on its own line, so the check doesn't stop at the first.
  EXPECT_EQ(Getoond()[0].tekst,
            "Verzendbestand kan niet aangemaakt worden:\n\r\n\rTerugkoppeling op cd-rom of lijst is niet gekozen."
            "\n\rBSN of Fi-nummer van consultent is niet of onjuist ingevuld.");
  // Other kinds check the Becon number only.
  UitstelRegeling.BatchSoort = AanwijspostenBatch;
  // The feedback choice and the BSN are still wrong from the step above, yet this kind passes.
  EXPECT_TRUE(ControleerVerzender());
  KantoorGegevens.ContactBecon = "123457";
  Antwoord(platform::mrOk);
  EXPECT_FALSE(ControleerVerzender());
  // For this kind the message has no heading, so it begins with the line breaks. The earlier
  // message is still in the list, hence back().
  EXPECT_EQ(Getoond().back().tekst, "\n\r\n\rBecon-nummer is niet of onjuist ingevuld.");
}

TEST_F(UitstelRegelsTest, RegisterAndRunNumbers) {
  // No clients are needed, but this call sets the folder in which the register is looked for.
  MaakKlantBestand({});
  // No register: run 1, so a first batch gets run 2.
  EXPECT_EQ(LaatsteRunnummer(UitstelBatch), 1);
  int32_t run = 0;
  std::string id;
  MaakUitstelId(UitstelBatch, run, id);
  EXPECT_EQ(run, 2);
  // The id is built from a six-digit prefix, a letter for the kind, the year 21 and the run number
  // in two digits.
  EXPECT_EQ(id, "123456U2102");

  // Only the own Becon number and kind count; the last line wins, not the highest.
  testsupport::SchrijfBestand(root_ + "/klanten/XMLReg.DR",
                              "007 123456 01032022 Uitstel2021\r\n"
                              "040 654321 02032022 Uitstel2021\r\n"
                              "x12 123456 02032022 Uitstel2021\r\n"
                              "009 123456 03032022 Aanwijsposten 2021\r\n"
                              "005 123456 04032022 Uitstel2021\n"
                              "003 123456 05032022 Uitstel2021 \r\n");
  EXPECT_EQ(LaatsteRunnummer(UitstelBatch), 5);
  EXPECT_EQ(LaatsteRunnummer(AanwijspostenBatch), 9);
  // The register exists but has no line of this kind, which gives the same starting value 1 as
  // having no register.
  EXPECT_EQ(LaatsteRunnummer(VpbTweedeBoekjaarBatch), 1);
  MaakUitstelId(AanwijspostenBatch, run, id);
  EXPECT_EQ(run, 10);
  EXPECT_EQ(id, "123456A2110");

  // After 999 the numbers start again.
  testsupport::SchrijfBestand(root_ + "/klanten/XMLReg.DR", "999 123456 01032022 Uitstel2021\r\n");
  MaakUitstelId(UitstelBatch, run, id);
  EXPECT_EQ(run, 1);
  EXPECT_EQ(id, "123456U2101");

  // The line of a new run, appended with today's date and the sender's number padded.
  KantoorGegevens.ContactBecon = "4567";
  EXPECT_TRUE(SchrijfRegister(UitstelBatch, 1));
  EXPECT_TRUE(SchrijfRegister(AanwijspostenBatch, 12));
  // The old line stays, and the run number is padded to three digits and the Becon number to six.
  // Each line ends in CR LF, so the next run starts on a line of its own.
  EXPECT_EQ(Register(), "999 123456 01032022 Uitstel2021\r\n001 004567 14032022 Uitstel2021\r\n"
                        "012 004567 14032022 Aanwijsposten 2021\r\n");

  // The prefix: the office's Becon number, else the sender's, the extra office
  // number, the sender's BSN, the last fiscal number of the selection test.
  KantoorGegevens.BeconNummer = "";
  // The sources are emptied down to the last one, of which the first six digits are used:
  // 987654321 becomes 987654. No register line carries that number, so the run is 2 again.
  KantoorGegevens.ContactBecon = "";
  KantoorGegevens.KantoorNummerExtra = "";
  KantoorGegevens.BsnOfFiUitstel = "";
  UitstelRegeling.LaatsteFiscaalNummer = "987654321";
  MaakUitstelId(UitstelBatch, run, id);
  EXPECT_EQ(id, "987654U2102");
  // With the sender's BSN back, it goes before the last fiscal number, and the prefix changes to
  // 111222.
  KantoorGegevens.BsnOfFiUitstel = "111222333";
  MaakUitstelId(UitstelBatch, run, id);
  EXPECT_EQ(id, "111222U2102");
}

TEST_F(UitstelRegelsTest, ARegisterThatCannotBeWrittenIsReported) {
  MaakKlantBestand({});
  // A folder under the register's name makes opening it for writing fail.
  std::filesystem::create_directories(root_ + "/klanten/XMLReg.DR");
  Antwoord(platform::mrOk);
  EXPECT_FALSE(SchrijfRegister(UitstelBatch, 4));
  ASSERT_EQ(Getoond().size(), 1u);
  // The user has to learn which run number was not recorded, since the next number is derived from
  // the register.
  EXPECT_NE(Getoond()[0].tekst.find("Runnummer 4 is niet vastgelegd"), std::string::npos) << Getoond()[0].tekst;
}

TEST_F(UitstelRegelsTest, ARegisterReplacedByALinkIsNotAppendedThrough) {
  MaakKlantBestand({});
  // The target lies in a folder of its own, outside the client folder, so a write through the link
  // would change a file that isn't the register.
  const std::string eigen = testsupport::NieuweMap("eigen") + "/eigen.txt";
  testsupport::SchrijfBestand(eigen, "van de gebruiker");
  std::filesystem::create_symlink(eigen, root_ + "/klanten/XMLReg.DR");
  Antwoord(platform::mrOk);
  EXPECT_FALSE(SchrijfRegister(UitstelBatch, 4));
  // The return value alone wouldn't show whether something was appended before the refusal, so the
  // target's content is compared as well.
  EXPECT_EQ(testsupport::LeesBestand(eigen), "van de gebruiker");
  ASSERT_EQ(Getoond().size(), 1u);
  EXPECT_NE(Getoond()[0].tekst.find("Runnummer 4 is niet vastgelegd"), std::string::npos) << Getoond()[0].tekst;
}

}  // namespace

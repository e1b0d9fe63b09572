// The full VA income-tax printout: the job's page header and title, the
// address page, the personal sections as text output against expected files,
// each fiscal-partner case, the send report and the RTF export.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/Datum.h"
#include "platform/core/StringList.h"
#include "printing/PaginaMotor.h"
#include "printing/RapportStatus.h"
#include "printing/SchermLijst.h"
#include "printing/WinRtf.h"
#include "printing/printouts/VaIbSecties.h"
#include "printing/printouts/VaIbVolledig.h"
#include "store/VaVerzendOpties.h"
#include "store/clientfile/DatumVandaag.h"
#include "tests/printing/printouts/VaAfdrukFixture.h"

namespace {

using VaIbVolledigTest = VaAfdrukTest;
using Regels = std::vector<std::string>;

// A non-resident in Germany with Dutch income who does not qualify; the
// computation derives the answers of the residence questions from these.
void Buitenlander() {
  // The private client is the starting point; the assignments below replace only what differs for
  // a non-resident.
  Particulier();
  Kad.VaKeuze(5026) = "j";
  Kad.VaTekst50(2001) = "DEU";
  // A period is written as day and month of the start, a hyphen, and day and month of the end.
  Kad.Periode(9) = "0101-3112";
  Kad.VaTekst50(2009) = "Duitse";
  Kad.VaKeuze(5028) = "j";
  // This answer decides about the partner questions: with "3" they are left out, while
  // KwalificerendeBuitenlander replaces it with "2".
  Kad.VaKeuze(5029) = "3";
  Kad.VaTekst50(2006) = "";
  Kad.GeboorteDatumJongsteKind() = "";
}

// Compares the complete text of the printout, so a change in any line or blank line of these two
// clients shows up here and needs a matching expected file.
TEST_F(VaIbVolledigTest, PersoonlijkeSectiesAlsTekst) {
  Particulier();
  EXPECT_EQ(TekstVan(PrintVaIbVolledig), Verwacht("vaib_particulier.txt"));
  Buitenlander();
  EXPECT_EQ(TekstVan(PrintVaIbVolledig), Verwacht("vaib_buitenlands.txt"));
}

TEST_F(VaIbVolledigTest, SectietabelInVolgorde) {
  // Numbers run from 1 without gaps, so the section with number n is found at index n - 1.
  for (int i = 0; i < AantalVaIbSecties; ++i) EXPECT_EQ(VaIbSecties[static_cast<size_t>(i)].Nummer, i + 1);
  // Comparing function addresses ties a position to its routine: the first section is the office
  // and client, the fourth the children.
  EXPECT_EQ(VaIbSecties[0].Print, &PrintVaIbKantoorEnKlant);
  EXPECT_EQ(VaIbSecties[3].Print, &PrintVaIbKinderen);
}

// The partner section of each case, from its heading to the children's.
TEST_F(VaIbVolledigTest, FiscalePartnerPerGeval) {
  // Follows the conclusion in each case that ends in a partnership. The empty first line is the
  // blank line between the two.
  const Regels partnerGegevens = {"", "Gegevens fiscale partner", "Voorletters en naam | C. van Dam",
                                  "Geboortedatum | 02-02-1982", "Burgerservicenummer | 4445 55 666"};
  // Printed only for a housemate, answer "3" to 5021. The answer comes on a line of its own below
  // the list, so the cases add it separately.
  const Regels voorwaarden = {"",
                              "Voldoet u in 2022 samen met een ongetrouwde persoon aan één",
                              "of meer van de voorwaarden?",
                              "- u bent meerderjarig en heeft samen een notarieel samenlevingscontract",
                              "- u heeft samen een kind",
                              "- een van u heeft een kind van de ander erkend",
                              "- u bent partners in een pensioenregeling",
                              "- u bezit samen een eigen woning waarin u samen woont",
                              "- een van u heeft een minderjarig kind dat is ingeschreven op het woonadres",
                              "- u was met deze persoon fiscaal partner in 2021"};
  // Takes its first list by value and extends that copy, which leaves the shared lists unchanged
  // for the other cases.
  auto plus = [](Regels a, const Regels& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // Serves twice: as the first expected line and as the point where the section is cut out of the
  // printout.
  const std::string kop = "Wel of geen fiscale partner in 2022";
  const std::string heeft = "Heeft u een echtgenoot of huisgenoot? | ";
  const std::string heel = "Bent u heel 2022 getrouwd? | ";
  const std::string deel = "Bent u een deel van 2022 getrouwd? | ";
  const std::string samenHeel = "Staat u samen heel 2022 op hetzelfde woonadres ingeschreven? | ";
  const std::string samenDeel = "Staat u een deel van 2022 op hetzelfde woonadres ingeschreven? | ";
  // The four possible conclusions. A full year gives v1 for spouses and v2 for housemates or after
  // a request; v3 is a partnership for part of the year, v4 none.
  const std::string v1 = "U en uw echtgenoot zijn heel 2022 fiscale partners";
  const std::string v2 = "U en uw partner worden voor heel 2022 als fiscale partners beschouwd";
  const std::string v3 = "U en uw partner zijn voor een deel van 2022 fiscale partners van elkaar";
  const std::string v4 = "U hebt geen fiscale partner";
  // The request takes two printed lines, and the answer stands behind the second, in beschouwd.
  const std::string verzoekEcht = "Doet u samen met uw echtgenoot een verzoek om voor heel 2022 als";
  const std::string verzoekHuis = "Doet u samen met uw huisgenoot een verzoek om voor heel 2022 als";
  const std::string beschouwd = "fiscale partner te worden beschouwd? | ";

  struct Geval {
    const char* naam;
    bool buitenlands;
    // The answers by question number, where an empty string means not answered. 5021 is the kind
    // of partner, 5046 the shared registration, 5047 the request and 5045 the conditions for a
    // housemate.
    const char *c5021, *c5046, *c5047, *c5045;
    Regels verwacht;
  };
  // Take "deel getrouwd, verzoek": 5021 = "2" prints Ja, Nee, Ja for the first three questions,
  // 5046 = "2" prints Nee for the full-year registration, and 5047 = "j" prints Ja for the
  // request, which leads to v2. An unanswered 5021 prints the same as "4", no partner.
  const Geval gevallen[] = {
      {"geen partner", false, "4", "", "", "", {kop, heeft + "Nee"}},
      {"geen antwoord", false, "", "", "", "", {kop, heeft + "Nee"}},
      {"heel jaar getrouwd", false, "1", "", "", "",
       plus({kop, heeft + "Ja", heel + "Ja", "", v1}, partnerGegevens)},
      {"deel getrouwd, heel jaar samen", false, "2", "1", "", "",
       plus({kop, heeft + "Ja", heel + "Nee", deel + "Ja", samenHeel + "Ja", "", v1}, partnerGegevens)},
      {"deel getrouwd, verzoek", false, "2", "2", "j", "",
       plus({kop, heeft + "Ja", heel + "Nee", deel + "Ja", samenHeel + "Nee", verzoekEcht, beschouwd + "Ja", "", v2},
            partnerGegevens)},
      {"deel getrouwd, geen verzoek", false, "2", "2", "n", "",
       plus({kop, heeft + "Ja", heel + "Nee", deel + "Ja", samenHeel + "Nee", verzoekEcht, beschouwd + "Nee", "", v3},
            partnerGegevens)},
      {"huisgenoot zonder voorwaarde", false, "3", "1", "", "n",
       plus(plus({kop, heeft + "Ja", heel + "Nee", deel + "Nee"}, voorwaarden), {"Nee", "", v4})},
      {"huisgenoot heel jaar samen", false, "3", "1", "", "j",
       plus(plus(plus({kop, heeft + "Ja", heel + "Nee", deel + "Nee"}, voorwaarden), {"Ja", "", samenHeel + "Ja", "", v2}),
            partnerGegevens)},
      {"huisgenoot deel van het jaar", false, "3", "3", "n", "j",
       plus(plus(plus({kop, heeft + "Ja", heel + "Nee", deel + "Nee"}, voorwaarden),
                 {"Ja", "", samenHeel + "Nee", samenDeel + "Ja", verzoekHuis, beschouwd + "Nee", "", v3}),
            partnerGegevens)},
      {"huisgenoot niet samen ingeschreven", false, "3", "", "", "j",
       plus(plus({kop, heeft + "Ja", heel + "Nee", deel + "Nee"}, voorwaarden),
            {"Ja", "", samenHeel + "Nee", samenDeel + "Nee", "", v4})},
      {"buitenlands, partner voldoet niet", true, "1", "", "", "",
       {kop, heeft + "Ja", "Komen u en uw echtgenoot/huisgenoot beiden in aanmerking voor",
        "kwalificerende buitenlandse belastingplichtige?",
        "Of wonen u en uw echtgenoot/huisgenoot in België en hebt u beiden", "Nederlands inkomen?",
        "Of wonen u en uw echtgenoot/huisgenoot in Suriname of op Aruba?",
        "Of woont echtgenoot in Nederland en voldoet u zelf aan één",
        "van de hierboven genoemde voorwaarden? | Nee", "", v4}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Particulier();
    if (g.buitenlands) {
      // Resident in Belgium, the partner not: no partner in the sense of the law.
      Kad.VaKeuze(5026) = "j";
      Kad.VaKeuze(5029) = "1";
      Kad.VaKeuze(5019) = "3";
    }
    // All four answers are written in every case, the empty ones too, so that none is left over
    // from the case before.
    Kad.VaKeuze(5021) = g.c5021;
    Kad.VaKeuze(5046) = g.c5046;
    Kad.VaKeuze(5047) = g.c5047;
    Kad.VaKeuze(5045) = g.c5045;
    // Cuts out the partner section, from its heading up to the heading of the children.
    Regels regels = Deel(TekstVan(PrintVaIbVolledig), kop, "Persoonlijke situatie kinderen");
    // Drops the lines that consist of dashes only, which the expected lists leave out. The
    // conditions also begin with a dash but contain other characters, and empty lines are kept
    // because the lists do contain them.
    std::erase_if(regels, [](const std::string& r) { return !r.empty() && r.find_first_not_of('-') == std::string::npos; });
    while (!regels.empty() && regels.back().empty()) regels.pop_back();
    EXPECT_EQ(regels, g.verwacht);
  }
}

// A non-resident with the answer "3" gets no partner section at all.
TEST_F(VaIbVolledigTest, BuitenlanderZonderPartnervragen) {
  Buitenlander();
  // For a resident this answer, married all year, gives a partner section. That nothing is printed
  // here therefore comes from the answer "3" to 5029.
  Kad.VaKeuze(5021) = "1";
  EXPECT_TRUE(Deel(TekstVan(PrintVaIbVolledig), "Wel of geen fiscale partner", "").empty());
}

// A qualifying non-resident is told about deductions and the period.
TEST_F(VaIbVolledigTest, KwalificerendeBuitenlander) {
  // Overrides the "3" set by Buitenlander, so these assignments have to come after the call.
  Buitenlander();
  Kad.VaKeuze(5029) = "2";
  Kad.Periode(10) = "0101-3112";
  // The list ends with an empty line because the cut stops just before the next heading and,
  // unlike in the partner cases, trailing blank lines are not removed.
  const Regels verwacht = {
      "Bent u kwalificerende buitenlandse belastingplichtige? | Ja",
      "Vul in dit verzoek alleen uw inkomsten uit Nederland en bezittingen in Nederland in.",
      "U mag in bepaalde gevallen ook rekening houden met uw aftrekposten uit",
      "Nederland en buiten Nederland.",
      "",
      "Periode kwalificerende buitenlandse belastingplicht/non-discriminatie",
      "i.v.m. toekennen heffingskorting inkomstenbelasting | 01-01 t/m 31-12",
      ""};
  EXPECT_EQ(Deel(TekstVan(PrintVaIbVolledig), "Bent u kwalificerende", "Wel of geen fiscale partner"), verwacht);
}

TEST_F(VaIbVolledigTest, PaginaKop) {
  Particulier();
  // The sent date needs three things at once: a date in the record, medium 1 and the option
  // switched on. The second case has them all, and the next two each lack one. In a send report
  // the placement text replaces both dates.
  struct Geval {
    const char* naam;
    const char* verzonden;
    int medium;
    bool optie;
    bool verslag;
    const char* kop;
  };
  const Geval gevallen[] = {
      {"niet verzonden", "", 1, true, false, "pag. ###    Afdrukdatum 15-03-2022"},
      {"verzonden", "01022022", 1, true, false, "pag. ###    Afdrukdatum 15-03-2022     Verzenddatum 01-02-2022"},
      {"verzonden, optie uit", "01022022", 1, false, false, "pag. ###    Afdrukdatum 15-03-2022"},
      {"verzonden op papier", "01022022", 2, true, false, "pag. ###    Afdrukdatum 15-03-2022"},
      {"verzendverslag", "01022022", 1, true, true, "pag. ###    In verzendbestand geplaatst 15-03-2022"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    // The four inputs are set anew for each case, since the record and the two switches keep their
    // values between cases.
    Kad.VaVerzonden() = g.verzonden;
    Kad.VaIbBedrag(1152) = g.medium;
    WilVerzendDatum = g.optie;
    VerzendverslagIb = g.verslag;
    EXPECT_EQ(VaIbPaginaKop(), g.kop);
  }
  // The working date is the program's reference date, as the options dialog sets it.
  VerzendverslagIb = false;
  Kad.VaVerzonden() = "";
  // One call has to move the day number, the working date and the page header together; the three
  // checks below would show if one of them lagged behind.
  ZetDatumVandaag("01042022");
  EXPECT_EQ(DagnummerVandaag, DagNummer("01042022"));
  EXPECT_EQ(Werkdatum.Str(), "01042022");
  EXPECT_EQ(VaIbPaginaKop(), "pag. ###    Afdrukdatum 01-04-2022");
}

TEST_F(VaIbVolledigTest, TitelMetOndertitel) {
  Particulier();
  VaRapportOndertitel = "15 maart 2022";
  // The subtitle is joined to the title with a bar on the same line, so the first line of the cut
  // holds both.
  EXPECT_EQ(Deel(TekstVan(PrintVaIbVolledig), "2022 Verzoek", "")[0],
            "2022 Verzoek of wijziging voorlopige aanslag IB/PVV/ZVW | 15 maart 2022");
}

TEST_F(VaIbVolledigTest, AdresPaginaAlsEersteDocument) {
  Particulier();
  MetNAWVoorblad = "j";
  // The address starts one line lower than this number says, so 0 still gives one blank line below
  // the top margin. The 3 below it becomes three blanks before each address line.
  NAWVanBoven = 0;
  NAWVanLinks = 3;
  const std::string voorblad =
      "\n\n"  // top margin
      "\n"    // NAWVanBoven + 1
      "   A.B. de Vries\n"
      "   Kerkweg 5\n"
      "\n"
      "   1234 AB  Utrecht\n"
      "   Nederland\n"
      "<<pagina>>\n";
  const std::string tekst = TekstVan(PrintVaIbVolledig);
  EXPECT_EQ(tekst.substr(0, voorblad.size()), voorblad);
  MetNAWVoorblad = "n";
  // Printing again without the address page must give exactly the remainder. The page break counts
  // as part of the address page, so the cut falls right where the form begins.
  EXPECT_EQ(tekst.substr(voorblad.size()), TekstVan(PrintVaIbVolledig));
}

TEST_F(VaIbVolledigTest, VerzendverslagEnExport) {
  Particulier();
  // A send report without a list to write into is refused with an exception.
  EXPECT_THROW(PrintVaIbVerzendverslag(nullptr), std::exception);
  platform::TStringList verslag;
  PrintVaIbVerzendverslag(&verslag);
  // The switch stays on after the report, which is the state in which the export further down
  // starts.
  EXPECT_TRUE(VerzendverslagIb);
  const std::string rtf = verslag.Text();
  EXPECT_NE(rtf.find("In verzendbestand geplaatst 15-03-2022"), std::string::npos);
  EXPECT_NE(rtf.find("Gegevens fiscale partner"), std::string::npos);

  // The word processor's document, as the send dialog asks for it.
  WinRtf.VerwijderDocumenten();
  UitvoerSoort = uvRtf;
  WinRtf.ZetNaarBestand(false);
  EXPECT_EQ(VaIbExportBestand(), map_ + "/VA2022_111222333.rtf");
  ASSERT_TRUE(ExporteerVaIbRtf());
  // The export turns the send report off, and its page header therefore carries the print date
  // again, as the check on Afdrukdatum confirms.
  EXPECT_FALSE(VerzendverslagIb);
  // This has to stop the test on failure, because the next line takes the first document of the
  // list.
  ASSERT_EQ(WinRtf.AantalDocumenten(), 1);
  TRTFDocInfo& doc = WinRtf.Document(0);
  EXPECT_EQ(doc.Naam, "VA2022_111222333");
  EXPECT_EQ(doc.BestandsNaam, map_ + "/VA2022_111222333.rtf");
  // The document exists only in the list so far and is marked as not saved.
  EXPECT_TRUE(doc.NietBewaard);
  EXPECT_NE(doc.Regels.Text().find("Afdrukdatum 15-03-2022"), std::string::npos);

  // A send report afterwards leaves the exported, unsaved document as it was.
  const std::string geexporteerd = doc.Regels.Text();
  platform::TStringList tweede;
  PrintVaIbVerzendverslag(&tweede);
  ASSERT_EQ(WinRtf.AantalDocumenten(), 1);
  // The document is fetched from the list again instead of through doc, so the check holds for
  // what the list contains after the second report.
  EXPECT_EQ(WinRtf.Document(0).Regels.Text(), geexporteerd);
  EXPECT_NE(tweede.Text().find("In verzendbestand geplaatst 15-03-2022"), std::string::npos);
  // The setting made before the export is still in force after the report.
  EXPECT_FALSE(WinRtf.NaarBestand());
}

}  // namespace

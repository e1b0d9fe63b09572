// One instance per return kind built from a small fixture, compared with its
// golden file and put through the structural check.
#include <gtest/gtest.h>

#include "platform/core/Exceptions.h"
#include "tests/filing/xbrl/XbrlTestSupport.h"

namespace {

// The ids count up from 3000 (gLeverancier) to 3011 (gAandeel), so a new name in the middle shifts
// the ones after it. An id stands for a place in SchrijfFeiten rather than for a fixed element:
// gLoon is an amount in kBd and a text in kUitstel.
enum TGoldenElement : int16_t {
  gLeverancier = 3000, gPakket, gVersie, gGeboren, gInkomen, gVerhouding, gGehuwd, gTarief,
  gDienstbetrekking, gWerkgever, gLoon, gAandeel,
};

// The message-details and a few facts of every data kind, with prefixes that
// the kinds' headers declare.
constexpr TTaxoRecordCsv kBd[] = {
    Rec(gLeverancier, 1, "bd-i:SoftwareVendorAccountNumber", "Nummer leverancier", 1),
    Rec(gPakket, 1, "bd-i:SoftwarePackageName", "Naam pakket", 1),
    Rec(gVersie, 1, "bd-i:SoftwarePackageVersion", "Versie pakket", 1),
    Rec(gGeboren, 1, "bd-i:DateOfBirth", "Geboortedatum", 6),
    Rec(gInkomen, 1, "bd-i:IncomeAmount", "Inkomen", 2),
    Rec(gVerhouding, 1, "bd-i:IncomeRatio", "Verhouding", 3),
    Rec(gGehuwd, 1, "bd-i:MarriedEntireTaxYear", "Gehuwd", 4),
    Rec(gTarief, 1, "bd-i:TaxRate", "Tarief", 5),
    Rec(gDienstbetrekking, 1, "bd-t:EmploymentDetails", "Dienstbetrekking", 0),
    Rec(gWerkgever, 2, "bd-i:EmployerName", "Werkgever", 1),
    Rec(gLoon, 2, "bd-i:Wages", "Loon", 2),
    Rec(gAandeel, 1, "bd-i:Share", "Aandeel", 7),
};
// Extension request: tuples of bd-t-ext1, no amounts.
constexpr TTaxoRecordCsv kUitstel[] = {
    Rec(gLeverancier, 1, "bd-i:SoftwareVendorAccountNumber", "Nummer leverancier", 1),
    Rec(gPakket, 1, "bd-i:SoftwarePackageName", "Naam pakket", 1),
    Rec(gVersie, 1, "bd-i:SoftwarePackageVersion", "Versie pakket", 1),
    Rec(gGeboren, 1, "bd-i:DateOfBirth", "Geboortedatum", 6),
    Rec(gVerhouding, 1, "bd-i:IncomeRatio", "Verhouding", 3),
    Rec(gGehuwd, 1, "bd-i:MarriedEntireTaxYear", "Gehuwd", 4),
    Rec(gDienstbetrekking, 1, "bd-t-ext1:ExtensionDetails", "Uitstel", 0),
    Rec(gWerkgever, 2, "bd-i-ext1:ExtensionReason", "Reden", 1),
    Rec(gLoon, 2, "bd-i:FiscalNumber", "Fiscaal nummer", 1),
};
// Van declaration: bd-i only, no amounts.
constexpr TTaxoRecordCsv kUzgb[] = {
    Rec(gLeverancier, 1, "bd-i:SoftwareVendorAccountNumber", "Nummer leverancier", 1),
    Rec(gPakket, 1, "bd-i:SoftwarePackageName", "Naam pakket", 1),
    Rec(gVersie, 1, "bd-i:SoftwarePackageVersion", "Versie pakket", 1),
    Rec(gGeboren, 1, "bd-i:DateOfBirth", "Geboortedatum", 6),
    Rec(gGehuwd, 1, "bd-i:MarriedEntireTaxYear", "Gehuwd", 4),
    Rec(gWerkgever, 1, "bd-i:LicensePlate", "Kenteken", 1),
};
// Assessment data of the 11.0 taxonomy.
constexpr TTaxoRecordCsv kAsl[] = {
    Rec(gLeverancier, 1, "bd-asl:SoftwareVendorAccountNumber", "Nummer leverancier", 1),
    Rec(gPakket, 1, "bd-asl:SoftwarePackageName", "Naam pakket", 1),
    Rec(gVersie, 1, "bd-asl:SoftwarePackageVersion", "Versie pakket", 1),
    Rec(gGeboren, 1, "nl-cd:DateOfBirth", "Geboortedatum", 6),
    Rec(gInkomen, 1, "bd-bedr:ProfitAmount", "Winst", 2),
    Rec(gVerhouding, 1, "bd-bedr:Ratio", "Verhouding", 3),
    Rec(gGehuwd, 1, "bd-asl:Married", "Gehuwd", 4),
    Rec(gTarief, 1, "bd-asl:TaxRate", "Tarief", 5),
    Rec(gDienstbetrekking, 1, "bd-asl-tuple:AssessmentDetails", "Aanslag", 0),
    Rec(gWerkgever, 2, "bd-asl:Description", "Omschrijving", 1),
    Rec(gLoon, 2, "bd-bedr:Amount", "Bedrag", 2),
    Rec(gAandeel, 1, "bd-bedr:Share", "Aandeel", 7),
};

// Writes what the cube's table holds; ids a table lacks are not written.
bool SchrijfFeiten(TTestCube& c, int volgnummer) {
  TTaxData& td = c.TaxData();
  // GetId gives 0 for an id that the table does not hold. The answer goes into the write calls as
  // their condition, which lets one function serve tables of different content.
  auto heeft = [&](int id) { return td.GetId(id) != 0; };
  // The values depend on volgnummer so that the cubes of one instance can be told apart: cube 1
  // gets date 01031975, amount 45678.9, ratio 63.5 and "j"; cube 2 gets 02031975, 91357.8, 64.5
  // and "n". The date puts one 0 before the number, so volgnummer has to stay between 1 and 9. The
  // chain stops at the first write that fails.
  bool ok = c.WriteString("SWO00731", heeft(gLeverancier), false, gLeverancier) &&
            c.WriteString("Pellion TAL Programma 2022", heeft(gPakket), false, gPakket) &&
            c.WriteString("2022.1", heeft(gVersie), false, gVersie) &&
            c.WriteDate("0" + std::to_string(volgnummer) + "031975", heeft(gGeboren), gGeboren) &&
            c.WriteAmount(heeft(gInkomen), gInkomen, false, 45678.9L * volgnummer) &&
            c.WriteInteger(heeft(gVerhouding), gVerhouding, false, 62.5L + volgnummer) &&
            c.WriteJN(volgnummer % 2 ? "j" : "n", heeft(gGehuwd), false, gGehuwd) &&
            c.WritePercentage(heeft(gTarief), gTarief, false, 37.07L) &&
            c.WriteAmount(heeft(gAandeel), gAandeel, false, -0.125L);
  // A table without the tuple, such as kUzgb, is finished here; pushing a tuple that it lacks
  // would make no sense.
  if (!ok || !heeft(gDienstbetrekking)) return ok;
  for (int i = 1; i <= 2; ++i) {
    // The same id is a text in kUitstel and an amount in kBd, so the data kind of the table
    // decides which write call is used.
    bool loonTekst = td.GetDataKind(gLoon) == 1;
    // The two names put the escaping to the test: the first has quotes and an ampersand, the
    // second has letters outside ASCII, which must not reach the instance as bytes above 127
    // because StructuurFouten reports those. Push and Pull enclose both children, and the second
    // pass gives the tuple a second occurrence.
    ok = ok && c.Push(gDienstbetrekking, "") &&
         c.WriteString(i == 1 ? "Bakkerij \"De Eik\" & Zn." : "Café Zoë", true, false, gWerkgever) &&
         (loonTekst ? c.WriteString("12345678" + std::to_string(i), true, false, gLoon)
                    : c.WriteAmount(true, gLoon, false, 1000.5L * i)) &&
         c.Pull(gDienstbetrekking);
  }
  return ok;
}

// One cube of an instance. Tabel is a span and copies nothing, so the table behind it has to
// outlive the definition; the tables above are constants with static lifetime. Serial is passed to
// AddCube, and -1 stands for a cube without a serial number.
struct TCubeDef {
  char Letter;
  const char* Naam;
  std::span<const TTaxoRecordCsv> Tabel;
  int Serial = -1;
};

// One return kind with its cubes and the parameters that differ from the usual. The rows in
// Soorten fill the fields by position, so changing their order here changes the meaning of those
// rows, such as the 1, 0, "USD" of kind 8.
struct TSoortDef {
  uint8_t Soort;
  std::vector<TCubeDef> Cubes;
  int16_t Generatie = 1;
  uint8_t KeyMode = 0;
  const char* Valuta = "";
};

// The order of the cubes counts, as the test numbers them from 1 and derives their values from
// that number. Kinds 13 and 14 have empty tables because facts make their build fail, which the
// last test of this file shows.
std::vector<TSoortDef> Soorten() {
  return {
      {1, {{'A', "Decl", kBd}, {'C', "Partner", kBd}, {'E', "Comp", kBd, 1}}},
      {2, {{'A', "Decl", kBd}, {'C', "Partner", kBd}}},
      {4, {{'O', "Ob", kBd}}},
      {5, {{'P', "Ob", kBd}}},
      {6, {{'S', "Icp", kBd}}},
      {7, {{'A', "Decl", kBd}, {'1', "DeclNL", kBd}, {'X', "DeclNational", kBd}, {'w', "DeclForeigner", kBd},
           {'u', "DeclForeignerNL", kBd}, {'C', "Partner", kBd}},
       3},
      {8, {{'G', "vDecl", TestTabel()}}, 1, 0, "USD"},
      {9, {{'A', "Decl", kAsl}, {'C', "Partner", kAsl}}},
      {10, {{'A', "Decl", kAsl}}},
      {11, {{'A', "Decl", kAsl}}},
      {13, {{'A', "Decl", {}}}},
      {14, {{'A', "Decl", {}}}},
      {15, {{'A', "iUitstel", kUitstel}}, 1, 1},
      {17, {{'A', "tDecl", kBd}}},
      {18, {{'A', "uDecl", kUzgb}}, 1, 2},
      {20, {{'A', "Decl", kBd}}},
      {21, {{'A', "Decl", kBd}}},
  };
}

}  // namespace

TEST(GoldenInstances, OnePerReturnKind) {
  for (const TSoortDef& s : Soorten()) {
    // Starts from the common parameters of the kind and overrides them before Start receives them.
    TXParams p = TestParams(s.Soort);
    p.FinumPartner = "987654321";
    p.Generatie = s.Generatie;
    p.KeyMode = s.KeyMode;
    p.Valuta = s.Valuta;
    // Kind 15 is the one built with this check switched on; in return it must end without
    // messages, as tested at the end of the loop.
    p.CheckIngevuld = s.Soort == 15;
    std::unique_ptr<TXBuilderCust> builder =
        s.Soort == 8 ? std::unique_ptr<TXBuilderCust>(new TVbVaBuilder) : std::make_unique<TXBuilder>();
    platform::TStringList uit;
    // Start receives the output list first, then the cubes are added, and the text is read after
    // Finish has succeeded.
    builder->Start(uit, p);
    int n = 0;
    for (const TCubeDef& c : s.Cubes) {
      // A separate copy for this cube, captured by value below, so that the number stays fixed
      // while n counts on.
      int volgnummer = ++n;
      TTestCube::TBouw bouw;
      if (s.Soort == 8)
        bouw = [](TTestCube& k) {
          return k.WriteString("Pellion TAL Programma 2022", true, false, eNaam) &&
                 k.WriteAmount(true, eBedrag, false, 250000) && k.WriteAmount(true, eAlt, false, 1234.56L) &&
                 k.WriteAmount(true, eAlt2, false, -99.999L) && k.WriteDate("01012022", true, eDatum);
        };
      else
        bouw = [volgnummer](TTestCube& k) { return SchrijfFeiten(k, volgnummer); };
      builder->AddCube(TestCube(c.Letter, c.Tabel, c.Naam, bouw), "", c.Serial);
    }
    // A failure here ends the whole test, so later kinds are not compared either. The cast prints
    // the kind as a number; a uint8_t would be printed as a character.
    ASSERT_TRUE(builder->Finish()) << int(s.Soort);
    std::string t = uit.Text();
    // Kinds below 10 get a leading zero: 7 gives kind07.xbrl and 15 gives kind15.xbrl.
    std::string naam = "kind" + std::string(s.Soort < 10 ? "0" : "") + std::to_string(s.Soort) + ".xbrl";
    // An empty string means that the text equals the golden file; otherwise the returned text
    // explains the difference in the test output.
    EXPECT_EQ(VergelijkGolden(naam, t), "") << naam;
    // Adds one failure per structural fault and goes on, so a single run shows the complete list
    // for this kind and for the kinds after it.
    for (const std::string& f : StructuurFouten(t)) ADD_FAILURE() << naam << ": " << f;
    if (s.Soort == 15) {
      EXPECT_EQ(builder->Meldingen.Count(), 0);
    }
  }
}

TEST(GoldenInstances, TheAllowanceExample) {
  // Kind 17, one cube "tDecl" of letter A with a text fact and an amount.
  TTestBouw b(TestParams(17));
  ASSERT_TRUE(b.Bouw(EenCube('A', "tDecl", [](TTestCube& c) {
    return c.WriteString("Pellion TAL Programma 2022", true, false, eNaam) &&
           c.WriteAmount(true, eBedrag, false, 1234.5L);
  })));
  EXPECT_EQ(VergelijkGolden("example-kind17.xbrl", b.Tekst()), "");
  // The items of the list are not single lines: the context in item 3 has line breaks within it,
  // and item 7 holds both facts together. The unit on the other hand takes three items, 4 to 6.
  // The amount 1234.5 is written with two decimals, as 1234.50.
  ASSERT_EQ(b.Uit.Count(), 9);
  EXPECT_EQ(b.Uit[0], "<?xml version=\"1.0\" encoding=\"utf-8\"?>");
  EXPECT_EQ(b.Uit[3].substr(0, 33), "<xbrli:context id=\"tDecl\">\r\n  <xb");
  EXPECT_EQ(b.Uit[4], "<xbrli:unit id=\"EUR\">");
  EXPECT_EQ(b.Uit[5], "<xbrli:measure>iso4217:EUR</xbrli:measure>");
  EXPECT_EQ(b.Uit[6], "</xbrli:unit>");
  EXPECT_EQ(b.Uit[7],
            "<bd-i:SoftwarePackageName contextRef=\"tDecl\">Pellion TAL Programma 2022</bd-i:SoftwarePackageName>\r\n"
            "<bd-i:Amount contextRef=\"tDecl\" unitRef=\"EUR\" decimals=\"INF\">1234.50</bd-i:Amount>\r\n");
  EXPECT_EQ(b.Uit[8], "</xbrli:xbrl>");
  EXPECT_TRUE(StructuurFouten(b.Tekst()).empty());
}

TEST(GoldenInstances, ChamberOfCommerceKindsCannotCarryFacts) {
  for (uint8_t soort : {13, 14}) {
    TTestBouw b(TestParams(soort));
    std::vector<std::unique_ptr<TTestCube>> cubes;
    // The cubes are held by unique_ptr and cannot be copied, so they are pushed into the vector
    // and moved into Bouw.
    cubes.push_back(TestCube('A', kBd, "Decl", [](TTestCube& c) { return SchrijfFeiten(c, 1); }));
    try {
      // Has to throw; the line after it is reached when it does not and then fails the test. The
      // facts use the prefixes of kBd, so the bd-dim-dim in the message comes from the builder and
      // not from the table.
      b.Bouw(std::move(cubes));
      ADD_FAILURE();
    } catch (const platform::Exception& e) {
      EXPECT_STREQ(e.what(), "TXBuilderCust.WriteXML. Prefix bd-dim-dim is niet gedeclareerd (bd-dim-dim:)");
    }
  }
}

// Reading the extension feedback files over fixture files in a fresh root:
// the record checks (a short line is a missing separator, never a read past
// its end), the granted extensions applied through the fiscal-number index,
// the schedule targets, the lists, the clients missing from the main file
// and the message files.
#include "filing/uitstel/UitstelTerugkoppeling.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "filing/uitstel/TerugkoppelVerslag.h"
#include "filing/uitstel/UitstelRegeling.h"
#include "printing/AfdrukInstellingen.h"
#include "printing/Rapport.h"
#include "store/clientfile/Inleverschema.h"
#include "store/clientfile/KlantIndex.h"
#include "store/clientfile/LockBestanden.h"
#include "tests/filing/uitstel/UitstelFixture.h"
#include "tests/support/TerugkoppelingRecorder.h"

namespace {

using TTeksten = std::vector<std::string>;

// A line of `lengte` blanks with the text at 1-based position p.
void Zet(std::string& regel, size_t p, const std::string& tekst) {
  // Position p counts from 1, so a text of n characters ends at p - 1 + n. A shorter line first
  // grows with blanks to that length; a longer one keeps its length and only the covered
  // characters change. Nine digits at 124 fill 124 to 132.
  if (regel.size() < p - 1 + tekst.size()) regel.resize(p - 1 + tekst.size(), ' ');
  regel.replace(p - 1, tekst.size(), tekst);
}

// Builds a record of kind 2: consultant number from position 2, fiscal number at 124, name at 133,
// first and last month of the book year at 169 and 175, separator at 184, flag at 185. The date,
// year first, runs from 186 to 193, which is the length a main file's record must have.
std::string Toegekend(const std::string& fi, const std::string& vlag, const std::string& datum,
                      const std::string& begin = "202101", const std::string& eind = "202112",
                      const std::string& naam = "JANSEN-DE VRIES", size_t lengte = 193) {
  std::string r(lengte, ' ');
  Zet(r, 1, "2123456");
  Zet(r, 124, fi);
  Zet(r, 133, naam);
  Zet(r, 169, begin);
  Zet(r, 175, eind);
  Zet(r, 184, "/");
  Zet(r, 185, vlag);
  if (lengte >= 193) Zet(r, 186, datum);
  // For lengths under 185 the calls above have made the line longer than asked; this cuts it back.
  r.resize(lengte, ' ');
  return r;
}

// Builds a schedule record, kind 3, with its separator at 172 instead of 184. Schema(7, 1234)
// writes "07" at 124 and "01234" at 156. The padding is 5 minus the number of digits, so aantal
// may have five digits at most.
std::string Schema(int slot, int aantal) {
  std::string r(193, ' ');
  Zet(r, 1, "3123456");
  Zet(r, 124, (slot < 10 ? "0" : "") + std::to_string(slot));
  Zet(r, 126, "tot en met");
  const std::string a = std::to_string(aantal);
  Zet(r, 156, std::string(5 - a.size(), '0') + a);
  Zet(r, 172, "/");
  return r;
}

// Kind 4 ends at its flag on 185, so it is shorter than the 193 of the main file and carries no
// date.
std::string NietOntvangen(const std::string& fi, const std::string& vlag) {
  std::string r(185, ' ');
  Zet(r, 1, "4123456");
  Zet(r, 124, fi);
  Zet(r, 184, "/");
  Zet(r, 185, vlag);
  return r;
}

// Each test has its own cd folder under root_. The usual order is Klanten, Bestand, Lees; after
// that Record shows the stored clients and the global UitstelTerugkoppeling the counts and lists.
class UitstelTerugkoppelingTest : public UitstelRunTest {
 protected:
  void SetUp() override {
    UitstelRunTest::SetUp();
    map_ = root_ + "/cd/";
    std::filesystem::create_directories(map_);
    UitstelRegeling.TerugkoppelMap = map_;
  }
  // The index, the result of the reading and the schedule are global, so they are closed or
  // emptied here, before the base class takes down its own part, or they would reach the next
  // test.
  void TearDown() override {
    SluitIndexBestand();
    UitstelTerugkoppeling = TUitstelTerugkoppeling{};
    WisInleverschema();
    UitstelRunTest::TearDown();
  }
  // A failing ASSERT_EQ leaves only this helper; the calling test runs on with the failure noted.
  void Klanten(const std::vector<TKadRecord>& klanten) {
    MaakKlantBestand(klanten);
    IndexMap = root_ + "/klanten/";
    ASSERT_EQ(OpenIndexBestand(), 0);
  }
  void Bestand(const std::string& naam, const TTeksten& regels) {
    std::string inhoud;
    for (const std::string& r : regels) inhoud += r + "\r\n";
    testsupport::SchrijfBestand(map_ + naam, inhoud);
  }
  // The type picks the file: for 2021 "1" reads BCNUIT21.001, "2" BCNMG121.001 and "4"
  // BCNNOA21.001. The result is false when the reading was refused or stopped.
  bool Lees(const std::string& type) {
    UitstelRegeling.TerugkoppelType = type;
    return LeesTerugkoppeling();
  }
  std::string map_;
  TTerugkoppelingRecorder recorder;
};

}  // namespace

TEST_F(UitstelTerugkoppelingTest, RecordsAreCheckedInTheirOrderAndNeverReadPastTheirEnd) {
  std::string verkeerdeBecon = Toegekend("111222333", "1", "");
  Zet(verkeerdeBecon, 2, "654321");
  std::string geenScheiding = Toegekend("111222333", "1", "");
  Zet(geenScheiding, 184, " ");
  std::string schemaZonder = Schema(1, 10);
  Zet(schemaZonder, 172, " ");
  // With a separator at both 172 and 184 this case turns on the length: 254 characters pass for a
  // message file, while the main file wants exactly 193.
  std::string lang254 = Toegekend("111222333", "1", "", "202101", "202112", "X", 254);
  Zet(lang254, 172, "/");
  struct TGeval {
    const char* naam;
    std::string regel;
    int32_t bestand;
    int32_t fout;
    std::string tekst;
  };
  // The rows also fix the order of the checks. Kind 5 stands on a 193-character line without
  // separator, yet gives 2 and not 3, so the kind comes before the separator. Seven characters
  // give 4 in the main file, where the length is checked first, but 3 in a message file.
  const std::vector<TGeval> gevallen = {
      {"goed", Toegekend("111222333", "0", "20230301"), tkHoofdbestand, 0, ""},
      {"becon", verkeerdeBecon, tkHoofdbestand, 1, ": Becon = 654321"},
      {"soort", "5123456" + std::string(186, ' '), tkHoofdbestand, 2, ": Record soort = 5"},
      {"scheiding 184", geenScheiding, tkHoofdbestand, 3, "Verwachte \"/\" op positie 184 ontbreekt"},
      {"schema zonder 172", schemaZonder, tkHoofdbestand, 3, "Verwachte \"/\" op positie 172 ontbreekt"},
      // A short line: its separator is missing, whatever its length says.
      {"kort, berichtbestand", "4123456", tkBcnNoa, 3, "Verwachte \"/\" op positie 184 ontbreekt"},
      {"kort, hoofdbestand", "2123456", tkHoofdbestand, 4, "Lengte record = 7 (verwacht 193)"},
      {"192 tekens", Toegekend("111222333", "1", "", "202101", "202112", "X", 192), tkHoofdbestand, 4,
       "Lengte record = 192 (verwacht 193)"},
      {"254 tekens", lang254, tkBcnMsg1, 0, ""},
      {"niet ontvangen", NietOntvangen("111222333", "0"), tkBcnMsg1, 0, ""},
  };
  for (const TGeval& g : gevallen) {
    TTerugkoppelRecord rec;
    std::string tekst;
    EXPECT_EQ(ControleerTerugkoppelRecord(g.regel, g.bestand, rec, tekst), g.fout) << g.naam;
    EXPECT_EQ(tekst, g.tekst) << g.naam;
  }
  TTerugkoppelRecord rec;
  std::string tekst;
  ASSERT_EQ(ControleerTerugkoppelRecord(Toegekend("111222333", "0", "20230301", "202107", "202206"), tkHoofdbestand,
                                        rec, tekst),
            0);
  EXPECT_EQ(rec.FiscaalNummer, "111222333");
  // The name keeps all 30 positions of its field, here 15 characters and 15 blanks; the record
  // check does not trim it.
  EXPECT_EQ(rec.Naam, "JANSEN-DE VRIES" + std::string(15, ' '));
  EXPECT_EQ(rec.BoekjaarBegin, "202107");
  EXPECT_EQ(rec.BoekjaarEinde, "202206");
  // Still as in the file, year first. Applying the record turns it round: 20230301 is stored with
  // the client as 01032023.
  EXPECT_EQ(rec.Datum, "20230301");
  ASSERT_EQ(ControleerTerugkoppelRecord(Schema(7, 1234), tkHoofdbestand, rec, tekst), 0);
  EXPECT_EQ(rec.Slot, 7);
  EXPECT_EQ(rec.Aantal, 1234);
}

TEST_F(UitstelTerugkoppelingTest, AMainFileOfShortRecordsStopsAtTheFirstWithError4) {
  Klanten({UitstelPersoon(0)});
  // The schedule record is good and comes first, so something has already been applied when the
  // 192-character record stops the reading.
  Bestand("BCNUIT21.001", {Schema(1, 10), Toegekend(GeldigNummer(0, false), "0", "20230301", "202101", "202112",
                                                     "KLANT", 192)});
  recorder.antwoorden = {platform::mrOk};
  EXPECT_FALSE(Lees("1"));
  EXPECT_EQ(recorder.meldingen, TTeksten{"Fout 4 bij inlezen. Verwerking gestopt. (Zie F1-help)"});
  EXPECT_TRUE(Record(0).Terugkoppeling().Str().empty());
  // The record before it was applied; the schedule is not written after an error.
  EXPECT_EQ(Inleverschema.Slot(1).DoelCumulatief, 10);
  EXPECT_FALSE(std::filesystem::exists(root_ + "/klanten/INLEVER.UB"));
  EXPECT_FALSE(ErZijnRecordLocks());
}

TEST_F(UitstelTerugkoppelingTest, GrantedExtensionsAreAppliedToTheFirstClientOfTheirNumber) {
  // Flag "1" comes without a date: Terugkoppeling is filled, while UitstelTot keeps 01052022.
  TKadRecord vlag1 = UitstelPersoon(0);
  vlag1.UitstelTot() = "01052022";
  TKadRecord metDatum = UitstelPersoon(1);
  // Gets a date of eight zeros, for which 01052023 is stored. Its regeling goes from "a" to "e"
  // and it leaves the parking list; both changes are noted in LijstB.
  TKadRecord nullen = UitstelPersoon(2);
  nullen.UitstelRegeling() = "a";
  nullen.ParkeerLijst() = "j";
  TKadRecord anderBoekjaar = UitstelPersoon(3);
  TKadRecord dubbel1 = UitstelPersoon(4);
  TKadRecord dubbel2 = UitstelPersoon(4);
  dubbel2.Achternaam() = "Tweede";
  // Its book year 202107 to 202206 is accepted, while 202007 to 202106 of the client above is not:
  // the year it starts in is compared with tax year 2021.
  TKadRecord bv = UitstelVennootschap(5);
  TKadRecord buiten = UitstelPersoon(6);
  buiten.UitstelTot() = "01052023";
  // The list order puts the copy of number 4 in record 4 behind the one in record 7.
  MaakKlantBestand({vlag1, metDatum, nullen, anderBoekjaar, dubbel2, bv, buiten, dubbel1});
  {
    std::string index;
    // The index holds zero-based record numbers as raw 4-byte integers in list order. Number 4
    // occurs in records 7 and 4 and 7 stands first, so the search by fiscal number must end at
    // record 7.
    for (int32_t n : {0, 1, 2, 3, 7, 4, 5, 6}) index.append(reinterpret_cast<const char*>(&n), 4);
    testsupport::SchrijfBestand(root_ + "/klanten/UitSchat21.UIN", index);
  }
  // Klanten cannot be used here: it opens the index right after making the client file, and this
  // test writes its own index in between.
  IndexMap = root_ + "/klanten/";
  ASSERT_EQ(OpenIndexBestand(), 0);
  // The name is in small letters here and in capitals in the other tests; both must be found.
  Bestand("bcnuit21.001",
          {Schema(1, 100), Schema(2, 150), Toegekend(GeldigNummer(0, false), "1", ""),
           Toegekend(GeldigNummer(1, false), "0", "20230301"), Toegekend(GeldigNummer(2, false), "0", "00000000"),
           Toegekend(GeldigNummer(3, false), "0", "20230301", "202007", "202106"),
           Toegekend(GeldigNummer(4, false), "0", "20230401"),
           Toegekend(GeldigNummer(5, true), "0", "20230601", "202107", "202206"),
           Toegekend("999999990", "0", "20230301", "202101", "202112", "PIETERS-VAN DAM")});
  recorder.antwoorden = {platform::mrNo};
  ASSERT_TRUE(Lees("1"));
  EXPECT_EQ(recorder.meldingen, TTeksten{"Clienten, die NIET op de cd-rom staan uit de Beconregeling halen?"});
  const TUitstelTerugkoppeling& t = UitstelTerugkoppeling;
  // Numbers 0, 1, 2, 4 and 5 make five. The client with the other book year counts in neither
  // total.
  EXPECT_EQ(t.Verleend, 5);
  EXPECT_EQ(t.NietGevonden, 1);
  EXPECT_EQ(t.InGebruik, 0);

  EXPECT_EQ(Record(0).Terugkoppeling().Str(), "14032022");
  EXPECT_EQ(Record(0).UitstelTot().Str(), "01052022");
  EXPECT_EQ(Record(1).UitstelTot().Str(), "01032023");
  EXPECT_EQ(Record(2).UitstelTot().Str(), "01052023");
  EXPECT_EQ(Record(2).UitstelRegeling().Str(), "e");
  EXPECT_TRUE(Record(2).ParkeerLijst().Str().empty());
  // Another book year: listed, the client left as it was.
  EXPECT_TRUE(Record(3).Terugkoppeling().Str().empty());
  EXPECT_EQ(Record(7).UitstelTot().Str(), "01042023");
  EXPECT_TRUE(Record(4).UitstelTot().Str().empty());
  EXPECT_EQ(Record(5).UitstelTot().Str(), "01062023");

  const std::string naam2 = Kol("J. Klant2", 27);
  EXPECT_EQ(t.LijstB.Count(), 2);
  EXPECT_EQ(t.LijstB[0], Kol(GeldigNummer(2, false), 11) + naam2 + "\"Uitstelregeling\" was \"a\", is nu \"e\"");
  EXPECT_EQ(t.LijstB[1], Kol(GeldigNummer(2, false), 11) + naam2 + "Is verwijderd van de parkeerlijst");
  ASSERT_EQ(t.LijstC.Count(), 1);
  EXPECT_EQ(t.LijstC[0], "999999990  " + Kol("Pieters-Van Dam", 27) + " niet gevonden in de klantenlijst ");
  ASSERT_EQ(t.LijstD.Count(), 1);
  EXPECT_EQ(t.LijstD[0], Kol(GeldigNummer(3, false), 11) + Kol("J. van Klant3", 27) +
                             "Boekjaar op cd: 2020 wijkt af van belasting jaar 2021");
  EXPECT_EQ(t.LijstA.Count(), 0);
  // The schedule's targets were written back.
  EXPECT_EQ(Inleverschema.Slot(2).DoelCumulatief, 150);
  // Reads the schedule anew from disk, so the next line checks the saved target and not the one
  // left in memory.
  ASSERT_TRUE(LeesInleverschema());
  EXPECT_EQ(Inleverschema.Slot(1).DoelCumulatief, 100);
  EXPECT_FALSE(ErZijnRecordLocks());
}

TEST_F(UitstelTerugkoppelingTest, ClientsMissingFromTheMainFileAreChangedOnlyWithTheirLock) {
  TKadRecord opCd = UitstelPersoon(0);
  TKadRecord metTot = UitstelPersoon(1);
  metTot.UitstelTot() = "01052023";
  TKadRecord zonderTot = UitstelPersoon(2);
  TKadRecord bezet = UitstelPersoon(3);
  bezet.UitstelTot() = "01042023";
  TKadRecord anderBoekjaar = UitstelPersoon(4);
  anderBoekjaar.UitstelTot() = "01052023";
  Klanten({opCd, metTot, zonderTot, bezet, anderBoekjaar});
  // Locks count records from 1 and Record counts from 0, so this holds the client bezet during the
  // reading.
  ASSERT_EQ(LockRecord(UitstelBestandsnaam(), 4), 0);
  Bestand("BCNUIT21.001", {Schema(1, 10), Toegekend(GeldigNummer(0, false), "1", ""),
                           Toegekend(GeldigNummer(4, false), "0", "20230301", "202007", "202106")});
  recorder.antwoorden = {platform::mrYes};
  ASSERT_TRUE(Lees("1"));
  const TUitstelTerugkoppeling& t = UitstelTerugkoppeling;
  // Taking a client out moves its UitstelTot to OverigeDatum6 and empties the field. Record 2 had
  // no date, so its OverigeDatum6 stays empty.
  EXPECT_EQ(Record(1).OverigeDatum6().Str(), "01052023");
  EXPECT_TRUE(Record(1).UitstelTot().Str().empty());
  EXPECT_TRUE(Record(2).OverigeDatum6().Str().empty());
  // Locked elsewhere: listed, never overwritten.
  EXPECT_EQ(Record(3).UitstelTot().Str(), "01042023");
  EXPECT_EQ(t.InGebruik, 1);
  ASSERT_EQ(t.LijstC.Count(), 1);
  EXPECT_NE(t.LijstC[0].find(" wordt verwerkt; status kan niet worden aangepast"), std::string::npos);
  EXPECT_EQ(t.LijstA.Count(), 3);
  // On the file with another book year: left unchanged, not taken for missing.
  EXPECT_EQ(Record(4).UitstelTot().Str(), "01052023");
  EXPECT_TRUE(Record(4).OverigeDatum6().Str().empty());
  // The test's own lock must go first, so that the last check sees only locks left behind by the
  // reading.
  UnlockRecord(UitstelBestandsnaam(), 4);
  EXPECT_FALSE(ErZijnRecordLocks());
}

TEST_F(UitstelTerugkoppelingTest, TheMessageFilesListReturnsNotReceivedAndUnknownNumbers) {
  TKadRecord verzonden = UitstelPersoon(0);
  verzonden.AangifteVerzondenOp() = "15042022";
  Klanten({verzonden, UitstelPersoon(1)});
  Bestand("BCNMG121.001", {NietOntvangen(GeldigNummer(0, false), "0"), NietOntvangen(GeldigNummer(1, false), "1"),
                           NietOntvangen("999999990", "0")});
  ASSERT_TRUE(Lees("2"));
  const TUitstelTerugkoppeling& t = UitstelTerugkoppeling;
  // For a message file Verleend counts the known clients with flag "0". The record with flag "1"
  // adds to neither total, and the unknown number goes to Onbekend.
  EXPECT_EQ(t.Verleend, 1);
  EXPECT_EQ(t.Onbekend, 1);
  ASSERT_EQ(t.LijstA.Count(), 1);
  EXPECT_EQ(t.LijstA[0], Kol(GeldigNummer(0, false), 11) + Kol("J. Klant0", 28) + "15-04-2022");
  EXPECT_EQ(t.LijstB[0], "999999990");
  EXPECT_TRUE(recorder.meldingen.empty());
  EXPECT_FALSE(ErZijnRecordLocks());
}

TEST_F(UitstelTerugkoppelingTest, AMissingFileOrAMainFileWithoutScheduleEndsTheReading) {
  Klanten({UitstelPersoon(0)});
  recorder.antwoorden = {platform::mrOk};
  EXPECT_FALSE(Lees("4"));
  EXPECT_EQ(recorder.meldingen, TTeksten{"Bestand BCNNOA21.001\n\ris NIET aanwezig in map " + map_ +
                                         "\n\r\n\rSelecteer een ander opslaggebied of een andere cd-rom"});
  recorder.meldingen.clear();
  // A granted record without a schedule record before it: the reading ends before the grant is
  // applied, so Terugkoppeling stays empty.
  Bestand("BCNUIT21.001", {Toegekend(GeldigNummer(0, false), "0", "20230301")});
  recorder.antwoorden = {platform::mrAbort};
  EXPECT_FALSE(Lees("1"));
  EXPECT_EQ(recorder.meldingen, TTeksten{"Deze terugkoppel cd-rom bevat géén inleverschema"});
  EXPECT_TRUE(Record(0).Terugkoppeling().Str().empty());
  EXPECT_FALSE(Lees("x"));
}

TEST_F(UitstelTerugkoppelingTest, NamesGetTheirCapitals) {
  // A letter becomes a capital at the start and after a blank or hyphen, not after a point, so
  // "b.v." turns into "B.v.". Double blanks are kept, and names are cut at 79 characters.
  EXPECT_EQ(NaamMetHoofdletters("JANSEN-DE VRIES  b.v."), "Jansen-De Vries  B.v.");
  EXPECT_EQ(NaamMetHoofdletters("- a"), "- A");
  EXPECT_EQ(NaamMetHoofdletters(std::string(90, 'x')).size(), 79u);
  TKadRecord bv = UitstelVennootschap(0);
  EXPECT_TRUE(HeeftVpbBoekjaar(bv));
  bv.BoekjaarBegin() = "";
  bv.BoekjaarEinde() = "";
  EXPECT_FALSE(HeeftVpbBoekjaar(bv));
  EXPECT_FALSE(HeeftVpbBoekjaar(UitstelPersoon(0)));
}

namespace {

// The report in the text-file channel, as its lines.
TTeksten AlsTekst(const std::string& pad, const std::function<void()>& routine) {
  AfdrukinstellingenStandaard();
  WinPrinterCalc();
  LijstModus = false;
  UitvoerSoort = uvTekst;
  UitvoerBestand = pad;
  // Some tests print to the same path more than once. If the old report stayed, a print that wrote
  // nothing would be read as the one before.
  std::filesystem::remove(pad);
  VoerAfdrukUit(routine);
  TTeksten regels;
  std::string r;
  for (char c : testsupport::LeesBestand(pad)) {
    if (c == '\n') {
      if (!r.empty() && r.back() == '\r') r.pop_back();
      regels.push_back(r);
      r.clear();
    } else if (c != '\f') {
      r += c;
    }
  }
  return regels;
}

bool Bevat(const TTeksten& regels, const std::string& tekst) {
  for (const std::string& r : regels)
    if (r.find(tekst) != std::string::npos) return true;
  return false;
}

// Counts lines, not occurrences: a line that holds the text adds 1, however often it stands there.
int Tel(const TTeksten& regels, const std::string& tekst) {
  int n = 0;
  for (const std::string& r : regels) n += r.find(tekst) != std::string::npos;
  return n;
}

}  // namespace

TEST_F(UitstelTerugkoppelingTest, TheMainFilesReportHoldsItsCountsScheduleAndLists) {
  Klanten({UitstelPersoon(0), UitstelPersoon(1)});
  Bestand("BCNUIT21.001", {Schema(1, 100), Schema(2, 150), Toegekend(GeldigNummer(0, false), "0", "20230301"),
                           Toegekend("999999990", "0", "20230301", "202101", "202112", "ONBEKEND")});
  recorder.antwoorden = {platform::mrNo};
  ASSERT_TRUE(Lees("1"));
  const TTeksten regels = AlsTekst(root_ + "/verslag.txt", TerugkoppelVerslag);
  EXPECT_TRUE(Bevat(regels, "Rapport terugkoppeling uitstel cd-rom tbv aangiften 2021"));
  EXPECT_TRUE(Bevat(regels, "Kantoor  123456  Adviesbureau Veltra  (voor EIGEN GEBRUIK)"));
  EXPECT_TRUE(Bevat(regels, "Aantal verleende uitstelverzoeken:"));
  EXPECT_TRUE(Bevat(regels, "Aantal niet-herkende uitstelverzoeken:"));
  EXPECT_FALSE(Bevat(regels, "Aantal niet-aangepaste uitstelverzoeken:"));
  EXPECT_TRUE(Bevat(regels, "Inleverschema Uitstelregeling Belastingconsulenten 2022"));
  // Targets up to slot 2: two rows, no custom part, no footnote.
  EXPECT_EQ(Tel(regels, "tot en met"), 2);
  EXPECT_FALSE(Bevat(regels, "Maatwerkbecon"));
  EXPECT_FALSE(Bevat(regels, "* Een negatieve achterstand"));
  EXPECT_TRUE(Bevat(regels, "Er zijn GEEN wijzigingen aangebracht in het veld \"Op laatste cd\""));
  EXPECT_TRUE(Bevat(regels, "De volgende klanten zijn NIET herkend en dus NIET aangepast:"));
  EXPECT_TRUE(Bevat(regels, "Onbekend"));
  EXPECT_FALSE(Bevat(regels, "De volgende waardes in TAL wijken af van de cd-rom:"));
}

TEST_F(UitstelTerugkoppelingTest, TheScheduleShowsNineRowsACustomPartAndNegativeBacklogs) {
  struct TGeval {
    const char* naam;
    int32_t slot10;
    int32_t achterstand;
    bool maatwerk, voetnoot;
  };
  for (const TGeval& g : {TGeval{"negen", 0, 5, false, false}, TGeval{"maatwerk", 950, 5, true, false},
                          TGeval{"negatief", 0, -3, false, true}}) {
    WisInleverschema();
    // The targets are cumulative, 100 to 900 over nine slots. A target in slot 10, here 950,
    // brings the custom part but no tenth row with a percentage.
    for (int32_t s = 1; s <= 9; ++s) Inleverschema.Slot(s).DoelCumulatief = 100 * s;
    Inleverschema.Slot(10).DoelCumulatief = g.slot10;
    UitstelTerugkoppeling = TUitstelTerugkoppeling{};
    BerekenInleverschema(1);
    // Set after BerekenInleverschema, so that the backlog printed is the one of this case. A value
    // of -3 appears as "-3 *" and brings the footnote.
    Inleverschema.Slot(3).Achterstand = g.achterstand;
    InleverschemaMetAantallen = true;
    const TTeksten regels = AlsTekst(root_ + "/schema.txt", InleverschemaVerslag);
    InleverschemaMetAantallen = false;
    EXPECT_EQ(Tel(regels, "%"), 9) << g.naam;
    EXPECT_TRUE(Bevat(regels, "April     2023")) << g.naam;
    EXPECT_EQ(Bevat(regels, "Maatwerkbecon"), g.maatwerk) << g.naam;
    EXPECT_EQ(Bevat(regels, "* Een negatieve achterstand"), g.voetnoot) << g.naam;
    EXPECT_EQ(Bevat(regels, "-3 *"), g.voetnoot) << g.naam;
    EXPECT_TRUE(Bevat(regels, "Klanten waarvoor uitstel")) << g.naam;
  }
}

TEST_F(UitstelTerugkoppelingTest, AMessageFileWithoutUnknownNumbersPrintsNoUnknownPart) {
  TKadRecord verzonden = UitstelPersoon(0);
  verzonden.AangifteVerzondenOp() = "15042022";
  Klanten({verzonden});
  // The second round overwrites the same file with one unknown number added, so the two reports
  // may differ only in the parts about unknown clients.
  for (bool onbekend : {false, true}) {
    TTeksten inhoud = {NietOntvangen(GeldigNummer(0, false), "0")};
    if (onbekend) inhoud.push_back(NietOntvangen("999999990", "0"));
    Bestand("BCNNOA21.001", inhoud);
    ASSERT_TRUE(Lees("4"));
    const TTeksten regels = AlsTekst(root_ + "/noa.txt", TerugkoppelVerslag);
    EXPECT_TRUE(Bevat(regels, "Lijst van Niet Ontvangen Aangiften (BcnNOA)"));
    EXPECT_TRUE(Bevat(regels, "Niet Ontvangen Aangiften:"));
    EXPECT_TRUE(Bevat(regels, "15-04-2022"));
    EXPECT_EQ(Bevat(regels, " (waarvan "), onbekend);
    EXPECT_EQ(Bevat(regels, "Onbekende klanten op cd-rom Niet Ontvangen Aangiften"), onbekend);
  }
}

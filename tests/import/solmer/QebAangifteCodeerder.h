// A whole corporate-tax return file of this year, made with the test encoder
// block by block as the body holds it: the container, the twenty blocks and
// the schedule lists with a filled row or more each. The counts follow the
// sizes given, so a block that is too large is made by giving more items.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "import/solmer/QebAandeelhouders.h"
#include "import/solmer/QebAfgezonderdParticulierVermogen.h"
#include "import/solmer/QebBuitenlandseBelasting.h"
#include "import/solmer/QebBuitenlandseResultaten.h"
#include "import/solmer/QebDeelnemingen.h"
#include "import/solmer/QebDividendbelasting.h"
#include "import/solmer/QebEvcRecords.h"
#include "import/solmer/QebHoudsteractiviteiten.h"
#include "import/solmer/QebInnovatiebox.h"
#include "import/solmer/QebInvesteringen.h"
#include "import/solmer/QebKostenLijsten.h"
#include "import/solmer/QebVerliesverrekening.h"
#include "import/solmer/QebWillekeurigeAfschrijving.h"
#include "import/solmer/QebZeescheepvaart.h"
#include "tests/import/solmer/QebCodeerder.h"
#include "tests/import/solmer/QebRijCodeerder.h"

namespace qebtest {

using TMemoBlok = std::vector<std::pair<std::string, std::string>>;  // Dutch, English

// A default object encodes to a file that is expected to be accepted. A test copies it, changes a
// field or two and hands it to CodeerAangifte, which takes the counts from the vector sizes.
// Indexes here start at 0, the items in the file at 1.
struct TAangifte {
  int32_t versie = 2022001;
  std::string kopFiscaalNummer = "123456782";
  long double kop8 = 77.5L;  // KopWaarde2, a half: rounded to the even 78
  long double kop9 = 123;    // KopWaarde1
  int32_t aangiftePeriode = 12;
  std::vector<std::string> strings = {"Bakkerij De Korenaar BV", "P. de Vries", "Utrecht", "12.34.56.789", "T7",
                                      "",  "01012021", "31122021"};
  std::vector<std::string> extraStrings = {"r1", "r2"};
  std::vector<std::string> jaNee = {"j", "nee", ""};
  // Parentheses, because braces would make a list of the two values 10 and 0 instead of ten zeros.
  // The constructor then puts 100 to 109 in them.
  std::vector<long double> vp = std::vector<long double>(10, 0);
  int32_t vpVjEerste = 5;
  std::vector<long double> vpVj = {50, 60, 70};  // items vpVjEerste..
  std::vector<long double> gww = {1, 2};
  std::vector<long double> gwwVj = {3};
  std::vector<long double> biljet = std::vector<long double>(200, 0);
  std::vector<std::array<long double, 3>> investTotal = {{10, 20, 30}};
  // Three shapes of block: two pairs with the second blank, no pairs at all, and one pair with
  // only the English text. They are written with the counts 2, 0 and 1.
  std::vector<TMemoBlok> memo = {{{"Stelsel", "System"}, {"", ""}}, {}, {{"", "only English"}}};
  std::vector<std::string> engels1 = {"Bakery"};
  std::vector<std::string> engels2 = {"e2"};
  std::vector<std::string> vrijeBijlage = {"Bijlage regel 1"};
  // An empty optional is a slot without a record: it counts in the size of the list, but only a
  // false flag is written for it.
  std::vector<std::optional<TBestuurderRec>> bestuurders;
  std::vector<std::optional<TABEVCRec>> abevc;
  std::vector<std::optional<TOndEVCRec>> ondevc;
  bool extra = false;
  // Block 1..19 (0 none) whose section mark is "!" instead; 12 the lists'.
  int kapotteSectie = 0;
  // The schedule lists of block 12 in place of CodeerSchemas, when set.
  std::function<void(TCodeerder&, int32_t)> schemas;

  TAangifte() {
    for (int i = 0; i < 10; ++i) vp[static_cast<size_t>(i)] = 100 + i;
    biljet[172] = 200000;  // item 173: the income for the lump sum
    TBestuurderRec b;
    b.ZetNummer(1);
    b.ZetTekst(BestuurderVeld::AchterNaam, "Jansen");
    b.ZetBedrag(BestuurderVeld::SalarisMetTantieme, 65000);
    // The absent slot comes last here and first in ondevc, so a record that follows an absent one
    // is covered too.
    bestuurders = {b, std::nullopt};
    TABEVCRec ab;
    ab.ZetTekst(ABEVCVeld::NaamVennootschap, "Holding BV");
    abevc = {ab};
    TOndEVCRec ond;
    ond.ZetTekst(OndEVCVeld::NaamOnd, "Winkel");
    ondevc = {std::nullopt, ond};
  }
};

// The explicit length keeps zero bytes, where a string built from the pointer alone would stop at
// the first one. A negative grootte would turn into a huge size in the cast.
inline std::string RecordBytes(const uint8_t* data, int32_t grootte) {
  return std::string(reinterpret_cast<const char*>(data), static_cast<size_t>(grootte));
}

// The schedule lists of block 12 as a file of that version holds them.
inline TCodeerder& CodeerSchemas(TCodeerder& c, int32_t v) {
  using S = std::string;
  // A list is its row count and then that many rows, with no end mark, so the count and the
  // CodeerRij calls must change together. The first three lists share the columns of TInvBaseRec
  // and are told apart by their order alone.
  c.Int(1);
  CodeerRij(c, TInvBaseRec::Velden(), v,
            {{"Nummer", int32_t{70000}}, {"Omschr", S("Heftruck")}, {"InvestBedrag", 30000.0L},
             {"Milieucategorie", S("2")}, {"MilieuAftrek", 5000.0L}, {"PercentMilieuAftrek", 36.0L}});
  c.Int(1);
  CodeerRij(c, TInvBaseRec::Velden(), v, {{"Omschr", S("Oude heftruck")}, {"InvestBedrag", 1000.0L}});
  c.Int(1);
  CodeerRij(c, TInvBaseRec::Velden(), v, {{"Omschr", S("Bestelbus")}, {"TotAftrek", 500.0L}});
  c.Int(1);
  CodeerRij(c, TAandeelData::Velden(), v, {{"Naam", S("Jansen")}, {"FiscNumAandeelhouder", S("12345672")}});
  c.Int(1);
  CodeerRij(c, TDeelnemingData::Velden(), v, {{"Naam", S("Dochter BV")}, {"Finum", S("812345605")}});
  // Totals are a single row without a count before it.
  CodeerRij(c, TDeelneming::Totalen(), v);
  // The conditions stand in file order, not in order of version: 2010004 skips this list but does
  // have those of TWillekAfsc and TDivTaxRec further on. Version 2022001 passes all of them,
  // version 0 none.
  if (v >= 2011003) {
    c.Int(1);
    CodeerRij(c, TInnovData::Velden(), v,
              {{"Omsch", S("Octrooi")}, {"Bedrag", 5.0L}, {"EigenKostenActivumDitjaar", 100.0L},
               {"VlkostenDitjaar", 100.0L}, {"VoordeelDJActivumSec", 1000.0L}});
    CodeerRij(c, TInnovatiebox::Totalen(), v, {{"VoordelenTijdensAanvraagInput", 10.0L}});
  }
  c.Int(3);
  for (int i = 0; i < 3; ++i) CodeerRij(c, TModelBData::Velden(), v, {{"Houdster", 100.0L * (i + 1)}});
  CodeerRij(c, TModelB::Antwoorden(), v, {{"WerkzaamhedenBinnenConcern", S("j")}});
  CodeerRij(c, TModelC::KopVelden(), v, {{"JnModelC", S("j")}});
  c.Int(1);
  CodeerRij(c, TModCData::Velden(), v, {{"NaamSchip", S("Zeemeeuw")}, {"Tonnage", int32_t{1500}}});
  c.Int(1);
  CodeerRij(c, TBuitOvergangData::Velden(), v, {{"LandCode", S("BEL")}, {"Gestald", 500.0L}});
  c.Int(1);
  CodeerRij(c, TBuitVerrekeningData::Velden(), v, {{"LandCode", S("USA")}, {"InkomenDividend", 1000.0L}});
  // An empty list is just its count of 0. The TBuitLaag totals then come before the count and row
  // of TBuitLaagData, whereas those of TDeelneming follow the rows.
  c.Int(0);
  CodeerRij(c, TBuitLaag::Totalen(), v);
  c.Int(1);
  CodeerRij(c, TBuitLaagData::Velden(), v, {{"LandCode", S("DEU")}, {"WinstEuroOfFV", 200.0L}});
  if (v >= 2013003) {
    c.Int(1);
    CodeerRij(c, TObjVrijData::Velden(), v, {{"LandCode", S("DEU")}, {"WinstValuta", 100.0L}});
  }
  if (v >= 2010003) {
    c.Int(1);
    CodeerRij(c, TWillekAfsc::Velden(), v, {{"Boekwaarde", 1000.0L}, {"Omsch", S("Machine")}});
  }
  if (v >= 2014002) {
    c.Int(1);
    CodeerRij(c, TKostenSpec::Velden(), v, {{"Waarde", 300.0L}, {"Omsch", S("Boete")}});
    c.Int(1);
    CodeerRij(c, TKostenSpec::Velden(), v, {{"Waarde", 40.0L}, {"Omsch", S("Geschenken")}});
  }
  if (v >= 2010004) {
    c.Int(1);
    CodeerRij(c, TDivTaxRec::Velden(), v, {{"DatumUitdel", S("01052022")}, {"Uitgedeeld", 1000.0L}});
  }
  if (v >= 2015002) {
    // Three rows each, the middle one empty.
    c.Int(3);
    CodeerRij(c, TCarryBackRec::Velden(), v, {{"NaamDochter", S("Dochter A")}});
    CodeerRij(c, TCarryBackRec::Velden(), v);
    CodeerRij(c, TCarryBackRec::Velden(), v, {{"NaamDochter", S("Dochter B")}});
    c.Int(3);
    CodeerRij(c, TCFDochterRec::Velden(), v, {{"NaamDochter", S("Dochter A")}});
    CodeerRij(c, TCFDochterRec::Velden(), v);
    CodeerRij(c, TCFDochterRec::Velden(), v, {{"NaamDochter", S("Dochter B")}});
    c.Int(3);
    CodeerRij(c, TCFMoederRec::Velden(), v, {{"Boekjaarbegin", S("01012020")}});
    CodeerRij(c, TCFMoederRec::Velden(), v);
    CodeerRij(c, TCFMoederRec::Velden(), v, {{"Boekjaarbegin", S("01012021")}});
  }
  if (v >= 2020001) {
    CodeerRij(c, TBuitControlled::Totalen(), v);
    c.Int(1);
    CodeerRij(c, TBuitControlledData::Velden(), v, {{"LandCode", S("CYM")}, {"ControlledWinstInput", 1000.0L}});
    // A filled row and an empty one: both stay.
    c.Int(2);
    CodeerRij(c, TCarryForwardFeRabRec::Velden(), v, {{"NaamDochter", S("Dochter A")}});
    CodeerRij(c, TCarryForwardFeRabRec::Velden(), v);
  }
  if (v >= 2021001) {
    c.Int(1);
    CodeerRij(c, TApvData::Velden(), v, {{"NaamApv", S("Stichting")}, {"Landcode", S("CUW")}});
  }
  return c;
}

// The whole file: name, version, header and body.
inline std::string CodeerAangifte(const TAangifte& a) {
  TCodeerder c;
  Begin(c, a.versie);
  c.Str(a.kopFiscaalNummer).Str("Bakkerij De Korenaar BV").Str("T7");
  for (int i = 4; i <= 7; ++i) c.Str("");
  c.Int(0).Int(0);
  // Of these nine numbers only 1, 8 and 9 can differ from zero. The last two come from TAangifte,
  // so a caller can give one that needs rounding, such as 77.5, or one that is too large, such as
  // 3e9.
  for (int i = 1; i <= 9; ++i) c.Ext(i == 1 ? 44926.5L : i == 8 ? a.kop8 : i == 9 ? a.kop9 : 0.0L);
  c.Str("").Int(0).Int(0);

  int blok = 0;
  // The counter goes up before the comparison, so a block gets its number from the order of the
  // calls below: strings is 2, jaNee 4, the schedule lists 12. A call added in between renumbers
  // the later blocks, and the values given to kapotteSectie must move along.
  auto sectie = [&]() {
    ++blok;
    if (blok == a.kapotteSectie)
      c.Str("!");
    else
      c.Sectie();
  };
  auto teksten = [&](const std::vector<std::string>& t) {
    c.Int(static_cast<int32_t>(t.size()));
    for (const std::string& s : t) c.Str(s);
    sectie();
  };
  auto bedragen = [&](const std::vector<long double>& b) {
    c.Int(static_cast<int32_t>(b.size()));
    for (long double x : b) c.Ext(x);
    sectie();
  };
  // Below 2009002, version 0 included, the body starts with the strings.
  if (a.versie >= 2009002) c.Int(a.aangiftePeriode);
  ++blok;  // block 1 has no mark
  teksten(a.strings);
  teksten(a.extraStrings);
  teksten(a.jaNee);
  bedragen(a.vp);
  // A range is written as its first and last item, not as a count: 5 with three values gives 5 and
  // 7. An empty vpVj gives a last item one below the first.
  c.Int(a.vpVjEerste).Int(a.vpVjEerste + static_cast<int32_t>(a.vpVj.size()) - 1);
  for (long double x : a.vpVj) c.Ext(x);
  sectie();
  bedragen(a.gww);
  bedragen(a.gwwVj);
  bedragen(a.biljet);
  c.Int(static_cast<int32_t>(a.investTotal.size()));
  for (const auto& rij : a.investTotal) c.Ext(rij[0]).Ext(rij[1]).Ext(rij[2]);
  sectie();
  c.Int(static_cast<int32_t>(a.memo.size()));
  for (const TMemoBlok& m : a.memo) {
    c.Int(static_cast<int32_t>(m.size()));
    for (const auto& [nl, en] : m) c.Str(nl).Str(en);
  }
  sectie();
  // An unset std::function tests as false. One that is set replaces only the content of block 12,
  // since the section mark is still written after it.
  if (a.schemas)
    a.schemas(c, a.versie);
  else
    CodeerSchemas(c, a.versie);
  sectie();
  teksten(a.engels1);
  teksten(a.engels2);
  // Block 15 is a mark without content. Leaving it out would number the later blocks one too low.
  sectie();
  teksten(a.vrijeBijlage);
  auto records = [&](const auto& lijst) {
    c.Int(static_cast<int32_t>(lijst.size()));
    for (const auto& r : lijst) {
      // Raw bytes follow a true flag only, so the reader needs the flag to know whether
      // RecordGrootte bytes come next.
      c.Bool(r.has_value());
      if (r) c.Ruw(RecordBytes(r->Data(), r->RecordGrootte));
    }
    sectie();
  };
  records(a.bestuurders);
  records(a.abevc);
  records(a.ondevc);
  // The last block ends the file without a section mark, and its text is there only after a true
  // flag.
  c.Bool(a.extra);
  if (a.extra) c.Str("uitbreiding");
  return c.bytes;
}

// The current-year fixture files and their damaged variants, as the fuzz
// seeds and the body's tests have them; `aangifte` is how Lees ends: 0 false,
// 1 true, 2 raised.
struct TAangifteBestand {
  std::string naam;
  std::string bytes;
  int aangifte;
};

inline std::vector<TAangifteBestand> AangifteBestanden() {
  std::vector<TAangifteBestand> bestanden;
  // The bytes are made during the call, so the same variable can be altered afterwards for the
  // next file.
  auto voeg = [&](const char* naam, const TAangifte& a, int aangifte) {
    bestanden.push_back({naam, CodeerAangifte(a), aangifte});
  };
  const TAangifte goed;
  voeg("aangifte_2022.bin", goed, 1);
  // Each variant starts again from goed, so that no earlier change can decide its outcome.
  TAangifte a = goed;
  a.versie = 2022000;
  voeg("aangifte_2022000.bin", a, 1);
  for (auto [naam, versie] : {std::pair{"aangifte_2023001.bin", 2023001}, std::pair{"aangifte_2021005.bin", 2021005},
                              std::pair{"aangifte_versie_0.bin", 0}}) {
    a = goed;
    a.versie = versie;
    voeg(naam, a, 2);
  }
  a = goed;
  // The eight default strings are filled up with 53 more. The written count is 61 as well, so it
  // still agrees with the content.
  a.strings.resize(61, "x");
  voeg("aangifte_strings_61.bin", a, 0);
  a = goed;
  // Starting at 1 makes the range 1 to 501; the default start of 5 would make it run to 505.
  a.vpVjEerste = 1;
  a.vpVj.assign(501, 1);
  voeg("aangifte_vpvj_501.bin", a, 0);
  a = goed;
  a.vpVjEerste = 0;
  a.vpVj = {1, 2};
  voeg("aangifte_vpvj_eerste_0.bin", a, 0);
  a = goed;
  // Only the middle block, empty by default, grows to 21 pairs; the number of blocks stays 3.
  a.memo[1].assign(21, {"regel", "line"});
  voeg("aangifte_memo_21.bin", a, 0);
  a = goed;
  a.kapotteSectie = 4;
  voeg("aangifte_sectie_janee.bin", a, 0);
  a = goed;
  // Above 2,147,483,647, the largest signed 32-bit integer. This is expected to raise, where the
  // sizes out of range above give false.
  a.kop9 = 3e9L;
  voeg("aangifte_kopwaarde.bin", a, 2);
  std::string afgekapt = CodeerAangifte(goed);
  // The cut is made in the finished bytes, so this file is added directly and not through voeg.
  // The encoded file must be longer than 100 bytes, or the subtraction would wrap to a huge size.
  afgekapt.resize(afgekapt.size() - 100);
  bestanden.push_back({"aangifte_afgekapt.bin", afgekapt, 0});
  a = goed;
  a.strings[3] = "n.v.t.";
  a.extra = true;
  voeg("aangifte_nvt_uitbreiding.bin", a, 1);
  return bestanden;
}

}  // namespace qebtest

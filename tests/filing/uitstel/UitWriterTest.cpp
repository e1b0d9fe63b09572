// The extension request's cube on its own: the sender block and the clients'
// tuples written by the writer into one instance, compared with its golden file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing/uitstel/UitWriter2022.h"
#include "filing/uitstel/XbrlTAL.h"
#include "filing/xbrl/XBuilder2022.h"
#include "tests/filing/xbrl/VaBerichtTestSupport.h"
#include "tests/filing/xbrl/XbrlTestSupport.h"

namespace {

// The sender's Bsn also goes into UitstelParams below, and every value here ends up in the golden
// file; changing one means the golden file no longer matches.
TZenderGegevens Zender() {
  TZenderGegevens z;
  z.BerichtId = "U22031400001";
  z.Bsn = "111222333";
  z.Becon = "234567";
  z.Voorletters = "A.B.";
  z.Tussenvoegsel = "de";
  z.Achternaam = "Consulent";
  z.Telefoon = "0201234567";
  return z;
}

// A client without initials stands for a company and gets no name prefix; the others get "van".
// The motivation is optional and stays empty unless given.
TGegsKlantUi Klant(const char* middel, const char* nummer, const char* voorletters, const char* naam,
                   const char* code, const char* begin, const char* einde, std::string motivering = {}) {
  TGegsKlantUi k;
  k.Jaar = "2021";
  k.Belastingmiddel = middel;
  k.FiscaalNummer = nummer;
  k.Voorletters = voorletters;
  k.Tussenvoegsel = std::string(voorletters).empty() ? "" : "van";
  k.Naam = naam;
  k.BoekjaarBegin = begin;
  k.BoekjaarEinde = einde;
  k.VerzoekCode = code;
  k.Motivering = std::move(motivering);
  return k;
}

}  // namespace

// Covers a person, a company with a broken book year from July 2020 to June 2021, and a person
// with a motivation, each with a different request code.
TEST(UitWriter, GoldenRequestOfThreeClients) {
  const TZenderGegevens zender = Zender();
  const std::vector<TGegsKlantUi> klanten = {
      Klant("1", "123456782", "J.", "Jansen", "1", "01012021", "31122021"),
      Klant("0", "800000011", "", "Bouwbedrijf Noord BV", "4", "01072020", "30062021"),
      Klant("1", "111222333", "P.", "Pietersen", "6", "01012021", "31122021", "Stukken uit het buitenland"),
  };
  TXBuilder builder;
  TXParams params = UitstelParams(zender.Bsn);
  platform::TStringList uit;
  // The writer calls this back to add its clients. It stops at the first client that fails, and
  // that false makes the whole build fail.
  const TUitWriter2022::TKlantenPass pas = [&](TUitWriter2022& w) {
    for (const TGegsKlantUi& k : klanten)
      if (!w.SchrijfKlant(k)) return false;
    return true;
  };
  ASSERT_TRUE(BouwTabelBericht<TUitWriter2022>(builder, params, uit, zender, "2022.1", pas));
  // An instance could be built and still carry messages, so these are checked before the text is
  // compared.
  EXPECT_EQ(builder.Meldingen.Count(), 0);
  const std::string tekst = uit.Text();
  EXPECT_EQ(Bevindingen(tekst), std::vector<std::string>{});
  EXPECT_EQ(VergelijkGolden("uitstel-drie-klanten.xbrl", tekst), "");
}

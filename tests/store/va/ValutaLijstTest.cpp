// The currency list of the functional-currency scheme: its entries, the entry
// of a stored code and the code a message takes.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "store/va/ValutaLijst.h"

TEST(ValutaLijst, EntriesAndTheirCodes) {
  const auto& l = ValutaLijst();
  EXPECT_STREQ(l[0].Naam, "(geen)");
  EXPECT_STREQ(l[0].Code, "");
  EXPECT_EQ(l[0].Factor, 0);
  const struct {
    int32_t Index;
    const char* Naam;
    const char* Code;
    int32_t Factor;
  } gevallen[] = {{1, "Amerikaanse Dollar", "USD", 1},   {12, "Indonesische Roepia", "IDR", 10000},
                  {14, "Japanse Yen", "JPY", 100},       {17, "Nieuw-Zeelandse Dollar", "NZD", 1},
                  {18, "Koreaanse Won", "KRW", 1000},    {30, "Zwitserse Franc", "CHF", 1},
                  {31, "Andere (specificeer)", "XXX", 1}};
  for (const auto& g : gevallen) {
    EXPECT_STREQ(l[static_cast<size_t>(g.Index)].Naam, g.Naam);
    EXPECT_STREQ(l[static_cast<size_t>(g.Index)].Code, g.Code);
    EXPECT_EQ(l[static_cast<size_t>(g.Index)].Factor, g.Factor);
  }
  // Names fit their 22 characters; every code is three capitals, none twice.
  std::set<std::string> codes;
  for (int32_t i = 1; i < AantalValutas; ++i) {
    const TValuta& v = l[static_cast<size_t>(i)];
    EXPECT_LE(std::strlen(v.Naam), 22u) << v.Naam;
    ASSERT_EQ(std::strlen(v.Code), 3u) << v.Naam;
    for (const char* c = v.Code; *c != 0; ++c) EXPECT_TRUE(*c >= 'A' && *c <= 'Z') << v.Naam;
    EXPECT_GT(v.Factor, 0) << v.Naam;
    EXPECT_TRUE(codes.insert(v.Code).second) << v.Code;
  }
}

TEST(ValutaLijst, IndexOfAStoredCodeAndTheMessageCode) {
  const struct {
    const char* Code;
    int32_t Index;
    const char* Bericht;
  } gevallen[] = {
      {"", ValutaGeen, ""},       {"USD", 1, "USD"},           {"JPY", 14, "JPY"},
      {"XXX", ValutaAndere, "XXX"}, {"ARS", ValutaAndere, "ARS"},  // not in the list: kept as entered
      {"jpy", ValutaAndere, "JPY"},                                 // the screen compares exactly
      {" chf ", ValutaAndere, "CHF"}, {"  ", ValutaAndere, ""},
  };
  for (const auto& g : gevallen) {
    EXPECT_EQ(ValutaIndex(g.Code), g.Index) << "[" << g.Code << "]";
    EXPECT_EQ(ValutaBerichtCode(g.Code), g.Bericht) << "[" << g.Code << "]";
  }
}

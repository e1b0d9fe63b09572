// The VA corporate-tax message built from a company record: golden instances,
// its taxonomy, the always-written facts, the functional-currency scheme and
// the exchange-rate text.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "filing/xbrl/VaVpbBericht.h"
#include "filing/xbrl/VbVaWriter2022.h"
#include "filing/xbrl/XbrlDblVaVbTAL.h"
#include "tests/filing/xbrl/VaBerichtTestSupport.h"
#include "tests/filing/xbrl/XbrlTestSupport.h"

namespace {

using TTeksten = std::vector<std::string>;

// Builds the message for tests that expect success, without messages or findings. The checks do
// not stop the test, so the text comes back even after a failure. A test that expects a message
// calls BouwVaVpb itself.
std::string Bericht(const TKadRecord& r, bool zonderBecon = false) {
  TVaBouw b = BouwVaVpb(r, TestKantoor(), zonderBecon);
  EXPECT_TRUE(b.Ok);
  EXPECT_EQ(b.Meldingen, (std::vector<std::pair<int, std::string>>{}));
  EXPECT_EQ(Bevindingen(b.Tekst), TTeksten{});
  return b.Tekst;
}

}  // namespace

TEST(VaVpbBericht, GoldenInstances) {
  struct TGeval {
    bool valuta, zonderBecon;
    const char* naam;
  };
  // The first element names TGeval so that the type of the list can be deduced; the later braces
  // convert to it.
  for (const TGeval& g : {TGeval{false, false, "kind08-company.xbrl"}, {true, false, "kind08-company-usd.xbrl"},
                          {false, true, "kind08-company-zonder-becon.xbrl"}}) {
    const std::string naam = g.naam;
    TVaBouw b = BouwVaVpb(Vennootschap(g.valuta), TestKantoor(), g.zonderBecon);
    // Ends the whole test, so the cases after a failed build are not compared.
    ASSERT_TRUE(b.Ok) << naam;
    EXPECT_EQ(VergelijkGolden(naam, b.Tekst), "");
    EXPECT_EQ(Bevindingen(b.Tekst), TTeksten{}) << naam;
  }
}

TEST(VaVpbBericht, TaxonomyOfTwentyThreeRecords) {
  const auto t = VbVaTaxonomie();
  ASSERT_EQ(t.size(), 23u);
  // Ids follow the position from 2000, so t[19] is element 2019, the tuple looked up in the tree
  // below.
  for (size_t i = 0; i < t.size(); ++i) EXPECT_EQ(t[i].Id, 2000 + static_cast<int>(i));
  EXPECT_EQ(t[19].Name, "bd-t:FunctionalCurrencyOrderSpecification");
  EXPECT_EQ(t[19].DataKind, 0);
  EXPECT_EQ(t[21].Level, 4);
  EXPECT_EQ(t[21].ItemTypeName, "monetary10_8");
  // The tree holds the tuple's three children under it.
  auto cube = MaakCube<TVbVaWriter2022>(TVaBerichtBron(TKadRecord{}, TestKantoor(), false, ""));
  const TTaxoNode* tuple = cube->TaxoRoot().Find(2019);
  ASSERT_NE(tuple, nullptr);
  ASSERT_EQ(tuple->Children.size(), 3u);
  EXPECT_EQ(tuple->Children[1]->Label, "Gemiddelde koers boekjaar in verband met regeling functionele valuta");
  // The context name is there without a build: the record is empty and no builder is involved.
  EXPECT_EQ(cube->TaxData().ContextName(), "vDecl");
}

TEST(VaVpbBericht, AlwaysWrittenFactsAndTheOthers) {
  TKadRecord r = Vennootschap(false);
  // Zero separates two groups: three facts are written as 0, while the totals of reductions and
  // levies are left out.
  r.VaVpbBedrag(6004) = 0;
  r.VaVpbBedrag(6002) = 0;
  r.VaVpbBedrag(6010) = 0;
  r.VaVpbBedrag(6015) = 0;
  r.VaVpbBedrag(6001) = 0;
  const std::string t = Bericht(r);
  EXPECT_EQ(Waarden(t, "TaxableProfit"), TTeksten{"0"});
  EXPECT_EQ(Waarden(t, "LossesToBeSetOffThisYearTotal"), TTeksten{"0"});
  EXPECT_EQ(Waarden(t, "CorporationTaxTaxableAmount"), TTeksten{"0"});
  EXPECT_EQ(Waarden(t, "TaxReductionsTotal"), TTeksten{});
  EXPECT_EQ(Waarden(t, "AdvanceLeviesTotal"), TTeksten{});

  // The record is used again, so 6004 and 6010 stay 0 and only these three amounts change.
  r.VaVpbBedrag(6002) = 12500;
  r.VaVpbBedrag(6015) = 300;
  r.VaVpbBedrag(6001) = 1200;
  const std::string s = Bericht(r);
  EXPECT_EQ(Waarden(s, "LossesToBeSetOffThisYearTotal"), TTeksten{"12500"});
  EXPECT_EQ(Waarden(s, "TaxReductionsTotal"), TTeksten{"300"});
  EXPECT_EQ(Waarden(s, "AdvanceLeviesTotal"), TTeksten{"1200"});
  // A negative loss to set off goes as 0 (the fixture's -500).
  EXPECT_EQ(Waarden(Bericht(Vennootschap(false)), "LossesToBeSetOffThisYearTotal"), TTeksten{"0"});
}

TEST(VaVpbBericht, ConsultantOnlyWithABeconNumber) {
  const char* consulent[] = {"TaxConsultantNumber", "TaxConsultantInitials", "TaxConsultantPrefix",
                             "TaxConsultantSurname", "TaxConsultantTelephoneNumber"};
  const std::string met = Bericht(Vennootschap(false));
  // Company and office are the same as in the first message, so the flag alone makes the five
  // facts disappear.
  const std::string zonder = Bericht(Vennootschap(false), true);
  const TTeksten verwacht[] = {{"234567"}, {"P.J."}, {"de"}, {"Vries"}, {"0205551234"}};
  for (size_t i = 0; i < std::size(consulent); ++i) {
    EXPECT_EQ(Waarden(met, consulent[i]), verwacht[i]) << consulent[i];
    EXPECT_EQ(Waarden(zonder, consulent[i]), TTeksten{}) << consulent[i];
  }
  // The supplier code does not depend on the becon number.
  EXPECT_EQ(Waarden(zonder, "SoftwareSupplierCode"), TTeksten{"ZIDE"});
}

TEST(VaVpbBericht, FunctionalCurrencyScheme) {
  // "j": the tuple, and the three amounts in the company's currency.
  const std::string usd = Bericht(Vennootschap(true));
  EXPECT_EQ(Waarden(usd, "FunctionalCurrencySchemeExists"), TTeksten{"true"});
  // at(0) throws when the fact is missing, so an absent amount fails the test instead of reading
  // past the end.
  for (const char* naam : {"TaxableProfit", "LossesToBeSetOffThisYearTotal", "CorporationTaxTaxableAmount"})
    EXPECT_EQ(Feiten(usd, naam).at(0).Unit, "USD") << naam;
  // The levies stay in euro under the scheme, so the unit is chosen per element and not for the
  // whole message.
  EXPECT_EQ(Feiten(usd, "AdvanceLeviesTotal").at(0).Unit, "EUR");
  EXPECT_EQ(Waarden(usd, "TaxableAmountBaseForTaxCalculation"), TTeksten{"200000"});
  EXPECT_EQ(Waarden(usd, "ExchangeRateFinancialYearFunctionalCurrencySchemeAverage"), TTeksten{"01.25000000"});
  EXPECT_EQ(Waarden(usd, "FunctionalCurrencySchemeCurrencyFactor"), TTeksten{"3"});

  // "n" or empty: no tuple; the answer "false" or nothing.
  const struct {
    const char* Keuze;
    TTeksten Bestaat;
  } gevallen[] = {{"n", {"false"}}, {"", {}}};
  for (const auto& g : gevallen) {
    TKadRecord r = Vennootschap(true);
    // Only the answer changes; the currency code of the USD company stays in the record.
    r.VaKeuze(5014) = g.Keuze;
    const std::string t = Bericht(r);
    EXPECT_EQ(Waarden(t, "FunctionalCurrencySchemeExists"), g.Bestaat) << g.Keuze;
    EXPECT_EQ(Feiten(t, "FunctionalCurrencyOrderSpecification").size(), 0u) << g.Keuze;
    // A currency code left under another answer puts nothing in a foreign unit.
    EXPECT_EQ(VaVpbParams(r).Valuta, "") << g.Keuze;
    EXPECT_EQ(Feiten(t, "TaxableProfit").at(0).Unit, "EUR") << g.Keuze;
    EXPECT_EQ(t.find("USD"), std::string::npos) << g.Keuze;
  }

  // Any other answer fails the writer, and the message with it.
  TKadRecord r = Vennootschap(false);
  r.VaKeuze(5014) = "x";
  TVaBouw b = BouwVaVpb(r, TestKantoor());
  EXPECT_FALSE(b.Ok);
  // The first number of the pair is the severity.
  EXPECT_EQ(b.Meldingen, (std::vector<std::pair<int, std::string>>{{1, "TXbrlBase.WriteJN met waarde = [x]"}}));
}

TEST(VaVpbBericht, ParametersAsTheSendDialogSetsThem) {
  TXParams p = VaVpbParams(Vennootschap(true));
  EXPECT_EQ(p.AangifteSoort, 8);
  EXPECT_EQ(p.Finum, "001234567");
  EXPECT_EQ(p.BeginDatum, "2022-01-01");
  EXPECT_EQ(p.EindDatum, "2022-12-31");
  // The period above lies in VolgJaar: the dates are in 2022 while DitJaar is 2021.
  EXPECT_EQ(p.DitJaar, "2021");
  EXPECT_EQ(p.VolgJaar, "2022");
  EXPECT_EQ(p.Valuta, "USD");
  // A listed code typed in other case is sent as the list has it; a code
  // of its own is sent as entered.
  const struct {
    const char* Code;
    const char* Valuta;
  } codes[] = {{"jpy ", "JPY"}, {"ARS", "ARS"}};
  for (const auto& c : codes) {
    TKadRecord r = Vennootschap(true);
    r.VaTekst50(2004) = c.Code;
    // The blank after jpy goes as well. The form matters because Start throws on a currency that
    // is not three capitals.
    EXPECT_EQ(VaVpbParams(r).Valuta, c.Valuta) << c.Code;
  }
}

TEST(VaVpbBericht, ExchangeRateText) {
  // The text is padded with zeros to 11 characters and has eight rounded decimals: 1.25 gives
  // 01.25000000 and 0.123456789 gives 00.12345679. A minus sign takes the place of a zero, and
  // 123.456 grows to 12 characters rather than lose a digit.
  const struct {
    long double Koers;
    const char* Tekst;
  } gevallen[] = {
      {1.25L, "01.25000000"}, {12.5L, "12.50000000"}, {0, "00.00000000"}, {0.123456789L, "00.12345679"},
      {-1.25L, "-1.25000000"}, {123.456L, "123.45600000"},
      {std::numeric_limits<long double>::quiet_NaN(), ""},
  };
  for (const auto& g : gevallen) EXPECT_EQ(VbVaKoersTekst(g.Koers), g.Tekst) << static_cast<double>(g.Koers);
  // A rate in the record that is no number leaves the element out.
  TKadRecord r = Vennootschap(true);
  // Bericht still expects a build without messages, so the missing rate is passed over in silence.
  r.VaVpbBedrag(6011) = std::numeric_limits<long double>::quiet_NaN();
  EXPECT_EQ(Waarden(Bericht(r), "ExchangeRateFinancialYearFunctionalCurrencySchemeAverage"), TTeksten{});
}

TEST(VaVpbBericht, DuplicateCheckReportsNothing) {
  TXbrlDblVaVbTAL check;
  // An old message shows that Check empties the list before it reports.
  check.Meldingen.Add("van een eerdere controle");
  EXPECT_TRUE(check.Check());
  EXPECT_EQ(check.Meldingen.Count(), 0);
}

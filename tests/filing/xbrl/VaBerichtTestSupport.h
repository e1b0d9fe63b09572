// Test support for the VA messages: client records of the kinds the messages
// serve, the office data, the build of a message from them and what a test
// reads back: the facts of an element and the soundness findings.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/record/KadRecord.h"
#include "store/clientfile/KantoorGegevens.h"

// The office with its own Becon number and a sending contact with another.
TKantoorGegevens TestKantoor();

// A resident of the type ("p", "d", "o", "b" or empty) with one employment,
// savings above the tax-free capital and both national insurances.
TKadRecord Ingezetene(const std::string& soort = "p");
// A partner BSN and a partner answer; with `fiscaal` also the fiscal-partner
// mark, marriage for the whole year and the partner's names.
void MetPartner(TKadRecord& r, bool fiscaal);
// Object 0 of the own house with its value, entitlement and period.
void MetEigenWoning(TKadRecord& r);
// A non-resident living in the country, qualifying or not; with a fiscal
// partner the partner qualifies too when `kwalificerend` (C5019 "2").
void Buitenlands(TKadRecord& r, const std::string& land, bool kwalificerend);
// Maintenance paid to a recipient at a German address.
void MetAlimentatieBuitenland(TKadRecord& r);
// A row in each grid of the income taxed elsewhere.
void MetEldersBelast(TKadRecord& r);
// A company (type "v") with its VA VPB estimate; with `valuta` the
// functional-currency scheme in USD.
TKadRecord Vennootschap(bool valuta);

struct TVaBouw {
  bool Ok = false;
  std::string Tekst;                                   // the instance as saved
  std::vector<std::pair<int, std::string>> Meldingen;  // the builder's: severity, text
};
TVaBouw BouwVaIb(const TKadRecord& r, const TKantoorGegevens& k, bool zonderBecon = false);
TVaBouw BouwVaVpb(const TKadRecord& r, const TKantoorGegevens& k, bool zonderBecon = false);

struct TFeit {
  std::string Waarde, Context, Unit;
};
// The facts of the element with the local name, in the order written.
std::vector<TFeit> Feiten(const std::string& tekst, std::string_view localName);
// The values only.
std::vector<std::string> Waarden(const std::string& tekst, std::string_view localName);

// The structural check of the filing tests, the parse in the XML stand-in and
// every date fact a calendar date; empty when the instance is sound.
std::vector<std::string> Bevindingen(const std::string& tekst);

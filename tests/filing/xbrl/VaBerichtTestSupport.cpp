/*
 * Fills office and client records with fixed data, turns them into XBRL messages and reads the
 * resulting text back. Ingezetene and Vennootschap each start a record; the other record helpers
 * overwrite fields of it, so on a shared field the later call wins. MetPartner has to run before
 * Buitenlands, which looks at the partner mark. BouwVaIb and BouwVaVpb return result, text and
 * builder messages in one TVaBouw. Feiten searches that text by pattern, Waarden keeps its values,
 * and Bevindingen uses Waarden to test the dates.
 */
#include "tests/filing/xbrl/VaBerichtTestSupport.h"

#include <regex>

#include "filing/xbrl/VaBerichtBron.h"
#include "filing/xbrl/VaIbBericht.h"
#include "filing/xbrl/VaVpbBericht.h"
#include "filing/xbrl/XbrlCube.h"
#include "filing/xbrl/XbrlDefs_VAIB.h"
#include "framework/core/Datum.h"
#include "platform/core/XmlDom.h"
#include "tests/filing/xbrl/XbrlTestSupport.h"

TKantoorGegevens TestKantoor() {
  TKantoorGegevens k;
  k.KantoorNaam1 = "Adviesbureau Veltra";
  k.BeconNummer = "123456";
  k.ContactVoorletters = "P.J.";
  k.ContactTussenvoegsels = "de";
  k.ContactAchternaam = "Vries";
  // The message carries the digits only, 0205551234, which the Becon test compares.
  k.ContactTelefoon = "(020) 555-12 34";
  k.ContactBecon = "234567";
  return k;
}

TKadRecord Ingezetene(const std::string& soort) {
  TKadRecord r;
  r.KlantSoort() = soort;
  r.FiscaalNummer() = "123456782";
  r.Voornaam() = "J.A.";
  r.Tussenvoegsel() = "van";
  r.Achternaam() = "Dijk";
  r.GeboorteDatum() = "15031975";
  r.WelkeTelefoon() = "T";
  // Holds a complete number, not just an area code: phone choice "T" yields 0201234567 from it,
  // while "W" yields 0107654321 from the next field.
  r.Telefoon1Netnummer() = "020 - 123 45 67";
  r.Telefoon1Nummer() = "010-7654321";
  r.VaKeuze(5026) = "n";
  r.VaKeuze(5021) = "4";
  r.VaKeuze(5015) = "j";
  r.VaKeuze(5016) = "j";
  r.VaKeuze(5036) = "n";
  r.VaKeuze(5012) = "n";
  r.WerkgeversOmschrijving(0) = "Bakkerij De Eik";
  r.WerkgeversBedrag(0, 1) = 42000;
  r.VaIbBedrag(1374) = 1;
  r.VaIbBedrag(1003) = 42000;
  r.VaIbBedrag(1057) = 150;
  r.VaIbBedrag(1140) = 42000;
  r.VaIbBedrag(1465) = 60000;
  r.VaIbBedrag(1281) = 20000;
  r.VaIbBedrag(1282) = 40000;
  r.VaIbBedrag(1307) = 50650;
  // The savings amounts agree with each other: 20000 + 40000 = 60000, and 60000 - 50650 = 9350.
  // Change them together.
  r.VaIbBedrag(1304) = 9350;
  r.VaIbBedrag(1271) = -3;  // no child
  return r;
}

void MetPartner(TKadRecord& r, bool fiscaal) {
  r.PartnerFiscaalNummer() = "111222333";
  r.VaKeuze(5020) = "j";
  // Leaving here keeps PartnerKeuze unset, so a later Buitenlands skips its partner answers too.
  if (!fiscaal) return;
  r.PartnerKeuze() = 1;
  r.VaKeuze(5021) = "1";
  r.VaKeuze(5017) = "j";
  r.PartnerGeboorteDatum() = "01011960";
  r.OnbekendEcht() = "j";
  r.VaTekst50(2002) = "Dijk-Jansen";
  r.VaTekst35(3050) = "M.";
  r.VaIbBedrag(1051) = 1200;
  r.VaIbBedrag(1024) = 15000;
  r.VaIbBedrag(1306) = 50650;
}

void MetEigenWoning(TKadRecord& r) {
  r.VaIbBedrag(1086) = 350000;
  r.Periode(7) = "0101-3112";
  r.VaBedragX(1) = 50.0L;
  r.VaIbBedrag(1088) = 1575;
  r.VaIbBedrag(1092) = 8000;
  // Fits the other amounts: 1575 - 8000 = -6425, of which this is one half; the -3213 in
  // Buitenlands is the other.
  r.VaIbBedrag(1011) = -3212;
  r.VaIbBedrag(1095) = -6425;
}

void Buitenlands(TKadRecord& r, const std::string& land, bool kwalificerend) {
  r.VaKeuze(5026) = "j";
  r.VaKeuze(5025) = "j";
  r.VaKeuze(5027) = "j";
  r.VaKeuze(5033) = kwalificerend ? "j" : "n";
  r.VaKeuze(5030) = kwalificerend ? "j" : "n";
  r.VaKeuze(5031) = kwalificerend ? "n" : "j";
  r.VaKeuze(5029) = "1";
  r.VaTekst50(2009) = land;
  r.VaTekst50(2001) = land;
  // Day and month only, as ddmm-ddmm. The year comes from the message period, so the end becomes
  // 2022-12-31.
  r.Periode(9) = "0101-3112";
  r.Periode(10) = "0101-3112";
  // Reads the mark as it stands at this moment; a MetPartner call made afterwards would leave 5019
  // and 5002 unanswered.
  if (r.PartnerKeuze() == 1) {
    r.VaKeuze(5019) = kwalificerend ? "2" : "1";
    r.VaKeuze(5002) = "j";
  }
  // The world-income results of the VA computation.
  r.Wereldinkomen(0, 43, 127) = 95;
  r.Wereldinkomen(2, 43, 127) = 91;
  r.Wereldinkomen(1, 43, 127) = 80;
  r.Wereldinkomen(0, 41, 102) = 42000;
  // Differs from the 42000 in column 41, so a test can tell which column a fact came from.
  r.Wereldinkomen(0, 43, 102) = 44000;
  r.Wereldinkomen(0, 41, 115) = 1200;
  r.Wereldinkomen(0, 43, 115) = 1300;
  r.Wereldinkomen(0, 41, 137) = 60000;
  r.Wereldinkomen(0, 41, 138) = 8000;
  r.Wereldinkomen(0, 41, 139) = 3200;
  r.Wereldinkomen(0, 41, 125) = 55200;
  r.Wereldinkomen(0, 41, 124) = 4550;
  r.Wereldinkomen(0, 41, 135) = 1300;
  r.Wereldinkomen(0, 41, 136) = 100;
  r.Wereldinkomen(0, 42, 119) = -2100;
  r.Wereldinkomen(1, 41, 102) = 15000;
  r.Wereldinkomen(1, 43, 102) = 16000;
  r.Wereldinkomen(1, 43, 119) = -3213;
  r.Wereldinkomen(1, 43, 115) = 400;
  r.Wereldinkomen(1, 41, 137) = 20000;
  r.VaIbBedrag(1039) = 41000;
  r.VaIbBedrag(1322) = 42000;
  r.VaIbBedrag(1032) = 40000;
  r.VaIbBedrag(1357) = 30000;
}

void MetAlimentatieBuitenland(TKadRecord& r) {
  r.VaIbBedrag(1104) = 6000;
  r.AliOntVoorletters() = "K.";
  r.AliOntAchternaam() = "Schmidt";
  r.AliOntGebDatum() = "03041980";
  r.AliOntStraat() = "Hauptstrasse";
  // Number and addition are joined for an address abroad: 12 and "a" become "12a".
  r.AliOntHuisNrBINN() = 12;
  r.AliOntHuisNrExt() = "a";
  r.AliOntPostCode() = "10115";
  r.AliOntPlaats() = "Berlin";
  r.AliOntWoonLand() = "deu";
}

void MetEldersBelast(TKadRecord& r) {
  // Fills row 1 of the given grid. The third amount defaults to 0, and only the call for grid 13
  // passes one.
  auto rij = [&](int32_t grid, const char* omschrijving, const char* land, int32_t b1, int32_t b2, int32_t b3 = 0) {
    r.InkomensgridOmschrijving(grid, 1) = omschrijving;
    r.InkomensgridLand(grid, 1) = land;
    r.InkomensgridBedrag(grid, 1, 1) = b1;
    r.InkomensgridBedrag(grid, 1, 2) = b2;
    r.InkomensgridBedrag(grid, 1, 3) = b3;
  };
  rij(1, "Loon Brussel", "BEL", 12000, 0);
  rij(2, "Loon Antwerpen", "BEL", 20000, 5000);
  rij(3, "Optreden Keulen", "DEU", 3000, 450);
  rij(4, "Dividend Zurich", "CHE", 800, 120);
  rij(5, "Huur Gent", "BEL", 2500, 0);
  rij(8, "Aandelen BV Luik", "BEL", 7000, 1050);
  rij(11, "Spaarrekening Luxemburg", "LUX", 30000, 90);
  rij(13, "Appartement Nice", "FRA", 0, 0, 180000);
  r.VaKeuze(5038) = "j";
}

// The flag changes answer 5014, the currency text and three amounts together; without it those
// three amounts are never assigned.
TKadRecord Vennootschap(bool valuta) {
  TKadRecord r;
  r.KlantSoort() = "v";
  r.Bedrijfsnaam() = "Veltra Handel B.V.";
  r.FiscaalNummer() = "001234567";
  r.VaBoekjaarBegin() = "01012022";
  r.VaBoekjaarEinde() = "31122022";
  r.VaKeuze(5014) = valuta ? "j" : "n";
  r.VaTekst50(2004) = valuta ? " USD " : "";
  r.VaVpbBedrag(6004) = 250000.4L;
  r.VaVpbBedrag(6002) = -500;
  r.VaVpbBedrag(6010) = 249500;
  r.VaVpbBedrag(6001) = 1200;
  if (valuta) {
    r.VaVpbBedrag(6009) = 200000;
    r.VaVpbBedrag(6011) = 1.25L;
    r.VaVpbBedrag(6006) = 3;
  }
  return r;
}

namespace {

// Copies text and messages into plain values, because the builder and the list are locals of the
// caller and end with it. Messages keep their order.
TVaBouw Uitkomst(bool ok, const platform::TStringList& uit, const TXMeldingen& meldingen) {
  TVaBouw b;
  b.Ok = ok;
  b.Tekst = uit.Text();
  for (int i = 0; i < meldingen.Count(); ++i) b.Meldingen.emplace_back(meldingen.Ernst(i), meldingen[i]);
  return b;
}

}  // namespace

TVaBouw BouwVaIb(const TKadRecord& r, const TKantoorGegevens& k, bool zonderBecon) {
  TVaBerichtBron bron(r, k, zonderBecon, "2022.1");
  TXParams params = VaIbParams(r);
  TXBuilder builder;
  platform::TStringList uit;
  // A failed build is returned like a good one, so a test can still read the messages that explain
  // it.
  bool ok = BouwVaIbBericht(builder, params, bron, uit);
  return Uitkomst(ok, uit, builder.Meldingen);
}

TVaBouw BouwVaVpb(const TKadRecord& r, const TKantoorGegevens& k, bool zonderBecon) {
  TVaBerichtBron bron(r, k, zonderBecon, "2022.1");
  TXParams params = VaVpbParams(r);
  TVbVaBuilder builder;
  platform::TStringList uit;
  bool ok = BouwVaVpbBericht(builder, params, bron, uit);
  return Uitkomst(ok, uit, builder.Meldingen);
}

std::vector<TFeit> Feiten(const std::string& tekst, std::string_view localName) {
  std::vector<TFeit> uit;
  // The colon before the name and the blank or bracket after it make the match exact:
  // "TaxConsultantNumber" is not found inside "IntermediaryTaxConsultantNumber". Closing tags do
  // not match, since a slash follows their bracket. A tuple matches as well, with the text before
  // its first child as value, so tuples can be counted.
  const std::regex feit("<[A-Za-z0-9-]+:" + std::string(localName) + "((?: [^>]*)?)>([^<]*)<");
  const std::regex attribuut("(contextRef|unitRef)=\"([^\"]*)\"");
  for (auto i = std::sregex_iterator(tekst.begin(), tekst.end(), feit); i != std::sregex_iterator(); ++i) {
    TFeit f;
    f.Waarde = (*i)[2];
    // Needs a named string: the inner iterator keeps pointing into it for the whole loop. An
    // attribute that is absent leaves its field empty.
    const std::string a = (*i)[1];
    for (auto j = std::sregex_iterator(a.begin(), a.end(), attribuut); j != std::sregex_iterator(); ++j)
      ((*j)[1] == "contextRef" ? f.Context : f.Unit) = (*j)[2];
    uit.push_back(f);
  }
  return uit;
}

std::vector<std::string> Waarden(const std::string& tekst, std::string_view localName) {
  std::vector<std::string> uit;
  for (const TFeit& f : Feiten(tekst, localName)) uit.push_back(f.Waarde);
  return uit;
}

std::vector<std::string> Bevindingen(const std::string& tekst) {
  std::vector<std::string> b = StructuurFouten(tekst);
  platform::TDOMDocument doc;
  if (!doc.loadXML(tekst) || doc.parseError().errorCode != 0)
    b.push_back("XML stand-in: " + doc.parseError().reason);
  for (const TXbrlRecord& e : VaIbElementen()) {
    // Only the low byte of DataKind is compared; higher bits do not count.
    if ((e.DataKind & 0xFF) != dkDatum) continue;
    // Cuts off the prefix. For a name without a colon, npos + 1 wraps to 0 and the whole name
    // stays.
    const std::string naam(e.Name.substr(e.Name.find(':') + 1));
    for (const std::string& w : Waarden(tekst, naam)) {
      // Reorders for IsGeldigeDatum: "1975-03-15" becomes "15031975". The length is tested first
      // because substr throws when its start lies past the end.
      const std::string ddmmjjjj = w.size() == 10 ? w.substr(8, 2) + w.substr(5, 2) + w.substr(0, 4) : w;
      // The hyphens need their own test, as the reordered text no longer contains positions 4 and
      // 7.
      if (w.size() != 10 || w[4] != '-' || w[7] != '-' || !IsGeldigeDatum(ddmmjjjj))
        b.push_back("no calendar date: " + naam + " " + w);
    }
  }
  return b;
}

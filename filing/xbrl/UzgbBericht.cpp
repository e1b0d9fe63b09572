/*
 * Chooses the declarant of a van message, turns it into builder parameters and has
 * BouwTabelBericht build the message with TUZGBWriter2018 as its cube. The suffix set for an
 * employee in the first step reaches the parameters through Finum.
 */
#include "filing/xbrl/UzgbBericht.h"

#include "filing/xbrl/UzgbWriter2018.h"
#include "filing/xbrl/XbrlTekst.h"
#include "framework/core/NaamAdres.h"
#include "framework/core/StrTypes.h"
#include "platform/core/Exceptions.h"

TUzgbAangever UzgbAangever(const TKadConstView& r) {
  TUzgbAangever a;
  if (r.VaKeuze(5048) == "1") {
    a.FiscaalNummer = NegenCijfers(r.VaTekst35(3104));
    a.Naam = r.VaTekst60(4009);
    a.Achternaam = a.Naam;
    int32_t sub = 0;
    // Text that does not parse, 0 and 100 all raise here; 7 passes and gives the suffix "L07".
    if (!ProbeerStrNaarInt(Trim(r.VaTekst35(3105)), sub) || sub < 1 || sub > 99)
      throw platform::Exception("Subnummer niet goed");
    a.Subnummer = sub;
    a.Achtervoegsel = "L" + IntMetVoorloopNullen(sub, 2);
  } else {
    a.FiscaalNummer = NegenCijfers(r.FiscaalNummer());
    a.Naam = VoegNaamSamen(r.Voornaam(), r.Tussenvoegsel(), r.Achternaam());
    a.Achternaam = r.Achternaam();
  }
  return a;
}

TXParams UzgbParams(const TUzgbAangever& a) {
  TXParams p(18);
  // For an entrepreneur Achtervoegsel is still empty, so Finum is the bare number.
  p.Finum = a.FiscaalNummer + a.Achtervoegsel;
  p.BeginDatum = MakeXBRLDate("01012022");
  p.EindDatum = MakeXBRLDate("31122022");
  p.DitJaar = "2021";
  p.VolgJaar = "2022";
  p.KeyMode = 2;
  return p;
}

bool BouwUzgbBericht(TXBuilderCust& builder, TXParams& params, const TKadConstView& record,
                     const std::string& versie, platform::TStringList& uit) {
  return BouwTabelBericht<TUZGBWriter2018>(builder, params, uit, record, versie);
}

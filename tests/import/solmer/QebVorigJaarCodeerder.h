// Last year's corporate-tax return file (version 2021001) made with the test
// encoder: the body of this year's layout with schedule lists chosen for the
// carry-over, and its damaged variants for the fuzz seeds.
#pragma once
#include <string>
#include <vector>

#include "tests/import/solmer/QebAangifteCodeerder.h"

namespace qebtest {

struct TMoederRij {
  const char* begin;
  const char* einde;
  long double resteert;
};

struct TVorigJaar {
  std::vector<TMoederRij> moeder = {{"01012019", "31122019", 100}, {"01012020", "31122020", 0},
                                    {"01012020", "31122020", 50}};
  std::string schip = "Zeemeeuw";
  long double volgAftrekInv = 500;  // the investment of the year with deduction left
};

// The lists of block 12: two investments of the year (one without deduction
// left), one of earlier years, a shareholder, a ship and the parent's losses.
inline void CodeerVorigJaarSchemas(TCodeerder& c, int32_t v, const TVorigJaar& vj) {
  using S = std::string;
  c.Int(2);
  CodeerRij(c, TInvBaseRec::Velden(), v, {{"Omschr", S("Heftruck")}, {"InvestBedrag", 30000.0L}});
  CodeerRij(c, TInvBaseRec::Velden(), v,
            {{"Omschr", S("Bestelbus")}, {"InvestBedrag", 20000.0L}, {"TotAftrek", 5600.0L},
             {"VoorAftrek", 100.0L}, {"DitTotaalAftrek", 200.0L}, {"VolgAftrek", vj.volgAftrekInv}});
  c.Int(0);
  c.Int(1);
  CodeerRij(c, TInvBaseRec::Velden(), v,
            {{"Omschr", S("Machine 2019")}, {"TotAftrek", 1000.0L}, {"VoorAftrek", 400.0L},
             {"DitTotaalAftrek", 300.0L}, {"VolgAftrek", 300.0L}, {"Antillen", S("j")}});
  c.Int(2);
  CodeerRij(c, TAandeelData::Velden(), v, {{"Naam", S("Jansen")}, {"NominaleWaarde", 6000.0L},
                                           {"BetaaldeRente", 50.0L}, {"Schuld", 900.0L}});
  CodeerRij(c, TAandeelData::Velden(), v, {{"Naam", S("Zonder aandelen")}});
  c.Int(0);
  CodeerRij(c, TDeelneming::Totalen(), v);
  c.Int(0);
  CodeerRij(c, TInnovatiebox::Totalen(), v);
  c.Int(3);
  for (int i = 0; i < 3; ++i) CodeerRij(c, TModelBData::Velden(), v);
  CodeerRij(c, TModelB::Antwoorden(), v);
  CodeerRij(c, TModelC::KopVelden(), v);
  c.Int(1);
  CodeerRij(c, TModCData::Velden(), v,
            {{"NaamSchip", vj.schip}, {"Tonnage", int32_t{1500}}, {"PercDeelname", 0.0L},
             {"Periode", S("0101-3112")}, {"Winst", 4555.0L}});
  c.Int(0);
  c.Int(0).Int(0);
  CodeerRij(c, TBuitLaag::Totalen(), v);
  c.Int(0);
  c.Int(0);  // object exemption
  c.Int(0);  // arbitrary depreciation
  c.Int(0).Int(0);
  c.Int(0);  // dividend tax
  c.Int(0).Int(0);
  c.Int(static_cast<int32_t>(vj.moeder.size()));
  for (const TMoederRij& m : vj.moeder)
    CodeerRij(c, TCFMoederRec::Velden(), v,
              {{"Boekjaarbegin", S(m.begin)}, {"boekjaareind", S(m.einde)}, {"VerliesDochter", m.resteert},
               {"Resteert", m.resteert}});
  CodeerRij(c, TBuitControlled::Totalen(), v);
  c.Int(0);
  c.Int(0);
  c.Int(0);  // separated private assets
}

// The file of last year: book year 2021, own loss 70 in VpArray[241],
// taxable amount 1,000.50 in BiljetArray[65].
inline TAangifte VorigJaarAangifte(const TVorigJaar& vj = {}) {
  TAangifte a;
  a.versie = 2021001;
  a.strings = {"Bakkerij De Korenaar BV", "P. de Vries", "Utrecht", "812345605", "T7", "", "01012021", "31122021"};
  a.vp.assign(241, 0);
  a.vp[240] = 70;
  a.biljet.assign(200, 0);
  a.biljet[64] = 1000.5L;
  a.schemas = [vj](TCodeerder& c, int32_t v) { CodeerVorigJaarSchemas(c, v, vj); };
  return a;
}

struct TVorigJaarBestand {
  std::string naam;
  std::string bytes;
  int uitkomst;  // 0 false, 1 true, 2 raised
};

// The previous-year fixtures: the good file and the ways it fails.
inline std::vector<TVorigJaarBestand> VorigJaarBestanden() {
  std::vector<TVorigJaarBestand> b;
  b.push_back({"vorig_2021.bin", CodeerAangifte(VorigJaarAangifte()), 1});
  TAangifte a = VorigJaarAangifte();
  a.versie = 2022001;
  b.push_back({"vorig_jaar_2022.bin", CodeerAangifte(a), 2});
  a = VorigJaarAangifte();
  a.strings[7] = "3112abcd";
  b.push_back({"vorig_einde_ongeldig.bin", CodeerAangifte(a), 1});
  TVorigJaar elf;
  elf.moeder.assign(11, {"01012020", "31122020", 10});
  b.push_back({"vorig_moeder_11.bin", CodeerAangifte(VorigJaarAangifte(elf)), 1});
  a = VorigJaarAangifte();
  a.kapotteSectie = 4;
  b.push_back({"vorig_sectie_janee.bin", CodeerAangifte(a), 0});
  std::string afgekapt = CodeerAangifte(VorigJaarAangifte());
  afgekapt.resize(afgekapt.size() - 150);
  b.push_back({"vorig_afgekapt.bin", afgekapt, 0});
  return b;
}

}  // namespace qebtest

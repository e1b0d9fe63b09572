/*
 * Holds a constant table that describes each schedule of a return, and a lookup in it by the name
 * of the list class. The entries stand in the same order in which TQebVariabelen::MaakSchemas
 * makes the objects, so a change in one belongs in the other.
 */
#include "import/solmer/QebSchemaIndex.h"

// A version gate of 2013003 keeps TObjVrij out of a file of version 2013002 and lets it in from
// 2013003 on. The size 22 is also fixed in the header: an extra entry does not compile, while one
// too few would leave null names that QebSchema cannot compare.
const std::array<TQebSchemaInfo, 22> QebSchemas = {{
    {"TInvList", "TInvBaseList", "TInvRec", "Investeringen", 0, 1},
    {"TDesList", "TInvBaseList", "TDesRec", "Desinvesteringen", 0, 1},
    {"TIVJList", "TInvBaseList", "TIVJRec", "InvesteringenVJ", 0, 1},
    {"TAandeelList", "TKorObjectList", "TAandeelData", "Aandeelen", 0, 1},
    {"TDeelneming", "TKorObjectList", "TDeelnemingData", "Deelnemingen", 0, 0},
    {"TInnovatiebox", "TKorObjectList", "TInnovData", "InnovatieBox", 2011003, 0},
    {"TModelB", "TObjectList", "TModelBData", "Houdsteractiviteiten", 0, 3},
    {"TModelC", "TKorObjectList", "TModCData", "Zeescheepvaart", 0, 1},
    {"TBuitOvergang", "TKorObjectList", "TBuitOvergangData", "BuitOvergang", 0, 1},
    {"TBuitenBelast", "TObject", "TBuitVerrekeningData", "BuitenBelast", 0, 1},
    {"TBuitLaag", "TKorObjectList", "TBuitLaagData", "BuitLaag", 0, 1},
    {"TObjVrij", "TKorObjectList", "TObjVrijData", "BuitenlandseResultaaten", 2013003, 1},
    {"TWillekList", "TKorObjectList", "TWillekAfsc", "WillekeurigeAfschrijvingen", 2010003, 0},
    {"TBoeteLijst", "TKostenLijstCust", "TKostenSpec", "BoeteLijst", 2014002, 0},
    {"TNietAfLijst", "TKostenLijstCust", "TKostenSpec", "NietAfKostLijst", 2014002, 0},
    {"TDivTaxList", "TObjectList", "TDivTaxRec", "Winstuitdelingen", 2010004, 1},
    {"TCarryBackList", "TObjectList", "TCarryBackRec", "CarryBack", 2015002, 0},
    {"TCFDochterList", "TObjectList", "TCFDochterRec", "CarryForwardDochter", 2015002, 0},
    {"TCFMoederList", "TObjectList", "TCFMoederRec", "CarryForwardMoeder", 2015002, 0},
    {"TBuitControlled", "TKorObjectList", "TBuitControlledData", "BuitControlled", 2020001, 1},
    {"TCarryForwardFeRabList", "TObjectList", "TCarryForwardFeRabRec", "CF_FeRab", 2020001, 0},
    {"TApv", "TKorObjectList", "TApvData", "APV", 2021001, 1},
}};

// Compares exactly, capitals included. The row class would not do as a key, since TKostenSpec
// occurs under two lists. The pointer refers to the static table, so the caller must not free it.
const TQebSchemaInfo* QebSchema(std::string_view lijstKlasse) {
  for (const TQebSchemaInfo& s : QebSchemas)
    if (lijstKlasse == s.lijstKlasse) return &s;
  return nullptr;
}

/*
 * Works out the tonnage profit ship by ship and adds it up. TonnageWinst gives the full profit,
 * daily amount and days; the share held and the functional currency are then applied, and the
 * total goes to both the list and VpArray.
 */
#include "import/solmer/QebTonnage.h"

#include "framework/core/StrTypes.h"
#include "import/solmer/QebRekenRoutines.h"
#include "import/solmer/QebVariabelen.h"
#include "import/solmer/QebZeescheepvaart.h"
#include "store/va/TonnageWinst.h"

void BerekenTonnage(TQebVariabelen& set) {
  auto& V = set.VpArray;
  set.GwwArray[131] = 0;
  V[314] = 0;
  TModelC& schepen = *set.ModelC;
  schepen.TotaalWinst = 0;
  schepen.ExtraBedrag1 = schepen.ExtraBedrag2 = schepen.ExtraBedrag3 = schepen.ExtraBedrag4 = 0;
  for (int i = 0; i < schepen.Count(); ++i) {
    TModCData& schip = schepen.Regel(i);
    // Negative shares fall under this too, so such a ship adds no profit.
    if (schip.PercDeelname < 0.00001L) schip.PercDeelname = 0;
    const std::string code = schip.Indic.Str() == "2" ? "x" : "";
    schip.Landcode = HoofdLetters(schip.Landcode.Str()).substr(0, 3);
    int32_t dagBedrag = 0;
    int32_t dagen = 0;
    const int32_t winst = TonnageWinst(code, schip.Tonnage, schip.Periode.Str(), dagBedrag, dagen);
    schip.Tarief = dagBedrag;
    schip.AantalDagen = dagen;
    // The 0.0001 lifts a result just under a whole number before the cut; 1999 at 50 % is 999.5
    // and gives 999. Each ship is rounded by itself, so the total is a sum of rounded amounts.
    schip.Winst = NaarFunctioneel(set, QebInt(winst * schip.PercDeelname / 100 + 0.0001L));
    V[314] += schip.Winst;
  }
  schepen.JnModelC = set.JaNee[122];
  schepen.TotaalWinst = V[314];
  set.GwwArray[131] = JaNeeGetal(V[314] != 0);
}

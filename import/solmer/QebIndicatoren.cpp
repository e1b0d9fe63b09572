/*
 * Derives the yes/no answers and indicator amounts of a return from amounts that are already in
 * the variable set, and writes them back into the same arrays. Later lines read results of earlier
 * ones, so the order of the assignments matters. Most indicators are 0 or 1, while G[94], G[97]
 * and G[98] add up several conditions. The innovation box is computed first and its flags follow
 * from the result.
 */
#include "import/solmer/QebIndicatoren.h"

#include "import/solmer/QebBuitenlandseResultaten.h"
#include "import/solmer/QebDeelnemingen.h"
#include "import/solmer/QebHoudsteractiviteiten.h"
#include "import/solmer/QebInnovatiebox.h"
#include "import/solmer/QebRekenRoutines.h"
#include "import/solmer/QebVariabelen.h"
#include "import/solmer/QebZeescheepvaart.h"

namespace {

bool BegintMetJ(const std::string& s) { return !s.empty() && (s[0] == 'j' || s[0] == 'J'); }
// The appendix flags of G[98] count a lower-case "j" only.
bool BegintMetKleineJ(const std::string& s) { return !s.empty() && s[0] == 'j'; }

}  // namespace

void ZetSpecificatieVlaggen(TQebVariabelen& set) {
  auto& J = set.JaNee;
  // Cleared first so that an answer from an earlier run does not survive when its condition no
  // longer holds.
  J[17] = J[23] = J[24] = J[18] = J[2] = J[122] = "";
  const std::string afdruk = J[146].Str();
  // This answer is kept when it is exactly "j" or "n"; other text, a capital "J" included, becomes
  // empty.
  if (afdruk != "j" && afdruk != "n") J[146] = "";
  if (set.VpArray[324] != 0 || set.InvestTotal[2][10] + set.InvestTotal[2][14] > 0) J[17] = "j";
  if (set.VpArray[390] != 0) J[23] = "j";
  if (set.ModelB->HeeftGegevens()) J[2] = "j";
  if (set.GwwArray[131] != 0) J[122] = "j";
  // Copied after J[122] is settled, so that the schedule and the set agree.
  set.ModelC->JnModelC = J[122];
}

void VerschillenEnIndicatoren(TQebVariabelen& set) {
  auto& V = set.VpArray;
  auto& Vj = set.VpVjArray;
  auto& G = set.GwwArray;
  auto& Gj = set.GwwVjArray;
  auto& B = set.BiljetArray;
  auto& J = set.JaNee;
  const TDeelneming& deelneming = *set.Deelneming;

  V[341] = V[135] - V[162];
  V[359] = V[14] + V[15] + V[19];
  G[77] = V[359] - G[107] - deelneming.Balans;
  V[176] = V[129] + V[130] - (V[163] + V[164]);
  // Needed by the next line, just as G[77] needs V[359] and the four differences further down need
  // G[103] to G[106].
  G[101] = deelneming.TotaalVoordelen;
  G[78] = V[176] - G[108] - G[101];

  G[104] = V[18] + V[28];
  G[103] = V[55] + V[63];
  G[106] = V[126];
  G[105] = V[157];

  G[113] = G[104] - deelneming.Vordering - V[388] - G[109];
  G[114] = G[103] - deelneming.Schuld - V[389] - G[110];
  G[116] = G[106] - deelneming.NominOntvangenRente - V[395] - G[112];
  G[115] = G[105] - deelneming.OpgeofBetaaldeRente - V[396] - G[111];
  G[75] = V[36] - V[394];
  G[70] = Vj[36] - V[400];

  set.BerekenLaatsteRegels();
  J[26] = "n";
  // Runs before the indicators because J[27], J[73] and J[78], read below, lie in the range passed
  // here.
  ZetJaNeeUitTabel(set, 25, 88);

  G[81] = JaNeeGetal(set.Strings[1].lengte > 0);
  G[82] = JaNeeGetal(EenJaNeeGezet(set, 61, 62) || EenJaNeeGezet(set, 66, 68) || EenJaNeeGezet(set, 100, 110));
  G[83] = JaNeeGetal(G[14] + G[15] - set.SomVpVjItems({90, 91, 92, 93, 96, 97, 98, 99}) != 0);
  G[84] = JaNeeGetal(Gj[14] + Gj[15] != 0);
  G[85] = JaNeeGetal(G[24] != 0);
  G[86] = JaNeeGetal(Gj[24] != 0);
  G[87] = JaNeeGetal(V[214] + V[191] > 0);
  G[89] = JaNeeGetal(G[39] != 0);
  G[90] = JaNeeGetal(B[2] + B[4] + B[61] - B[8] != 0);
  G[91] = JaNeeGetal(B[69] + B[108] != 0);
  bool schatting = false;
  // Tests the amounts one by one, so 100 and -100 still count as filled in; their sum would be 0.
  for (int i = 111; i <= 145; ++i) schatting = schatting || B[i] != 0;
  G[92] = JaNeeGetal(schatting);
  G[95] = JaNeeGetal(BegintMetJ(J[89].Str()));
  G[96] = JaNeeGetal(V[390] != 0);
  G[94] = JaNeeGetal(G[47] + G[65] != 0 || J[73].Str() == "j" || J[27].Str() == "j");
  G[97] = JaNeeGetal(G[40] + G[94] + G[135] + G[141] != 0) + JaNeeGetal(!set.ObjVrij->IsLeeg()) +
          JaNeeGetal(!set.BuitControlled->IsLeeg());
  // Comes after G[97] has read G[94], so the pair counts once in each. With G[94] at 1 and nothing
  // else set, G[97] is 1, and both then become 2.
  if (J[149].Str() == "j" && J[78].Str() == "j") {
    G[97] += 1;
    G[94] += 1;
  }
  // After G[97], which it reads.
  G[93] = JaNeeGetal(EenJaNeeGezet(set, 17, 18) || EenJaNeeGezet(set, 20, 23) || G[97] != 0 ||
                     set.ModelB->HeeftGegevens());

  G[98] = 0;
  bool memo = false;
  // Stops at the first block with Dutch text: the memo blocks together add one, however many are
  // filled.
  for (int blok = 1; blok <= 200 && !memo; ++blok) memo = set.HeeftMemoTekst(QebTaalNL, blok);
  G[98] += JaNeeGetal(memo);
  G[98] += JaNeeGetal(BegintMetKleineJ(J[4].Str()));
  G[98] += JaNeeGetal(BegintMetKleineJ(J[5].Str()));
  G[98] += G[132];

  G[99] = JaNeeGetal(G[27] + Gj[27] + G[29] + G[71] != 0);
  // The weights keep opposite differences from cancelling: G[113] = 100 and G[114] = -100 give 200
  // - 300 = -100, where a plain sum would give 0.
  G[100] = JaNeeGetal(3 * G[114] + 2 * G[113] + G[75] + G[70] + G[115] + G[116] + G[77] + G[78] != 0);
}

void InnovatieboxVlaggen(TQebVariabelen& set) {
  TInnovatiebox& box = *set.Innovatiebox;
  // Has to come first: it sets the totals, B[194] and JaNee[134] that the test below reads.
  box.Bereken();
  set.GwwArray[133] = 0;
  set.JaNee[132] = "n";
  const auto& B = set.BiljetArray;
  if (box.GenotenVoordelen > 0 || box.TotVoortbr > 0 || box.SaldoDrempelEB > 0 || B[194] > 0 || B[199] > 0 ||
      set.JaNee[134].Str() == "j") {
    set.GwwArray[133] = 1;
    set.JaNee[132] = "j";
  }
}

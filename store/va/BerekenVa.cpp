/*
 * Calculates a client's provisional assessment in the global record Kad, whose numbered amounts
 * and answers are both the input and the output of each step. BerekenVa prepares the client data
 * and chooses between corporation tax and income tax. BerekenVaIb then runs the income-tax steps:
 * answers, income per box, premiums and taxes, credits, and finally the Zvw contribution. The
 * steps pass results to each other through those fields and through VaIbRekenVariabelen, not
 * through parameters, so their order is part of the calculation. A step moved forward would read
 * figures that are not yet filled for this client.
 */
#include "store/va/BerekenVa.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "framework/core/Datum.h"
#include "framework/core/NaamAdres.h"
#include "framework/core/StrTypes.h"
#include "platform/core/Checked.h"
#include "store/tables/AOWLeeftijd.h"
#include "store/record/KadRecord.h"
#include "store/tables/Landcodes.h"
#include "store/tables/Leeftijden.h"
#include "store/va/PremiesKortingen.h"
#include "store/clientfile/UitstelStatusRegel.h"
#include "store/va/VaHulpfuncties.h"
#include "store/va/VaIbBox3.h"
#include "store/va/VaIbInkomsten.h"
#include "store/va/VaIbLoonheffing.h"
#include "store/va/VaIbPremiePlicht.h"
#include "store/va/VaIbRekenVariabelen.h"
#include "store/va/VaIbWereldinkomen.h"
#include "store/va/VaJaarParameters.h"
#include "store/va/VaVpb.h"
#include "store/va/VpbTarieven.h"

using platform::CheckedAdd;
using platform::CheckedSub;
using platform::T32;

namespace {

constexpr int32_t kVaJaar = 2022;
const std::string kHeelJaar = "0101-3112";

// B and C give access to the field itself, so assigning to the result changes Kad; W returns only
// a copy of the amount.
KadInt B(int32_t n) { return Kad.VaIbBedrag(n); }
KadTekst C(int32_t n) { return Kad.VaKeuze(n); }
bool Ja(int32_t n) { return Kad.VaKeuze(n) == "j"; }
void ZetJaNee(int32_t n, bool ja) { C(n) = ja ? "j" : "n"; }
int32_t W(int32_t persoon, int32_t kolom, int32_t regel) { return Kad.Wereldinkomen(persoon, kolom, regel); }

// a minus each of the amounts in turn; ERangeError when a step leaves 32 bits.
int32_t Af(int32_t a, std::initializer_list<int32_t> bedragen) {
  for (int32_t b : bedragen) a = CheckedSub(a, b);
  return a;
}

int32_t Max0(int32_t a) { return PositiefDeel(a); }

// Answer 5022 is derived in WoonEnPartnerAntwoorden, so this holds for the current client only
// after that step.
bool Partner() { return Ja(5022); }

// ---- Step 1: ages ---------------------------------------------------------------

void Leeftijden() {
  // The ages can also be the codes -3, -2 and -1 of LeeftijdOp1Januari, which are stored as they
  // are.
  B(1268) = LeeftijdOp1Januari(Kad.GeboorteDatum(), kVaJaar);
  B(1271) = LeeftijdOp1Januari(Kad.GeboorteDatumJongsteKind(), kVaJaar);
  B(1269) = LeeftijdOp1Januari(Kad.PartnerGeboorteDatum(), kVaJaar);
  // The AOW age counts as reached in the VA year when it is reached by its end.
  int32_t categorie = 0, maand = 0;
  BereiktAOWLeeftijd(Kad.GeboorteDatum(), "", kVaJaar, categorie, maand);
  B(1275) = categorie;
  B(1276) = maand;
  BereiktAOWLeeftijd(Kad.PartnerGeboorteDatum(), "", kVaJaar, categorie, maand);
  B(1277) = categorie;
  B(1278) = maand;
}

// ---- Step 3: residence and partner answers ----------------------------------

void WoonEnPartnerAntwoorden() {
  TVaIbRekenVariabelen& w = VaIbRekenVariabelen;
  const bool buitenlands = IsBuitenlandsBelastingplichtig();
  // The derived answers are reset first, because a resident skips the block below and would
  // otherwise keep the answers of an earlier calculation.
  C(5031) = "n";
  C(5030) = "n";
  C(5033) = "";
  C(5055) = "";
  C(5025) = "";
  if (!(C(5029) == "1" || C(5029) == "2" || C(5029) == "3")) C(5029) = "";

  if (buitenlands) {
    const std::string land = Kad.VaTekst50(2001);
    ZetJaNee(5055, land == "SUR" || land == "ABW");
    // The default has to be filled in before 5029 is used: it sets neither 5031 nor 5030 and later
    // rules out a partner.
    if (C(5029).Leeg()) C(5029) = "3";
    if (C(5029) == "1") C(5031) = "j";
    if (C(5029) == "2") C(5030) = "j";
    ZetJaNee(5033, IsEerLand(land, Ja(5057)));
    C(5025) = C(5028);
    if (Ja(5030)) C(5025) = "j";
  }

  // 0 means no partner: 5021 is "4" or empty. A non-resident with 5029 equal to "3" gets 0
  // whatever 5021 says.
  Kad.PartnerKeuze() = (C(5021) == "4" || C(5021).Leeg()) ? 0 : 1;
  if (buitenlands && C(5029) == "3") Kad.PartnerKeuze() = 0;

  for (int32_t n : {5022, 5020, 5023, 5002}) C(n) = "n";
  if (buitenlands && Kad.PartnerKeuze() == 1) {
    const std::string wijze = C(5029), soort = C(5019);
    // 5002 needs matching answers: 5029 "1" with 5019 "1", "2" with "2", or either of them with
    // 5019 "4".
    ZetJaNee(5002, (wijze == "1" && soort == "1") || (wijze == "2" && soort == "2") ||
                       ((wijze == "1" || wijze == "2") && soort == "4"));
  }

  // A resident always gets the partner derivation, a non-resident only when 5002 came out as "j";
  // otherwise 5022, 5020 and 5023 stay "n".
  if (!buitenlands || Ja(5002)) {
    const std::string partner = C(5021), keuze = C(5046);
    auto zetPartner = [] {
      C(5022) = "j";
      C(5020) = "j";
    };
    // Unlike zetPartner, this sets 5022 only when 5047 is "j" and leaves 5020 to the caller, which
    // adds it for keuze "2".
    auto zetMedebewoner = [] {
      C(5023) = "j";
      if (Ja(5047)) C(5022) = "j";
    };
    if (partner == "1") {
      zetPartner();
    } else if (partner == "2") {
      if (keuze == "1") {
        zetPartner();
      } else {
        zetMedebewoner();
        if (keuze == "2") C(5020) = "j";
      }
    } else if (partner == "3" && Ja(5045)) {
      if (keuze == "1") zetPartner();
      if (keuze == "2" || keuze == "3") zetMedebewoner();
      if (keuze == "2") C(5020) = "j";
    }
  }

  // The result is 0 for a resident. For a non-resident it follows 5029: "1" gives 3, "2" gives 0
  // and "3" gives 1.
  w.NietIngezetenModus = 0;
  if (buitenlands) {
    w.NietIngezetenModus = 1;
    if (Ja(5031)) w.NietIngezetenModus = 3;
    if (Ja(5030)) w.NietIngezetenModus = 0;
  }
}

// ---- Step 5: box-1 income ---------------------------------------------------------

void Winst() {
  B(1193) = Som({B(1191), B(1192)});
  B(1198) = 0;
  B(1190) = 0;
  B(1199) = 0;
  B(1205) = Max0(B(1205));
  const bool onderAow = B(1275) < 65;
  const std::string soort = C(5043);
  if (soort == "1" || soort == "2") B(1198) = Zelfstandigenaftrek(onderAow);
  // The amount brought in from 1205 can use only the profit that is left after 1198, and nothing
  // when that profit is zero or negative.
  B(1206) = std::min<int32_t>(B(1205), Max0(CheckedSub(B(1191), B(1198))));
  // Outside kind "2" the deduction cannot exceed the profit. With 1191 at 5000 and 1198 at 6000,
  // 1199 becomes 1000 and 1202 ends at 5000. Kind "2" keeps the whole deduction, adds the
  // starter's amount and uses nothing from 1205.
  if (soort != "2") {
    B(1199) = Max0(CheckedSub(B(1198), Max0(B(1191))));
  } else {
    B(1206) = 0;
    B(1190) = Startersaftrek(1, "j", onderAow);
  }
  B(1189) = Som({B(1198), B(1190)});
  B(1202) = CheckedAdd(CheckedSub(B(1189), B(1199)), B(1206));
  B(1201) = Som({B(1202), B(1195), B(1194), B(1196), B(1197)});
  // The exemption is taken over the profit after the deductions in 1201, so that total has to be
  // complete first.
  B(1200) = MkbWinstvrijstelling(CheckedSub(B(1191), B(1201)));
  B(1001) = Af(B(1193), {B(1201), B(1200)});
}

void Box1Inkomen() {
  const bool buitenlands = IsBuitenlandsBelastingplichtig();
  B(1259) = Som({B(1004), B(1272)});
  // The casts give both branches of the conditional the same plain integer type. Residents get 0,
  // so the later subtractions of 1045 and 1046 do nothing for them.
  B(1045) = buitenlands ? static_cast<int32_t>(B(1410)) : 0;
  B(1046) = buitenlands ? static_cast<int32_t>(B(1411)) : 0;

  B(1136) = CheckedSub(B(1082), B(1209));
  B(1210) = TbsVrijstelling(B(1136));
  B(1211) = CheckedSub(B(1136), B(1210));

  B(1208) = CheckedSub(B(1007), B(1207));
  B(1134) = buitenlands ? 0 : CheckedSub(B(1367), B(1368));

  B(1354) = Som({B(1352), B(1353)});
  B(1009) = CheckedSub(B(1354), B(1355));
  B(1081) = Som({B(1360), B(1361), B(1362), B(1365), B(1366), B(1363), B(1364)});

  Winst();

  for (int32_t n : {1421, 1422}) B(n) = Max0(B(n));
  // Only the excess of 1421 over 1422 is deducted from the income below; a shortage counts as 0.
  B(1080) = Max0(CheckedSub(B(1421), B(1422)));
  for (int32_t n : {1423, 1424}) B(n) = Max0(B(n));
  B(1085) = Som({B(1423), B(1424)});

  // This reads the subtotals filled above, among them 1001 from Winst, so it has to follow them.
  B(1126) = Af(Som({B(1001), B(1003), B(1057), B(1259), B(1005), B(1006), B(1208), B(1211), B(1009), B(1134),
                    B(1084), B(1085), B(1010)}),
               {B(1080), B(1081)});
  B(1127) = CheckedSub(CheckedAdd(B(1126), B(1011)), B(1012));
  B(1128) = B(1127);

  B(1014) = Som({B(1098), B(1100), B(1101), B(1103), B(1104), B(1106)});
  int32_t rest = 0;
  // The returned part is what is taken off the income, while rest receives what could not be used.
  // The variable is used again for 1015, so it is saved in 1022 before the next call.
  B(1049) = VerrekenMetRest(B(1128), B(1014), rest);
  B(1022) = rest;
  B(1213) = CheckedSub(B(1128), B(1049));
  B(1137) = CheckedSub(B(1213), B(1045));
  B(1214) = VerrekenMetRest(B(1137), B(1015), rest);
  B(1266) = rest;
  B(1002) = CheckedSub(B(1137), B(1214));
}

// ---- Steps 7 and 8: green investments, box 2 -------------------------------------

void GroeneBeleggingen() { B(1311) = std::min<int32_t>(B(1466), VrijstellingGroeneBeleggingen(Partner())); }

// The advantage from a substantial interest before losses: box 3 reads it for
// the world income of a non-resident.
void VoordeelAanmerkelijkBelang() {
  // Box2Inkomen runs these lines a second time. That changes nothing, because the inputs are not
  // altered apart from this cut at zero, which has the same result when repeated.
  B(1027) = Max0(B(1027));
  B(1115) = CheckedSub(B(1025), B(1027));
  B(1116) = CheckedSub(B(1026), B(1028));
  B(1118) = Som({B(1115), B(1116)});
}

void Box2Inkomen() {
  VoordeelAanmerkelijkBelang();
  B(1016) = B(1118);
  if (Partner()) {
    // PartnerDeel settles the partner's part of the total first, and the client keeps the
    // remainder, so both parts add up to 1118.
    B(1117) = PartnerDeel(B(1117), B(1118));
    B(1016) = CheckedSub(B(1118), B(1117));
  }
  int32_t rest = 0;
  // Losses in 1186 go first, then 1046, and 1130 is set off against what remains. Each of the two
  // set-offs leaves its unused part in its own field.
  const int32_t verrekend = VerrekenMetRest(B(1016), B(1186), rest);
  B(1188) = rest;
  B(1131) = Af(B(1016), {verrekend, B(1046)});
  B(1130) = Max0(B(1130));
  B(1133) = VerrekenMetRest(B(1131), B(1130), rest);
  B(1132) = rest;
  B(1154) = CheckedSub(B(1131), B(1133));
}

// ---- Steps 13 to 20: premiums and taxes --------------------------------------------

void Premies() {
  // Residents pay over the box-1 income less 1032 plus 1265, non-residents over 1339 less 1032.
  // The separate premiums go to Premies in the working variables, and their total to 1043. Answer
  // 5027 is set here too, and Heffingskortingen depends on it.
  const TPremieGegevens& p = VaIbRekenVariabelen.Premie;
  int32_t inkomen = 0;
  if (IsBuitenlandsBelastingplichtig()) {
    B(1040) = B(1339);
    ZetJaNee(5027, !Kad.Periode(1).Leeg() || !Kad.Periode(2).Leeg());
    inkomen = CheckedSub(B(1040), B(1032));
  } else {
    C(5027) = "n";  // world-income credits are for non-residents only
    B(1040) = B(1002);
    inkomen = CheckedAdd(CheckedSub(B(1040), B(1032)), B(1265));
  }
  B(1043) = BerekenPremies(inkomen, B(1033), B(1268), B(1275), B(1276), p.AowAnwCode, p.WlzCode, p.AowAnwPeriode,
                           p.AowAnwPeriode, p.WlzPeriode, VaIbRekenVariabelen.Premies);
}

void Tariefsaanpassing() {
  // Negative exemptions count as 0, so that they cannot lower the total of the other deductions.
  B(1451) = Som({Max0(B(1200)), B(1253), B(1049), B(1201), Max0(B(1210))});
  B(1456) = GrensHoogsteSchijf();
  int32_t overschrijding = 0, grondslag = 0;
  B(1453) = BerekenTariefsaanpassing(B(1002), B(1451), overschrijding, grondslag);
  B(1454) = overschrijding;
  B(1455) = grondslag;
}

void AfwijkendTarief() {
  // The zeros have to be written before the early return, since BerekenVaIb subtracts 1400 for
  // residents as well.
  B(1400) = 0;
  B(1398) = 0;
  B(1399) = 0;
  if (!IsBuitenlandsBelastingplichtig() || B(1151) <= 0) return;
  // r is the average box-1 rate as a fraction, and only the part above the fixed percentage
  // counts. With 25000 tax on 50000 income, r is 0.5; a percentage of 25 over 1000 then gives 250.
  const long double r = BegrensdeVerhouding(Som({B(1143), B(1453)}), B(1002));
  B(1398) = Max0(T32((r - Kad.VaBedragX(3) / 100) * B(1149), 0));
  B(1399) = Max0(T32((r - Kad.VaBedragX(4) / 100) * B(1150), 0));
  B(1400) = Som({B(1398), B(1399)});
}

void AftrekEldersBelast() {
  const bool buitenlands = IsBuitenlandsBelastingplichtig();
  // Box 1.
  B(1141) = EvenredigDeel(B(1218), B(1137), B(1042));
  // The second reduction is limited to the tax that the first one leaves, so together they cannot
  // exceed 1042.
  B(1144) = Max0(CheckedSub(B(1042), B(1141)));
  B(1142) = std::min<int32_t>(B(1120), EvenredigDeel(B(1219), B(1137), B(1042)));
  B(1142) = Max0(std::min<int32_t>(B(1142), B(1144)));
  B(1156) = Max0(std::min<int32_t>(Som({B(1141), B(1142)}), B(1042)));
  if (buitenlands)
    for (int32_t n : {1156, 1142, 1141}) B(n) = 0;

  // Box 2.
  B(1019) = Box2Belasting(B(1154));
  // Non-residents get no reduction here, and their box-1 and box-3 reductions are set to 0
  // afterwards. The taxes in 1019 and 1020 do stay, as 1021 is built from them.
  B(1157) = buitenlands ? 0 : std::min<int32_t>(B(1122), EvenredigDeel(B(1121), B(1154), B(1019)));

  // Box 3.
  B(1020) = Box3Belasting(B(1155));
  B(1414) = Box3Belasting(B(1409));
  // The ratio scales 1309 to the share that 1125 has in 1293, and that result is the basis for the
  // box-3 reduction.
  const long double r = BegrensdeVerhouding(B(1125), B(1293));
  B(1220) = T32(B(1309) * r, 0.5L);
  B(1222) = EvenredigDeel(B(1220), B(1155), B(1020));
  B(1221) = std::min<int32_t>(B(1124), EvenredigDeel(B(1123), B(1155), B(1020)));
  B(1221) = std::min<int32_t>(B(1221), Max0(CheckedSub(B(1020), B(1222))));
  B(1158) = Som({B(1222), B(1221)});
  if (buitenlands)
    for (int32_t n : {1222, 1221, 1158}) B(n) = 0;
}

// ---- Steps 21 and 22: credits ---------------------------------------------------

void SchrijfTotalen(const TKortingTotalen& t, int32_t algemeen, int32_t uitbetaalbaar, int32_t toepasbaar,
                    int32_t combinatie, int32_t arbeid) {
  // The last five parameters are field numbers, not amounts. That lets the normal calculation and
  // the whole-year one write the same totals to different fields.
  B(algemeen) = t.UitbetaalbareAlgemeneKorting;
  B(uitbetaalbaar) = t.TotaalUitbetaalbaar;
  B(toepasbaar) = t.TotaalToepasbaar;
  B(combinatie) = t.UitbetaalbareCombinatieKorting;
  B(arbeid) = t.UitbetaalbareArbeidskorting;
}

void Heffingskortingen() {
  TVaIbRekenVariabelen& w = VaIbRekenVariabelen;
  const bool buitenlands = IsBuitenlandsBelastingplichtig();
  // 1047 and 1177 are filled only by later steps. Clearing 1047 here matters, because
  // VerhogingMinstverdiener leaves it alone when 5020 is not "j".
  for (int32_t n : {1175, 1178, 1174, 1432, 1431, 1173, 1047, 1177}) B(n) = 0;
  const bool zelfstandige = B(1198) != 0;
  B(1138) = Som({B(1191), B(1003), B(1057), B(1005), B(1208), B(1066)});

  for (int32_t n : {1314, 1315, 1316}) B(n) = 0;
  C(5005) = "n";
  // A non-resident qualifies with 5030, with any profit in 1191, or with 5033 together with other
  // work income in 1138.
  if (buitenlands) ZetJaNee(5005, Ja(5030) || B(1191) != 0 || (Ja(5033) && B(1138) != 0));
  if (Ja(5005) || Ja(5027))
    B(1314) = Som({W(0, 42, 101), W(0, 42, 102), W(0, 42, 103), W(0, 42, 108), W(0, 42, 106)});
  if (Ja(5027) || Ja(5030) || Ja(5031)) {
    // 1315 and 1316 hold only the world income on top of what 1002 and 1023 already contain,
    // because the call below adds them to those fields.
    B(1315) = Af(W(0, 43, 128), {W(0, 43, 130), B(1002)});
    B(1316) = CheckedSub(W(0, 43, 131), B(1023));
  }

  VulHeffingskortingenPersoon(w.Kortingen, Som({B(1138), B(1314)}), zelfstandige, Som({B(1023), B(1316)}), B(1275),
                              0, B(1468), B(1276), Som({B(1002), B(1315), B(1066), B(1071)}), Ja(5004),
                              Ja(5009) && C(5021) != "1", Ja(5011));

  // The code is 0 for a resident or a non-resident with a full 360 days, 1 for a shorter period,
  // and 2 when the period has no days, 5028 is "n", or neither 5030 nor 5031 applies.
  w.NietIngezetenCode = 0;
  B(1313) = 360;
  if (buitenlands) {
    w.NietIngezetenCode = 2;
    if (Ja(5031) || Ja(5030)) {
      // Period 10 is what gets counted, so a whole year in period 9 is copied to it first.
      if (Kad.Periode(9) == kHeelJaar) Kad.Periode(10) = kHeelJaar;
      B(1313) = DagenInPeriode30(Kad.Periode(10));
      w.NietIngezetenCode = B(1313) < 360 ? 1 : 0;
      if (B(1313) == 0 || C(5028) == "n") w.NietIngezetenCode = 2;
    }
  }

  VerdeelHeffingskortingen(w.NietIngezetenModus, w.Premie.GecombineerdeCode, B(1275), B(1276), w.Premie,
                           w.NietIngezetenCode, B(1313), Ja(5005), w.Kortingen, w.Uitkomst);
  TKortingTotalen totalen;
  TotaliseerHeffingskortingen(w.Uitkomst, Kad.GeboorteDatum(), totalen);
  SchrijfTotalen(totalen, 1174, 1173, 1175, 1432, 1431);

  // The credit is split at the tax due. With 1175 at 3000 and 1021 at 2000, 1179 holds the unused
  // 1000 and 1178 the 2000 that is used.
  B(1179) = Max0(CheckedSub(B(1175), B(1021)));
  B(1178) = Max0(CheckedSub(B(1175), B(1179)));
}

void VerhogingMinstverdiener() {
  TVaIbRekenVariabelen& w = VaIbRekenVariabelen;
  // Derived under the conditions below; cleared first so no earlier figure stays.
  C(5024) = "n";
  B(1176) = 0;
  for (int32_t n : {1401, 1402, 1403, 1404, 1405, 1433, 1434}) B(n) = 0;
  if (!Ja(5020)) return;

  int32_t rest = 0;
  // This is the first result; it stands unless 5024 becomes "j", when the recalculation below
  // replaces both 1047 and 1176.
  B(1047) = BerekenRestRuimte(B(1173), B(1178), B(1051), B(1159), rest);
  B(1176) = rest;
  if (w.Premie.GecombineerdeCode == 1 && !(IsBuitenlandsBelastingplichtig() && !Ja(5018))) C(5024) = "j";
  if (!Ja(5024)) return;

  // The credits are divided again with the whole-year premium data, but with the same Kortingen,
  // code and days that Heffingskortingen prepared. The outcome goes to HercontroleUitkomst, so the
  // first division is kept.
  const TPremieGegevens& heel = w.PremieHeelJaar;
  VerdeelHeffingskortingen(w.NietIngezetenModus, heel.GecombineerdeCode, B(1275), B(1276), heel, w.NietIngezetenCode,
                           B(1313), Ja(5005), w.Kortingen, w.HercontroleUitkomst);
  TKortingTotalen totalen;
  TotaliseerHeffingskortingen(w.HercontroleUitkomst, Kad.GeboorteDatum(), totalen);
  SchrijfTotalen(totalen, 1402, 1401, 1403, 1434, 1433);
  B(1405) = B(1002);
  // A local result keeps the premiums of the actual calculation in the working variables from
  // being overwritten.
  TPremieUitkomst premies;
  B(1404) = BerekenPremies(B(1405), 0, B(1268), B(1275), B(1276), heel.AowAnwCode, heel.WlzCode, heel.AowAnwPeriode,
                           heel.AowAnwPeriode, heel.WlzPeriode, premies);
  B(1047) = BerekenRestRuimte(Max0(CheckedSub(B(1401), B(1404))), B(1178), B(1051), B(1159), rest);
  B(1176) = rest;
}

// ---- Steps 23 to 25: results and Zvw ----------------------------------------------

void Uitkomsten() {
  // 1178 is the credit set off against tax and 1047 the addition of VerhogingMinstverdiener, so
  // both steps have to be finished.
  B(1177) = Som({B(1178), B(1047)});
  B(1406) = CheckedSub(B(1021), B(1177));
  B(1412) = Som({B(1042), B(1019), B(1020)});
  B(1187) = IsBuitenlandsBelastingplichtig() ? static_cast<int32_t>(B(1039)) : 0;
  for (int32_t n : {1108, 1111, 1109, 1110, 1112, 1113}) B(n) = 0;
  B(1044) = Af(CheckedAdd(CheckedSub(B(1406), B(1111)), B(1114)), {B(1129), B(1083), B(1187), B(1030)});

  const std::string keuze = C(5042);
  ZetJaNee(5038, keuze == "1");
  ZetJaNee(5039, keuze == "2");
}

void Zvw() {
  const bool buitenlands = IsBuitenlandsBelastingplichtig();
  B(1184) = B(1134);
  B(1139) = 0;
  if (buitenlands) {
    B(1184) = B(1327);
    B(1139) = Som({W(0, 42, 101), W(0, 42, 104), W(0, 42, 105), W(0, 42, 108), W(0, 42, 111)});
  }
  B(1037) = Max0(CheckedSub(B(1005), B(1145)));
  B(1140) = Som({B(1184), B(1001), B(1037), B(1006), B(1009), B(1208), B(1139)});
  B(1183) = Af(B(1140), {B(1036), B(1310), B(1362), B(1365), B(1041), B(1038)});
  if (!buitenlands) B(1183) = CheckedAdd(B(1183), B(1265));

  B(1035) = Max0(Som({B(1003), B(1057), B(1145), B(1004), B(1272)}));
  // Income in 1035 above the maximum leaves no room for a contribution. Below it, only the
  // remaining room counts: with a maximum of 60000, 1035 at 50000 and 1183 at 15000, 1182 becomes
  // 10000.
  ZetJaNee(5012, B(1035) > MaxBijdrageInkomenZvw());
  B(1182) = Ja(5012) ? 0
                     : Max0(std::min<int32_t>(Max0(CheckedSub(MaxBijdrageInkomenZvw(), B(1035))), B(1183)));

  B(1181) = VaDrempel(ZvwBijdrage(B(1182)));
  // No contribution is due when period 3 covers the whole year, when a non-resident has no period
  // 1, or when a resident answered "n" to 5016. 1148 is still subtracted afterwards, so 1180 can
  // be negative.
  const bool geenBijdrage = Kad.Periode(3) == kHeelJaar || (buitenlands && Kad.Periode(1).Leeg()) ||
                            (!buitenlands && C(5016) == "n");
  if (geenBijdrage) B(1181) = 0;
  B(1180) = CheckedSub(B(1181), B(1148));
}

}  // namespace

void BerekenVa() {
  // These preparations apply to both taxes and change the record itself, so they come before the
  // choice. Any client kind other than "v" is treated as income tax.
  Kad.AangifteVerzondenDagNr() = DagNummer(Kad.AangifteVerzondenOp());
  Kad.FiscaalNummer() = NegenCijfers(Kad.FiscaalNummer());
  Kad.PartnerFiscaalNummer() = NegenCijfers(Kad.PartnerFiscaalNummer());
  BepaalUitstelStatus(Kad);
  if (Kad.KlantSoort() == "v")
    BerekenVaVpb();
  else
    BerekenVaIb();
}

void BerekenVaIb() {
  TVaIbRekenVariabelen& w = VaIbRekenVariabelen;
  // The working variables are global, so they start empty to keep figures of the previous
  // calculation out of this one.
  w = TVaIbRekenVariabelen{};

  Leeftijden();
  // The country texts are put in capitals first, because the next step compares 2001 with "SUR"
  // and "ABW" exactly.
  for (int32_t n : {2009, 2001}) Kad.VaTekst50(n) = HoofdLetters(Kad.VaTekst50(n));
  WoonEnPartnerAntwoorden();

  // Inputs. The payroll-tax estimate reads the client's premium record, so the
  // record is filled from the normalised answers first.
  ZetVaIbInvoerNietNegatief();
  ZetVaJaarParameters();
  NormaliseerPremiePlicht();
  BepaalPremieDagen();
  VerdeelLoonheffing();
  TotaliseerInkomsten();

  Box1Inkomen();

  // Box 3 reads the green investments and the box-2 advantage, both of inputs only.
  GroeneBeleggingen();
  VoordeelAanmerkelijkBelang();
  BerekenBox3VaIb();

  GroeneBeleggingen();
  B(1468) = Partner() ? CheckedSub(B(1311), B(1467)) : static_cast<int32_t>(B(1311));

  Box2Inkomen();
  // 1045 and 1046 were subtracted on the way to 1137 and 1154, so they are added back here.
  B(1023) = Som({B(1137), B(1045), B(1046), B(1154), B(1155)});

  NormaliseerPremiePlicht();

  B(1143) = BerekenBox1Belasting(B(1002), B(1268), w.Box1);

  VulWereldinkomen();
  BepaalPremieDagen();
  // Premies and Zvw both add 1265 for residents, so a negative amount has to be removed before
  // either runs.
  B(1265) = Max0(B(1265));

  Premies();
  // Tariefsaanpassing has to come before AfwijkendTarief, which includes 1453 in the average rate;
  // both need the box-1 tax in 1143.
  Tariefsaanpassing();
  AfwijkendTarief();

  B(1452) = CheckedSub(B(1143), B(1400));
  B(1042) = CheckedSub(Som({B(1143), B(1453)}), B(1400));
  B(1018) = Som({B(1042), B(1043)});

  AftrekEldersBelast();

  B(1159) = Som({B(1156), B(1157), B(1158)});
  // This is the tax and premium left after the reductions. It limits the credits in
  // Heffingskortingen, so it has to be final by then.
  B(1021) = CheckedSub(Som({B(1018), B(1019), B(1020)}), B(1159));

  Heffingskortingen();
  VerhogingMinstverdiener();
  Uitkomsten();
  Zvw();
}

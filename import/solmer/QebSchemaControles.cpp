/*
 * Recomputes and checks schedules of one variable set: old totals in its arrays are cleared, rows
 * are walked and partly corrected in place, and the totals are built up again. A wrong entry does
 * not stop the run; the row gets a text and a flag, and for directors that flag decides how many
 * count as sendable. The arrays must be reserved and the schedule objects made before these steps
 * are called. CBiljetBerekenen and CBiljetABBerekenen depend on the same answer, JaNee[149].
 */
#include "import/solmer/QebSchemaControles.h"

#include <algorithm>

#include "framework/core/NaamAdres.h"
#include "framework/core/StrTypes.h"
#include "import/solmer/QebAandeelhouders.h"
#include "import/solmer/QebAfgezonderdParticulierVermogen.h"
#include "import/solmer/QebDeelnemingen.h"
#include "import/solmer/QebRekenRoutines.h"
#include "import/solmer/QebVariabelen.h"
#include "store/tables/Landcodes.h"
#include "store/tables/NummerControles.h"

namespace {

constexpr int JnCBiljetKeus = 149;  // "jn_cbiljetkeus"

std::string Cijfers(const std::string& tekst, std::size_t max) { return AlleenCijfers(tekst).substr(0, max); }

// Checks one director and leaves the outcome in BestuurderControle[i]. Tekst1 has room for one
// address error and later tests overwrite earlier ones, so a missing street wins over a missing
// house number, and that over a postal code or country error. Tekst2 (birth date or BSN) and
// Tekst3 (car) have their own place and can stand beside it.
void ControleerBestuurder(TQebVariabelen& set, int i) {
  TBestuurderRec& rec = set.BestuurderEVC[i];
  TQebVariabelen::TBestuurderControle& c = set.BestuurderControle[i];
  c = {};
  std::string land;
  NormaliseerLandcode(rec.Tekst(BestuurderVeld::woonland), land);
  rec.ZetTekst(BestuurderVeld::woonland, land.substr(0, 10));
  // A row without a surname counts as unused: its country code is still normalised, but it gets no
  // error text.
  if (rec.Tekst(BestuurderVeld::AchterNaam).empty()) return;
  if (rec.Tekst(BestuurderVeld::gebdat).empty() && !IsGeldigBSN(rec.Tekst(BestuurderVeld::Sofi)))
    c.Tekst2 = "Vul geboortedatum of BSN in";
  land = rec.Tekst(BestuurderVeld::woonland);
  if (!ControleerLandcode(land, true, false, true)) c.Tekst1 = "Landcode?";
  rec.ZetTekst(BestuurderVeld::woonland, land);
  // Abroad, house number and street must be filled but are kept as typed; for NLD the postal code
  // and house number are also rewritten. An empty country passes both branches, so no address is
  // asked for.
  if (land != "NLD" && !land.empty()) {
    if (rec.Tekst(BestuurderVeld::huisnummer).empty()) c.Tekst1 = "Huisnummer?";
    if (rec.Tekst(BestuurderVeld::Adres).empty()) c.Tekst1 = "Straat?";
  } else if (land == "NLD") {
    const std::string postcode = HoofdLetters(rec.Tekst(BestuurderVeld::postcode)).substr(0, 40);
    rec.ZetTekst(BestuurderVeld::postcode, postcode);
    // An empty postal code is accepted; only a filled one that is not valid gives the text.
    if (!postcode.empty() && PostcodeTekens(postcode).empty()) c.Tekst1 = "Postcode?";
    const std::string huisnummer = Cijfers(rec.Tekst(BestuurderVeld::huisnummer), 10);
    rec.ZetTekst(BestuurderVeld::huisnummer, huisnummer);
    if (huisnummer.empty()) c.Tekst1 = "Huisnummer?";
    if (rec.Tekst(BestuurderVeld::Adres).empty()) c.Tekst1 = "Straat?";
  }
  // A catalogue price other than 0 means there is a car, and then year, make and model are all
  // required.
  if (rec.Bedrag(BestuurderVeld::Catalogusprijs) != 0 &&
      (rec.Tekst(BestuurderVeld::Bouwjaar).empty() || rec.Tekst(BestuurderVeld::MerkAuto).empty() ||
       rec.Tekst(BestuurderVeld::ModelAuto).empty()))
    c.Tekst3 = "Vul Bouwjaar, merk en model in";
  c.Fout = !c.Tekst1.empty() || !c.Tekst2.empty() || !c.Tekst3.empty();
  c.Verzendbaar = !c.Fout;
}

}  // namespace

// Characters that IsPostcode accepts but that are neither digit nor letter, such as a space, are
// dropped here. ControleerBestuurder uses the empty result as its sign of an invalid code.
std::string PostcodeTekens(const std::string& tekst) {
  const std::string hoofd = HoofdLetters(tekst);
  if (!IsPostcode(hoofd)) return "";
  std::string uit;
  for (char ch : hoofd)
    if ((ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z')) uit += ch;
  return uit;
}

void DeelnemingenBijwerken(TQebVariabelen& set) {
  // Cleared before Bereken, so that an item it does not fill holds 0 and not the total of an
  // earlier run.
  for (int i = 345; i <= 354; ++i) set.VpArray[i] = 0;
  set.Deelneming->Bereken();
  set.JaNee[89] = set.Deelneming->IsLeeg() ? "n" : "j";
}

void AandelenPercentages(TQebVariabelen& set) {
  const long double kapitaal = set.VpArray[36];
  TAandeelList& lijst = *set.AandeelList;
  for (int i = 0; i < lijst.Count(); ++i) {
    TAandeelData& rij = lijst.Regel(i);
    const long double nominaal = rij.NominaleWaarde + rij.Prior + rij.Pref;
    // The first 100 makes a percentage, the second keeps two decimals through the cut: 1 of a
    // capital of 3 gives 3333.33, plus 0.5 and cut 3333, so 33.33. A capital of 0 or less gives 0
    // and avoids the division.
    rij.Perc = kapitaal > 0 ? QebInt(nominaal * 100 / kapitaal * 100 + 0.5L) / 100 : 0;
    if (rij.Perc < 0) rij.Perc = 0;
  }
}

void AandeelhoudersBerekenen(TQebVariabelen& set) {
  auto& V = set.VpArray;
  TAandeelList& lijst = *set.AandeelList;
  // Cleaning comes first, so that the percentages and the totals are taken over the same rows.
  lijst.Opschonen();
  AandelenPercentages(set);
  // The whole range is emptied; 398 and 399 get no value below and so stay 0.
  for (int i = 388; i <= 400; ++i) V[i] = 0;
  for (int i = 0; i < lijst.Count(); ++i) {
    TAandeelData& rij = lijst.Regel(i);
    rij.TotaalBezit = rij.NominaleWaarde + rij.Prior + rij.Pref;
    // Only filled rows are counted, while the amounts of every remaining row go into the totals.
    if (IsIngevuld(rij)) V[390] += 1;
    V[391] += rij.NominaleWaarde;
    V[392] += rij.Pref;
    V[393] += rij.Prior;
    V[396] += rij.OntvangenRente;
    V[400] += rij.NomW_bj;
    V[388] += rij.Schuld;
    V[389] += rij.Vordering;
    V[395] += rij.BetaaldeRente;
    V[397] += rij.Dividendaandeelhouder;
  }
  // Equals the sum of TotaalBezit over the rows.
  V[394] = V[391] + V[393] + V[392];
  set.JaNee[92] = V[390] > 0 ? "j" : "n";
}

void CBiljetABBerekenen(TQebVariabelen& set) {
  auto& B = set.BiljetArray;
  // Brings an index outside the twenty records back to the nearest of them.
  set.ABEVCIndex = std::clamp(set.ABEVCIndex, 1, 20);
  B[274] = B[271] = 0;
  for (int i = 1; i <= 20; ++i) {
    TABEVCRec& rec = set.ABEVC[i];
    B[271] += rec.Bedrag(ABEVCVeld::WinstAB);
    // The record itself is changed: a negative amount becomes 0.
    rec.ZetBedrag(ABEVCVeld::OverigAB, Max0(rec.Bedrag(ABEVCVeld::OverigAB)));
    rec.ZetTekst(ABEVCVeld::HuisnummerAB, Cijfers(rec.Tekst(ABEVCVeld::HuisnummerAB), 10));
  }
  B[273] = B[271];
  // Without the choice for form C, B[274] keeps the 0 set above, although B[271] and B[273] are
  // still filled.
  if (set.JaNee[JnCBiljetKeus].Str() == "j") B[274] = B[273];
}

void ApvControleren(TQebVariabelen& set) {
  auto& J = set.JaNee;
  set.GwwArray[132] = 0;
  // Emptied first because the loop only sets "j": one row with a yes is enough, and without any
  // the answer stays empty.
  J[113] = J[114] = J[115] = "";
  TApv& lijst = *set.Apv;
  for (int i = 0; i < lijst.Count(); ++i) {
    TApvData& rij = lijst.Regel(i);
    // A row without a name is passed over, so its answers do not count towards the three overall
    // ones.
    if (rij.NaamApv.lengte == 0) continue;
    rij.Foutmelding.clear();
    rij.LandMarkering = "";
    rij.Fout = false;
    std::string land = rij.Landcode.Str();
    if (!ControleerLandcode(land, true, true, true)) rij.LandMarkering = "?";
    rij.Landcode = land;
    const bool ingebracht = rij.IsVermogenIngebracht.Str() == "j";
    const bool aandeelhouder = rij.IsAandeelhouder.Str() == "j";
    const bool transacties = rij.HeeftTransacties.Str() == "j";
    if (ingebracht) J[113] = "j";
    if (aandeelhouder) J[114] = "j";
    if (transacties) J[115] = "j";
    // One text per row, the first that applies: legal form, then the three questions, then the
    // activity of an enterprise.
    if (Trim(rij.RechtsvormApv.Str()).empty())
      rij.Foutmelding = "Vul rechtsvorm in";
    else if (!ingebracht && !aandeelhouder && !transacties)
      rij.Foutmelding = "Antwoord ja op tenminste één van de drie vragen";
    else if (rij.IsOnderneming.Str() == "j" && Trim(rij.activiteitenond.Str()).empty())
      rij.Foutmelding = "Vul activiteit in";
    // Only the text decides; a country code that fails the check shows as "?" but does not set
    // Fout.
    rij.Fout = !rij.Foutmelding.empty();
  }
  set.GwwArray[132] = JaNeeGetal(J[113].Str() == "j" || J[114].Str() == "j" || J[115].Str() == "j");
}

void CBiljetBerekenen(TQebVariabelen& set) {
  auto& B = set.BiljetArray;
  B[259] = B[253] + B[254] + B[255] + B[256] + B[257] + B[258];
  B[260] = B[261] = B[262] = 0;
  // All controls are emptied even when form C is not chosen, so no texts of an earlier run stay
  // behind.
  set.BestuurderControle.Vul({});
  if (set.JaNee[JnCBiljetKeus].Str() == "j") {
    B[260] = B[259] - B[252];
    for (int i = 1; i <= 39; ++i) {
      ControleerBestuurder(set, i);
      // Only named directors are counted. The check has just run for this row, so Verzendbaar
      // belongs to its present contents.
      if (set.BestuurderEVC[i].Tekst(BestuurderVeld::AchterNaam).empty()) continue;
      B[261] += 1;
      if (set.BestuurderControle[i].Verzendbaar) B[262] += 1;
    }
  }
  // The named directors that cannot be sent: 5 named and 3 sendable leave 2. Without form C both
  // counts are 0.
  B[263] = B[261] - B[262];
}

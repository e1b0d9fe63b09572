/*
 * Builds the opening position of a new return h from last year's return v. NeemOver directs it:
 * texts, book year, schedules and single amounts are carried, figures belonging to one year are
 * set to 0, and h is computed at the end. Amounts passed through Omrekenen are divided by a
 * factor, where 0 means no conversion. Both sets must be reserved with their schedules made, and v
 * must already hold its computed results, since remaining losses such as Resteert and VpArray[241]
 * are among the values read.
 */
#include "import/solmer/QebVorigJaar.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>

#include "framework/core/Datum.h"
#include "import/solmer/QebAandeelhouders.h"
#include "import/solmer/QebBerekening.h"
#include "import/solmer/QebBuitenlandseBelasting.h"
#include "import/solmer/QebBuitenlandseResultaten.h"
#include "import/solmer/QebDeelnemingen.h"
#include "import/solmer/QebInnovatiebox.h"
#include "import/solmer/QebInvesteringen.h"
#include "import/solmer/QebRekenRoutines.h"
#include "import/solmer/QebVariabelen.h"
#include "import/solmer/QebVerliesverrekening.h"
#include "import/solmer/QebZeescheepvaart.h"

namespace {

// The bytes of the named fields copied; the record's other bytes stay.
template <class Rec, std::size_t N, class Veld>
void KopieerVelden(Rec& naar, const Rec& van, const std::array<TQebRecordVeld, N>& tabel,
                   std::initializer_list<Veld> velden) {
  // The enum value is the index into the table, so enum and table must keep the same order. One
  // offset serves both records because they are of the same type.
  for (Veld v : velden) {
    const TQebRecordVeld& f = tabel[static_cast<std::size_t>(v)];
    std::memcpy(naar.Data() + f.offset, van.Data() + f.offset, static_cast<std::size_t>(f.Breedte()));
  }
}

// Overwrites items 7 and 8, so it must run after NeemOver has copied the texts.
void NeemBoekjaarOver(const TQebVariabelen& v, TQebVariabelen& h) {
  const std::string einde = v.Strings[8].Str();
  // Without an end date the begin stays as copied from v.
  if (einde.empty()) {
    h.Strings[8] = "";
    return;
  }
  const int32_t dag = DagNummer(einde);
  if (dag == 0) {
    // No date: no book year rather than one made of nothing.
    h.Strings[7] = "";
    h.Strings[8] = "";
    return;
  }
  // The new year starts the day after the old end: 31122021 gives 01012022 to 31122022, and
  // 29022020 gives 01032020 to 28022021.
  h.Strings[7] = DagnummerNaarDatum(dag + 1);
  h.Strings[8] = VolgendJaarDatum(einde);
}

void NeemSchepenOver(const TQebVariabelen& v, TQebVariabelen& h) {
  TModelC& naar = *h.ModelC;
  naar.Clear();
  const TModelC& van = *v.ModelC;
  for (int i = 0; i < van.Count(); ++i) {
    const TModCData& oud = van.Regel(i);
    TModCData& rij = naar.NieuweRegel();
    rij.NaamSchip = oud.NaamSchip;
    rij.Tonnage = oud.Tonnage;
    rij.PercDeelname = oud.PercDeelname;
    rij.Periode = oud.Periode;
    rij.Tarief = oud.Tarief;
    // Days and profit belong to the old year; the ship's own data and tariff carry on.
    rij.AantalDagen = 0;
    rij.Winst = 0;
  }
  // The list ends with one empty row, also when v has no ships.
  naar.NieuweRegel();
}

void NeemMoederVerliezenOver(const TQebVariabelen& v, TQebVariabelen& h, long double factor) {
  TCFMoederList& naar = *h.CFMoederList;
  naar.Clear();
  // Provides the empty rows first; vul then fills them from the top, and those not reached stay
  // empty.
  naar.VulAan();
  const TCFMoederList& van = *v.CFMoederList;
  int volgende = 0;
  // Every row with a loss left is carried; past the ten rows the list grows.
  auto vul = [&](const std::string& begin, const std::string& einde, long double verlies) {
    TCFMoederRec& rij = volgende < naar.Count() ? naar.Regel(volgende) : naar.NieuweRegel();
    ++volgende;
    rij.Boekjaarbegin = begin;
    rij.boekjaareind = einde;
    rij.FoutBoekjaar = 0;
    rij.VerliesDochter = Omrekenen(verlies, factor);
    rij.Verrekening = 0;
    rij.Resteert = 0;
  };
  for (int i = 0; i < van.Count(); ++i) {
    const TCFMoederRec& oud = van.Regel(i);
    // Only what v could not set off moves on: its Resteert becomes the new VerliesDochter, and
    // fully used years drop out.
    if (oud.Resteert > 0) vul(oud.Boekjaarbegin.Str(), oud.boekjaareind.Str(), oud.Resteert);
  }
  // Last year's own loss, less the part carried back, joins as the newest row under v's book year,
  // not h's. With one older remainder of 300 and V[241] = 50, the rows become 300 and 50.
  if (v.VpArray[241] > 0 && volgende <= 9) vul(v.Strings[7].Str(), v.Strings[8].Str(), v.VpArray[241]);
}

void NeemLossePostenOver(const TQebVariabelen& v, TQebVariabelen& h, long double factor) {
  for (int n = 0; n <= 8; ++n) {
    h.ExtraStrings[63 + n] = v.ExtraStrings[63 + n];
    h.VpArray[230 + n] = Omrekenen(v.VpArray[230 + n], factor);
  }
  h.VpArray[329] = Omrekenen(v.VpArray[308], factor);
  // Becomes the room for carry-back in VerrekenVerliesTerug; a negative amount gives no room,
  // hence the floor of 0.
  h.VpArray[184] = std::max<long double>(Omrekenen(v.BiljetArray[65], factor), 0);
  h.JaNee[180] = v.JaNee[180];
  for (int i : {29, 152, 160}) h.BiljetArray[i] = v.BiljetArray[i];
  if (v.JaNee[143].Str() == "j") {
    // Only a negative value moves on, with its sign turned: -500 becomes 500 before conversion,
    // and 200 becomes 0.
    h.BiljetArray[228] = Omrekenen(std::max<long double>(0 - v.BiljetArray[224], 0), factor);
    h.JaNee[143] = "v";
  }
  h.BiljetArray[43] = v.BiljetArray[43];
  h.JaNee[149] = v.JaNee[149];
  h.JaNee[150] = v.JaNee[150];
}

// Only descriptive fields are named; the rest of each record keeps what h already held, so last
// year's other figures do not slip in. The bounds 20 and 39 are the array sizes in TQebVariabelen.
void NeemRecordsOver(const TQebVariabelen& v, TQebVariabelen& h) {
  for (int i = 1; i <= 20; ++i) {
    using O = OndEVCVeld;
    KopieerVelden(h.OndEVC[i], v.OndEVC[i], OndEVCVelden,
                  {O::NaamOnd, O::ActiviteitenOND, O::Adresond, O::Huisnummerond, O::Toevoegingond,
                   O::PostcodeOnd, O::PlaatsOnd});
    using A = ABEVCVeld;
    KopieerVelden(h.ABEVC[i], v.ABEVC[i], ABEVCVelden,
                  {A::NaamVennootschap, A::AdresAB, A::HuisnummerAB, A::ToevoegingAB, A::PostcodeAB, A::PlaatsAB,
                   A::NominaleWaardeAB, A::SoortAB, A::AantalAB});
  }
  for (int i = 1; i <= 39; ++i) {
    using B = BestuurderVeld;
    KopieerVelden(h.BestuurderEVC[i], v.BestuurderEVC[i], BestuurderVelden,
                  {B::AchterNaam, B::Voorletter, B::Tussenvoegsel, B::Sofi, B::gebdat, B::Adres, B::huisnummer,
                   B::Toevoeging, B::postcode, B::woonplaats, B::woonland, B::MerkAuto, B::ModelAuto, B::Bouwjaar,
                   B::Catalogusprijs});
  }
}

void NeemInvesteringenOver(const TQebVariabelen& v, TQebVariabelen& h, long double factor) {
  int32_t nummer = 0;
  auto neem = [&](const TInvBaseRec& oud) {
    // Rows of both InvList and IVJList end up in h's IVJList, those of InvList first.
    TIVJRec* rij = h.IVJList->NeemRegelOver(oud, nummer);
    // A null result means there is no new row to convert, so it must be tested before the amounts
    // are touched.
    if (rij == nullptr || factor == 0) return;
    rij->TotAftrek = Omrekenen(rij->TotAftrek, factor);
    rij->VoorAftrek = Omrekenen(rij->VoorAftrek, factor);
    rij->VolgAftrek = Omrekenen(rij->VolgAftrek, factor);
  };
  for (int i = 0; i < v.InvList->Count(); ++i) neem(v.InvList->Regel(i));
  for (int i = 0; i < v.IVJList->Count(); ++i) neem(v.IVJList->Regel(i));
}

void NeemAandeelhoudersOver(const TQebVariabelen& v, TQebVariabelen& h) {
  TAandeelList& naar = *h.AandeelList;
  naar.Clear();
  const TAandeelList& van = *v.AandeelList;
  for (int i = 0; i < van.Count(); ++i) {
    const TAandeelData& oud = van.Regel(i);
    // The three kinds of share capital together: 18000 + 2000 + 0 gives NomW_bj = 20000. A holder
    // whose total is not above 0 is dropped.
    const long double nominaal = oud.NominaleWaarde + oud.Pref + oud.Prior;
    if (!IsIngevuld(oud) || !(nominaal > 0)) continue;
    TAandeelData& rij = naar.NieuweRegel();
    rij.Kopieer(oud);
    rij.NomW_bj = nominaal;
    // Must follow Kopieer, which would otherwise bring last year's interest and payments back.
    rij.BetaaldeRente = rij.OntvangenRente = rij.xVergoed = rij.xInformeel = 0;
    rij.xDatum = "";
  }
}

void NeemDeelnemingenOver(TQebVariabelen& v, TQebVariabelen& h) {
  TDeelneming& naar = *h.Deelneming;
  naar.Clear();
  TDeelneming& van = *v.Deelneming;
  for (int i = 0; i < van.Count(); ++i) {
    TDeelnemingData& oud = van.Regel(i);
    // Interests no longer held do not enter the new year.
    if (oud.IsLeeg() || !oud.BlijftInBezit()) continue;
    TDeelnemingData& rij = naar.NieuweRegel();
    rij.Kopieer(oud);
    // Cleared after the copy: balances, interest and benefits have to be entered anew for the new
    // year.
    rij.Vordering = rij.Schuld = rij.RenteVorderingOntvangen = rij.RenteSchuldBetaald = 0;
    rij.xVoordelenBelast = rij.VoordelenOnbelast = 0;
  }
}

// These lists are not emptied here, unlike the ships or shareholders, so rows are added to
// whatever h holds. The two lists inside BuitenBelast are carried separately.
void NeemBuitenlandOver(const TQebVariabelen& v, TQebVariabelen& h) {
  for (int i = 0; i < v.BuitOvergang->Count(); ++i) h.BuitOvergang->NeemRegelOver(v.BuitOvergang->Regel(i));
  for (int i = 0; i < v.BuitLaag->Count(); ++i) h.BuitLaag->NeemRegelOver(v.BuitLaag->Regel(i));
  const TBuitenBelast& van = *v.BuitenBelast;
  TBuitenBelast& naar = *h.BuitenBelast;
  for (int i = 0; i < van.Innov().Count(); ++i) naar.Innov().NeemRegelOver(van.Innov().Regel(i));
  for (int i = 0; i < van.ExInnov().Count(); ++i) naar.ExInnov().NeemRegelOver(van.ExInnov().Regel(i));
}

}  // namespace

// Factor 0 returns the amount untouched, without rounding, and also avoids a division by zero.
// Otherwise halves move away from zero: 5 / 2 = 2.5 gives 3 and -5 / 2 gives -3.
long double Omrekenen(long double x, long double factor) {
  if (factor == 0) return x;
  const long double q = x / factor;
  return q >= 0 ? QebInt(q + 0.5L) : QebInt(q - 0.5L);
}

std::string VolgendJaarDatum(const std::string& datum) {
  std::string d = datum.substr(0, 40);
  if (d.empty()) return "";
  // A six-character date is taken as ddmmyy in the 1900s: 311299 becomes 31121999, and the result
  // is 31122000.
  if (d.size() == 6) d = d.substr(0, 4) + "19" + d.substr(4, 2);
  // No date, no date a year on; 29 February falls to the 28th in a common year.
  if (d.size() != 8 || !IsGeldigeDatum(d)) return "";
  // Reached only with a valid date; std::stoi throws on text without a number.
  const int32_t jaar = std::stoi(d.substr(4, 4)) + 1;
  // A year of five digits would break the eight-character format.
  if (jaar > 9999) return "";
  std::string ddmm = d.substr(0, 4);
  if (ddmm == "2902" && !IsSchrikkeljaar(jaar)) ddmm = "2802";
  return ddmm + VierCijferTekst(jaar);
}

// Despite its name, alleenTeksten only leaves the book year unshifted; the schedules and amounts
// are carried either way.
void NeemOver(TQebVariabelen& v, TQebVariabelen& h, bool alleenTeksten, long double factor) {
  for (int i = 1; i <= 60; ++i) h.Strings[i] = v.Strings[i];
  if (!alleenTeksten) NeemBoekjaarOver(v, h);
  NeemSchepenOver(v, h);
  NeemMoederVerliezenOver(v, h, factor);
  NeemLossePostenOver(v, h, factor);
  NeemRecordsOver(v, h);
  NeemInvesteringenOver(v, h, factor);
  NeemAandeelhoudersOver(v, h);
  h.ObjVrij->Clear();
  // Only the number of filled rows is carried: each gives an empty row to fill in, with no
  // contents copied.
  for (int i = 0; i < v.ObjVrij->Count(); ++i)
    if (!v.ObjVrij->Regel(i).IsLeeg()) h.ObjVrij->NieuweRegel();
  NeemDeelnemingenOver(v, h);
  h.Innovatiebox->Clear();
  h.VpArray[358] = 1;
  h.VpArray[357] = factor;
  NeemBuitenlandOver(v, h);
  // The balance rolls forward: 100 brought in, plus 40, less 30 used, gives 110.
  h.VpArray[318] = v.VpArray[318] + v.VpArray[316] - v.VpArray[319];
  h.JaNee[87] = v.JaNee[87];
  // Has to stay last, as it computes h from everything carried above.
  BerekenVpbAangifteGeforceerd(h);
}

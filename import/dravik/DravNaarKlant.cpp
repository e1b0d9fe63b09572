/*
 * Maps a return into a client record through three entry points: the return's own figures, some
 * additional items, and the estimate. The first two take amounts from the item-value buffers with
 * GeefDravPost; the estimate runs the three recalculation steps and then reads the companion
 * areas. Each entry point checks the person, fills a copy of the record and assigns it back at the
 * end, so an exception on the way leaves the caller's record unchanged. The mapping of the return
 * also depends on the global DravKolom, which decides the slot of some amounts.
 */
#include "import/dravik/DravNaarKlant.h"

#include <utility>

#include "framework/core/Datum.h"
#include "framework/core/StrTypes.h"
#include "import/dravik/DravPosten.h"
#include "import/dravik/HerberekenIb.h"
#include "platform/core/Checked.h"
#include "platform/core/Exceptions.h"
#include "store/tables/Leeftijden.h"

using platform::CheckedAdd;
using platform::CheckedSub;

namespace {

const std::string kHeelJaar = "0101-3112";

void ControleerPersoon(int32_t p) {
  if (p < 0 || p > 1) throw platform::ERangeError("Geen geldige persoon: " + std::to_string(p));
}

// Item-to-item copies of the figure tables.
struct TPostKopie {
  int32_t doel, post;
};

constexpr TPostKopie kAangifteBedragen1[] = {
    {1007, 64}, {1207, 65}, {1082, 66}, {1209, 67}, {1083, 63}, {1368, 89}, {1352, 83}, {1353, 80}, {1355, 84},
};

constexpr TPostKopie kAangifteBedragen2[] = {
    {1057, 43},  {1195, 26},  {1194, 25},  {1196, 28},  {1197, 27},  {1084, 101}, {1423, 129},
    {1424, 127}, {1421, 58},  {1422, 59},  {1360, 118}, {1361, 119}, {1363, 121}, {1364, 122},
    {1098, 363}, {1100, 338}, {1101, 384}, {1103, 392}, {1104, 397}, {1106, 399}, {1015, 401},
    {1016, 193}, {1030, 584},
};

// Amounts of the slot G of step 8: target, item for last year, item for this year.
struct TPostKopieJaar {
  int32_t doel, vorigJaar, ditJaar;
};
// The item may differ by year: target 1281 has item 252 for last year and 286 for this year. Both
// numbers go to GeefDravPost together with the year.
constexpr TPostKopieJaar kSlotGBedragen[] = {
    {1279, 249, 249}, {1280, 250, 250}, {1281, 252, 286}, {1284, 255, 255}, {1285, 256, 256}, {1286, 257, 257},
    {1287, 258, 258}, {1288, 259, 259}, {1289, 288, 288}, {1317, 871, 871}, {1318, 872, 872}, {1319, 873, 873},
};
constexpr TPostKopieJaar kSlotKBedragen[] = {
    {1089, 132, 132}, {1090, 133, 133}, {1092, 833, 833}, {1216, 0, 151}, {1217, 0, 136}, {1093, 137, 137},
};

// A figure text of a row: the amount, and the description when the amount is not 0.
template <class Bedrag, class Omschrijving>
void ZetMetOmschrijving(Bedrag bedrag, Omschrijving omschrijving, int32_t waarde, const char* tekst) {
  // The arguments come in by value, so they must be proxies that write through to the record; a
  // plain number would be a lost copy. An amount of 0 is written as well and replaces an old one,
  // but the old description then stays.
  bedrag = waarde;
  if (waarde != 0) omschrijving = tekst;
}

// Restores DravKolom when it goes out of scope.
class TKolomTijdelijk {
 public:
  explicit TKolomTijdelijk(int32_t kolom) : oud_(std::exchange(DravKolom, kolom)) {}
  // Runs also when a read throws, so the column of a failed call does not stay behind for the next
  // one.
  ~TKolomTijdelijk() { DravKolom = oud_; }
  TKolomTijdelijk(const TKolomTijdelijk&) = delete;
  TKolomTijdelijk& operator=(const TKolomTijdelijk&) = delete;

 private:
  int32_t oud_;
};

// Maps person p, with q = 1 - p as the other person. The steps depend on their order: step 3 tests
// choice 5026, which step 1 may have set, and step 6 lowers amounts that step 5 has written.
void AangifteNaarKlant(TKadRecord& k, const TDravGebieden& d, int32_t p, const std::string& jaar) {
  const int32_t q = 1 - p;
  auto post = [&](int32_t slot, int32_t item) { return GeefDravPost(d, slot, jaar, item, item); };
  auto code = [&](int32_t persoon, int32_t n) { return d.PersoonCode(persoon, n); };
  auto item = [&](int32_t persoon, int32_t n) { return d.PersoonItem(persoon, n); };

  // 1. Choices.
  std::string soort = code(p, 12010);
  // "c" gives "j" and "m" keeps what the record already had; other codes, the empty one included,
  // give "n".
  if (soort == "c")
    k.VaKeuze(5026) = "j";
  else if (soort != "m")
    k.VaKeuze(5026) = "n";
  k.OnbekendeDatum() = code(p, 12032);
  // Cleared first, so that an old choice does not remain when there is no partner or the partner's
  // codes do not give "2" below.
  k.VaKeuze(5019) = "";

  // 2. The fiscal partner.
  if (d.DravPartnerIndicatie == 1 || d.DravPartnerIndicatie == 2) {
    k.PartnerGeboorteDatum() = item(q, 10027);
    k.ImportTekst() = ImportPersoonNaam(d, q);
    k.VaTekst35(3050) = item(q, 10114);
    k.VaTekst35(3051) = item(q, 10115);
    k.VaTekst50(2002) = item(q, 10021);
    // The digits of the number, as the import's key takes them.
    k.PartnerFiscaalNummer() = AlleenCijfers(item(q, 10028)).substr(0, 9);
    k.VaIbBedrag(1051) = post(p, 456);
    k.VaIbBedrag(1024) = post(q, 417);
    if (code(q, 12010) == "c" && code(q, 12079) == "j") k.VaKeuze(5019) = "2";
    // The three fields are filled together, and only when all are blank, so that data of two
    // different persons cannot get mixed.
    if (Trim(k.NaamPartner()).empty() && Trim(k.BsnPartner()).empty() && Trim(k.AanvragerKort(1)).empty()) {
      k.NaamPartner() = k.ImportTekst().Str();
      k.BsnPartner() = k.PartnerFiscaalNummer().Str();
      k.AanvragerKort(1) = k.PartnerGeboorteDatum().Str();
    }
    // An income of 0 counts as not filled in; another amount in the record is kept, even when the
    // name above was just filled.
    if (k.JaarInkomenPartner() == 0) k.JaarInkomenPartner() = k.VaIbBedrag(1024).Waarde();
  }

  // 3. Entrepreneur.
  if (k.VaKeuze(5026) == "j") {
    k.VaKeuze(5028) = code(p, 12076);
    k.VaTekst50(2009) = item(p, 10156);
    k.VaTekst50(2001) = item(p, 10137);
    int32_t v = post(p, 691);
    // Item 691 at 0 gives "2", at 2 or 3 gives "1", and another value, such as 1, gives "3".
    k.VaKeuze(5029) = v == 0 ? "2" : (v == 2 || v == 3) ? "1" : "3";
  }

  // 4. Alimony recipient.
  k.AliOntVoorletters() = item(p, 10105);
  k.AliOntTussenvoegsels() = item(p, 10106);
  k.AliOntAchternaam() = item(p, 10100);
  k.AliOntGebDatum() = item(p, 10099);
  k.AliOntSoFi() = item(p, 10092);
  k.AliOntWoonLand() = item(p, 10104);
  k.AliOntStraat() = item(p, 10101);
  k.AliOntHuisNrBINN() = StrNaarInt(item(p, 10093));
  k.AliOntHuisNrExt() = item(p, 10094);
  k.AliOntPostCode() = item(p, 10102);
  k.AliOntPlaats() = item(p, 10103);

  // 5. Amounts, wages and benefits.
  for (const TPostKopie& c : kAangifteBedragen1) k.VaIbBedrag(c.doel) = post(p, c.post);
  ZetMetOmschrijving(k.WerkgeversBedrag(0, 1), k.WerkgeversOmschrijving(0), post(p, 41),
                     "Totaal huidig loon uit Dravik");
  ZetMetOmschrijving(k.PensioenenBedrag(0, 1), k.PensioenenOmschrijving(0), post(p, 92),
                     "Totaal uitkeringen uit Dravik");

  // 6. Item 827 of this year's returns comes off the benefit row or the wage row.
  if (jaar == "2") {
    // Read from the person's own slot; 0 or a negative amount leaves both rows as step 5 wrote
    // them.
    int32_t aftrek = GeefDravPost(d, p, "2", 827, 827);
    if (aftrek > 0) {
      // A birth date before 1 January 1960 selects the benefit row, otherwise the wage row is
      // taken. With 30000 in that row and 1200 in item 827, 28800 remains. This has to follow step
      // 5, which would otherwise overwrite the lowered amount.
      auto rij = DatumVoor(item(p, 10027), "01011960") ? k.PensioenenBedrag(0, 1) : k.WerkgeversBedrag(0, 1);
      rij = CheckedSub(rij.Waarde(), aftrek);
    }
  }

  // 7. More amounts.
  ZetMetOmschrijving(k.AfkooplijfrentenBedrag(0, 1), k.AfkooplijfrentenOmschrijving(0), post(p, 94),
                     "Afkoop lijfrenten uit Dravik");
  k.VaIbBedrag(1056) = 0;
  ZetMetOmschrijving(k.VaIbBedrag(1062), k.VaTekst35(3009), post(p, 51), "Totaal loon int.org. uit Dravik");
  ZetMetOmschrijving(k.VaIbBedrag(1067), k.VaTekst35(3013), post(p, 52), "Totaal vroeger loon int.org. Dravik");
  ZetMetOmschrijving(k.VaIbBedrag(1072), k.VaTekst60(4001), post(p, 45),
                     "Totaal huidige ink. buitenl. uit Dravik");
  ZetMetOmschrijving(k.VaIbBedrag(1076), k.VaTekst60(4005), post(p, 46),
                     "Totaal vroegere ink. buitenl. uit Dravik");
  k.VaIbBedrag(1192) = post(p, 14);
  // Item 14 is part of item 7 here and is taken out: 50000 and 8000 give 42000 in 1191 beside 8000
  // in 1192.
  k.VaIbBedrag(1191) = CheckedSub(post(p, 7), post(p, 14));
  // Code 12050 decides whether there is a choice at all; code 12021 then gives "2" for "j" and "1"
  // for anything else.
  if (code(p, 12050) != "j")
    k.VaKeuze(5043) = "";
  else
    k.VaKeuze(5043) = code(p, 12021) != "j" ? "1" : "2";
  for (const TPostKopie& c : kAangifteBedragen2) k.VaIbBedrag(c.doel) = post(p, c.post);

  // 8. Slot G.
  int32_t g = p;
  // Slots 0 and 1 belong to the persons. In column 1 the amounts come from slot 2, unless item 2
  // of that slot is filled, which sends the reading back to the person's own slot. For p = 1 with
  // that item at 0, g becomes 2.
  if (DravKolom == 1) g = post(2, 2) != 0 ? p : 2;
  for (const TPostKopieJaar& c : kSlotGBedragen)
    k.VaIbBedrag(c.doel) = GeefDravPost(d, g, jaar, c.vorigJaar, c.ditJaar);
  k.VaIbBedrag(1320) = CheckedAdd(post(g, 874), post(g, 879));
  // Taken from the other person, and only with slot 2; in the other cases the record keeps its
  // amount.
  if (g == 2) k.VaIbBedrag(1305) = post(q, 279);

  // 9. Own home.
  int32_t woning = post(p, 177);
  // A home entered under the other person counts for this one too.
  if (woning == 0) woning = post(q, 177);
  k.VaIbBedrag(1086) = woning;
  // Without a home the amount becomes 0, but the period in the record stays as it was.
  if (woning != 0) k.Periode(7) = kHeelJaar;

  // 10. Slot K.
  int32_t slotK = DravKolom == 1 ? 2 : p;
  // Unlike step 8, column 1 leads to slot 2 here without a look at item 2.
  for (const TPostKopieJaar& c : kSlotKBedragen)
    k.VaIbBedrag(c.doel) = GeefDravPost(d, slotK, jaar, c.vorigJaar, c.ditJaar);

  // 11. Choices from amounts.
  if (post(p, 484) != 0) {
    // An amount of 0 does not give "n": this choice and the others of this step are then left as
    // they were.
    k.VaKeuze(5010) = "j";
    k.VaKeuze(5004) = "j";
  }
  if (post(p, 489) != 0) k.VaKeuze(5009) = "j";
  // This one asks for exactly 1, where the two tests above accept any amount other than 0.
  if (post(p, 473) == 1) k.VaKeuze(5011) = "j";
  k.VaIbBedrag(1311) = 0;

  // 12. The youngest child.
  std::string kind = item(0, 10038);
  // The date comes from the taxpayer's record for both persons. A child that fails the age test
  // empties the field, so an earlier date does not remain.
  k.GeboorteDatumJongsteKind() = KindJongerDan13(kind) ? kind : "";

  // 13.
  k.VaKeuze(5042) = code(p, 12026);
  k.VaKeuze(5040) = code(p, 12073);
  k.VaKeuze(5041) = code(p, 12074);
  k.VaIbBedrag(1147) = post(p, 589);
}

// Maps the recalculated companion figures of person p. Table a holds the person's own amounts,
// while a0 is the taxpayer's and serves the figures that both persons take from there, such as
// place 31 for target 1086. The lambda s gives the person's share by split number. The
// recalculation must have run, since the shares and credits are read from its results.
void SchattingNaarKlant(TKadRecord& k, const TDravGebieden& d, int32_t p) {
  const TDravMetgezel& m = d.Metgezel;
  const int32_t q = 1 - p;
  const auto& a = m.Bedragen[static_cast<size_t>(p)];
  const auto& a0 = m.Bedragen[0];
  auto s = [&](int32_t n) { return DravAandeel(m, p, n); };

  k.VaIbBedrag(1191) = a[0];
  k.VaIbBedrag(1192) = a[1];
  // The order is crossed within the pairs: places 4 and 5 go to 1195 and 1194, places 6 and 7 to
  // 1196 and 1197.
  k.VaIbBedrag(1194) = a[5];
  k.VaIbBedrag(1195) = a[4];
  k.VaIbBedrag(1197) = a[7];
  k.VaIbBedrag(1196) = a[6];
  k.VaIbBedrag(1205) = a[8];
  k.VaKeuze(5043) = m.Vlag(p, 2);
  ZetMetOmschrijving(k.WerkgeversBedrag(0, 1), k.WerkgeversOmschrijving(0), a[11],
                     "Totaal huidig loon uit Indic. Drav");
  ZetMetOmschrijving(k.PensioenenBedrag(0, 1), k.PensioenenOmschrijving(0), a[12],
                     "Totaal uitkeringen uit Indic. Drav");
  ZetMetOmschrijving(k.VaIbBedrag(1072), k.VaTekst60(4001), a[13], "Totaal buitenl. huidig loon uit Indic. Drav");
  ZetMetOmschrijving(k.VaIbBedrag(1076), k.VaTekst60(4005), a[14],
                     "Totaal buitenl. vroeger loon uit Indic. Drav ");
  k.VaIbBedrag(1007) = a[15];
  k.VaIbBedrag(1082) = a[16];
  k.VaIbBedrag(1353) = a[17];
  k.VaIbBedrag(1010) = a[18];
  k.VaIbBedrag(1086) = a0[31];
  k.VaBedragX(1) = 100.0L;
  // The period is set here even when the amount in 1086 is 0, other than in the mapping of the
  // return.
  k.Periode(7) = kHeelJaar;
  k.VaIbBedrag(1092) = a0[33];
  // Without a partner 1096 keeps its amount, whereas 1305 further down is written in either case.
  if (m.PartnerAanwezig) k.VaIbBedrag(1096) = DravAandeel(m, q, 501);
  k.VaIbBedrag(1080) = a[21];
  k.VaIbBedrag(1360) = a[37];
  k.VaIbBedrag(1015) = a[53];
  k.VaIbBedrag(1104) = s(512);
  k.VaIbBedrag(1100) = s(505);
  k.VaIbBedrag(1098) = s(504);
  k.VaIbBedrag(1101) = s(506);
  k.VaIbBedrag(1103) = s(507);
  k.VaIbBedrag(1016) = s(509);
  k.VaIbBedrag(1279) = a0[70];
  k.VaIbBedrag(1305) = DravAandeel(m, q, 510);
  k.VaIbBedrag(1030) = a[108];
  std::string kind = d.PersoonItem(0, 10038);
  k.GeboorteDatumJongsteKind() = KindJongerDan13(kind) ? kind : "";
  // The applicable combination credit (item 103) and credit 109 of the person.
  const TKortingUitkomst& uitkomst = m.KortingUitkomst[static_cast<size_t>(p)];
  k.VaKeuze(5004) = JaTekst(uitkomst[103].Toepasbaar);
  k.VaKeuze(5011) = JaTekst(uitkomst[109].Toepasbaar);
  // The flags have the opposite sense of the choices: "j" at byte 6 gives "n" in 5015. A flag that
  // is neither "j" nor "n" leaves the choice alone.
  for (auto [keuze, byte] : {std::pair{5015, 6}, std::pair{5016, 4}}) {
    std::string vlag = m.Vlag(p, byte);
    if (vlag == "j")
      k.VaKeuze(keuze) = "n";
    else if (vlag == "n")
      k.VaKeuze(keuze) = "j";
  }
  k.VaIbBedrag(1033) = a[24];
  k.VaIbBedrag(1034) = a[90];
}

}  // namespace

void DravAangifteNaarKlant(TKadRecord& klant, const TDravGebieden& drav, int32_t p, const std::string& jaar) {
  ControleerPersoon(p);
  TKadRecord werk = klant;
  AangifteNaarKlant(werk, drav, p, jaar);
  klant = werk;
}

void DravAanvullendePosten(TKadRecord& klant, const TDravGebieden& drav, int32_t p, const std::string& jaar) {
  ControleerPersoon(p);
  // The reads below run with DravKolom at 0, whatever the caller had chosen; the old value returns
  // on leaving, also after an exception.
  TKolomTijdelijk kolom(0);
  TKadRecord werk = klant;
  werk.Periode(3) = drav.PersoonItem(p, 10112);
  for (auto [doel, post] : {std::pair{1036, 723}, std::pair{1037, 736}, std::pair{1038, 717}, std::pair{1041, 716}})
    werk.VaIbBedrag(doel) = GeefDravPost(drav, p, jaar, post, post);
  klant = werk;
}

void DravSchattingNaarKlant(TKadRecord& klant, TDravGebieden& drav, int32_t p) {
  ControleerPersoon(p);
  // The steps run in this order and before the mapping, which reads their shares and credit
  // results. They work on the companion areas of the caller, not on a copy, so an exception later
  // on holds back the changes to the client record but not those to drav.
  HerberekenIbVoorbereiding(drav.Metgezel);
  HerberekenIb(drav.Metgezel);
  HerberekenIbKortingen(drav.Metgezel);
  TKadRecord werk = klant;
  SchattingNaarKlant(werk, drav, p);
  klant = werk;
}

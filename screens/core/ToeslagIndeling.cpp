/*
 * Works out what the allowance screen shows from a client's record, without drawing anything or
 * changing the record. ToeslagIndeling fills one structure for all pages at once from the stored
 * choices, amounts and texts. The small functions beside it answer single questions: the kind
 * behind a page, whether that kind may be sent, and the colour of a report.
 */
#include "screens/core/ToeslagIndeling.h"

#include <string_view>

#include "framework/core/StrTypes.h"
#include "store/allowances/Toeslagen.h"
#include "store/tables/NummerControles.h"
#include "store/va/VaJaarParameters.h"

namespace {

// The choices of the allowance region.
constexpr int32_t KeuzeZorgActie = 5, KeuzeHuurActie = 6, KeuzeKoActie = 7, KeuzeKgbActie = 8;
constexpr int32_t KeuzeInkomenAanvrager = 9, KeuzePartner = 10, KeuzeVermogenstoets = 12;
// The box-3 base that the VA computation put in the allowance region.
constexpr int32_t GrondslagViaVa = 9024;
// Whether the child-care action may be sent (set by its computation).
constexpr int32_t KoMagVerzenden = 9005;

// Exact comparison with a list of values; an empty choice matches none of the lists used here.
bool Een(const std::string& s, std::initializer_list<const char*> waarden) {
  for (const char* w : waarden)
    if (s == w) return true;
  return false;
}

// Empty parts are skipped together with their blank, so "A", "" and "B" give "A B".
std::string Samen(std::initializer_list<std::string> delen) {
  std::string s;
  for (const std::string& d : delen) {
    if (d.empty()) continue;
    if (!s.empty()) s += ' ';
    s += d;
  }
  return s;
}

TVermogensVraag VermogensVraag(const TKadConstView& r, bool partner) {
  TVermogensVraag v;
  v.Tekst = "Is het vermogen box 3 hoger dan € " + IntMetPunten(VermogensgrensZorgEnKgb(partner), 8);
  // The question stands out when the VA base is above the limit while the answer is not "j", so
  // the two seem to disagree. A base equal to the limit does not count.
  v.Kop = r.ToeslagBedrag(GrondslagViaVa) > GrondslagGrensZorgEnKgb(partner) &&
          r.ToeslagKeuze(KeuzeVermogenstoets) != "j";
  return v;
}

}  // namespace

int32_t ToeslagSoortVanPagina(int32_t pagina) {
  // Two pages can share a kind: pages 3 and 4 both give 2. A page added without an entry would get
  // 0, because missing array elements are zero.
  static constexpr int32_t soorten[AantalToeslagPaginas] = {7, 6, 1, 2, 2, 3, 3, 4};
  return pagina >= 0 && pagina < AantalToeslagPaginas ? soorten[pagina] : 0;
}

std::string ToeslagKlantTypeTekst(const std::string& s) {
  if (s.empty()) return "Niet ingevuld";
  if (s == "p") return "Particulier";
  if (s == "d") return "Dga of partner ondernemer";
  if (s == "v") return "Vennootschap";
  if (s == "o") return "Ondernemer (met winst)";
  // An unknown letter gives an empty text, distinct from the text for a type not filled in.
  return std::string();
}

std::string ToeslagKlantNaam(const TKadConstView& r) {
  if (r.KlantSoort() == "v") return r.Bedrijfsnaam();
  return Samen({r.Voornaam(), r.Tussenvoegsel(), r.Achternaam()});
}

// Kind 0, which ToeslagSoortVanPagina returns for no page, falls to the default and keeps the
// button disabled.
bool ToeslagVerzendenMag(const TKadConstView& r, int32_t soort) {
  switch (soort) {
    case 7: return r.ToeslagKeuze(KeuzeInkomenAanvrager) == "2";
    case 6: return Een(r.ToeslagKeuze(KeuzePartner), {"2", "3", "4"});
    case 1: case 2: case 3: case 4: return true;
    default: return false;
  }
}

TToeslagIndeling ToeslagIndeling(const TKadConstView& r) {
  TToeslagIndeling l;
  // Asked of the given record and not of Kad. The answer also selects the asset limits further
  // down.
  const bool partner = HeeftToeslagPartner(r);

  l.NaamLabel = Samen({r.Voornaam(), r.Tussenvoegsel(), r.Achternaam()});
  l.BsnLabel = r.FiscaalNummer();
  l.AdresLabel = Samen({r.Straat(), r.Huisnummer(), r.HuisnummerToevoeging()});
  l.PlaatsLabel = Samen({r.Postcode(), r.Woonplaats()});
  l.BsnMerk = !IsGeldigBSN(r.FiscaalNummer());

  const std::string keuze = r.ToeslagKeuze(KeuzePartner);
  l.PartnerVanafZichtbaar = Een(keuze, {"2", "4"});
  l.PartnerLabelsAan = Een(keuze, {"1", "2", "3", "4"});
  // Choice "4" enables the labels but never sets this mark.
  l.PartnerBsnMerk = Een(keuze, {"1", "2", "3"}) && !IsGeldigBSN(r.BsnPartner());

  const std::string zorg = r.ToeslagKeuze(KeuzeZorgActie);
  l.ZorgDatumZichtbaar = Een(zorg, {"v", "s"});
  l.ZorgWijzigTekst = zorg == "m";
  l.ZorgNieuwTekst = zorg == "v";
  l.MilitairZichtbaar = partner;
  l.ZorgWaarschuwing = r.ToeslagTekst(8008);
  l.ZorgVermogen = VermogensVraag(r, partner);

  const std::string huur = r.ToeslagKeuze(KeuzeHuurActie);
  l.HuurDatumZichtbaar = Een(huur, {"v", "s"});
  l.HuurMutatieZichtbaar = huur == "m";
  l.HuurNieuwTekst = huur == "v";
  l.StandplaatsNoot = r.ToeslagBedragX(7002) != 0;
  l.HuurWaarschuwing = r.ToeslagTekst(8007);
  // Only the text is set; Kop keeps its default false, so this question is never drawn as a
  // sub-heading.
  l.HuurVermogen.Tekst = "Is vermogen hoger dan € " + IntMetPunten(VermogensgrensHuurtoeslag(partner), 6);

  const std::string ko = r.ToeslagKeuze(KeuzeKoActie);
  // The date needs both a request or stop and a positive amount 9005; the other allowances look at
  // the action alone.
  l.KoDatumZichtbaar = Een(ko, {"v", "s"}) && r.ToeslagBedrag(KoMagVerzenden) > 0;
  l.KoNieuwTekst = ko == "v";
  l.KoWijzigTekst = ko == "m";
  l.KoWaarschuwing = r.ToeslagTekst(8006);

  // A stop shows no date here, in line with the checks, which answer it with an error.
  l.KgbDatumZichtbaar = r.ToeslagKeuze(KeuzeKgbActie) == "v";
  l.KgbWaarschuwing = r.ToeslagTekst(8009);
  l.KgbVermogen = VermogensVraag(r, partner);

  l.KlantNaam = ToeslagKlantNaam(r);
  l.KlantType = ToeslagKlantTypeTekst(r.KlantSoort());
  l.GeenKlanttype = r.KlantSoort().empty();
  return l;
}

// The search is case-sensitive, which is why the list holds both forms of each letter.
bool IsJaMutatieTeken(char c) { return c != 0 && std::string_view(JaMutatieTekens).find(c) != std::string_view::npos; }

TOpvangKleur OpvangStatusKleur(const TKadConstView& r, int32_t rij) {
  if (r.OpvangKeuze(rij, 1) == "j") return TOpvangKleur::Groen;
  // Reached only when the report is not marked "j": a state text then means red, no text means
  // normal.
  return r.OpvangTekst(rij, 1).empty() ? TOpvangKleur::Normaal : TOpvangKleur::Rood;
}

/*
 * Reads the participations of a return, judges whether each row is filled in well enough and sums
 * those that are. One field table drives clearing, reading and the empty test of a row, and a
 * second one the stored totals of the list. After reading, TDeelneming::Bereken tidies each row in
 * place, sets its Fout and adds up the rows that IsCompleet accepts. IsCompleet relies on that
 * Fout, so its answer is up to date only after Bereken.
 */
#include "import/solmer/QebDeelnemingen.h"

#include <algorithm>
#include <string>

#include "framework/core/StrTypes.h"
#include "store/tables/Landcodes.h"
#include "store/tables/NummerControles.h"

namespace {

using D = TDeelnemingData;
// One gate for each group of fields: Verkapt also covers Adres, Huisnummer and the cost and gross
// amounts, Laag2021 the last three Laag_ fields.
constexpr TQebPoort Verkapt = Boven(2017000);
constexpr TQebPoort Adres2019 = Boven(2018000);
constexpr TQebPoort Laag2021 = Boven(2020000);
// A field has to be listed here to be cleared by Wis, read by Lees and seen by IsLeeg. IsLeeg
// picks out fields by these names, so a name changed here must change there too.
constexpr TQebVeld<D> DeelnemingVelden[] = {
    QebVeld<&D::Volgnummer>("Volgnummer"),
    QebVeld<&D::Guid>("Guid"),
    QebVeld<&D::Naam>("Naam"),
    QebVeld<&D::Finum>("Finum"),
    QebVeld<&D::Plaats>("Plaats"),
    QebVeld<&D::Land>("Land"),
    QebVeld<&D::Aandeel>("Aandeel"),
    QebVeld<&D::Nominal>("Nominal"),
    QebVeld<&D::Opgeoffer>("Opgeoffer"),
    QebVeld<&D::Waardering>("Waardering"),
    QebVeld<&D::xVoordelenBelast>("xVoordelenBelast"),
    QebVeld<&D::VoordelenOnbelast>("VoordelenOnbelast"),
    QebVeld<&D::Voordelen>("Voordelen"),
    QebVeld<&D::Vordering>("Vordering"),
    QebVeld<&D::Schuld>("Schuld"),
    QebVeld<&D::RenteVorderingOntvangen>("RenteVorderingOntvangen"),
    QebVeld<&D::RenteSchuldBetaald>("RenteSchuldBetaald", Boven(2008002)),
    QebAntwoord<&D::IsGevoegd>("IsGevoegd"),
    QebAntwoord<&D::IsVerworven>("IsVerworven"),
    QebAntwoord<&D::IsVervreemd>("IsVervreemd"),
    QebAntwoord<&D::IsLiquideerd>("IsLiquideerd"),
    QebAntwoord<&D::IsToepasing13a>("IsToepasing13a"),
    QebAntwoord<&D::IsLaagbelaste>("IsLaagbelaste"),
    QebVeld<&D::DatumVoeging>("DatumVoeging"),
    QebVeld<&D::DatumOntvoeging>("DatumOntvoeging"),
    QebVeld<&D::Worv_PcAndeel>("Worv_PcAndeel"),
    QebVeld<&D::Worv_Nominal>("Worv_Nominal"),
    QebVeld<&D::Worv_Opgeofferd>("Worv_Opgeofferd"),
    QebAntwoord<&D::Worv_IsVanPersoon>("Worv_IsVanPersoon"),
    QebVeld<&D::Vremd_PcAndeel>("Vremd_PcAndeel"),
    QebVeld<&D::Vremd_Nominal>("Vremd_Nominal"),
    QebVeld<&D::Vremd_Oprengst>("Vremd_Oprengst"),
    QebAntwoord<&D::Vremd_IsVanPersoon>("Vremd_IsVanPersoon"),
    QebVeld<&D::Liq_Datum>("Liq_Datum"),
    QebVeld<&D::Liq_Verlies>("Liq_Verlies"),
    QebVeld<&D::T13a_Waarde>("T13a_Waarde"),
    QebAntwoord<&D::T13a_IsGedald>("T13a_IsGedald"),
    QebVeld<&D::T13a_WaardeMutatie>("T13a_WaardeMutatie"),
    QebVeld<&D::Laag_Brutering>("Laag_Brutering"),
    QebAntwoord<&D::Laag_IsEU>("Laag_IsEU"),
    QebAntwoord<&D::Laag_IsBrutering>("Laag_IsBrutering"),
    QebAntwoord<&D::Laag_IsAfwijk>("Laag_IsAfwijk"),
    QebAntwoord<&D::IsVerkapt_dividend>("IsVerkapt_dividend", Verkapt),
    // An answer in a long text: only its first character is written as one.
    QebVeld<&D::HeeftVoordeelLatenOntgaan>("HeeftVoordeelLatenOntgaan", Verkapt),
    QebVeld<&D::Adres>("Adres", Verkapt),
    QebVeld<&D::Huisnummer>("Huisnummer", Verkapt),
    QebVeld<&D::Worv_Kosten>("Worv_Kosten", Verkapt),
    QebVeld<&D::Vremd_Kosten>("Vremd_Kosten", Verkapt),
    QebVeld<&D::Worv_bruto>("Worv_bruto", Verkapt),
    QebVeld<&D::Vremd_bruto>("Vremd_bruto", Verkapt),
    QebVeld<&D::OmVangVerkapt>("OmVangVerkapt", Verkapt),
    QebVeld<&D::RedenVerkapteUitkering1>("RedenVerkapteUitkering1", Verkapt),
    QebVeld<&D::RedenVerkapteUitkering2>("RedenVerkapteUitkering2", Verkapt),
    QebVeld<&D::RedenVerkapteUitkering3>("RedenVerkapteUitkering3", Verkapt),
    QEB_PERSOON_VELDEN(D, QebMoederMij, "MoederMij"),
    QEB_PERSOON_VELDEN(D, QebPersoon1, "Persoon1"),
    QEB_PERSOON_VELDEN(D, QebPersoon2, "Persoon2"),
    QEB_PERSOON_VELDEN(D, QebPersoon3, "Persoon3"),
    QebVeld<&D::HuisnummerToevoeging>("HuisnummerToevoeging", Adres2019),
    QebVeld<&D::Postcode>("Postcode", Adres2019),
    QebVeld<&D::EngRedenVerkapteUitkering1>("EngRedenVerkapteUitkering1", Adres2019),
    QebVeld<&D::EngRedenVerkapteUitkering2>("EngRedenVerkapteUitkering2", Adres2019),
    QebVeld<&D::EngRedenVerkapteUitkering3>("EngRedenVerkapteUitkering3", Adres2019),
    QebVeld<&D::Laag_Kosten>("Laag_Kosten", Laag2021),
    QebVeld<&D::Laag_winstbelasting>("Laag_winstbelasting", Laag2021),
    QebVeld<&D::Laag_WinstbelastingVorigJaar>("Laag_WinstbelastingVorigJaar", Laag2021),
};

constexpr TQebPoort MetTotalen = Boven(2008004);
using L = TDeelneming;
constexpr TQebVeld<L> DeelnemingTotalen[] = {
    QebVeld<&L::NominOntvangenRente>("NominOntvangenRente", MetTotalen),
    QebVeld<&L::OpgeofBetaaldeRente>("OpgeofBetaaldeRente", MetTotalen),
    QebVeld<&L::Balans>("Balans", MetTotalen),
    QebVeld<&L::xVoordel>("xVoordel", MetTotalen),
    QebVeld<&L::Schuld>("Schuld", MetTotalen),
    QebVeld<&L::Vordering>("Vordering", MetTotalen),
};

bool Blanco(const std::string& tekst) { return QebBlanco(tekst); }
long double Positief(long double x) { return std::max(x, 0.0L); }

}  // namespace

TQebVelden<TDeelnemingData> TDeelnemingData::Velden() { return DeelnemingVelden; }

// Fout has no entry in the table and is reset by hand, as is the check status of each person.
// Lijst is left alone, so the row stays tied to its list.
void TDeelnemingData::Wis() {
  QebWisVelden(*this, Velden());
  for (TPersoonGegevens& p : Personen) p.Status = QebPersoonNietGecontroleerd;
  Fout = false;
}

bool TDeelnemingData::IsLeeg() const {
  // The named fields do not make a row filled. Voordelen, Worv_bruto and Vremd_bruto are computed
  // by Bereken from fields that do count, such as VoordelenOnbelast.
  if (!QebVeldenLeeg(*this, Velden(),
                     {"Volgnummer", "Guid", "HuisnummerToevoeging", "Voordelen", "Worv_bruto", "Vremd_bruto",
                      "IsGevoegd", "IsVerworven", "IsVervreemd", "IsLiquideerd", "IsToepasing13a", "IsLaagbelaste",
                      "Worv_IsVanPersoon", "T13a_IsGedald", "Laag_IsEU", "Laag_IsBrutering", "Laag_IsAfwijk"}))
    return false;
  return std::all_of(Personen.begin(), Personen.end(), [](const TPersoonGegevens& p) { return p.IsLeeg(); });
}

// A row needs a name and a way to identify the company. A Finum, when present, decides alone, and
// country and place are not looked at; without one, the country code must be accepted and a
// country needs a place.
bool TDeelnemingData::IsCompleet() const {
  if (Blanco(Naam)) return false;
  if (Blanco(Finum) && Blanco(Plaats) && Blanco(Land)) return false;
  if (Finum.lengte > 0) return IsGeldigRSIN(Finum) && !Fout;
  if (Land.lengte == 0 && Plaats.lengte == 0) return false;
  std::string land = Land;
  if (!ControleerLandcode(land, true, true, true)) return false;
  if (Land.lengte > 0 && Plaats.lengte == 0) return false;
  return !Fout;
}

// Tells whether the participation is still held, and changes the row when it is: the acquisition
// data are wiped, so a second call no longer finds them. A sold row drops out only when both
// Nominal and Opgeoffer are zero; with Nominal 500 left it stays.
bool TDeelnemingData::BlijftInBezit() {
  if (IsLeeg()) return false;
  if (IsVervreemd.Str() == "j" && Nominal == 0 && Opgeoffer == 0) return false;
  if (IsLiquideerd.Str() == "j") return false;
  if (IsVerworven.Str() == "j") {
    IsVerworven = "";
    Worv_PcAndeel = 0;
    Worv_Nominal = 0;
    Worv_Opgeofferd = 0;
    Worv_IsVanPersoon = "";
  }
  return true;
}

void TDeelnemingData::Kopieer(const TDeelnemingData& ander) {
  TDeelneming* lijst = Lijst;
  bool fout = Fout;
  std::array<int32_t, 4> status{};
  for (std::size_t i = 0; i < Personen.size(); ++i) status[i] = Personen[i].Status;
  *this = ander;
  // The assignment took over the other row's list pointer and check results; these belong to this
  // row and are put back.
  Lijst = lijst;
  Fout = fout;
  for (std::size_t i = 0; i < Personen.size(); ++i) Personen[i].Status = status[i];
}

bool TDeelnemingData::Lees(TQebReader& lezer) {
  QebLeesVelden(*this, Velden(), lezer);
  return true;
}

TQebVelden<TDeelneming> TDeelneming::Totalen() { return DeelnemingTotalen; }

bool TDeelneming::Lees(TQebReader& lezer) {
  Clear();
  // The totals are stored after the rows, so they are not read when a row fails.
  if (!LeesRegels(lezer)) return false;
  QebLeesVelden(*this, Totalen(), lezer);
  return true;
}

void TDeelneming::Bereken() {
  NominOntvangenRente = OpgeofBetaaldeRente = Balans = xVoordel = Schuld = Vordering = 0;
  TotaalVoordelen = TotaalLiquidatieverlies = TotaalVoordelenLaagbelast = TotaalBrutering = 0;
  for (int i = 0; i < Count(); ++i) {
    TDeelnemingData& d = Regel(i);
    // Must be cleared first, because IsCompleet rejects a row on a Fout left from an earlier run.
    d.Fout = false;
    // The tests on lengte below count spaces, so a Finum of only spaces must become empty here to
    // be treated as missing.
    d.Finum = Trim(d.Finum);
    d.Naam = Trim(d.Naam);
    d.Plaats = Trim(d.Plaats);
    d.Adres = Trim(d.Adres).substr(0, 24);
    d.Huisnummer = Trim(d.Huisnummer);
    d.Land = Trim(d.Land);
    d.Voordelen = d.VoordelenOnbelast;
    d.Worv_Kosten = Positief(d.Worv_Kosten);
    d.Vremd_Kosten = Positief(d.Vremd_Kosten);
    d.Worv_bruto = 0;
    d.Vremd_bruto = 0;
    const bool verworven = IsJa(d.IsVerworven);
    const bool vervreemd = IsJa(d.IsVervreemd);
    // One running amount serves both results. With Voordelen 100 and Worv_Kosten 20, a row that is
    // only acquired gets Worv_bruto 120 and keeps Vremd_bruto 0.
    long double bruto = d.Voordelen;
    if (verworven) bruto += d.Worv_Kosten;
    if (vervreemd) bruto += d.Vremd_Kosten;
    if (verworven) d.Worv_bruto = bruto;
    if (vervreemd) d.Vremd_bruto = bruto;
    d.OmVangVerkapt = Positief(d.OmVangVerkapt);

    const bool controleer = IsJa(d.IsVerkapt_dividend) && d.HeeftVoordeelLatenOntgaan.Str() == "n";
    for (std::size_t p : {QebPersoon1, QebPersoon2, QebPersoon3}) {
      // Reset even when no check follows, so an old finding disappears once the answers no longer
      // ask for one.
      d.Personen[p].Status = QebPersoonNietGecontroleerd;
      if (controleer) ControleerPersoon(d.Personen[p]);
    }

    // An empty row would otherwise get Fout for its missing country and place.
    if (d.IsLeeg()) continue;
    if (d.Finum.lengte == 0) {
      // The check may change the code, so it works on a local string that is then written back to
      // the row.
      std::string land = d.Land;
      bool bekend = ControleerLandcode(land, true, true, true);
      d.Land = land;
      if ((d.Land.lengte == 0 && d.Plaats.lengte == 0) || !bekend ||
          (d.Land.lengte > 0 && d.Plaats.lengte == 0 && d.Adres.lengte == 0))
        d.Fout = true;
    } else if (!IsGeldigRSIN(d.Finum)) {
      d.Fout = true;
    }
    // A row that lacks only its name gets no Fout, yet is left out of the totals here.
    if (!d.IsCompleet()) continue;

    NominOntvangenRente += d.RenteVorderingOntvangen;
    OpgeofBetaaldeRente += d.RenteSchuldBetaald;
    Balans += d.Waardering;
    Schuld += d.Schuld;
    Vordering += d.Vordering;
    TotaalVoordelen += d.Voordelen;
    if (IsJa(d.IsLiquideerd)) TotaalLiquidatieverlies += d.Liq_Verlies;
    // These amounts come on top of the general sum: rows of 100 and 40, the second low-taxed, give
    // TotaalVoordelen 140 and TotaalVoordelenLaagbelast 40.
    if (IsJa(d.IsLaagbelaste)) {
      TotaalBrutering += d.Laag_Brutering;
      TotaalVoordelenLaagbelast += d.Voordelen;
    }
  }
}

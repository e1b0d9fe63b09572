/*
 * Builds one dialog with a panel for each input page and shows the single page its caller asks
 * for. The constructor creates the panels through MaakPagina, which registers them by page number
 * in paginas_; initialiseer selects and sizes one, and VulVarList links only that page's cells to
 * fields of the global record Kad. Bereken runs the calculations and ZetZichtbaarheid refreshes
 * warnings, notes and totals. Two tables, kVierGrids and kGroepGrids, drive both the building and
 * the linking of similar pages, so the columns made in one step must match those linked in the
 * other.
 */
#include "screens/DlgVaVtVol.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "controls/ControlBouw.h"
#include "framework/KorHoofdForm.h"
#include "framework/core/NaamAdres.h"
#include "screens/SchermBouw.h"
#include "screens/VaVtDialogen.h"
#include "screens/core/VaVtPlaatsing.h"
#include "store/record/KadRecord.h"
#include "store/tables/Landcodes.h"
#include "store/tables/Leeftijden.h"
#include "store/tables/NummerControles.h"
#include "store/va/VaIbInkomsten.h"
#include "store/va/VaIbLoonheffing.h"
#include "store/va/VaIbRekenVariabelen.h"

using namespace platform;
using namespace controlbouw;
using schermbouw::Veld;

namespace {

constexpr int kBreedte = 740;
constexpr int kPaginaBoven = 24;
constexpr const char* kSaldoPartner = "Deel van het saldo dat u toerekent aan uw partner";
constexpr const char* kVulNegatief = "   (Vul NEGATIEF in)";
constexpr const char* kJaarTotalen = "Totalen op \"jaarinkomen\" (geen dubbele db)";

// The name, amount, country and tax columns of an income group of the record.
struct TGroepGrid {
  int32_t Pagina;
  // A pointer to the form's member: BouwEldersBelast stores the new grid through it and VulVarList
  // finds the grid back the same way.
  TKolomGrid* TdlgVaVtVol::*Grid;
  int32_t RecordGrid;
  bool Bron;      // with the creditable tax at source
  bool Land;      // with a country column
  // Column 2 of the record holds the tax at source, so an amount is in column 1 or, for the
  // property grid of page 20, in column 3.
  int BedragKol;  // the record column of the amount
};

// The order matters for page 9: its first entry makes the panel and takes the upper place, its
// second goes below on the same panel.
constexpr TGroepGrid kGroepGrids[] = {
    {9, &TdlgVaVtVol::kgBox1_LoonPensioen1, 1, false, true, 1},
    {9, &TdlgVaVtVol::kgBox1_LoonPensioen2Bron, 2, true, true, 1},
    {10, &TdlgVaVtVol::kgBox1_SporTiest, 3, true, true, 1},
    {11, &TdlgVaVtVol::kgBox1_RoyRenteDivi, 4, true, true, 1},
    {12, &TdlgVaVtVol::kgBox1_OverigInkomen, 5, false, true, 1},
    {14, &TdlgVaVtVol::kgBox1_NietOpt, 7, false, false, 1},
    {15, &TdlgVaVtVol::kgBox2_Gewoon, 8, true, true, 1},
    {17, &TdlgVaVtVol::kgBox2_NietOpt, 10, false, false, 1},
    {18, &TdlgVaVtVol::kgBox3_Geld_Gewoon, 11, true, true, 1},
    {20, &TdlgVaVtVol::kgBox3_OZ_Gewoon, 13, false, true, 3},
};

// The four-row groups of pages 3 to 6: text items and amount items from the first.
struct TVierGrid {
  int32_t Pagina;
  TKolomGrid* TdlgVaVtVol::*Grid;
  int32_t EersteTekst;
  int32_t EersteBedrag;
};

// VulVarList picks an entry with pagina_ - 3 and BouwGroepPaginas reads its caption arrays by the
// same index, so the entries must stay in page order 3 to 6. Each covers four consecutive fields:
// page 3 uses texts 3009 to 3012 and amounts 1062 to 1065.
constexpr TVierGrid kVierGrids[] = {
    {3, &TdlgVaVtVol::kgSpecsHuidigIntOrg, 3009, 1062},
    {4, &TdlgVaVtVol::kgSpecsVroegerIntOrg, 3013, 1067},
    {5, &TdlgVaVtVol::kgSpecsHuidigBuiten, 4001, 1072},
    {6, &TdlgVaVtVol::kgSpecsVroegerBuiten, 4005, 1076},
};

// Text numbers from 4001 up are read through VaTekst60 and lower ones through VaTekst35; 3013
// takes the short kind, 4005 the long one. BouwGroepPaginas tests the same limit to set the width
// of its name column.
KadTekst VaTekst(int32_t n) { return n >= 4001 ? Kad.VaTekst60(n) : Kad.VaTekst35(n); }

// A grid of one cell without a header row serves as an edit field, so the loose fields of the
// alimony page link with cell 0, 0 like the larger grids.
TKolomGrid* EenCel(TComponent* eigenaar, TWinControl* ouder, const std::string& naam, int x, int y, TvalType type,
                   int kars) {
  TKolomGrid* g = Grid({eigenaar, ouder}, naam, x, y, 100, 24, 1, 1, 0, 0, 0);
  Kolom(*g, 0, type, kars, "");
  Klaar(*g);
  return g;
}

}  // namespace

TdlgVaVtVol::TdlgVaVtVol(TComponent* owner) : TKorDlgForm(owner) {
  SetName("dlgVaVtVol");
  SetCaption("Voorlopige aangifte/voorlopige teruggave");
  SetBorderStyle(bsDialog);
  SetClientWidth(kBreedte);
  SetClientHeight(401);
  lblNaam = LabelVast({this, this}, "lblNaam", "", 12, 4, 500);
  // NaLaden and initialiseer use these controls without checking for null, so the pages must all
  // be built here. The builders do not depend on each other's order, as none shares a page number
  // with another.
  BouwLoonPaginas();
  BouwGroepPaginas();
  BouwEigenWoning();
  BouwEldersBelast();
  BouwAlimentatie();
  bbhelp = Create<TKorBitBtn>(this);
  bbhelp->SetName("bbhelp");
  bbhelp->SetParent(this);
  bbhelp->SetCaption("&Help");
  bbhelp->SetGlyphSoort(gsHelp);
  bbhelp->SetVisible(false);
  bbhelp->OnClick = [this](TObject*) { bbhelpClick(); };
  bbSluiten = Create<TKorBitBtn>(this);
  bbSluiten->SetName("bbSluiten");
  bbSluiten->SetParent(this);
  bbSluiten->SetCaption("&Sluiten");
  bbSluiten->ModalResult = mrOk;
}

void TdlgVaVtVol::NaLaden() {
  TKorDlgForm::NaLaden();
  // The dialog opens where initialiseer puts it, by the button.
  Position = poDesigned;
  // The year totals stand right-aligned under the columns they add up, as
  // the grids have sized their columns in the font they are shown in.
  auto onder = [](TCalcLabel* totaal, const TKolomGrid* g, int kolom) {
    // The right edge of a column is the left of the grid plus one line, plus width and line of
    // each column up to and including kolom. With Left 12, lines of 1 and columns of 200 and 70,
    // column 1 ends at 13 + 201 + 71 = 285, so a label 90 wide starts at 195.
    int rechts = g->Left() + g->GridLineWidth();
    for (int k = 0; k <= kolom; ++k) rechts += g->ColWidths(k) + g->GridLineWidth();
    totaal->SetLeft(rechts - totaal->Width());
  };
  onder(ClJaarLoonEnUikering, kgWerkgevers, 1);
  onder(ClTestTotaalIIBPH, kgWerkgevers, 2);
  onder(ClTestTotaalHKta, kgWerkgevers, 3);
  onder(ClJaarLoonEnUikering2, kgPensioen, 1);
  onder(ClTestTotaalIIBPH2, kgPensioen, 2);
  onder(ClTestTotaalHKtaVa, kgPensioen, 3);
}

// Makes the hidden panel of a page and registers it. A second call for the same number would
// replace the first panel in paginas_, leaving its controls on a panel that is no longer shown; a
// builder that may meet a page twice asks PaginaPaneel first.
TPanel* TdlgVaVtVol::MaakPagina(int32_t pagina) {
  auto* p = MaakMetTekst<TPanel>(this, "pgPagina" + std::to_string(pagina), "", 0, kPaginaBoven, kBreedte, 340);
  p->SetVisible(false);
  paginas_[pagina] = p;
  if (pagina <= 6) {
    // VaVtPagina is dereferenced at once, so pages 0 to 6 must be known to it. initialiseer hides
    // these headings again, and the window caption carries the same title.
    lblKop[pagina] = LabelVast({this, p}, "lblKop" + std::to_string(pagina), VaVtPagina(pagina)->Titel, 12, 4, 600);
    lblKop[pagina]->SetLabelOpmaak(loKleineKop);
  }
  return p;
}

// Returns null for a page that is not built, which BouwEldersBelast uses to tell the first grid on
// a page from the second.
TPanel* TdlgVaVtVol::PaginaPaneel(int32_t pagina) const {
  auto it = paginas_.find(pagina);
  return it == paginas_.end() ? nullptr : it->second;
}

void TdlgVaVtVol::BouwLoonPaginas() {
  // Page 0: the employers.
  TPanel* p = MaakPagina(0);
  kgWerkgevers = Grid({this, p}, "kgWerkgevers", 12, 24, 100, 24, 4, 10, 1, 0, 0);
  Kolom(*kgWerkgevers, 0, valTekst, 35, "Naam van de werkgever(s)");
  Kolom(*kgWerkgevers, 1, valInt, 9, "Loon");
  Kolom(*kgWerkgevers, 2, valInt, 9, "LB+PH", true);
  Kolom(*kgWerkgevers, 3, valInt, 9, "Heff.korting", true);
  Klaar(*kgWerkgevers);
  // This hidden grid has as many rows as kgWerkgevers, and VulVarList links it to column 7 of the
  // same employer rows.
  KGProtoHKta = Grid({this, p}, "KGProtoHKta", 12, 24, 100, 24, 1, 10, 1, 0, 0);
  Kolom(*KGProtoHKta, 0, valInt, 9, "Proto HK", true);
  Klaar(*KGProtoHKta);
  KGProtoHKta->SetVisible(false);
  lblVoorspelling0 = LabelVast({this, p}, "lblVoorspelling0", "", 12, 262, 630);
  lblDienstbetrekking = LabelVast({this, p}, "lblDienstbetrekking", "", 12, 280, 630);
  lblJaarTotalen0 = LabelVast({this, p}, "lblJaarTotalen0", kJaarTotalen, 12, 304, 300);
  ClJaarLoonEnUikering = Bedrag({this, p}, "ClJaarLoonEnUikering", 320, 304, 90, valInt, 16, true);
  ClTestTotaalIIBPH = Bedrag({this, p}, "ClTestTotaalIIBPH", 420, 304, 90, valInt, 16, true);
  ClTestTotaalHKta = Bedrag({this, p}, "ClTestTotaalHKta", 520, 304, 90, valInt, 16, true);

  // Page 1: the pension and benefit payers, with months, exclusion and overrule.
  p = MaakPagina(1);
  kgPensioen = Grid({this, p}, "kgPensioen", 12, 24, 100, 24, 4, 10, 1, 0, 0);
  Kolom(*kgPensioen, 0, valTekst, 35, "Naam van de uitkeringsinstantie(s)");
  Kolom(*kgPensioen, 1, valInt, 9, "Pensioen e.d.");
  Kolom(*kgPensioen, 2, valInt, 9, "Indic. LB+PH", true);
  Kolom(*kgPensioen, 3, valInt, 9, "Heff.korting", true);
  Klaar(*kgPensioen);
  // kgPensioen must be complete before its width is read here. KGBejaarde stands to its right with
  // the same top and the same ten rows plus header, so both grids read as one row per payer.
  const int bejaardeX = kgPensioen->Left() + kgPensioen->Width() + 6;
  lblBejaardeKop = LabelVast({this, p}, "lblBejaardeKop", "  Mnd  X   of overrule LH ", bejaardeX, 6, 180);
  KGBejaarde = Grid({this, p}, "KGBejaarde", bejaardeX, 24, 100, 24, 3, 10, 1, 0, 0);
  Kolom(*KGBejaarde, 0, valPosInt, 3, "Mnd");
  Kolom(*KGBejaarde, 1, val1KarStr, 1, "X");
  KGBejaarde->Kolom(1).SetSpecStr("xX");
  Kolom(*KGBejaarde, 2, valInt, 6, "Overrule");
  Klaar(*KGBejaarde);
  KgProtoHKva = Grid({this, p}, "KgProtoHKva", 12, 24, 100, 24, 1, 10, 1, 0, 0);
  Kolom(*KgProtoHKva, 0, valInt, 9, "Proto HK", true);
  Klaar(*KgProtoHKva);
  KgProtoHKva->SetVisible(false);
  lblVoorspelling1 = LabelVast({this, p}, "lblVoorspelling1", "", 12, 262, 630);
  lblUitkering = LabelVast({this, p}, "lblUitkering", "", 12, 280, 630);
  lblKolommen = LabelVast({this, p}, "lblKolommen", "", 12, 298, 630);
  lblJaarTotalen1 = LabelVast({this, p}, "lblJaarTotalen1", kJaarTotalen, 12, 318, 300);
  ClJaarLoonEnUikering2 = Bedrag({this, p}, "ClJaarLoonEnUikering2", 320, 318, 90, valInt, 16, true);
  ClTestTotaalIIBPH2 = Bedrag({this, p}, "ClTestTotaalIIBPH2", 420, 318, 90, valInt, 16, true);
  ClTestTotaalHKtaVa = Bedrag({this, p}, "ClTestTotaalHKtaVa", 520, 318, 90, valInt, 16, true);

  // Page 2: the annuity buy-outs.
  p = MaakPagina(2);
  kgSpecsAfkooplijfrente = Grid({this, p}, "kgSpecsAfkooplijfrente", 12, 24, 100, 24, 3, 4, 1, 0, 0);
  Kolom(*kgSpecsAfkooplijfrente, 0, valTekst, 35, "Naam");
  Kolom(*kgSpecsAfkooplijfrente, 1, valInt, 9, "Uitkering");
  Kolom(*kgSpecsAfkooplijfrente, 2, valInt, 9, "Indic. IB", true);
  Klaar(*kgSpecsAfkooplijfrente);
}

void TdlgVaVtVol::BouwGroepPaginas() {
  const char* namen[] = {"Naam internationale  organisatie", "Naam internationale  organisatie",
                         "Naam van de buitenlandse werkgever(s)", "Naam van de buitenlandse werkgever(s)"};
  const char* bedragen[] = {"Vrijgesteld loon", "Vrijgestelde uitkering", "Loon", "Pensioen e.d."};
  const char* grids[] = {"kgSpecsHuidigIntOrg", "kgSpecsVroegerIntOrg", "kgSpecsHuidigBuiten", "kgSpecsVroegerBuiten"};
  for (int i = 0; i < 4; ++i) {
    const TVierGrid& v = kVierGrids[i];
    TPanel* p = MaakPagina(v.Pagina);
    TKolomGrid* g = Grid({this, p}, grids[i], 12, 24, 100, 24, 2, 4, 1, 0, 0);
    // The width must suit the text field behind it: 60 characters on pages 5 and 6, where the
    // texts start at 4001 and 4005, and 35 on pages 3 and 4.
    Kolom(*g, 0, valTekst, v.EersteTekst >= 4001 ? 60 : 35, namen[i]);
    Kolom(*g, 1, valPosInt, 9, bedragen[i]);
    Klaar(*g);
    this->*v.Grid = g;
  }
}

void TdlgVaVtVol::BouwEigenWoning() {
  // Rows of 17 pixels: a caption at the left, an input cell at kolom, a total at rechts.
  constexpr int kolom = 470, rechts = 600, r = 17;
  TPanel* p = MaakPagina(7);
  kgEW_Waarde = Grid({this, p}, "kgEW_Waarde", 220, 0, 100, 24, 4, 2, 1, 0, 0);
  Kolom(*kgEW_Waarde, 0, valPosInt, 9, "WOZ-wrd 1-1-####");
  Kolom(*kgEW_Waarde, 1, valPercExt, 6, "% gerechtigd", false, 2);
  Kolom(*kgEW_Waarde, 2, valPeriode, 0, "Periode");
  Kolom(*kgEW_Waarde, 3, val1KarStr, 1, "T/L (tijdelijk/leeg)");
  kgEW_Waarde->Kolom(3).SetSpecStr("tTlL");
  Klaar(*kgEW_Waarde);
  // The grid has a header and two rows, so a third of its height is one row; the captions beside
  // it follow the real row height rather than a fixed number.
  const int rij = kgEW_Waarde->Height() / 3;
  LabelVast({this, p}, "lblEW_Woning1", "Waarde en periode woning 1", 12, rij + 1, 200);
  LabelVast({this, p}, "lblEW_Woning2", "Waarde e.d. woning 2", 12, 2 * rij + 1, 200);
  // From here y runs down the page and each block is placed where the one before it ended. Adding
  // a row means advancing y in the same way, or the blocks below will overlap.
  int y = kgEW_Waarde->Top() + kgEW_Waarde->Height() + 2;
  LabelVast({this, p}, "lblForfait", "Forfait", 12, y, 200);
  ClForfait = Bedrag({this, p}, "ClForfait", rechts, y, 90, valInt, 16, true);
  y += r;
  kgEW_Inkomsten = Grid({this, p}, "kgEW_Inkomsten", kolom, y, 100, 24, 1, 2, 0, 0, 0);
  Kolom(*kgEW_Inkomsten, 0, valPosInt, 9, "");
  Klaar(*kgEW_Inkomsten);
  // This grid has no header, so half its height is one row. The same step serves the five-row
  // deduction grid: at 36 pixels cel is 18, and the five rows take 90.
  const int cel = kgEW_Inkomsten->Height() / 2;
  LabelVast({this, p}, "lblEW_Inkomsten1", "Belastbaar deel uitkering kap.verz, spaarrek. of beleg.recht ", 12, y + 1,
            440);
  LabelVast({this, p}, "lblEW_Inkomsten2", "Inkomsten uit tijdelijke verhuur ", 12, y + cel + 1, 440);
  y += 2 * cel;
  LabelVast({this, p}, "lblEW_TotInkomsten", "Totaal inkomsten", 12, y, 200);
  clEW_TotInkomsten = Bedrag({this, p}, "clEW_TotInkomsten", rechts, y, 90, valInt, 16, true);
  y += r;
  const char* aftrek[] = {"Rente van geldleningen eigenwoningschuld",
                          "Af: Terugontvangen rente geldleningen eigenwoningschuld",
                          "Kosten van geldleningen eigenwoningschuld", "Rente restschuld t.m. 2017 verkochte eigen woning ",
                          "Periodieke betalingen voor erfpacht, opstal en beklemming"};
  kgEW_AftrekPosten = Grid({this, p}, "kgEW_AftrekPosten", kolom, y, 100, 24, 1, 5, 0, 0, 0);
  Kolom(*kgEW_AftrekPosten, 0, valPosInt, 9, "");
  Klaar(*kgEW_AftrekPosten);
  for (int i = 0; i < 5; ++i)
    LabelVast({this, p}, "lblEW_Aftrek" + std::to_string(i), aftrek[i], 12, y + i * cel + 1, 440);
  y += 5 * cel;
  LabelVast({this, p}, "lblEW_TotAftrekPosten", "Totaal aftrekposten", 12, y, 200);
  clEW_TotAftrekPosten = Bedrag({this, p}, "clEW_TotAftrekPosten", rechts, y, 90, valInt, 16, true);
  y += r;
  LabelVast({this, p}, "lblEW_Saldo", "Saldo inkomsten en aftrekposten", 12, y, 240);
  clEW_Saldo = Bedrag({this, p}, "clEW_Saldo", rechts, y, 90, valInt, 16, true);
  y += r;
  // Kept in a member, like the input cell, the line and the two controls for the own share below,
  // because Bereken shows these five only when choice 5022 is j.
  lblEW_SaldoSchuld = LabelVast({this, p}, "lblEW_SaldoSchuld", kSaldoPartner, 12, y + 1, 440);
  kgEW_SaldoSchuld = Grid({this, p}, "kgEW_SaldoSchuld", kolom, y, 100, 24, 1, 1, 0, 0, 0);
  Kolom(*kgEW_SaldoSchuld, 0, valInt, 9, "");
  Klaar(*kgEW_SaldoSchuld);
  y += cel;
  lnEW_SaldoSchuld = Create<TKorLijn>(this);
  lnEW_SaldoSchuld->SetName("lnEW_SaldoSchuld");
  lnEW_SaldoSchuld->SetParent(p);
  lnEW_SaldoSchuld->SetBounds(rechts, y, 90, 2);
  y += 1;
  lblWoningZelf = LabelVast({this, p}, "lblWoningZelf",
                            "Deel van het saldo inkomsten eigen woning dat u toerekent aan uzelf", 12, y, 440);
  ClWoningZelf = Bedrag({this, p}, "ClWoningZelf", rechts, y, 90, valInt, 16, true);
  y += r;
  LabelVast({this, p}, "lblWsZelf", "Aftrek wegens geen of kleine eigenwoningschuld (afbouw vanaf 2019)", 12, y, 440);
  ClWsZelf = Bedrag({this, p}, "ClWsZelf", rechts, y, 90, valInt, 16, true);
  y += r;
  LabelVast({this, p}, "lblVooruitbetaald", "In #### vooruitbetaalde rente e.d. i.v.m. deze aftrek ", 12, y + 1, 440);
  KgvOORuitbetaald = Grid({this, p}, "KgvOORuitbetaald", kolom, y, 100, 24, 1, 1, 0, 0, 0);
  Kolom(*KgvOORuitbetaald, 0, valPosInt, 9, "");
  Klaar(*KgvOORuitbetaald);
}

void TdlgVaVtVol::BouwEldersBelast() {
  for (const TGroepGrid& g : kGroepGrids) {
    // The first entry for a page finds no panel and makes one; a second entry reuses it and moves
    // down to 190.
    TPanel* p = PaginaPaneel(g.Pagina);
    const bool tweede = p != nullptr;  // page 9 holds two grids
    if (!p) p = MaakPagina(g.Pagina);
    // Page 9 shows seven rows of each of its two grids.
    const int y = tweede ? 190 : 24;
    const int getoond = g.Pagina == 9 ? 7 : 0;
    if (g.Pagina == 9)
      LabelVast({this, p}, tweede ? "lblBronbelasting" : "lblVrijstelling",
                tweede ? "Aftrek in verband met buitenlands loon/pensioen (bronbelasting verrekening):"
                       : "Aftrek in verband met buitenlands loon/pensioen (vrijstellingsmethode):",
                12, y - 18, 600);
    const std::string naam = g.Pagina == 14   ? "Omschrijving inkomsten Box 1"
                             : g.Pagina == 17 ? "Omschrijving inkomsten Box 2"
                             : g.Pagina == 18 ? "Soort bezit Box 3, aandelen, spaartegoed"
                             : g.Pagina == 20 ? "Soort bezit Box 3, onroerende zaken"
                                              : "Naam/omschrijving";
    // Name and amount are always present. With both flags there are four columns, as on page 10;
    // page 20 has three and page 14 two.
    const int kolommen = 2 + (g.Bron ? 1 : 0) + (g.Land ? 1 : 0);
    std::string gridNaam;
    switch (g.RecordGrid) {
      case 1: gridNaam = "kgBox1_LoonPensioen1"; break;
      case 2: gridNaam = "kgBox1_LoonPensioen2Bron"; break;
      case 3: gridNaam = "kgBox1_SporTiest"; break;
      case 4: gridNaam = "kgBox1_RoyRenteDivi"; break;
      case 5: gridNaam = "kgBox1_OverigInkomen"; break;
      case 7: gridNaam = "kgBox1_NietOpt"; break;
      case 8: gridNaam = "kgBox2_Gewoon"; break;
      case 10: gridNaam = "kgBox2_NietOpt"; break;
      case 11: gridNaam = "kgBox3_Geld_Gewoon"; break;
      // The default stands for record grid 13, so a new table entry needs its own case here or it
      // will get the name of the property grid.
      default: gridNaam = "kgBox3_OZ_Gewoon"; break;
    }
    TKolomGrid* grid = Grid({this, p}, gridNaam, 12, y, 100, 24, kolommen, 10, 1, getoond, 0);
    Kolom(*grid, 0, valTekst, 35, naam);
    Kolom(*grid, 1, valPosInt, 9, g.Pagina == 20 ? "Waarde op 1 jan ###+" : "Inkomsten");
    // k moves on only when the tax column is there, so Land is column 3 with it and column 2
    // without. VulVarList repeats this count and has to stay in step.
    int k = 2;
    if (g.Bron) Kolom(*grid, k++, valPosInt, 9, "Bronbelasting");
    if (g.Land) {
      Kolom(*grid, k, valTekst, 3, "Land");
      grid->LandenSoort = g.RecordGrid == 2 ? 4 : 1;
    }
    Klaar(*grid);
    this->*g.Grid = grid;
  }

  // Page 22 is built apart from the table because it has a percentage column and just two rows,
  // which TGroepGrid cannot describe.
  TPanel* p = MaakPagina(22);
  kgEldersVerlTarief = Grid({this, p}, "kgEldersVerlTarief", 12, 24, 100, 24, 4, 2, 1, 0, 0);
  Kolom(*kgEldersVerlTarief, 0, valTekst, 35, "Omschrijving inkomsten ");
  Kolom(*kgEldersVerlTarief, 1, valPercExt, 6, "tarief in %", false, 2);
  Kolom(*kgEldersVerlTarief, 2, valPosInt, 9, "Inkomsten");
  Kolom(*kgEldersVerlTarief, 3, valTekst, 3, "Land");
  kgEldersVerlTarief->LandenSoort = 4;
  Klaar(*kgEldersVerlTarief);
}

void TdlgVaVtVol::BouwAlimentatie() {
  TPanel* p = MaakPagina(23);
  struct TRegel {
    TKolomGrid* TdlgVaVtVol::*Grid;
    const char* Naam;
    const char* Tekst;
    TvalType Type;
    int Kars;
  };
  const TRegel regels[] = {
      {&TdlgVaVtVol::kgAliOntVoorletters, "kgAliOntVoorletters", "Voorletters", valTekst, 10},
      {&TdlgVaVtVol::kgAliOntTussenvoegsels, "kgAliOntTussenvoegsels", "Tussenvoegsel(s)", valTekst, 10},
      {&TdlgVaVtVol::kgAliOntAchternaam, "kgAliOntAchternaam", "Achternaam", valTekst, 60},
      {&TdlgVaVtVol::kgAliOntGebDatum, "kgAliOntGebDatum", "Geboortedatum", valDatumEE, 0},
      {&TdlgVaVtVol::kgAliOntSoFi, "kgAliOntSoFi", "BSN", valTekst, 9},
      {&TdlgVaVtVol::kgAliOntWoonLand, "kgAliOntWoonLand", "Woonland (Ctrl+L)", valTekst, 3},
      {&TdlgVaVtVol::kgAliOntStraat, "kgAliOntStraat", "Straat", valTekst, 22},
      {&TdlgVaVtVol::kgAliOntHuisNrBINN, "kgAliOntHuisNrBINN", "Huisnummer", valPosInt, 5},
      {&TdlgVaVtVol::kgAliOntHuisNrExt, "kgAliOntHuisNrExt", "Toevoeging", valTekst, 4},
      {&TdlgVaVtVol::kgAliOntPostCode, "kgAliOntPostCode", "Postcode", valTekst, 9},
      {&TdlgVaVtVol::kgAliOntPlaats, "kgAliOntPlaats", "Woonplaats", valTekst, 22},
  };
  // Rows of 28 pixels in two columns; the surname takes a row of its own.
  const int x[] = {12, 380, 12, 12, 380, 380, 12, 380, 380, 12, 12};
  // x, rij and regels share one index. Entry 5, the country, sits in the right column of row 5,
  // beside the town, although it comes before the street in the list.
  const int rij[] = {0, 0, 1, 2, 2, 5, 3, 3, 4, 4, 5};
  for (size_t i = 0; i < std::size(regels); ++i) {
    const TRegel& r = regels[i];
    const int y = 8 + 28 * rij[i];
    // Adding 2 skips the kg of the grid name, so kgAliOntPlaats gets the label lblAliOntPlaats; a
    // new name in regels must start with two such letters.
    LabelVast({this, p}, std::string("lbl") + (r.Naam + 2), r.Tekst, x[i], y + 4, 110);
    this->*r.Grid = EenCel(this, p, r.Naam, x[i] + 116, y, r.Type, r.Kars);
  }
  kgAliOntWoonLand->LandenSoort = 1;
  const int onder = 8 + 6 * 28 + 4;
  lblLeeftijd = LabelVast({this, p}, "lblLeeftijd", "Leeftijd op 1-1 - ###+ is ... jaar", 128, onder, 240);
  lblOnjuistBSN = LabelVast({this, p}, "lblOnjuistBSN", "Onjuist BSN", 600, 8 + 2 * 28 + 4, 120);
  lblOnjuistBSN->SetLabelOpmaak(loAlarm);
  lblOnjuistBSN->SetVisible(false);
  // This hint and lblLandcodeOnjuist occupy the same place, and Bereken shows exactly one of them
  // on page 23.
  lblPostcodeNLD =
      LabelVast({this, p}, "lblPostcodeNLD", "Bij landcode NLD: Nederlandse postcode vereist ", 380, onder, 340);
  lblLandcodeOnjuist = LabelVast({this, p}, "lblLandcodeOnjuist", "Landcode onjuist", 380, onder, 200);
  lblLandcodeOnjuist->SetLabelOpmaak(loAlarm);
  lblLandcodeOnjuist->SetVisible(false);
}

void TdlgVaVtVol::initialiseer(void* data) {
  const TVaVtStart start = data ? *static_cast<const TVaVtStart*>(data) : TVaVtStart{};
  const TVaVtPagina* pagina = VaVtPagina(start.Pagina);
  // Thrown before pagina_ or a panel changes, so an unknown number leaves the dialog on its former
  // page.
  if (!pagina) throw EInvalidOperation("Pagina " + std::to_string(start.Pagina) + " bestaat niet");
  pagina_ = start.Pagina;
  // Numbers that VaVtPagina accepts also need a panel, because PaginaPaneel(pagina_) is used below
  // as non-null; a new page takes both an entry there and a MaakPagina call.
  for (auto& [nr, paneel] : paginas_) paneel->SetVisible(nr == pagina_);

  IDialoogHoofdvenster* h = HoofdvensterDialogen();
  const int font = h && h->FontGrootte() > 0 ? h->FontGrootte() : 9;
  SetHeight(VaVtHoogte(pagina->BasisHoogte, font, Screen().PixelsPerInch()));
  SetLeft(start.Links);
  // Uses the height just set, both outer and client, so it has to follow SetHeight.
  SetTop(VaVtVolBoven(pagina_, start.Boven, font, Height(), ClientHeight()));
  SetCaption(std::string("2022:  ") + pagina->Titel);
  lblNaam->SetCaption(VoegNaamSamen(Kad.Voornaam(), Kad.Tussenvoegsel(), Kad.Achternaam()));
  lblNaam->SetVisible(pagina_ != 23);
  for (TNewLabel* kop : lblKop)
    if (kop) kop->SetVisible(false);

  // The page fills the client area above the buttons.
  const int knopHoogte = bbSluiten->Height();
  const int knopBoven = ClientHeight() - knopHoogte - 8;
  // With a client height of 401, a button of 25 and the panel at 24, knopBoven is 368 and the
  // panel gets 368 - 24 - 4 = 340. max turns a negative result into 0 on a very low window.
  PaginaPaneel(pagina_)->SetHeight(std::max(0, knopBoven - PaginaPaneel(pagina_)->Top() - 4));
  bbSluiten->SetBounds(ClientWidth() - bbSluiten->Width() - 12, knopBoven, bbSluiten->Width(), knopHoogte);
  bbhelp->SetBounds(bbSluiten->Left() - bbhelp->Width() - 8, knopBoven, bbhelp->Width(), knopHoogte);
  bbhelp->SetVisible(pagina_ == 7);

  initzelfstandig();
}

// Links just the fields of the current page, so pagina_ must be set first. Cells are addressed as
// column, row, in the order in which the Bouw methods defined the columns.
void TdlgVaVtVol::VulVarList() {
  TKorDlgForm::VulVarList();
  switch (pagina_) {
    case 0:
      for (int32_t r = 0; r < AantalLoonRijen; ++r) {
        KoppelGridCelString(0, r, *kgWerkgevers, Veld(Kad.WerkgeversOmschrijving(r)));
        KoppelGridCelInteger(1, r, *kgWerkgevers, Veld(Kad.WerkgeversBedrag(r, 1)));
        KoppelGridCelInteger(2, r, *kgWerkgevers, Veld(Kad.WerkgeversBedrag(r, 4)));
        KoppelGridCelInteger(3, r, *kgWerkgevers, Veld(Kad.WerkgeversBedrag(r, 5)));
      }
      for (int32_t r = 0; r < AantalLoonRijen; ++r)
        KoppelGridCelInteger(0, r, *KGProtoHKta, Veld(Kad.WerkgeversBedrag(r, 7)));
      KoppelCalcLabelInteger(*ClJaarLoonEnUikering, Veld(Kad.VaIbBedrag(1373)));
      KoppelCalcLabelInteger(*ClTestTotaalIIBPH, Veld(Kad.VaIbBedrag(1384)));
      KoppelCalcLabelInteger(*ClTestTotaalHKta, Veld(Kad.VaIbBedrag(1383)));
      break;
    case 1:
      for (int32_t r = 0; r < AantalLoonRijen; ++r) {
        KoppelGridCelString(0, r, *kgPensioen, Veld(Kad.PensioenenOmschrijving(r)));
        KoppelGridCelInteger(1, r, *kgPensioen, Veld(Kad.PensioenenBedrag(r, 1)));
        KoppelGridCelInteger(2, r, *kgPensioen, Veld(Kad.PensioenenBedrag(r, 4)));
        KoppelGridCelInteger(3, r, *kgPensioen, Veld(Kad.PensioenenBedrag(r, 5)));
      }
      for (int32_t r = 0; r < AantalLoonRijen; ++r) {
        // One payer is spread over two grids: record column 2 and the choice come from the same
        // row r as the name, while the overrule is a separate amount, 1441 for row 0 and 1444 for
        // row 3.
        KoppelGridCelInteger(0, r, *KGBejaarde, Veld(Kad.PensioenenBedrag(r, 2)));
        KoppelGridCelString(1, r, *KGBejaarde, Veld(Kad.PensioenenKeuze(r)));
        KoppelGridCelInteger(2, r, *KGBejaarde, Veld(Kad.VaIbBedrag(1441 + r)));
      }
      for (int32_t r = 0; r < AantalLoonRijen; ++r)
        KoppelGridCelInteger(0, r, *KgProtoHKva, Veld(Kad.PensioenenBedrag(r, 7)));
      // Pages 0 and 1 both link the year totals 1373 and 1384; the third total differs, 1383 for
      // the employers and 1369 for the payers here.
      KoppelCalcLabelInteger(*ClJaarLoonEnUikering2, Veld(Kad.VaIbBedrag(1373)));
      KoppelCalcLabelInteger(*ClTestTotaalIIBPH2, Veld(Kad.VaIbBedrag(1384)));
      KoppelCalcLabelInteger(*ClTestTotaalHKtaVa, Veld(Kad.VaIbBedrag(1369)));
      break;
    case 2:
      for (int32_t r = 0; r < AantalAfkoopRijen; ++r) {
        KoppelGridCelString(0, r, *kgSpecsAfkooplijfrente, Veld(Kad.AfkooplijfrentenOmschrijving(r)));
        KoppelGridCelInteger(1, r, *kgSpecsAfkooplijfrente, Veld(Kad.AfkooplijfrentenBedrag(r, 1)));
        KoppelGridCelInteger(2, r, *kgSpecsAfkooplijfrente, Veld(Kad.AfkooplijfrentenBedrag(r, 4)));
      }
      break;
    case 3:
    case 4:
    case 5:
    case 6: {
      const TVierGrid& v = kVierGrids[pagina_ - 3];
      TKolomGrid& g = *(this->*v.Grid);
      for (int32_t r = 0; r < 4; ++r) {
        KoppelGridCelString(0, r, g, Veld(VaTekst(v.EersteTekst + r)));
        KoppelGridCelInteger(1, r, g, Veld(Kad.VaIbBedrag(v.EersteBedrag + r)));
      }
      break;
    }
    case 7:
      for (int32_t r = 0; r < 2; ++r) {
        KoppelGridCelInteger(0, r, *kgEW_Waarde, Veld(Kad.VaIbBedrag(1086 + r)));
        KoppelGridCelExtended(1, r, *kgEW_Waarde, Veld(Kad.VaBedragX(1 + r)));
        KoppelGridCelString(2, r, *kgEW_Waarde, Veld(Kad.Periode(7 + r)));
        KoppelGridCelString(3, r, *kgEW_Waarde, Veld(Kad.VaKeuze(5053 + r)));
      }
      KoppelCalcLabelInteger(*ClForfait, Veld(Kad.VaIbBedrag(1088)));
      KoppelGridCelInteger(0, 0, *kgEW_Inkomsten, Veld(Kad.VaIbBedrag(1089)));
      KoppelGridCelInteger(0, 1, *kgEW_Inkomsten, Veld(Kad.VaIbBedrag(1090)));
      KoppelCalcLabelInteger(*clEW_TotInkomsten, Veld(Kad.VaIbBedrag(1091)));
      {
        // The field numbers follow the captions of BouwEigenWoning rather than a numeric run, so
        // row 4, the ground lease payments, is 1093.
        const int32_t aftrek[] = {1425, 1426, 1216, 1217, 1093};
        for (int32_t r = 0; r < 5; ++r)
          KoppelGridCelInteger(0, r, *kgEW_AftrekPosten, Veld(Kad.VaIbBedrag(aftrek[r])));
      }
      KoppelCalcLabelInteger(*clEW_TotAftrekPosten, Veld(Kad.VaIbBedrag(1094)));
      KoppelCalcLabelInteger(*clEW_Saldo, Veld(Kad.VaIbBedrag(1095)));
      KoppelGridCelInteger(0, 0, *kgEW_SaldoSchuld, Veld(Kad.VaIbBedrag(1096)));
      KoppelCalcLabelInteger(*ClWoningZelf, Veld(Kad.VaIbBedrag(1011)));
      KoppelCalcLabelInteger(*ClWsZelf, Veld(Kad.VaIbBedrag(1012)));
      KoppelGridCelInteger(0, 0, *KgvOORuitbetaald, Veld(Kad.VaIbBedrag(1107)));
      break;
    case 22:
      for (int32_t r = 0; r < 2; ++r) {
        // Descriptions are 3046 and 3047, the countries 3048 and 3049, so a third row would run
        // into the country fields.
        KoppelGridCelString(0, r, *kgEldersVerlTarief, Veld(Kad.VaTekst35(3046 + r)));
        KoppelGridCelExtended(1, r, *kgEldersVerlTarief, Veld(Kad.VaBedragX(3 + r)));
        KoppelGridCelInteger(2, r, *kgEldersVerlTarief, Veld(Kad.VaIbBedrag(1149 + r)));
        KoppelGridCelString(3, r, *kgEldersVerlTarief, Veld(Kad.VaTekst35(3048 + r)));
      }
      break;
    case 23:
      KoppelGridCelString(0, 0, *kgAliOntVoorletters, Veld(Kad.AliOntVoorletters()));
      KoppelGridCelString(0, 0, *kgAliOntTussenvoegsels, Veld(Kad.AliOntTussenvoegsels()));
      KoppelGridCelString(0, 0, *kgAliOntAchternaam, Veld(Kad.AliOntAchternaam()));
      KoppelGridCelString(0, 0, *kgAliOntGebDatum, Veld(Kad.AliOntGebDatum()));
      KoppelGridCelString(0, 0, *kgAliOntSoFi, Veld(Kad.AliOntSoFi()));
      KoppelGridCelString(0, 0, *kgAliOntWoonLand, Veld(Kad.AliOntWoonLand()));
      KoppelGridCelString(0, 0, *kgAliOntStraat, Veld(Kad.AliOntStraat()));
      KoppelGridCelInteger(0, 0, *kgAliOntHuisNrBINN, Veld(Kad.AliOntHuisNrBINN()));
      KoppelGridCelString(0, 0, *kgAliOntHuisNrExt, Veld(Kad.AliOntHuisNrExt()));
      KoppelGridCelString(0, 0, *kgAliOntPostCode, Veld(Kad.AliOntPostCode()));
      KoppelGridCelString(0, 0, *kgAliOntPlaats, Veld(Kad.AliOntPlaats()));
      break;
    default:
      for (const TGroepGrid& g : kGroepGrids) {
        // The loop goes on after a match, since page 9 has two entries to link.
        if (g.Pagina != pagina_) continue;
        TKolomGrid& grid = *(this->*g.Grid);
        for (int32_t r = 0; r < 10; ++r) {
          // Record rows count from 1 and grid rows from 0, hence r + 1.
          KoppelGridCelString(0, r, grid, Veld(Kad.InkomensgridOmschrijving(g.RecordGrid, r + 1)));
          KoppelGridCelInteger(1, r, grid, Veld(Kad.InkomensgridBedrag(g.RecordGrid, r + 1, g.BedragKol)));
          int k = 2;
          if (g.Bron) KoppelGridCelInteger(k++, r, grid, Veld(Kad.InkomensgridBedrag(g.RecordGrid, r + 1, 2)));
          if (g.Land) KoppelGridCelString(k, r, grid, Veld(Kad.InkomensgridLand(g.RecordGrid, r + 1)));
        }
      }
      break;
  }
}

void TdlgVaVtVol::Bereken() {
  // The page blocks below read Kad, so both calculations have to run before them.
  VerdeelLoonheffing();
  TotaliseerInkomsten();
  if (pagina_ == 7) {
    const bool partner = Kad.VaKeuze(5022) == "j";
    for (TControl* c : std::initializer_list<TControl*>{lblEW_SaldoSchuld, kgEW_SaldoSchuld, lnEW_SaldoSchuld,
                                                        lblWoningZelf, ClWoningZelf})
      c->SetVisible(partner);
    // The caption is built afresh on each run, so the addition disappears again once the balance
    // is no longer negative: -500 shows it, 0 does not.
    lblEW_SaldoSchuld->SetCaption(std::string(kSaldoPartner) + (Kad.VaIbBedrag(1095) < 0 ? kVulNegatief : ""));
  }
  if (pagina_ == 23) {
    const std::string land = Kad.AliOntWoonLand();
    // An empty country is not an error; it shows the postcode hint, as a known code does.
    const bool onjuist = !land.empty() && !IsBekendeLandcode(land, true);
    lblPostcodeNLD->SetVisible(!onjuist);
    lblLandcodeOnjuist->SetVisible(onjuist);
  }
}

void TdlgVaVtVol::ZetZichtbaarheid() {
  std::string leeftijd;
  LeeftijdTekst(Kad.AliOntGebDatum(), leeftijd);
  lblLeeftijd->SetCaption(leeftijd);
  const std::string bsn = Kad.AliOntSoFi();
  lblOnjuistBSN->SetVisible(!bsn.empty() && !IsGeldigBSN(bsn));

  const int32_t situatie = LoonheffingModus(Kad);
  // The header above the months and overrule columns stands out only in mode 3 and is disabled
  // otherwise; the grid below it is not changed here.
  lblBejaardeKop->SetLabelOpmaak(situatie == 3 ? loSubKop : loNormaal);
  lblBejaardeKop->SetEnabled(situatie == 3);

  // One forecast note serves page 0 and page 1; the labels of both pages are set whichever page is
  // open, and a hidden panel keeps the others out of sight.
  const TLoonheffingNotities& n = VaIbRekenVariabelen.Notities;
  lblVoorspelling0->SetCaption(n.Voorspelling);
  lblDienstbetrekking->SetCaption(n.Dienstbetrekking);
  lblVoorspelling1->SetCaption(n.Voorspelling);
  lblUitkering->SetCaption(n.Uitkering);
  lblKolommen->SetCaption(n.Kolommen);

  for (TControl* c : std::initializer_list<TControl*>{lblJaarTotalen0, ClJaarLoonEnUikering, ClTestTotaalIIBPH,
                                                      ClTestTotaalHKta, lblJaarTotalen1, ClJaarLoonEnUikering2,
                                                      ClTestTotaalIIBPH2, ClTestTotaalHKtaVa})
    c->SetVisible(situatie == 0);
  TKorDlgForm::ZetZichtbaarheid();
}

// The topic can be fixed, as the help button appears on page 7 alone.
void TdlgVaVtVol::BepaalHelpOnderwerp() { HelpOnderwerp = "EigenWoning"; }

void TdlgVaVtVol::bbhelpClick() {
  // The main window handles help if there is one. Without it the dialog sets its own topic and
  // shows the help itself; BepaalHelpOnderwerp must come first, as ToonHelp is given no topic.
  if (TKorHoofdForm* hoofd = HoofdVenster()) {
    hoofd->HelpBijScherm();
    return;
  }
  BepaalHelpOnderwerp();
  ToonHelp();
}

/*
 * Shows the table of tax offices in a grid and prints it. A click on a header section sorts
 * pointers to the table entries and rewrites all grid cells; opening the dialog does the same for
 * the first section, which is how the grid gets its first contents. Printing reads the grid and
 * the labels back rather than the table, so the paper shows the order last chosen on screen.
 */
#include "mainwindow/bestand/DlgAlleInspecties.h"

#include <algorithm>
#include <array>
#include <vector>

#include "controls/ControlBouw.h"
#include "framework/KorHoofdForm.h"
#include "framework/core/Datum.h"
#include "framework/core/StrTypes.h"
#include "mainwindow/core/InspectieLijst.h"
#include "platform/core/Printers.h"
#include "printing/Rapport.h"
#include "store/clientfile/DatumVandaag.h"
#include "store/tables/InspectieTabel.h"

using namespace platform;

namespace {

struct TSectie {
  const char* Tekst;
  int Breedte;
};
// The position in this array is the column number everywhere: header section, grid column, and the
// index given to Celtekst and SorteerSleutel. Moving an entry means changing those two and the
// print widths along with it.
constexpr std::array<TSectie, 11> Secties = {{{"Nr.Bk.", 55},
                                              {"Naam", 160},
                                              {"Soort", 40},
                                              {"Straat", 120},
                                              {"Postcd.", 55},
                                              {"Bezoek plaats", 80},
                                              {"Postbus", 50},
                                              {"Pc Pb", 45},
                                              {"Ant.nr.", 50},
                                              {"Pc Ant", 50},
                                              {"Post plaats", 80}}};
// The printed widths of the heading and of the rows (the last row column whole).
constexpr int KopVelden[11] = {5, 21, 5, 25, 11, 16, 11, 11, 11, 11, 20};
// Ten widths for eleven columns: the last cell is added without a field. The ten add up to 128.
constexpr int RijVelden[10] = {5, 22, 5, 25, 11, 16, 11, 11, 11, 11};

using inspectielijst::Celtekst;
using inspectielijst::SorteerSleutel;

}  // namespace

TdlgAlleInspecties::TdlgAlleInspecties(TComponent* owner) : TKorDlgForm(owner) {
  SetName("dlgAlleInspecties");
  SetCaption("Belastingkantoren");
  SetClientWidth(820);
  SetClientHeight(520);
  hcHeader = Create<THeaderControl>(this);
  hcHeader->SetName("hcHeader");
  hcHeader->SetParent(this);
  hcHeader->SetBounds(8, 8, 804, 20);
  hcHeader->SetHint("Klik om te sorteren");
  for (const TSectie& s : Secties) hcHeader->AddSection(s.Tekst, s.Breedte);
  hcHeader->OnSectionClick = [this](THeaderControl*, int s) { hcHeaderSectionClick(s); };
  hcHeader->OnSectionResize = [this](THeaderControl*, int s) { hcHeaderSectionResize(s); };
  sgBelKantoren = Create<TStringGrid>(this);
  sgBelKantoren->SetName("sgBelKantoren");
  sgBelKantoren->SetParent(this);
  sgBelKantoren->SetBounds(8, 28, 804, 440);
  sgBelKantoren->SetColCount(11);
  sgBelKantoren->SetFixedCols(0);
  sgBelKantoren->SetFixedRows(0);
  sgBelKantoren->SetRowCount(InspectieAantal);
  sgBelKantoren->SetOptions(sgBelKantoren->Options() | goRowSelect);
  lblAantal = controlbouw::LabelVast(this, "lblAantal", "Aantal kantoren", 8, 482, 100);
  lblHoeveelRegels = controlbouw::LabelVast(this, "lblHoeveelRegels", "", 112, 482, 60);
  NewLabel1 = controlbouw::LabelVast(this, "NewLabel1", "", 200, 482, 300);
  btnAfdrukken = controlbouw::Knop(this, "btnAfdrukken", "Afdrukken", 612, 478, 96, [this] { btnAfdrukkenClick(); });
  btnAfdrukken->SetGlyphSoort(gsAfdrukken);
  bbSluiten = controlbouw::Knop(this, "bbSluiten", "&Sluiten", 716, 478, 96, {});
  // The button has no handler of its own; its ModalResult ends the modal form.
  bbSluiten->ModalResult = mrOk;
}

void TdlgAlleInspecties::initialiseer(void*) {
  sgBelKantoren->SetRowCount(InspectieAantal);
  lblHoeveelRegels->SetCaption(std::to_string(InspectieAantal));
  // Sorting on the first column also fills the grid, so the row count has to be set before this.
  hcHeaderSectionClick(0);
  for (int k = 0; k < 11; ++k) {
    const int w = hcHeader->Section(k).Width;
    // Small corrections keep the grid columns under their header sections: 55 becomes 53, 40
    // becomes 41, 50 stays 50, and the last column goes from 80 to 88.
    sgBelKantoren->SetColWidths(k, k <= 1 ? w - 2 : k <= 3 ? w + 1 : k <= 9 ? w : w + 8);
  }
}

void TdlgAlleInspecties::hcHeaderSectionResize(int) {
  for (int k = 0; k < 11; ++k) {
    const int w = hcHeader->Section(k).Width;
    // The same corrections as at the start, except that the last column now takes exactly its
    // section's width. All columns are set again, whichever section was dragged.
    sgBelKantoren->SetColWidths(k, k <= 1 ? w - 2 : k <= 3 ? w + 1 : w);
  }
}

void TdlgAlleInspecties::hcHeaderSectionClick(int sectie) {
  if (sectie < 0 || sectie >= 11) return;
  NewLabel1->SetCaption("Gesorteerd op " + hcHeader->Section(sectie).Text);
  std::vector<const TInspectie*> volgorde;
  // Each sort starts from the table's own order, and the table itself is not changed. Since the
  // sort is stable, offices with an equal key stay in table order: sorting on Naam and then on
  // Soort does not leave the names sorted within a Soort.
  for (const TInspectie& i : InspectieTabel) volgorde.push_back(&i);
  std::stable_sort(volgorde.begin(), volgorde.end(), [sectie](const TInspectie* a, const TInspectie* b) {
    return SorteerSleutel(*a, sectie) < SorteerSleutel(*b, sectie);
  });
  for (int r = 0; r < static_cast<int>(volgorde.size()); ++r)
    for (int k = 0; k < 11; ++k) sgBelKantoren->SetCells(k, r, Celtekst(*volgorde[static_cast<size_t>(r)], k));
}

void TdlgAlleInspecties::btnAfdrukkenClick() {
  TPrinter& pr = Printer();
  const TPrinterOrientatie oud = pr.Orientatie();
  if (pr.KanOrientatie()) pr.SetOrientatie(poLandscape);
  // Puts the old orientation back when the function is left, also when printing throws. Without it
  // the shared printer object would stay in landscape for later reports.
  struct Terug {
    TPrinter& pr;
    TPrinterOrientatie oud;
    ~Terug() {
      if (pr.KanOrientatie()) pr.SetOrientatie(oud);
    }
  } terug{pr, oud};
  UitvoerSoort = uvPrinter;
  // The heading lines are kept outside this dialog, so they are cleared before adding one, and
  // again after printing to keep this heading off the next report.
  ResetPaginaKop();
  VoegPaginaKopToe("Belastingkantoren.  Datum " + DatumVoluit(DatumVandaag.Str()) + "       pag. " + "###");
  VoerAfdrukUit([this] {
    PrintRegel(NewLabel1->Caption() + std::string(16, ' ') + "Aantal kantoren: " + lblHoeveelRegels->Caption());
    PrintLegeRegel();
    std::string kop;
    for (int k = 0; k < 11; ++k) kop += LinksUitlijnen(hcHeader->Section(k).Text, KopVelden[k]);
    // The heading fields add up to 147 characters; dropping the last one leaves 146.
    if (!kop.empty()) kop.pop_back();
    PrintRegel(MaakKop(kop, 1));
    PrintLegeRegel();
    PrintBlok();
    for (int r = 0; r < sgBelKantoren->RowCount(); ++r) {
      std::string regel;
      for (int k = 0; k < 10; ++k) regel += LinksUitlijnen(sgBelKantoren->Cells(k, r), RijVelden[k]);
      PrintRegel(regel + sgBelKantoren->Cells(10, r));
      PrintBlok();
    }
  });
  ResetPaginaKop();
}

void TdlgAlleInspecties::Escape() {
  // Escape gives the same mrOk as the close button, but only when InvoerOk agrees.
  if (InvoerOk()) SetModalResult(mrOk);
}

void ToonAlleInspecties(TKorHoofdForm* hoofd) { ToonModaleDialoog<TdlgAlleInspecties>(hoofd); }

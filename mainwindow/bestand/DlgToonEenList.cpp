/*
 * Turns a list of text lines into a four-column grid with two titles and prints that grid on
 * request. ToonEenList hands over the list, initialiseer reads it by position, and
 * btnAfdrukkenClick prints from the labels and cells instead of the list. What is printed
 * therefore follows the grid as it stands, including column widths changed by the user.
 */
#include "mainwindow/bestand/DlgToonEenList.h"

#include <cmath>

#include "controls/ControlBouw.h"
#include "framework/core/Datum.h"
#include "mainwindow/core/EenLijstOpmaak.h"
#include "printing/Rapport.h"
#include "printing/RegelCodes.h"
#include "store/clientfile/DatumVandaag.h"

using namespace platform;

namespace {

// Converts a column width in pixels to a print width in characters, at six pixels each and rounded
// to nearest: 96 gives 16, and 75 (12.5) gives 13.
int VeldBreedte(int kolomBreedte) { return static_cast<int>(std::lround(kolomBreedte / 6.0)); }

}  // namespace

TdlgToonEenList::TdlgToonEenList(TComponent* owner) : TKorDlgForm(owner) {
  SetName("dlgToonEenList");
  SetCaption("Overzicht");
  SetClientWidth(620);
  SetClientHeight(460);
  lblTitel1 = controlbouw::LabelVast(this, "lblTitel1", "", 12, 8, 596);
  lblTitel2 = controlbouw::LabelVast(this, "lblTitel2", "", 12, 28, 596);
  lblHoeveelRegels = controlbouw::LabelVast(this, "lblHoeveelRegels", "", 12, 426, 300);
  sgList = Create<TStringGrid>(this);
  sgList->SetName("sgList");
  sgList->SetParent(this);
  sgList->SetBounds(12, 52, 596, 360);
  sgList->SetColCount(4);
  sgList->SetRowCount(2);
  sgList->SetFixedRows(1);
  sgList->SetFixedCols(0);
  sgList->SetOptions(sgList->Options() | goColSizing);
  btnAfdrukken = controlbouw::Knop(this, "btnAfdrukken", "Afdrukken", 408, 422, 96, [this] { btnAfdrukkenClick(); });
  btnAfdrukken->SetGlyphSoort(gsAfdrukken);
  bbSluiten = controlbouw::Knop(this, "bbSluiten", "&Sluiten", 512, 422, 96, {});
  bbSluiten->ModalResult = mrOk;
}

void TdlgToonEenList::initialiseer(void* data) {
  auto* regels = static_cast<TStringList*>(data);
  // Without data the dialog keeps the empty grid the constructor made.
  if (!regels) return;
  const int n = regels->Count();
  lblTitel1->SetCaption(n > 0 ? (*regels)[0] : "");
  lblTitel2->SetCaption(n > 1 ? (*regels)[1] : "");
  const TLijstOpmaak& opmaak = OpmaakVan(n > 2 ? (*regels)[2] : "");
  for (int k = 0; k < 4; ++k) {
    sgList->SetColWidths(k, opmaak.Breedtes[k]);
    sgList->SetCells(k, 0, opmaak.Koppen[k]);
  }
  sgList->SetRowCount(std::max(n - 2, 2));
  for (int i = 3; i < n; ++i) {
    std::string delen[4];
    Kolommen((*regels)[i], delen);
    for (int k = 0; k < 4; ++k) sgList->SetCells(k, i - 2, delen[k]);
  }
  lblHoeveelRegels->SetCaption(n == 4 ? "" : "Rapport bevat " + std::to_string(n - 3) + " regels");
}

void TdlgToonEenList::btnAfdrukkenClick() {
  UitvoerSoort = uvPrinter;
  VoerAfdrukUit([this] {
    PrintKop2("Overzicht");
    PrintRegel("Datum " + DatumVoluit(DatumVandaag.Str()));
    PrintLegeRegel();
    PrintRegel(lblTitel1->Caption());
    PrintRegel(lblTitel2->Caption());
    PrintLegeRegel();
    std::string kop;
    for (int k = 0; k < 4; ++k)
      kop += std::string(1, RegelCode::VetAan) + LinksUitlijnen(sgList->Cells(k, 0), VeldBreedte(sgList->ColWidths(k))) +
             RegelCode::VetUit;
    PrintRegel(kop);
    PrintLegeRegel();
    PrintBlok();
    for (int r = 1; r < sgList->RowCount(); ++r) {
      std::string regel;
      // Three columns are padded to keep the next one aligned; the last is appended as it is,
      // since nothing follows it.
      for (int k = 0; k < 3; ++k) regel += LinksUitlijnen(sgList->Cells(k, r), VeldBreedte(sgList->ColWidths(k)));
      PrintRegel(regel + sgList->Cells(3, r));
      PrintBlok();
    }
  });
}

void TdlgToonEenList::Escape() {
  if (InvoerOk()) SetModalResult(mrOk);
}

void ToonEenList(TKorDlgForm* ouder, TStringList& regels) {
  TdlgToonEenList* dialoog = nullptr;
  if (ouder) {
    ouder->DoeModaleDialoog(dialoog, &regels);
    return;
  }
  // Without a parent dialog this function owns the form, so it frees it after closing and also
  // when showing it throws.
  dialoog = Create<TdlgToonEenList>(nullptr);
  try {
    dialoog->SetData(&regels);
    dialoog->ShowModal();
  } catch (...) {
    dialoog->Free();
    throw;
  }
  dialoog->Free();
}

/*
 * Shows the persons of the client list in a grid, sorted on the clicked heading, and lets the user
 * copy one as partner, print the list or send it to Excel. The list is read once, when the dialog
 * is initialised; a sort then replaces volgorde_, which holds for each grid row an index into
 * personen_. Filling the grid and finding the person behind a row both go through that mapping, so
 * the grid has to be refilled after each sort. Printing and Excel read the header and the grid
 * cells back instead of the persons, and so follow the order on the screen.
 */
#include "mainwindow/bestand/DlgLookUpVeltra.h"

#include <cmath>
#include <exception>

#include "framework/KorHoofdForm.h"
#include "framework/VoortgangsVenster.h"
#include "framework/core/Datum.h"
#include "framework/core/Foutmelding.h"
#include "framework/core/StrTypes.h"
#include "platform/ControlBouw.h"
#include "platform/core/ExcelApplication.h"
#include "platform/core/Printers.h"
#include "printing/AfdrukInstellingen.h"
#include "printing/Rapport.h"
#include "store/clientfile/DatumVandaag.h"

using namespace platform;

namespace {

constexpr const char* kHelpOnderwerp = "Schattingen_gevuld";
// Section widths in pixels. Together they are 693, which just fits the 696 of hcHeader.
constexpr int kSectieBreedtes[PersoonKolommen] = {54, 88, 125, 80, 100, 57, 55, 67, 67};
// What the grid's columns give up of their section's width.
constexpr int kKolomMinder[PersoonKolommen] = {2, 2, 1, 1, 1, 2, 0, 1, 2};

TKorBitBtn* Knop(TForm* f, const char* naam, const std::string& tekst, int x, int y, int b) {
  return MaakMetTekst<TKorBitBtn>(f, naam, tekst, x, y, b, 26);
}

// Rounds half to even, as the report widths and percentages always did.
int Rond(double x) { return static_cast<int>(std::nearbyint(x)); }

}  // namespace

TdlgLookUpVeltra::TdlgLookUpVeltra(TComponent* owner) : TKorDlgForm(owner) {
  SetName("dlgLookUpVeltra");
  SetCaption("Personen uit de klantenlijst");
  SetBorderStyle(bsDialog);
  Position = poScreenCenter;
  SetClientWidth(720);
  SetClientHeight(470);

  btnPrintSchatGevuld = Knop(this, "btnPrintSchatGevuld", "Afdrukken", 12, 8, 100);
  btnPrintSchatGevuld->OnClick = [this](TObject*) { btnPrintSchatGevuldClick(); };
  btnSchatVulExcel = Knop(this, "btnSchatVulExcel", "Excel", 120, 8, 100);
  btnSchatVulExcel->OnClick = [this](TObject*) { btnSchatVulExcelClick(); };

  lblGesort = Create<TNewLabel>(this);
  lblGesort->SetName("lblGesort");
  lblGesort->SetParent(this);
  lblGesort->SetCaption("Gesorteerd op...");
  lblGesort->SetBounds(240, 13, 300, 16);

  lblSchatGevuldVoortgang = Create<TNewLabel>(this);
  lblSchatGevuldVoortgang->SetName("lblSchatGevuldVoortgang");
  lblSchatGevuldVoortgang->SetParent(this);
  lblSchatGevuldVoortgang->SetCaption("");
  lblSchatGevuldVoortgang->SetBounds(560, 13, 140, 16);
  lblSchatGevuldVoortgang->SetVisible(false);

  hcHeader = Create<THeaderControl>(this);
  hcHeader->SetName("hcHeader");
  hcHeader->SetParent(this);
  hcHeader->SetBounds(12, 42, 696, 20);
  hcHeader->SetHint("Klik om te sorteren");
  hcHeader->ShowHint = true;
  for (int i = 0; i < PersoonKolommen; ++i) hcHeader->AddSection(PersoonKoppen[static_cast<size_t>(i)], kSectieBreedtes[i]);
  // The handlers are attached only after the bounds and sections are set: hcHeaderResize writes to
  // sgLookUp, which is still null at this point.
  hcHeader->OnSectionClick = [this](THeaderControl*, int sectie) { hcHeaderSectionClick(sectie); };
  hcHeader->OnSectionResize = [this](THeaderControl*, int) { hcHeaderResize(); };
  hcHeader->OnResize = [this](TObject*) { hcHeaderResize(); };

  sgLookUp = Create<TStringGrid>(this);
  sgLookUp->SetName("sgLookUp");
  sgLookUp->SetParent(this);
  sgLookUp->SetBounds(12, 62, 696, 360);
  sgLookUp->SetColCount(PersoonKolommen);
  sgLookUp->SetFixedCols(0);
  // The headings are in hcHeader, so the grid has no fixed row and grid row 0 is the first person.
  sgLookUp->SetFixedRows(0);
  sgLookUp->SetRowCount(1);
  sgLookUp->SetDefaultRowHeight(18);
  sgLookUp->SetOptions(sgLookUp->Options() | goRowSelect | goRangeSelect | goColSizing);
  sgLookUp->OnDblClick = [this](TObject*) { bbSelecterenClick(); };
  hcHeaderResize();

  bbSelecteren = Knop(this, "bbSelecteren", "&Selecteren", 12, 434, 110);
  bbSelecteren->SetHint("Selecteer deze klant als partner");
  bbSelecteren->ShowHint = true;
  bbSelecteren->OnClick = [this](TObject*) { bbSelecterenClick(); };
  bbHelp = Knop(this, "bbHelp", "&Help", 500, 434, 100);
  bbHelp->OnClick = [this](TObject*) { bbHelpClick(); };
  bbAnnuleren = Knop(this, "bbAnnuleren", "Annuleren", 608, 434, 100);
  bbAnnuleren->SetKind(bkCancel);
  bbAnnuleren->SetCaption("Annuleren");
}

void TdlgLookUpVeltra::initialiseer(void* data) {
  modus_ = data ? *static_cast<const int32_t*>(data) : -1;
  lblSchatGevuldVoortgang->SetVisible(true);
  TPersonenDoorloop doorloop;
  try {
    // The progress object lives only inside the try, so it is gone before the same label gets the
    // number of persons.
    TEigenVoortgang voortgang(nullptr, lblSchatGevuldVoortgang, this);
    personen_ = doorloop.LeesPersonen();
  } catch (const std::exception& e) {
    // After a failed read the dialog still opens, with an empty list.
    personen_.clear();
    MeldFout(std::string("Fout bij lezen van de klantenlijst:\r\n") + e.what());
  }
  // PrintPersonen takes the number of clients for its page header from this caption.
  lblSchatGevuldVoortgang->SetCaption(IntNaarStr(static_cast<int64_t>(personen_.size())));
  SetCaption("Produceren van lijsten");
  // The row count must be set before the sort below, because VulGrid fills exactly the rows the
  // grid has.
  sgLookUp->SetRowCount(static_cast<int>(personen_.size()));
  hcHeaderSectionClick(2);
}

void TdlgLookUpVeltra::hcHeaderResize() {
  // With the starting widths, column 0 becomes 54 - 2 = 52 wide.
  for (int i = 0; i < PersoonKolommen; ++i) sgLookUp->SetColWidths(i, hcHeader->Section(i).Width - kKolomMinder[i]);
}

void TdlgLookUpVeltra::hcHeaderSectionClick(int sectie) {
  if (sectie < 0 || sectie >= PersoonKolommen) return;
  lblGesort->SetCaption("Gesorteerd op " + hcHeader->Section(sectie).Text);
  // Nothing here moves the grid's current row, so after a sort the same row can stand for another
  // person.
  volgorde_ = SorteerPersonen(personen_, sectie);
  VulGrid();
}

void TdlgLookUpVeltra::VulGrid() {
  for (int r = 0; r < sgLookUp->RowCount(); ++r) {
    const TNAWRec* p = PersoonOpRij(r);
    for (int c = 0; c < PersoonKolommen; ++c) {
      // A row without a person gets empty texts, which also clears the row that an empty grid
      // keeps.
      std::string tekst = p ? p->Kolom[static_cast<size_t>(c)] : std::string();
      if (p && c == 0) tekst = SpatiesLinks(tekst, 10);
      sgLookUp->SetCells(c, r, tekst);
    }
  }
}

const TNAWRec* TdlgLookUpVeltra::PersoonOpRij(int rij) const {
  // The limit is volgorde_, not the grid's row count. The pointer refers into personen_ and holds
  // until that list is read again.
  if (rij < 0 || rij >= static_cast<int>(volgorde_.size())) return nullptr;
  return &personen_[volgorde_[static_cast<size_t>(rij)]];
}

void TdlgLookUpVeltra::bbSelecterenClick() {
  // The one empty row of an empty grid is nobody: nothing is copied.
  const TNAWRec* p = PersoonOpRij(sgLookUp->Row());
  if (!p) return;
  KopieerAlsPartner(*p, modus_, Kad);
  SetModalResult(mrOk);
}

void TdlgLookUpVeltra::PrintPersonen() {
  ResetPaginaKop();
  VoegPaginaKopToe("Klantenlijst.  Datum " + DatumVoluit(DatumVandaag.Str()) + "       pag. " + "###");
  VoegPaginaKopToe(lblGesort->Caption() + Spaties(16) + "Aantal klanten: " + lblSchatGevuldVoortgang->Caption());
  VoegPaginaKopToe("");
  // Column widths in characters, at 5 pixels each and 3 less for columns 1 and 2. With the
  // starting widths, column 0 gives 52 / 5 = 10.4, so 10, and column 1 gives 86 / 5 = 17.2, so 17
  // - 3 = 14.
  int breedte[PersoonKolommen];
  for (int c = 0; c < PersoonKolommen; ++c)
    breedte[c] = Rond(sgLookUp->ColWidths(c) / 5.0) - (c == 1 || c == 2 ? 3 : 0);
  std::string kop;
  for (int c = 0; c < PersoonKolommen; ++c) {
    const int b = breedte[c];
    kop += SpatiesRechts(std::string(hcHeader->Section(c).Text).substr(0, static_cast<size_t>(b)), b + 1);
  }
  // Drops the separating space after the last heading.
  kop.pop_back();
  VoegPaginaKopToe(MaakKop(kop, 1));
  VoegPaginaKopToe("");
  for (int r = 0; r < sgLookUp->RowCount(); ++r) {
    std::string regel;
    for (int c = 0; c < PersoonKolommen; ++c) {
      const std::string cel = sgLookUp->Cells(c, r);
      // The last column is printed in full, since no column follows that it could push aside.
      if (c == PersoonKolommen - 1) {
        regel += LinksUitlijnen(cel, static_cast<int>(cel.size()));
      } else {
        const int b = breedte[c];
        // Cut to b but aligned in b + 1, which leaves a space between columns and keeps them under
        // their headings.
        regel += LinksUitlijnen(cel.substr(0, static_cast<size_t>(b)), b + 1);
      }
    }
    PrintRegel(regel);
    PrintBlok();
  }
}

void TdlgLookUpVeltra::btnPrintSchatGevuldClick() {
  UitvoerSoort = uvPrinter;
  TPrinterOrientatie vorige = poPortrait;
  TPrinter* pr = nullptr;
  try {
    pr = &Printer();
  } catch (const EPrinter&) {
    // The job's output reports the missing printer.
  }
  if (pr && pr->KanOrientatie()) {
    vorige = pr->Orientatie();
    pr->SetOrientatie(poLandscape);
  }
  // The destructor puts the orientation back on every way out, also when the job throws. It
  // swallows its own exceptions, because one that leaves a destructor ends the program.
  struct Terug {
    TPrinter* pr;
    TPrinterOrientatie o;
    ~Terug() {
      try {
        if (pr && pr->KanOrientatie()) pr->SetOrientatie(o);
      } catch (...) {
      }
    }
  } terug{pr, vorige};
  // Comes after the orientation change, so that it works with the landscape setting.
  WinPrinterCalc();
  VoerAfdrukUit([this] { PrintPersonen(); });
}

void TdlgLookUpVeltra::btnSchatVulExcelClick() {
  try {
    TExcelApplication excel;
    excel.Connect();
    excel.WorkbooksAdd();
    for (int c = 0; c < PersoonKolommen; ++c) excel.ZetCel(1, c + 1, hcHeader->Section(c).Text);
    // Excel counts from 1 and row 1 holds the headings, so grid cell (0, 0) goes to row 2, column
    // 1.
    for (int r = 0; r < sgLookUp->RowCount(); ++r)
      for (int c = 0; c < PersoonKolommen; ++c) excel.ZetCel(r + 2, c + 1, sgLookUp->Cells(c, r));
    // Excel is shown only when all cells are filled. If a step fails, the local object is
    // destroyed before the message appears.
    excel.SetVisible(true);
    excel.Disconnect();
  } catch (const std::exception& e) {
    MeldFout(std::string("Fout bij overzetten naar Excel:\r\n") + e.what());
  }
}

void TdlgLookUpVeltra::bbHelpClick() {
  HelpOnderwerp = kHelpOnderwerp;
  // Calls the base class by name: the ToonHelp of this class calls bbHelpClick, so a plain call
  // would recurse without end.
  TKorDlgForm::ToonHelp();
}

void TdlgLookUpVeltra::KeyDown(uint16_t& key, TShiftState shift) {
  if (key == VK_F1 && (shift & (ssShift | ssAlt | ssCtrl)) == 0) {
    bbHelpClick();
    // The zeroed key tells the caller that F1 has been dealt with; the base class does not see it.
    key = 0;
    return;
  }
  TKorDlgForm::KeyDown(key, shift);
}

int ToonPersonenUitKlantenlijst(int32_t modus) {
  TKorHoofdForm* hoofd = HoofdVenster();
  if (!hoofd) return 0;
  TdlgLookUpVeltra* dlg = nullptr;
  return hoofd->DoeModaleDialoog(dlg, &modus);
}

/*
 * Lets the user choose a folder while showing where the wanted data file is found. A change in the
 * folder list refills the grid with that folder's own find and makes the folder the chosen one.
 * Zoek refills the grid from the whole tree below it; selecting a found row, or pressing Stop,
 * then moves the choice to a found folder. Kies is where a choice is normalised and shown.
 * ZoekBestand has to be set before the dialog is shown, because showing it already looks for the
 * file.
 */
#include "framework/QhDirDialg.h"

#include <cctype>
#include <exception>

#include "framework/MapZoeken.h"
#include "framework/core/PadTeksten.h"
#include "platform/Application.h"
#include "platform/ControlBouw.h"
#include "platform/core/Files.h"
#include "platform/MessageDlg.h"

using namespace platform;

TqhDirDlg::TqhDirDlg(TComponent* owner) : TForm(owner) {
  SetCaption("Selecteer opslaggebied");
  Position = poScreenCenter;
  SetClientWidth(520);
  SetClientHeight(420);
  auto label = [this](TWinControl* ouder, const char* tekst, int x, int y, int b) {
    return MaakMetTekst<TLabel>({this, ouder}, "", tekst, x, y, b, 16);
  };
  auto knop = [this](const char* tekst, int x, int y) {
    return MaakMetTekst<TButton>(this, "", tekst, x, y, 75, 25);
  };
  lblDrive = label(this, "Station", 8, 8, 200);
  DriveCombo = Create<TDriveComboBox>(this);
  DriveCombo->SetParent(this);
  DriveCombo->SetBounds(8, 26, 240, 22);
  lblDirectory = label(this, "Opslaggebied", 8, 54, 200);
  DirListBox = Create<TDirectoryListBox>(this);
  DirListBox->SetParent(this);
  DirListBox->SetBounds(8, 72, 240, 200);
  DirListBox->OnChange = [this](TObject*) { MapGewijzigd(); };
  // Links the drive box to the folder list, so that another drive changes the list.
  DriveCombo->DirList = DirListBox;
  lblOpslaggebied = label(this, "Geselecteerd gebied:", 8, 280, 140);
  lblSelectie = label(this, "", 150, 280, 362);
  BtnZoek = knop("Zoek", 256, 26);
  BtnZoek->OnClick = [this](TObject*) { Zoek(); };
  btnStop = knop("Stop", 340, 26);
  btnStop->SetEnabled(false);
  btnStop->OnClick = [this](TObject*) { Stop(); };
  pnlZoeken = Create<TPanel>(this);
  pnlZoeken->SetParent(this);
  pnlZoeken->SetBounds(256, 56, 256, 216);
  lblZoekenInTxt = label(pnlZoeken, "Zoeken in:", 4, 4, 80);
  lblZoekenInTxt->SetVisible(false);
  lblGevonden = label(pnlZoeken, "", 4, 22, 248);
  lblGevonden->SetVisible(false);
  lblAangetroffen = label(pnlZoeken, "Aangetroffen bestand(en):", 4, 44, 248);
  sgGevonden = Create<TStringGrid>(this);
  sgGevonden->SetParent(pnlZoeken);
  sgGevonden->SetBounds(4, 62, 248, 150);
  sgGevonden->SetFixedCols(0);
  sgGevonden->SetFixedRows(0);
  sgGevonden->SetColCount(2);
  sgGevonden->SetRowCount(1);
  sgGevonden->SetOptions(sgGevonden->Options() | goRowSelect);
  sgGevonden->OnSelectCell = [this](TObject*, int, int rij, bool&) {
    // The grid keeps one blank row when nothing is found; the test keeps that row from becoming
    // the choice.
    if (rij < gevonden_) Kies(sgGevonden->Cells(1, rij));
  };
  OKBtn = knop("OK", 352, 388);
  OKBtn->ModalResult = mrOk;
  OKBtn->SetDefault(true);
  CancelBtn = knop("Annuleren", 436, 388);
  CancelBtn->ModalResult = mrCancel;
  CancelBtn->Cancel = true;
}

// GekozenMap is assigned last, so it holds the caller's text even if the list's change event has
// just set it. On showing, the list's folder replaces it, also when the given folder does not
// exist.
void TqhDirDlg::ZetMap(const std::string& map) {
  if (map == GekozenMap) return;
  if (BestaatMap(map)) DirListBox->SetDirectory(map);
  GekozenMap = map;
}

void TqhDirDlg::DoShow() {
  MapGewijzigd();
  TForm::DoShow();
}

void TqhDirDlg::Kies(const std::string& map) {
  GekozenMap = MetBackslash(map);
  // Capitalises a drive letter: "c:/data/" becomes "C:/data/". The cast is needed because toupper
  // is undefined for negative char values.
  if (!GekozenMap.empty()) GekozenMap[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(GekozenMap[0])));
  lblSelectie->SetCaption(GekozenMap);
}

void TqhDirDlg::LeegGrid() {
  gevonden_ = 0;
  sgGevonden->SetRowCount(1);
  sgGevonden->SetCells(0, 0, "");
  sgGevonden->SetCells(1, 0, "");
}

void TqhDirDlg::VoegToe(const std::string& naam, const std::string& map) {
  // The first find fills the blank row left by LeegGrid, so the grid grows only from the second:
  // with gevonden_ 1 it gets 2 rows.
  if (gevonden_ > 0) sgGevonden->SetRowCount(gevonden_ + 1);
  sgGevonden->SetCells(0, gevonden_, naam);
  sgGevonden->SetCells(1, gevonden_, map);
  ++gevonden_;
}

void TqhDirDlg::MapGewijzigd() {
  LeegGrid();
  std::string map = DirListBox->Directory();
  std::string naam = EersteBestand(map, ZoekBestand);
  if (!naam.empty()) VoegToe(naam, MetBackslash(map));
  Kies(map);
}

void TqhDirDlg::Zoek() {
  stop_ = false;
  btnStop->SetEnabled(true);
  lblZoekenInTxt->SetVisible(true);
  lblGevonden->SetVisible(true);
  // The start folder's own find is cleared as well; the search begins in that folder and adds it
  // again.
  LeegGrid();
  ZoekBreedte(
      MetBackslash(DirListBox->Directory()), ZoekBestand,
      [this](const std::string& map) {
        lblGevonden->SetCaption(map);
        // The search runs inside the button's click handler. Without handling messages here the
        // label would not repaint and a click on Stop would not arrive until the end.
        Application().ProcessMessages();
      },
      [this](const std::string& naam, const std::string& map) { VoegToe(naam, map); }, [this] { return stop_; });
  lblZoekenInTxt->SetVisible(false);
  lblGevonden->SetVisible(false);
  btnStop->SetEnabled(false);
}

// The running search sees the flag before its next folder. Because it goes level by level, the
// first row is a find nearest to the start folder.
void TqhDirDlg::Stop() {
  stop_ = true;
  // Without a row found the chosen folder stays as it was.
  if (gevonden_ > 0) Kies(sgGevonden->Cells(1, 0));
}

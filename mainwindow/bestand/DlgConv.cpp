/*
 * Builds one modal dialog and runs it for three jobs, with taak_ choosing the page: 0 converts
 * last year's client file, 1 and 2 import returns. initialiseer resets the state for the job;
 * after that small click handlers write the shared choices (Keuzes, JaarKeuze and the source
 * folder) and refresh the screen through ToonBronMappen and Bereken. BronVariabele and BronPatroon
 * pick the folder variable and file mask from job and year, so both of those must be set before a
 * folder is stored or searched. A start button runs Bereken, then a check, then the job, which
 * reports back through the callbacks made by Scherm.
 */
#include "mainwindow/bestand/DlgConv.h"

#include <filesystem>

#include "controls/ControlBouw.h"
#include "framework/KorHoofdForm.h"
#include "framework/VarList.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/OpslagMappen.h"
#include "framework/core/Stations.h"
#include "framework/core/Instellingen.h"
#include "framework/core/StrTypes.h"
#include "framework/core/Terugkoppeling.h"
#include "framework/core/TressomaIni.h"
#include "import/ImportVariabelen.h"
#include "import/ZoekOpslaggebieden.h"
#include "import/dravik/DravPosten.h"
#include "mainwindow/bestand/DlgUitstelTot.h"
#include "mainwindow/QhHoofdForm.h"
#include "mainwindow/QhSubForm.h"
#include "platform/Application.h"
#include "screens/core/Controles.h"
#include "store/clientfile/KadToegang.h"
#include "platform/core/StringList.h"
#include "store/clientfile/KlantIndex.h"
#include "store/clientfile/UitstelBestand.h"
#include "store/clientfile/UitstelMappen.h"

using namespace platform;

namespace {

// Indexed by taak_, so the topics stand in job order: conversion, Dravik, Solmer.
const char* const kHelp[3] = {"Converteren_uitstel_schattingsbestand", "Import_uit_DRAV", "Import_uit_QEB"};
const char* const kPasAan[3] = {"btnConvUitTotPasAan", "btnDravUitDatPasAan", "btnVpbUitDatPasAan"};
// Places the "Pas aan" buttons right of their date labels.
constexpr int kPasAanAfstand[3] = {30, 10, 10};
// Hint times in milliseconds. The longer one holds while the dialog is open, because the warning
// in the hint of btnConverteer takes more than 2.5 seconds to read; DoClose puts the shorter one
// back.
constexpr int kHintPauzeOpen = 10000;
constexpr int kHintPauzeStandaard = 2500;

// Closes a folder name with exactly one added slash when it lacks one: "/data" becomes "/data/",
// "/data/" stays as it is and an empty name becomes the root "/". Folder comparisons in this
// dialog rely on both sides having gone through here.
std::string MetSlash(std::string m) {
  if (m.empty() || m.back() != '/') m += '/';
  return m;
}

using controlbouw::Label;

TKorBitBtn* Knop(TWinControl* ouder, const char* naam, const std::string& tekst, int x, int y) {
  return controlbouw::Knop(ouder, naam, tekst, x, y, 90);
}

// Makes a radio group whose height follows from its items, 24 pixels each plus 12, so two items
// give 60. The first item is chosen at once; callers attach OnClick afterwards, so that first
// choice reaches no handler of the dialog.
TKorRadioGroup* Groep(TWinControl* ouder, const char* naam, std::initializer_list<const char*> items, int x, int y) {
  TKorRadioGroup* g = Maak<TKorRadioGroup>(ouder, naam, x, y, 200, 24 * static_cast<int>(items.size()) + 12);
  TStringList l;
  for (const char* i : items) l.Add(i);
  g->SetItems(l);
  g->SetItemIndex(0);
  return g;
}

void SchrijfInstelling(const char* sleutel, const std::string& waarde) {
  // The hook itself may be unset and may also return null. In both cases the setting is silently
  // not saved and the dialog works on with the value in memory.
  if (HoofdvensterHaken().IniBestand)
    if (TTressomaINI* ini = HoofdvensterHaken().IniBestand()) ini->WriteString(kProgrammaSectie, sleutel, waarde);
}

}  // namespace

// Creates the controls for all three jobs, whatever job will be shown. Nothing here may depend on
// taak_, which gets its value later in initialiseer; texts that differ by job or year start empty
// and are filled there.
TdlgConv::TdlgConv(TComponent* owner) : TKorDlgForm(owner) {
  SetName("dlgConv");
  SetBorderStyle(bsDialog);
  SetClientWidth(900);
  SetClientHeight(560);
  Keuzes.Controles = VaControles();
  lblNoot[0] = Label(this, "lblNoot1", "Selecteer een opslaggebied. Klik op de Zoek ", 16, 4, 420);
  lblNoot[1] = Label(this, "lblNoot2", "button als u de gehele schijf wilt doorzoeken.", 16, 20, 420);
  const char* paginaNamen[3] = {"tsConversie", "tsImportDRAV", "tsImportQEB"};
  // The three panels share one rectangle and lie on top of each other; ToonPagina leaves just the
  // one of the current job visible. Controls that all pages have are kept in arrays with the page
  // number as index.
  for (int p = 0; p < 3; ++p) {
    pagina[p] = Maak<TPanel>(this, paginaNamen[p], 8, 40, 440, 460);
    lblTeller1[p] = Label(pagina[p], p == 0 ? "lblGeconverteerd" : "lblGeimporteerd", "", 8, 400, 200);
    lblTeller2[p] = Label(pagina[p], p == 0 ? "lblAfgewezen" : "lblBestand", "", 220, 400, 200);
    lblKop[p] = Label(pagina[p], "lblKop", "", 8, 2, 420);
    lblDatum[p] = Label(pagina[p], "lblDatum", "", 8, 300, 260);
    // The date label must follow its text in width, because ZetZichtbaarheid places the "Pas aan"
    // button from that width.
    lblDatum[p]->SetAutoSize(true);
    lblUitleg[p] = Label(pagina[p], "lblUitleg", "", 8, 340, 420);
    btnPasAan[p] = Knop(pagina[p], kPasAan[p], "Pas aan", 300, 296);
    // The date dialog is created for this one click and freed on both paths, also when ShowModal
    // throws. Its modal result is not looked at: UitstelDatumKeuze is taken over however the
    // dialog was closed, and the labels are then redrawn from it.
    btnPasAan[p]->OnClick = [this](TObject*) {
      TdlgUitstelTot* d = Create<TdlgUitstelTot>(this);
      try {
        d->ShowModal();
      } catch (...) {
        platform::Free(d);
        throw;
      }
      platform::Free(d);
      Keuzes.UitstelTotKeuze = UitstelDatumKeuze;
      Bereken();
      ZetZichtbaarheid();
    };
  }
  lblConvRegel = Label(pagina[0], "lblConvRegel", "", 8, 20, 420);
  Label(pagina[0], "lblConvNoot", "Controleer de opslaggebieden. ", 8, 40, 300);
  Label(pagina[0], "lblConvNoot2", "VA- en toeslaggegevens worden ook overgenomen", 8, 56, 400);
  // The note on the duplicate check takes two lines of the page's width.
  lblConvDubbel = Label(pagina[0], "lblConvDubbel", "", 8, 76, 420);
  lblConvDubbel->SetAutoSize(false);
  lblConvDubbel->SetWordWrap(true);
  lblConvDubbel->SetBounds(8, 76, 420, 30);
  for (int p = 0; p < 3; ++p) {
    // The conversion page has room for the source folder high up (110 and 126). On the import
    // pages the radio groups and the explanation stand there, so the same two labels go below them
    // (368 and 384).
    lblBronKop[p] = Label(pagina[p], "lblBronKop", "", 8, p == 0 ? 110 : 368, 420);
    lblBronWaarde[p] = Label(pagina[p], "lblBronWaarde", "", 8, p == 0 ? 126 : 384, 420);
  }
  btnConverteer = Knop(pagina[0], "btnConverteer", "Converteer", 8, 430);
  btnConverteer->SetHint(
      "Ivm nieuw formaat NAW-gegevens kan bij conversie de NAW-gegevens onjuist worden overgenomen. Controleer "
      "daarom na conversie de NAW-gegevens!");
  btnConverteer->OnClick = [this](TObject*) { btnConverteerClick(); };
  btnStopConversie = Knop(pagina[0], "btnStopConversie", "Stop", 110, 430);

  ergDRAVWelkJaar = Groep(pagina[1], "ergDRAVWelkJaar", {"Dravik2021", "Dravik2022"}, 8, 22);
  ergQebWelkJaar = Groep(pagina[2], "ergQebWelkJaar", {"Solmer2021", "Solmer2022"}, 8, 22);
  ergQebWelkJaar->SetEnabled(false);
  // Starts at 1 because the conversion page has no purpose groups. Element 0 of ergDoel,
  // ergUitstelDeel and ergVaDeel therefore stays null, and code that indexes them by taak_ must
  // first rule out job 0, as Bereken does.
  for (int p = 1; p < 3; ++p) {
    ergDoel[p] = Groep(pagina[p], "ergxUitstelSchatting", {"&Uitstel", "&VA"}, 8, 140);
    // The letters stand in the order of the items: the first gives "u", the second "v". Bereken
    // tests for these two values, so a new item needs its own letter here and a branch there.
    ergDoel[p]->ReturnedChars = "uv";
    ergUitstelDeel[p] = Groep(pagina[p], "ergxUitstel_N_NC", {"&Naw", p == 1 ? "N&aw + cijfers" : "N&aw + Cijfers"},
                              220, 140);
    // Made at the same spot as ergUitstelDeel. Bereken shows one of the two by purpose, so they
    // are not seen together.
    ergVaDeel[p] = Groep(pagina[p], "ergxSchatting_C_NC", {"&Cijfers", p == 1 ? "N&aw + cijfers" : "N&aw + Cijfers"},
                         220, 140);
    // Bereken works from the variables that VulVarList binds to these groups, not from the groups
    // themselves.
    for (TKorRadioGroup* g : {ergDoel[p], ergUitstelDeel[p], ergVaDeel[p]}) g->OnClick = [this](TObject*) { Bereken(); };
    Label(pagina[p], "lblNaamAangifte", "Naam van de aangifte voor 1 aangifte (leeg = alle aangiften)", 8, 84, 420);
  }
  ErgxDRAVSchattingJaarVol_A_S = Groep(pagina[1], "ErgxDRAVSchattingJaarVol_A_S", {"Aangifte DRAV", "Schatting DRAV"}, 8, 220);
  ErgxDRAVSchattingJaarVol_A_S->OnClick = [this](TObject*) { Bereken(); };
  // The year group has its own handler, because another year also means another folder variable,
  // file mask and list of returns, which Bereken alone does not refresh.
  ergDRAVWelkJaar->OnClick = [this](TObject*) { WelkJaarClick(1); };
  cmbDravBestanden = Maak<TComboBox>(pagina[1], "cmbDravBestanden", 8, 100, 300, 24);
  cmbQebBestanden = Maak<TComboBox>(pagina[2], "cmbQebBestanden", 8, 100, 300, 24);
  cmbDravBestanden->OnSelect = [this](TObject*) { cmbBestandenSelect(1); };
  cmbDravBestanden->OnChange = [this](TObject*) { cmbBestandenChange(1); };
  cmbQebBestanden->OnSelect = [this](TObject*) { cmbBestandenSelect(2); };
  cmbQebBestanden->OnChange = [this](TObject*) { cmbBestandenChange(2); };
  btnImportDRAV = Knop(pagina[1], "btnImportDRAV", "Importeer", 8, 430);
  btnImportDRAV->OnClick = [this](TObject*) { btnImportDRAVClick(); };
  btnStopDravImp = Knop(pagina[1], "btnStopDravImp", "Stop", 110, 430);
  btnImportQEB = Knop(pagina[2], "btnImportQEB", "Importeer", 8, 430);
  btnImportQEB->OnClick = [this](TObject*) { btnImportQEBClick(); };
  btnStopVpbImport = Knop(pagina[2], "btnStopVpbImport", "Stop", 110, 430);
  cbxLenL_AlleenNAW = Maak<TCheckBox>(pagina[1], "cbxLenL_AlleenNAW", 220, 270, 210, 20);
  cbxLenL_AlleenNAW->SetCaption("Uitstel en VA NIET overschrijven");
  lblKantoor = Label(pagina[2], "lblKantoor", "Toegevoegde klanten worden opgenomen in kantoor:", 8, 270, 300);
  lblKantoorWaarde = Label(pagina[2], "lblKantoorWaarde", "", 310, 270, 120);
  // The three stop buttons share one handler and start hidden. The running job shows and hides its
  // own button through ToonStop.
  for (TKorBitBtn* s : {btnStopConversie, btnStopDravImp, btnStopVpbImport}) {
    s->SetVisible(false);
    s->OnClick = [this](TObject*) { btnStopImpClick(); };
  }

  Label(this, "lblDoel", "Opslaggebied Quilor2022 Veltra", 460, 40, 420);
  lblDoelKop = Label(this, "lblDoelKop", "", 460, 56, 420);
  lblDoelMap = Label(this, "lblDoelMap", "", 460, 72, 420);
  drvcomboDoel = Maak<TDriveComboBox>(this, "drvcomboDoel", 460, 92, 420, 24);
  dlbDoel = Maak<TDirectoryListBox>(this, "dlbDoel", 460, 120, 420, 104);
  // Ties the drive box to the folder list, so that choosing another drive moves the list along.
  drvcomboDoel->DirList = dlbDoel;
  dlbDoel->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) { dlbDoelMouseUp(); };

  lblBronMap = Label(this, "lblBron", "", 460, 236, 420);
  lblGevonden = Label(this, "lblGevonden", "", 460, 252, 420);
  btnZoek = Knop(this, "btnZoek", "Zoek", 460, 272);
  btnZoek->OnClick = [this](TObject*) { btnZoekClick(); };
  btnStop = Knop(this, "btnStop", "Stop", 560, 272);
  // Enabled just for the duration of a search; btnZoekClick switches it on and off.
  btnStop->SetEnabled(false);
  btnStop->OnClick = [this](TObject*) { btnStopClick(); };
  lbxGevonden = Maak<TListBox>(this, "lbxGevonden", 460, 302, 420, 80);
  lbxGevonden->OnClick = [this](TObject*) { lbxGevondenClick(); };
  drvcomboBron = Maak<TDriveComboBox>(this, "drvcomboBron", 460, 388, 420, 24);
  dlbBron = Maak<TDirectoryListBox>(this, "dlbBron", 460, 416, 420, 100);
  drvcomboBron->DirList = dlbBron;
  drvcomboBron->OnChange = [this](TObject*) { drvComboBronChange(); };
  dlbBron->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) { dlbBronMouseUp(); };

  pnlOnder = Maak<TPanel>(this, "pnlOnder", 0, 520, 680, 40);
  lblBezig = Label(pnlOnder, "lblBezig", "", 0, 12, 40);
  bbHelp = Knop(this, "bbHelp", "&Help", 690, 526);
  bbHelp->OnClick = [this](TObject*) {
    HelpOnderwerp = kHelp[taak_];
    TKorDlgForm::ToonHelp();
  };
  bbSluiten = Knop(this, "bbSluiten", "&Sluiten", 790, 526);
  // Closes the dialog through its modal result, so no click handler is needed. Folder choices were
  // already stored when they were made.
  bbSluiten->ModalResult = mrOk;
}

// Brings the dialog to its start state for one job. The order matters: taak_ first, then the
// folders and bound choices, then JaarKeuze, and last the methods that read all of these to fill
// the page.
void TdlgConv::initialiseer(void* data) {
  taak_ = data ? *static_cast<int32_t*>(data) : 0;
  // Keeps taak_ a valid index for all arrays of three: a job number of 5 or -1, like a null
  // pointer, opens the conversion page.
  if (taak_ < 0 || taak_ > 2) taak_ = 0;
  HelpOnderwerp = kHelp[taak_];
  // Job 0 alone takes its source folder from the ini file here; the folders of the import jobs
  // come from the import variables that BronVariabele returns.
  if (taak_ == 0 && HoofdvensterHaken().IniBestand)
    if (TTressomaINI* ini = HoofdvensterHaken().IniBestand()) {
      // A failing read is reported and the dialog still opens. ToonBronMappen later replaces a
      // folder that is empty or does not exist by "/".
      try {
        Keuzes.VorigJaarMap = MetSlash(ini->ReadString("Quilor2021Veltra", "Dir_Uitstel", ""));
      } catch (const std::exception& e) {
        ToonMelding("Fout bij lezen uit Ini-bestand: " + ini->FileName() + " \n\r" + e.what(), mtError, mbOKOnly, 0);
      }
    }
  Application().HintHidePause = kHintPauzeOpen;
  // Each opening of the dialog asks its question about several client files anew; see
  // dlbDoelMouseUp.
  vraagBijDoelWissel_ = true;
  doelGewijzigd_ = false;
  // The in-use test of the jobs must succeed on this workstation.
  if (TqhHoofdForm* h = QhHoofdForm()) {
    h->SchrijfEnUnlockKlant();
    h->ZetLockStatus(false);
  } else {
    SchrijfEnUnlockKlant();
  }
  lblKantoor->SetVisible(false);
  lblKantoorWaarde->SetVisible(false);
  lblKop[1]->SetCaption("Uitstel en VA vullen met cijfers uit Dravik Veltra aangiften");
  lblKop[2]->SetCaption("Uitstel en VA vullen met cijfers uit Solmer Veltra aangiften");
  StopZoeken = 0;
  lblKop[0]->SetCaption("Converteren  Quilor2021  naar  Quilor2022");
  lblBezig->SetCaption("");
  if (std::string(UitstelMap).empty()) UitstelMap = "/";
  Keuzes.DoelStation = UitstelMap;
  // A target folder that cannot be opened leaves the list where it was. The label below still
  // names UitstelMap, which remains the target.
  try {
    dlbDoel->SetDirectory(UitstelMap);
  } catch (const Exception&) {
  }
  lblDoelMap->SetCaption(UitstelMap);
  lblConvDubbel->SetCaption("Bij toevoegen aan het uitstelbestand 2021 wordt op dubbele BSNs gecheckt. Dit kan enige tijd duren!");
  for (int p = 1; p < 3; ++p) {
    ergVaDeel[p]->SetLeft(ergUitstelDeel[p]->Left());
    ergVaDeel[p]->SetTop(ergUitstelDeel[p]->Top());
  }
  for (TControl* c : {static_cast<TControl*>(ergDRAVWelkJaar), static_cast<TControl*>(ergDoel[1]),
                      static_cast<TControl*>(ergUitstelDeel[1]), static_cast<TControl*>(ergVaDeel[1]),
                      static_cast<TControl*>(btnImportDRAV), static_cast<TControl*>(btnImportQEB),
                      static_cast<TControl*>(ergDoel[2]), static_cast<TControl*>(ergUitstelDeel[2]),
                      static_cast<TControl*>(ergVaDeel[2])})
    c->SetEnabled(true);
  ergQebWelkJaar->SetEnabled(false);
  dravJaar_ = dravUitstelDeel_ = dravVaDeel_ = dravBron_ = 0;
  qebJaar_ = qebUitstelDeel_ = qebVaDeel_ = 0;
  dravDoel_ = "u";
  qebDoel_ = "u";
  // Sets the groups back together with the variables bound to them, so that screen and choices
  // agree. Item 0 fits the values above: index 0, and "u" as the first purpose.
  for (TKorRadioGroup* g : {ergDRAVWelkJaar, ergQebWelkJaar, ergUitstelDeel[1], ergVaDeel[1], ergUitstelDeel[2],
                            ergVaDeel[2], ErgxDRAVSchattingJaarVol_A_S, ergDoel[1], ergDoel[2]})
    g->SetItemIndex(0);
  DravDoel = "u";
  QebDoel = "u";
  UitstelDatumKeuze = 0;
  Keuzes.UitstelTotKeuze = 0;
  ZetLettertypen();
  SetCaption(taak_ == 0 ? "Converteren" : "Importeren");
  lblConvRegel->SetCaption(taak_ == 0 ? "Vullen van de klantenlijst met klanten uit Quilor2021" : "");
  cbxLenL_AlleenNAW->SetVisible(false);
  // Must come before ToonPagina: BronVariabele and BronPatroon read the year from it, and "1"
  // selects last year's folder and file mask.
  JaarKeuze = "1";
  ToonPagina();
  Bereken();
  ZetZichtbaarheid();
  // Comes last because it reads the folder from dlbBron, which ToonPagina has just moved to the
  // source folder. If that folder holds matching files it is offered as found at once.
  BijAanwezigheidBronTonen();
}

// The hint pause belongs to the application and not to this dialog, so without this step the long
// pause would stay in force for all other windows.
void TdlgConv::DoClose(TCloseAction& actie) {
  Application().HintHidePause = kHintPauzeStandaard;
  TKorDlgForm::DoClose(actie);
}

void TdlgConv::ZetLettertypen() {
  for (TNewLabel* l : lblNoot) l->Font().SetSize(8);
  for (int p = 1; p < 3; ++p) {
    lblUitleg[p]->Font().SetSize(9);
    // The explanation from Bereken holds a line break; the label has to grow with the text to show
    // both lines.
    lblUitleg[p]->SetAutoSize(true);
  }
}

void TdlgConv::ToonBezig() {
  // With a panel 680 wide, a label at 678 goes to 679, and the next step reaches 680 and starts
  // again at 0.
  int links = lblBezig->Left() + 1;
  if (links >= pnlOnder->Width()) links = 0;
  lblBezig->SetLeft(links);
  lblBezig->SetCaption("...");
  // Repaints at once. The loop that calls this handles no messages in between, so the movement
  // would otherwise not be seen until it was over.
  lblBezig->Update();
}

// Binds the groups of the current job to their variables. taak_ must be set before this runs; the
// conversion page has no choices to bind.
void TdlgConv::VulVarList() {
  TKorDlgForm::VulVarList();
  if (taak_ == 1) {
    KoppelRadioGroepInteger(*ergDRAVWelkJaar, dravJaar_);
    KoppelRadioGroepString(*ergDoel[1], dravDoel_);
    KoppelRadioGroepInteger(*ergUitstelDeel[1], dravUitstelDeel_);
    KoppelRadioGroepInteger(*ergVaDeel[1], dravVaDeel_);
    KoppelRadioGroepInteger(*ErgxDRAVSchattingJaarVol_A_S, dravBron_);
  } else if (taak_ == 2) {
    KoppelRadioGroepInteger(*ergQebWelkJaar, qebJaar_);
    KoppelRadioGroepString(*ergDoel[2], qebDoel_);
    KoppelRadioGroepInteger(*ergUitstelDeel[2], qebUitstelDeel_);
    KoppelRadioGroepInteger(*ergVaDeel[2], qebVaDeel_);
  }
}

void TdlgConv::BepaalHelpOnderwerp() { HelpOnderwerp = kHelp[taak_]; }

void TdlgConv::ZetZichtbaarheid() {
  // Choice 1 gives the early dates of 2022, which differ by kind of tax; any other value gives 1
  // May 2023 on all three pages.
  const int keuze = Keuzes.UitstelTotKeuze;
  const char* datum[3] = {keuze == 1 ? "1 mei (IB), 1 juni (VPB), 1 juli (C) 2022" : "1 mei 2023",
                          keuze == 1 ? "1 mei 2022" : "1 mei 2023",
                          keuze == 1 ? "1 juni (binnenlands) c.q. 1 juli (C) 2022" : "1 mei 2023"};
  for (int p = 0; p < 3; ++p) {
    lblDatum[p]->SetCaption(datum[p]);
    // Runs after the caption is set, since the label takes its new width from it. For page 0 a
    // label at 8 that is 60 wide puts the button at 8 + 60 + 30 = 98.
    btnPasAan[p]->SetLeft(lblDatum[p]->Left() + lblDatum[p]->Width() + kPasAanAfstand[p]);
  }
}

void TdlgConv::ToonPagina() {
  for (int p = 0; p < 3; ++p) pagina[p]->SetVisible(p == taak_);
  lblTeller1[taak_]->SetCaption(taak_ == 0 ? "Geconverteerd:" : "Geïmporteerd:");
  lblTeller2[taak_]->SetCaption(taak_ == 0 ? "Afgewezen:" : "Bestand:");
  ToonBronMappen();
}

// Returns a reference, so that callers read and store the source folder through one expression.
// Job and year decide which variable it is: call it again after either changes instead of keeping
// the reference. For the imports, any JaarKeuze other than "1" counts as this year.
std::string& TdlgConv::BronVariabele() {
  if (taak_ == 0) return Keuzes.VorigJaarMap;
  if (taak_ == 1) return JaarKeuze != "1" ? DravDitJaarMap : DravVorigJaarMap;
  return JaarKeuze != "1" ? QebDitJaarMap : QebVorigJaarMap;
}

// The mask that belongs to the folder of BronVariabele. Job 0 looks for one file name; the imports
// use "*." with an extension, a form ToonBronMappen depends on when it cuts off the first two
// characters.
std::string TdlgConv::BronPatroon() const {
  if (taak_ == 0) return UitstelBestandNaamVorigJaar;
  if (taak_ == 1) return JaarKeuze != "1" ? "*.A22a" : "*.A21a";
  return JaarKeuze != "1" ? "*.V22a" : "*.V21a";
}

// Shows the source folder on labels, folder list and file box, and corrects it on the way. The
// variable is changed through the reference, so a folder that has disappeared is really replaced
// by "/" and not just shown that way.
void TdlgConv::ToonBronMappen() {
  std::string& map = BronVariabele();
  std::error_code ec;
  // The form with an error code makes a folder that cannot be reached count as absent instead of
  // throwing.
  auto bestaat = [&ec](const std::string& m) { return !m.empty() && std::filesystem::is_directory(m, ec); };
  if (taak_ == 1) {
    // A usable storage folder, its network name on the folder it is mounted on.
    map = GeldigeMap(map);
    // The name is converted before the existence test, so the test applies to the name that is
    // going to be used.
    if (!map.empty()) map = UNCNaarStationsLetter(map);
    if (!bestaat(map)) map = "/";
  } else if (taak_ == 2) {
    if (!bestaat(map)) map = "/";
    map = GeldigeMap(map);
    if (map.empty()) map = "/";
  } else if (!bestaat(map)) {
    map = "/";
  }
  // Needed before the comparison with the folder list below, which also closes its side with a
  // slash.
  map = MetSlash(map);
  const bool vj = JaarKeuze == "1";
  const char* soort[3] = {"Opslaggebied Quilor2021 Veltra", vj ? "Opslaggebied Dravik2021 Veltra" : "Opslaggebied Dravik2022 Veltra",
                          vj ? "Opslaggebied Solmer2021 Veltra" : "Opslaggebied Solmer2022 Veltra"};
  lblBronMap->SetCaption(soort[taak_]);
  const std::string jaar = vj ? "2021" : "2022";
  lblBronKop[taak_]->SetCaption(taak_ == 0   ? "Het Quilor2021 gegevensbestand staat in map:"
                                : taak_ == 1 ? "De Dravik" + jaar + " Veltra-bestanden staan in map:"
                                             : "De Solmer" + jaar + " Veltra-bestanden staan in map:");
  lblBronWaarde[taak_]->SetCaption(map);
  lblDoelKop->SetCaption(taak_ == 2 ? "Het  Quilor2022 gegevensbestand staat in map:"
                                    : "Het Quilor2022 gegevensbestand staat in map:");
  lblDoelMap->SetCaption(UitstelMap);
  // The list is moved just when it stands elsewhere, which leaves it untouched on a plain refresh.
  // Failure to open the folder is accepted: the labels already show it.
  if (MetSlash(dlbBron->Directory()) != map) {
    try {
      dlbBron->SetDirectory(map);
    } catch (const Exception&) {
    }
  }
  // The conversion reads one fixed file, so there is no box of returns to fill.
  if (taak_ == 0) return;
  TComboBox* box = taak_ == 1 ? cmbDravBestanden : cmbQebBestanden;
  std::vector<std::string> namen;
  // Cuts the "*." from the mask: "*.A21a" becomes "A21a", the bare extension that the search
  // takes.
  for (const std::string& n : ZoekAangiften(map, BronPatroon().substr(2))) {
    ToonBezig();
    namen.push_back(n);
  }
  // The same returns: the box keeps what the user picked or typed.
  bool zelfde = static_cast<int>(namen.size()) == box->Items().Count();
  // Compares by position, so the same names in another order count as a change. The equal counts
  // tested first keep the index within the box.
  for (size_t i = 0; zelfde && i < namen.size(); ++i) zelfde = box->Items()[static_cast<int>(i)] == namen[i];
  if (zelfde) return;
  // Other returns: a picked name stays picked when it is among them, else none is.
  auto& gekozen = taak_ == 1 ? DravAangifteNaam : QebAangifteNaam;
  box->Items().Clear();
  for (const std::string& n : namen) box->Items().Add(n);
  // An empty choice must not be looked up, so it counts as not found. Clearing the name when it is
  // gone from the list widens the import to all returns, as the note above the box says.
  const int index = gekozen.Str().empty() ? -1 : box->Items().IndexOf(gekozen.Str());
  if (index >= 0) box->SetItemIndex(index);
  else gekozen = "";
}

// Takes the folder of the list as the new source and, if it holds a file that fits the mask, puts
// it in the found list and selects it. Without such a file the folder is still the source, but it
// is not saved in the ini file, since that happens in lbxGevondenClick.
void TdlgConv::BijAanwezigheidBronTonen() {
  TBezigCursor bezig;
  lbxGevonden->Items().Clear();
  const std::string map = MetSlash(dlbBron->Directory());
  BronVariabele() = map;
  bool aanwezig = false;
  std::error_code ec;
  // Both opening and stepping use the error code, so an unreadable folder ends the loop and counts
  // as one without matching files.
  for (std::filesystem::directory_iterator it(map, ec), eind; !ec && it != eind; it.increment(ec))
    if (PastOpBestandsPatroon(it->path().filename().string(), BronPatroon())) aanwezig = true;
  if (aanwezig) {
    lbxGevonden->Items().Add(map);
    lbxGevonden->SetItemIndex(0);
    lbxGevondenClick();
  }
}

void TdlgConv::dlbBronMouseUp() {
  try {
    BijAanwezigheidBronTonen();
  } catch (const std::exception& e) {
    ToonMelding(std::string("Fout in BijAanwezigheidBronTonen") + "\n\r" + e.what(), mtError, mbOKOnly, 0);
  }
}

void TdlgConv::lbxGevondenClick() {
  // Nothing selected gives -1, for example after a click in an empty list.
  const int i = lbxGevonden->ItemIndex();
  if (i < 0) return;
  const std::string map = lbxGevonden->Items()[i];
  BronVariabele() = map;
  // The key follows job and year in the same way as BronVariabele: job 1 with year "2" writes
  // Dir_DravDitJaar, with year "1" Dir_DravVrgJaar. Change the two together, or a folder is saved
  // under the wrong year.
  const char* sleutel = taak_ == 0   ? "Dir_Uitstel_Vorig"
                        : taak_ == 1 ? (JaarKeuze == "2" ? "Dir_DravDitJaar" : "Dir_DravVrgJaar")
                                     : (JaarKeuze == "2" ? "Dir_QebDitJaar" : "Dir_QebVrgJaar");
  SchrijfInstelling(sleutel, map);
  ToonBronMappen();
}

// Searches below the folder of the list for places that hold the wanted files. During the search
// lblGevonden shows the folder being visited and the source label is hidden; the found folders are
// listed afterwards in one go.
void TdlgConv::btnZoekClick() {
  btnStop->SetEnabled(true);
  lbxGevonden->Items().Clear();
  lblBronMap->SetVisible(false);
  const std::vector<std::string> gevonden = ZoekOpslaggebieden(dlbBron->Directory(), BronPatroon(), [this](const std::string& m) {
    lblGevonden->SetCaption(m);
    lbxGevonden->Update();
    // The search runs inside this click, so the window has to be kept alive from here for the Stop
    // button to respond.
    HoudVensterLevend();
  });
  for (const std::string& m : gevonden) lbxGevonden->Items().Add(m);
  lblGevonden->SetCaption("");
  lblBronMap->SetVisible(true);
  if (!gevonden.empty()) {
    lbxGevonden->SetItemIndex(0);
    if (taak_ != 0) lbxGevondenClick();
    else {
      // A conversion takes the first hit as its source without writing it to the ini file. The
      // imports go through lbxGevondenClick and do save it.
      Keuzes.VorigJaarMap = gevonden[0];
      ToonBronMappen();
    }
  }
  btnStop->SetEnabled(false);
}

// This handler and the next just raise a flag. They are clicked while the search or job is still
// running, which has to end by itself before its data can be given up.
void TdlgConv::btnStopClick() { StopZoeken = 1; }
void TdlgConv::btnStopImpClick() { StopVerwerking = 1; }

// Makes the chosen folder the target. Before the first change it asks whether the user wants
// several client files; after a yes it does not ask again while this dialog is open. After a no
// the list goes back to UitstelMap and nothing is stored.
void TdlgConv::dlbDoelMouseUp() {
  const std::string map = MetSlash(dlbDoel->Directory());
  if (map != std::string(UitstelMap) && vraagBijDoelWissel_) {
    if (ToonMelding("Veranderen van opslaggebied maakt een extra uitstelbestand aan, indien nog niet aanwezig.\r\n\r\n"
                    "Uitstelbestanden kunt u terugvinden met het menu: Instellingen/Opslaggebied uitstelbestand.\r\n\r\n"
                    "Wilt u met meerdere uitstelbestanden werken?",
                    mtWarning, mbYesNo, 0) != mrYes) {
      try {
        dlbDoel->SetDirectory(UitstelMap);
      } catch (const Exception&) {
      }
      doelGewijzigd_ = false;
      return;
    }
    vraagBijDoelWissel_ = false;
    // Tells btnConverteerClick that the open client file and index still belong to the old folder.
    doelGewijzigd_ = true;
  }
  // The target is kept in three places, UitstelMap, Keuzes.DoelStation and the ini file, and they
  // are set together here.
  UitstelMap = map;
  Keuzes.DoelStation = map;
  SchrijfInstelling("Dir_Uitstel", map);
  lblDoelMap->SetCaption(map);
}

void TdlgConv::cmbBestandenSelect(int32_t taak) {
  TComboBox* box = taak == 1 ? cmbDravBestanden : cmbQebBestanden;
  const int i = box->ItemIndex();
  const std::string naam = i >= 0 ? box->Items()[i] : "";
  if (taak == 1) DravAangifteNaam = naam;
  else QebAangifteNaam = naam;
}

// Typing in the box drops the earlier pick. The typed text itself is not taken over here.
void TdlgConv::cmbBestandenChange(int32_t taak) {
  if (taak == 1) DravAangifteNaam = "";
  else QebAangifteNaam = "";
}

void TdlgConv::drvComboBronChange() {
  try {
    // A drive that cannot be read leaves the list on its folder. The found list is cleared either
    // way, as its folders come from an earlier search; the source variable is not changed here.
    dlbBron->SetDirectory(drvcomboBron->Drive());
  } catch (const std::exception&) {
  }
  lbxGevonden->Items().Clear();
}

// Switches the import to another year. The list must move to that year's folder (ToonBronMappen)
// before BijAanwezigheidBronTonen reads it; the other way round, the folder of the old year would
// be stored as that of the new one.
void TdlgConv::WelkJaarClick(int32_t taak) {
  if (taak == 1) dravJaar_ = ergDRAVWelkJaar->ItemIndex();
  else qebJaar_ = 0;
  Keuzes.JaarIndex = taak == 1 ? dravJaar_ : 0;
  JaarKeuze = JaarKeuzeTekst(Keuzes.JaarIndex);
  ToonBronMappen();
  BijAanwezigheidBronTonen();
  Bereken();
}

// Translates the bound choices into the import variables and adapts the page to them. Start
// buttons call it again first, so a job works with what is on the screen.
void TdlgConv::Bereken() {
  if (taak_ == 0) return;
  const bool drav = taak_ == 1;
  // The Solmer year group is disabled: always last year's returns.
  Keuzes.JaarIndex = drav ? dravJaar_ : 0;
  JaarKeuze = JaarKeuzeTekst(Keuzes.JaarIndex);
  std::string& doel = drav ? DravDoel : QebDoel;
  doel = (drav ? dravDoel_ : qebDoel_).Str();
  // Any other purpose becomes empty, which hides both part groups, switches off the date and shows
  // the request to choose a purpose.
  if (doel != "u" && doel != "v") doel.clear();
  // In both part groups the second item gives "p", name and address plus figures. The first item
  // differs: "n" for names alone with an extension, "c" for figures alone with "v".
  const std::string uitstelDeel = (drav ? dravUitstelDeel_ : qebUitstelDeel_) == 1 ? "p" : "n";
  const std::string vaDeel = (drav ? dravVaDeel_ : qebVaDeel_) == 1 ? "p" : "c";
  (drav ? DravUitstelDeel : QebUitstelDeel) = uitstelDeel;
  (drav ? DravVaDeel : QebVaDeel) = vaDeel;
  ergUitstelDeel[taak_]->SetVisible(doel == "u");
  ergVaDeel[taak_]->SetVisible(doel == "v");
  if (drav) {
    // The choice between return and estimate applies just to purpose "v" with this year's files.
    // With "v" and year "1" the group is disabled and VaBron is 0, whatever was picked earlier.
    const bool bron = doel == "v" && JaarKeuze == "2";
    ErgxDRAVSchattingJaarVol_A_S->SetEnabled(bron);
    // While the group is disabled the source is the return.
    Keuzes.VaBron = bron ? dravBron_ : 0;
  }
  // The extension date has a meaning for purpose "u" alone.
  lblDatum[taak_]->SetEnabled(doel == "u");
  btnPasAan[taak_]->SetEnabled(doel == "u");
  std::string uitleg;
  const std::string antwoord = "wel of niet toevoegen";
  if (doel == "u")
    uitleg = std::string(uitstelDeel == "n" ? "Klantgegevens (alléén Naw) worden toegevoegd (Als een klant al "
                                            : "Klantgegevens (Naw + Cijfers) worden toegevoegd (Als een klant al ") +
             "\r\nvoorkomt krijgt u een keuze-dialoog: " + antwoord + ")";
  else if (doel == "v")
    uitleg = std::string(vaDeel == "c" ? "Klantgegevens (alléén Cijfers) worden overschreven (Als een klant "
                                       : "Klantgegevens (Naw + Cijfers) worden overschreven (Als een klant ") +
             "\r\nnog niet voorkomt, krijgt u een keuze-dialoog: wel of niet toevoegen)";
  else
    uitleg = "Kies voor welk doel u wilt importeren";
  lblUitleg[taak_]->SetCaption(uitleg);
}

// Gives a job its way to the screen without letting it know the dialog. The callbacks hold this
// dialog and its controls, so they may not be used after it has been freed.
TImportScherm TdlgConv::Scherm(int32_t taak) {
  TImportScherm s;
  s.ToonTellers = [this, taak](const std::string& a, const std::string& b) {
    lblTeller1[taak]->SetCaption(a);
    lblTeller2[taak]->SetCaption(b);
    // Drawn at once, because the job runs within the click and normal painting would wait for its
    // end.
    lblTeller1[taak]->Update();
    lblTeller2[taak]->Update();
  };
  TKorBitBtn* stop = taak == 0 ? btnStopConversie : taak == 1 ? btnStopDravImp : btnStopVpbImport;
  s.ToonStop = [stop](bool z) { stop->SetVisible(z); };
  return s;
}

void TdlgConv::btnConverteerClick() {
  Bereken();
  if (!ControleerConversie(Keuzes)) return;
  if (doelGewijzigd_) {
    doelGewijzigd_ = false;
    // The client file of the new target must be open before converting. The index closes before
    // the file it belongs to and opens after it, and it is then rebuilt from the new file. A file
    // that does not open ends the click without a conversion.
    SluitIndexBestand();
    SluitUitstelBestand(1);
    if (OpenUitstelBestand(1) != 0) return;
    OpenIndexBestand();
    HerbouwIndex();
  }
  Converteren(Keuzes, Scherm(0));
}

void TdlgConv::btnImportDRAVClick() {
  Bereken();
  // The second argument tells the check which import is meant: false for Dravik, true for Solmer.
  if (ControleerImport(Keuzes, false)) DravImporteren(Keuzes, Scherm(1));
}

void TdlgConv::btnImportQEBClick() {
  Bereken();
  if (ControleerImport(Keuzes, true)) QebImporteren(Keuzes, Scherm(2));
}

void ToonConversieDialoog(TKorHoofdForm* hoofd, int32_t taak) {
  TdlgConv* dialoog = nullptr;
  // With a main window the dialog is made and run by DoeModaleDialoog, and the client list is
  // brought up first. The address of the parameter can be passed on because the call lasts as long
  // as the dialog.
  if (hoofd) {
    if (auto* qh = dynamic_cast<TqhHoofdForm*>(hoofd)) qh->NaarKlantenlijst();
    hoofd->DoeModaleDialoog(dialoog, &taak);
    return;
  }
  // Without a main window the same steps are done by hand: create, hand over the job number, show,
  // and free on both paths.
  dialoog = Create<TdlgConv>(nullptr);
  try {
    dialoog->SetData(&taak);
    dialoog->ShowModal();
  } catch (...) {
    dialoog->Free();
    throw;
  }
  dialoog->Free();
}

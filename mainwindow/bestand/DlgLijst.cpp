/*
 * Builds the modal dialog for client lists, labels, exports, the work overview and the estimate
 * status, and runs the job behind each page. The constructor creates the five pages on top of one
 * another; initialiseer then picks one by the kind it is handed, moves the shared selection panel
 * onto it and loads the settings. Screen input reaches shared variables such as LijstSelectie
 * through the bindings of VulVarList, and Bereken derives the remaining values from them. The
 * buttons of the list, label, export and work overview pages therefore call InvoerOk first, then
 * Bereken, and only then start a job. A preview form calls back into VoerLijstSoortUit to produce
 * its content, while jobs that read client records end by loading the current client again.
 * DoClose writes the column choice and the preferences back.
 */
#include "mainwindow/bestand/DlgLijst.h"

#include "controls/ControlBouw.h"

#include <algorithm>

#include "framework/KorHoofdForm.h"
#include "framework/KorSubForm.h"
#include "framework/QhDirDialg.h"
#include "framework/VarList.h"
#include "framework/VoortgangsVenster.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/Instellingen.h"
#include "framework/core/PadTeksten.h"
#include "framework/core/StrTypes.h"
#include "framework/core/TressomaIni.h"
#include "mainwindow/bestand/FrmLijstSchermAf.h"
#include "platform/Application.h"
#include "platform/Forms.h"
#include "platform/core/Files.h"
#include "platform/core/Printers.h"
#include "printing/AfdrukInstellingen.h"
#include "printing/Rapport.h"
#include "printing/printouts/ExportBestand.h"
#include "printing/printouts/KlantLijstAfdruk.h"
#include "printing/printouts/Werkmappen.h"
#include "store/clientfile/KadToegang.h"
#include "store/clientfile/KantoorGegevens.h"
#include "store/clientfile/UitstelBestand.h"
#include "store/clientfile/UitstelMappen.h"
#include "store/tables/InspectieTabel.h"

using namespace platform;

// Indexed by list kind, like LijstHelpOnderwerpen below, so both follow the order of the ls
// constants. The two differ in the last entry, where the help topic is not the page title.
const std::array<const char*, LijstPaginas> LijstPaginaTitels = {"Lijsten", "Etiketten", "Exporteren",
                                                                 "Werkoverzicht", "Schattingstatus"};
const std::array<const char*, LijstPaginas> LijstHelpOnderwerpen = {"Lijsten", "Etiketten", "Exporteren",
                                                                    "Werkoverzicht", "Schattingen_gevuld"};

namespace {

// The settings key of the column choice, kept as one letter per column: DoClose writes it and
// initialiseer reads it.
constexpr const char* KolomKeuzeSleutel = "LijstAfdrukKeuze";

// The order is that of KolomKeuze and so of the letters in the saved setting. Moving an entry
// would make an existing setting tick different columns.
const std::array<const char*, LijstKolommen> KolomBoxNamen = {
    "chkbxKlantNummer", "chkbxSofiNr",      "chkbxNaam",        "chkbxAdres",       "chkbxPostCWp",
    "chkbxGebDat",      "chkbxTelNr",       "chkbxEenheid",     "chkbxBehDoor",     "chkbxUitstelVerz",
    "chkbxSchatVerz",   "chkbxUitsTot",     "chkbxBiljetVerz",  "cbxParkeerLijst",  "cbxUitstelDerden"};
// Runs parallel to KolomBoxNamen: entry i is the caption of box i.
const std::array<const char*, LijstKolommen> KolomBoxTitels = {
    "Klantnummer",    "BSN/Fi-nummer",       "Naam cliënt",   "Adres",           "Postcode en woonplaats",
    "Geboortedatum",  "Telefoonnummer ",     "Belastingkantoor", "Behandeld door", "Uitstel aangevraagd",
    "VA verzonden",   "Uitstel tot",         "Biljet verzonden", "Op parkeerlijst", "Uitstel bij derden"};

// The estimate-status header as the form has it, the sections' widths and
// what the grid's columns give up of them.
const std::array<const char*, SchatKolommen> SchatFormKoppen = {
    "Rec.ID", "BSN/Fi-nr", "Naam", "VA VPB", "Box 123", "Hef.kort", "Inh.Bijz", "Zvw", "1e Assist", "2e Assist",
    "Accordant"};
// The widths add up to 764, the width that the constructor gives both the header and the grid.
const std::array<int, SchatKolommen> SchatSectieBreedtes = {52, 73, 115, 52, 52, 52, 52, 52, 77, 77, 110};
// Taken off the section width by hcHeaderResize to get the grid column's width: section 0 of 52
// gives a column of 50, section 6 of 52 stays 52.
const std::array<int, SchatKolommen> SchatKolomMinder = {2, 2, 1, 1, 1, 2, 0, 1, 2, 0, 0};

using controlbouw::Label;

TKorRadioGroup* Groep(TWinControl* ouder, const char* naam, const std::string& titel,
                      std::initializer_list<const char*> items, const char* letters, int x, int y, int w, int h) {
  // The letters, when given, are what a group bound as text yields for its items, in item order:
  // with "pbs" the second item gives "b". Groups without letters are bound by index instead.
  auto* g = Maak<TKorRadioGroup>(ouder, naam, x, y, w, h);
  g->SetCaption(titel);
  g->SetArrangement(baVertical);
  if (letters) g->ReturnedChars = letters;
  TStringList l;
  for (const char* i : items) l.Add(i);
  g->SetItems(l);
  return g;
}

// A caption of the fixed width of the caption column.
TNewLabel* KopLabel(TWinControl* ouder, const char* naam, const std::string& tekst, int x, int y, int w) {
  auto* l = Maak<TNewLabel>(ouder, naam, x, y, w, 16);
  // Autosizing goes off before the caption is set, so that the text cannot change the width. The
  // bounds are then set once more to make sure of the column width.
  l->SetAutoSize(false);
  l->SetCaption(tekst);
  l->SetBounds(x, y, w, 16);
  return l;
}

// A group in the area x, y, w, h with its caption as a label on top (the
// group paints none).
TKorRadioGroup* GroepMetKop(TWinControl* ouder, const char* naam, const std::string& titel,
                            std::initializer_list<const char*> items, const char* letters, int x, int y, int w, int h) {
  // The label takes the top 18 pixels of the area. An area at y 312 with height 80 thus puts the
  // group at y 330 with height 62.
  Label(ouder, (std::string("lbl") + naam).c_str(), titel, x, y, w);
  return Groep(ouder, naam, titel, items, letters, x, y + 18, w, h - 18);
}

TKorCheckBox* Box(TWinControl* ouder, const char* naam, const std::string& titel, int x, int y, int w) {
  return controlbouw::Vinkje(ouder, naam, titel, x, y, w);
}

TKorBitBtn* Knop(TWinControl* ouder, const char* naam, const std::string& titel, int x, int y, int w) {
  return controlbouw::Knop(ouder, naam, titel, x, y, w);
}

// Null when no hook is set or the hook itself has no settings file, so callers test the result
// before using it.
TTressomaINI* Ini() { return HoofdvensterHaken().IniBestand ? HoofdvensterHaken().IniBestand() : nullptr; }

void ZetPrinterRichting(bool liggend) {
  TPrinter& pr = Printer();
  // A printer that cannot change its orientation is left as it is.
  if (pr.KanOrientatie()) pr.SetOrientatie(liggend ? poLandscape : poPortrait);
}

// The program's busy cursor for the dialog's jobs, back when the scope ends.
class TWachtCursor {
 public:
  // Keeps whatever cursor was active, so this nests with VoortgangAan: that one saves the busy
  // cursor, VoortgangUit puts it back, and the destructor then restores the original. It also
  // works when a job throws.
  TWachtCursor() : oud_(Screen().Cursor()) { Screen().SetCursor(crBezig); }
  ~TWachtCursor() { Screen().SetCursor(oud_); }

 private:
  TCursor oud_;
};

}  // namespace

// Creates the controls once and ties their events to the methods below. Nothing here depends on
// the list kind; that is settled in initialiseer, which also decides which page becomes visible.
TdlgLijst::TdlgLijst(TComponent* owner) : TKorDlgForm(owner) {
  SetName("dlgLijst");
  SetCaption("Produceren van lijsten");
  SetBorderStyle(bsDialog);
  SetClientWidth(780);
  SetClientHeight(560);

  for (int i = 0; i < LijstPaginas; ++i) {
    static const char* namen[] = {"tsLijsten", "tsEtiketten", "tsExporteren", "tsWerkoverzicht", "tsSchattingstatus"};
    // The pages share one position and size and start hidden. They leave the strip below y 514
    // free for the Help and Sluiten buttons, which belong to the dialog itself.
    Paginas[i] = Maak<TKorPanel>(this, namen[i], 0, 0, 780, 514);
    Paginas[i]->SetCaption("");
    Paginas[i]->SetVisible(false);
    Label(Paginas[i], (std::string("lblTitel") + std::to_string(i)).c_str(), LijstPaginaTitels[i], 8, 6, 300);
  }

  // The selection panel, moved onto the page shown.
  pnlSelectie = Maak<TKorPanel>(Paginas[lsLijsten], "pnlSelectie", 8, 56, 764, 250);
  pnlSelectie->SetCaption("");
  pnlKolommen = Maak<TKorPanel>(pnlSelectie, "pnlKolommen", 4, 4, 230, 242);
  pnlKolommen->SetCaption("");
  Label(pnlKolommen, "lblKolommen", "Af te drukken gegevens: ", 4, 2, 200);
  // The boxes lie 14 pixels apart, the last of the fifteen at 18 + 14 * 14 = 214. That is why
  // their height is cut to 14 afterwards: taller boxes would overlap.
  for (int i = 0; i < LijstKolommen; ++i)
    KolomBoxen[i] = Box(pnlKolommen, KolomBoxNamen[i], KolomBoxTitels[i], 8, 18 + 14 * i, 210);
  for (TKorCheckBox* b : KolomBoxen) b->SetHeight(14);

  TKorPanel* criteria = Maak<TKorPanel>(pnlSelectie, "pnlCriteria", 238, 4, 522, 242);
  criteria->SetCaption("");
  Label(criteria, "lblInspectie", "Belastingkantoor", 4, 6, 120);
  // The limit of 40 characters returns in KiesInspectie, which cuts the chosen office text to the
  // same length.
  kgInspectie = controlbouw::Cel(criteria, "kgInspectie", 130, 2, 240, 24, valTekst, 40);
  kgInspectie->SetHint("F9: keuzelijst belastingkantoren");
  Label(criteria, "lblAssistent", "Behandeld door", 4, 32, 120);
  kgAssistent = controlbouw::Cel(criteria, "kgAssistent", 130, 28, 90, 24, valTekst, 8);
  Label(criteria, "lblVanRecord", "Record tussen nummer", 4, 58, 120);
  kgVanRecord = controlbouw::Cel(criteria, "kgVanRecord", 130, 54, 60, 24, valPosInt, 6);
  Label(criteria, "lblTotRecord", "en", 196, 58, 20);
  kgTotRecord = controlbouw::Cel(criteria, "kgTotRecord", 216, 54, 60, 24, valPosInt, 6);
  Label(criteria, "lblPlanMaand", "Planmaand", 4, 84, 120);
  kgPlanMaand = controlbouw::Cel(criteria, "kgPlanMaand", 130, 80, 40, 24, valPosInt, 2);
  Label(criteria, "lblUitstelMaand", "Uitstel tot maand", 4, 110, 120);
  kgUitstelMaand = controlbouw::Cel(criteria, "kgUitstelMaand", 130, 106, 40, 24, valPosInt, 2);
  // The groups with their captions beside them, like the cells above.
  KopLabel(criteria, "lblUitstelOfAlles", "Uitstelregeling", 4, 136, 120);
  ergUitstelOfAlles = Groep(criteria, "ergUitstelOfAlles", "Uitstelregeling", {"In uitstelregeling", "Alle klanten"},
                            nullptr, 130, 134, 176, 40);
  KopLabel(criteria, "lblVerzonden", "Aangifte", 4, 182, 120);
  ergVerzonden = Groep(criteria, "ergVerzonden", "Aangifte",
                       {"Verzonden deze maand", "Verzonden tot nu toe", "Nog te verzenden"}, nullptr, 130, 180, 176, 56);
  chkbxParticulier = Box(criteria, "chkbxParticulier", "Particulier", 316, 132, 200);
  chkbxOndernemer = Box(criteria, "chkbxOndernemer", "Ondernemer met winst", 316, 154, 200);
  chkbxDga = Box(criteria, "chkbxDga", "Dga of partner ondernemer", 316, 176, 200);
  chkbxVennootschap = Box(criteria, "chkbxVennootschap", "Vennootschap/Bedrijf", 316, 198, 200);

  lblKantoor = Label(Paginas[lsLijsten], "lblKantoor", "Kantoor:", 8, 30, 60);
  lblKantoorNaam = Label(Paginas[lsLijsten], "lblKantoorNaam", "", 70, 30, 500);

  // Lists.
  TKorPanel* lijst = Paginas[lsLijsten];
  // ZetUitvoer tests these letters: "p" is the printer, "b" a file, and what remains goes to the
  // screen.
  ergLijstPrBest = GroepMetKop(lijst, "ergLijstPrBest", "Uitvoer", {"printer", "bestand", "scherm"}, "pbs", 8, 312, 140, 80);
  rgVolgOrde = GroepMetKop(lijst, "rgVolgOrde", "Volgorde", {"&gesorteerd", "o&ngesorteerd"}, "gn", 156, 312, 140, 60);
  // The "l" for landscape is compared literally in ToonInPreview and btnLijstMakenClick, and
  // Bereken sets it itself for the work overview.
  rgAfdrukRichting = GroepMetKop(lijst, "rgAfdrukRichting", "Afdrukrichting", {"staand", "liggend"}, "sl", 304, 312, 140, 60);
  rgLetterGrootte = GroepMetKop(lijst, "rgLetterGrootte", "Lettergrootte", {"normaal", "klein"}, "nk", 452, 312, 140, 60);
  lblBestandsNaam = Label(lijst, "lblBestandsNaam", "Bestandsnaam", 8, 402, 100);
  kgBestandsNaam = controlbouw::Cel(lijst, "kgBestandsNaam", 110, 398, 170, 24, valTekst, 20);
  lblOpslagLijstBestand = Label(lijst, "lblOpslagLijstBestand", "", 290, 402, 470);
  btnLijstMaken = Knop(lijst, "btnLijstMaken", "Lijst maken", 8, 440, 120);
  btnLijstMaken->OnClick = [this](TObject*) { btnLijstMakenClick(); };

  // Labels.
  TKorPanel* eti = Paginas[lsEtiketten];
  Label(eti, "lblEenBaans", "Dit scherm print één-baans etiketten.", 8, 312, 400);
  Label(eti, "lblEtiketmarge", "Linker marge (tekens)", 8, 340, 160);
  kgEtiketmarge = controlbouw::Cel(eti, "kgEtiketmarge", 170, 336, 40, 24, valPosInt, 2);
  Label(eti, "lblEtikethoogte", "Hoogte etiket (regels)", 8, 366, 160);
  kgEtikethoogte = controlbouw::Cel(eti, "kgEtikethoogte", 170, 362, 40, 24, valPosInt, 2);
  Label(eti, "lblEtiketPerpagina", "Etiketten per pagina", 8, 392, 160);
  kgEtiketPerpagina = controlbouw::Cel(eti, "kgEtiketPerpagina", 170, 388, 40, 24, valPosInt, 2);
  Label(eti, "lblMaximaal", "* Maximaal 12 ", 220, 366, 120);
  btnEtiPrint = Knop(eti, "btnEtiPrint", "Afdrukvoorbeeld", 8, 440, 140);
  btnEtiPrint->OnClick = [this](TObject*) { btnEtiPrintClick(); };

  // Exports: the format and the storage folder.
  TKorPanel* exp = Paginas[lsExporteren];
  rgSelMergeType = GroepMetKop(exp, "rgSelMergeType", "Export formaat",
                         {"&Word-Perfect", "&Vaste lengte", "Met &komma's gescheiden", "Met &tabs gescheiden"},
                         nullptr, 8, 312, 220, 96);
  rgSelMergeType->ZerobasedOffset = 0;
  lblOpslagGebied = Label(exp, "lblOpslagGebied", "", 240, 316, 520);
  btnExpOpslaggebied = Knop(exp, "btnExpOpslaggebied", "Opslaggebied", 240, 340, 120);
  btnExpOpslaggebied->OnClick = [this](TObject*) { btnExpOpslaggebiedClick(); };

  btnExport = Knop(exp, "btnExport", "Exporteren", 8, 440, 120);
  btnExport->OnClick = [this](TObject*) { btnExportClick(); };
  Label(exp, "lblNawExcel", "NAW gegevens: hele klantenlijst exporteren naar Excel ", 240, 420, 360);
  btnExcelNaw = Knop(exp, "btnExcelNaw", "Excel ", 240, 440, 120);
  // Shares its handler with btnExcelWerkOvrz. The handler compares the sender's pointer to tell
  // the whole client list from the work overview.
  btnExcelNaw->OnClick = [this](TObject* knop) { btnExcelWerkOvrzClick(knop); };

  // The work overview: seven criteria, at most two answered.
  TKorPanel* werk = Paginas[lsWerkoverzicht];
  Label(werk, "lblWerkUitleg1", "Op basis van de datumvelden in klantscherm Uitstel, pagina 'Status uitstel'  ", 8, 56,
        600);
  Label(werk, "lblWerkUitleg2", "en klantscherm VA, pagina 'Vragen vooraf 1'  ", 8, 72, 600);
  // Places the groups four to a row. Index 5, for example, lands at x = 8 + 192 * 1 = 200 and y =
  // 96 + 88 * 1 = 184; a width of 184 leaves 8 pixels between neighbours.
  for (int i = 0; i < WerkCriteria; ++i) {
    const TWerkCriterium& c = WerkCriteriaTabel[static_cast<size_t>(i)];
    WerkGroepen[static_cast<size_t>(i)] = GroepMetKop(werk, c.Groep, c.Label, {c.Items[0], c.Items[1], c.Items[2]}, nullptr,
                                                8 + 192 * (i % 4), 96 + 88 * (i / 4), 184, 80);
    WerkGroepen[static_cast<size_t>(i)]->ZerobasedOffset = 0;
  }
  // Not to be confused with lblVoortGang, whose name differs only in one capital. This label sits
  // on the work overview page; the other one sits in the floating progress panel.
  lblVoortgang = Label(werk, "lblVoortgang", "", 8, 410, 300);
  btnAfdrukVbldWorkFlow = Knop(werk, "btnAfdrukVbldWorkFlow", "Afdrukvoorbeeld", 8, 440, 140);
  btnAfdrukVbldWorkFlow->OnClick = [this](TObject*) { btnAfdrukVbldWorkFlowClick(); };
  btnExcelWerkOvrz = Knop(werk, "btnExcelWerkOvrz", "Excel  (incl. NAW)", 160, 440, 160);
  btnExcelWerkOvrz->OnClick = [this](TObject* knop) { btnExcelWerkOvrzClick(knop); };
  lblMaxRegels = Label(werk, "lblMaxRegels", "U kunt maximaal 2 regels combineren", 8, 480, 300);
  lblMaxRegels->SetVisible(false);

  // The estimate status: a grid under a header that sorts.
  TKorPanel* schat = Paginas[lsSchattingstatus];
  Label(schat, "lblSchatTitel", "Lijst van wel/niet ingevulde VA's", 8, 56, 400);
  Label(schat, "lblSchatUitleg", "Gevuld wil zeggen: minstens 1 veld is gevuld   ", 8, 72, 400);
  btnWeergevenIngevSchat = Knop(schat, "btnWeergevenIngevSchat", "Weergeven", 8, 92, 100);
  btnWeergevenIngevSchat->OnClick = [this](TObject*) { btnWeergevenIngevSchatClick(); };
  btnPrintSchatGevuld = Knop(schat, "btnPrintSchatGevuld", "Afdrukken", 116, 92, 100);
  btnPrintSchatGevuld->OnClick = [this](TObject*) { btnPrintSchatGevuldClick(); };
  btnSchatVulExcel = Knop(schat, "btnSchatVulExcel", "Excel", 224, 92, 100);
  btnSchatVulExcel->OnClick = [this](TObject*) { btnSchatVulExcelClick(); };
  lblGesort = Label(schat, "lblGesort", "Gesorteerd op...", 340, 97, 250);
  lblSchatGevuldVoortgang = Label(schat, "lblSchatGevuldVoortgang", "", 600, 97, 160);
  lblSchatGevuldVoortgang->SetVisible(false);
  // Ends at y 144, exactly where the grid begins, with the same left edge and width, so that the
  // sections act as column headings.
  hcHeader = Maak<THeaderControl>(schat, "hcHeader", 8, 124, 764, 20);
  hcHeader->SetHint("Klik om te sorteren");
  hcHeader->ShowHint = true;
  for (int i = 0; i < SchatKolommen; ++i)
    hcHeader->AddSection(SchatFormKoppen[static_cast<size_t>(i)], SchatSectieBreedtes[static_cast<size_t>(i)]);
  // A click on a section sorts, while dragging a section or resizing the header brings the grid
  // columns along.
  hcHeader->OnSectionClick = [this](THeaderControl*, int sectie) { hcHeaderSectionClick(sectie); };
  hcHeader->OnSectionResize = [this](THeaderControl*, int) { hcHeaderResize(); };
  hcHeader->OnResize = [this](TObject*) { hcHeaderResize(); };
  sgVullingSchatDelen = Maak<TStringGrid>(schat, "sgVullingSchatDelen", 8, 144, 764, 360);
  sgVullingSchatDelen->SetColCount(SchatKolommen);
  sgVullingSchatDelen->SetFixedCols(0);
  sgVullingSchatDelen->SetFixedRows(0);
  sgVullingSchatDelen->SetRowCount(1);
  sgVullingSchatDelen->SetDefaultRowHeight(18);
  sgVullingSchatDelen->SetOptions(sgVullingSchatDelen->Options() | goRowSelect);
  // Gives the columns their first widths. It needs the header sections and the grid to exist
  // already.
  hcHeaderResize();

  // A child of the same panel as kgInspectie, which lets OpenInspectieLijst use that cell's
  // coordinates unchanged.
  lbInspectie = Maak<TKorListBox>(criteria, "lbInspectie", 0, 0, 150, 150);
  lbInspectie->SetHint("Zoeken: Typ 1e letter");
  lbInspectie->SetVisible(false);
  lbInspectie->OnKeyDown = [this](TObject*, uint16_t& key, TShiftState) { InspectieLijstToets(key); };
  lbInspectie->OnKeyPress = [this](TObject*, char& teken) { InspectieLijstTeken(teken); };
  lbInspectie->OnDblClick = [this](TObject*) { KiesInspectie(); };
  // Leaving the list by mouse or Tab has to lift the closing lock as well; otherwise magSluiten_
  // would stay false and CloseQuery would keep refusing.
  lbInspectie->OnExit = [this](TObject*) {
    lbInspectie->SetVisible(false);
    magSluiten_ = true;
  };
  kgInspectie->OnKeyDown = [this](TObject*, uint16_t& key, TShiftState) {
    if (key == VK_F9) {
      OpenInspectieLijst();
      key = 0;
    }
  };
  kgInspectie->OnDblClick = [this](TObject*) { OpenInspectieLijst(); };

  // Belongs to the dialog and not to a page, so the list, label and export jobs can share it
  // whichever page is showing.
  pnlVoortGang = Maak<TKorPanel>(this, "pnlVoortGang", 260, 200, 260, 40);
  pnlVoortGang->SetCaption("");
  pnlVoortGang->SetVisible(false);
  lblVoortGang = Label(pnlVoortGang, "lblVoortGang", "", 8, 12, 240);

  bbHelp = Knop(this, "bbHelp", "&Help", 8, 524, 90);
  bbHelp->OnClick = [this](TObject*) { bbHelpClick(); };
  bbSluiten = Knop(this, "bbSluiten", "&Sluiten", 682, 524, 90);
  bbSluiten->OnClick = [this](TObject*) { Close(); };
}

// Prepares the dialog for one list kind. data points to an int32_t holding the kind, or is null
// for the lists page. The kind is fixed before the page is arranged and the bindings are built,
// because both depend on it.
void TdlgLijst::initialiseer(void* data) {
  // The column choice from the settings; a missing key chooses nothing.
  std::string keuze;
  if (TTressomaINI* ini = Ini()) keuze = ini->ReadString(kProgrammaSectie, KolomKeuzeSleutel, "");
  // Brought to one position per column, since substr throws when it starts beyond the end. A
  // stored "jjn" thus ticks the first two columns and leaves the later ones blank.
  keuze = SpatiesRechts(keuze, LijstKolommen);
  for (int i = 0; i < LijstKolommen; ++i) KolomKeuze[i] = keuze.substr(static_cast<size_t>(i), 1);
  // Sections 0 and 3 take their text from SchatKoppen; the others keep the form's text. What the
  // header shows is also what the printout and the workbook get, through SchatKopTeksten.
  hcHeader->SetSectionText(0, SchatKoppen[0]);
  hcHeader->SetSectionText(3, SchatKoppen[3]);

  magSluiten_ = true;
  // Clamped because soort_ indexes Paginas and the help topics: 7 becomes 4 and -1 becomes 0.
  soort_ = data ? std::clamp(*static_cast<const int32_t*>(data), 0, LijstPaginas - 1) : lsLijsten;
  for (int i = 0; i < LijstPaginas; ++i) Paginas[i]->SetVisible(i == soort_);

  lbInspectie->Items().Clear();
  // The tax offices are numbered from 1, whereas the list box counts its items from 0.
  for (int i = 1; i <= ::InspectieAantal; ++i) {
    std::string tekst;
    InspectieTekst(i, tekst);
    lbInspectie->Items().Add(tekst);
  }
  // The value -1 stands for no answer; Bereken turns it into "0" for the selection.
  RegelingIndex = -1;
  VerzondenIndex = -1;
  // Comes before any job, because HerleesHuidigeKlant later reads Kad from disk again and would
  // overwrite changes that exist only in memory.
  SchrijfEnUnlockKlant();

  // With no storage folder set, the current folder is shown on the lists page and the export page
  // offers the button to choose one. Once a folder is set, the export page shows its path instead
  // of the button.
  const std::string map = UitstelMap.Str();
  const bool leeg = map.empty();
  const std::string getoond = leeg ? HuidigeMap() : map;
  lblOpslagGebied->SetCaption(getoond);
  lblOpslagLijstBestand->SetCaption("Opslaggebied: " + getoond);
  btnExpOpslaggebied->SetVisible(leeg);
  lblOpslagGebied->SetVisible(!leeg);

  LeesKantoorEnVoorkeuren();
  TeTonenPagina = 1;
  // Checked after the preferences have been read, so that only a count still at 0 gets the default
  // of 52.
  if (LabelVoorkeuren.AantalRegels == 0) LabelVoorkeuren.AantalRegels = 52;
  WerkCriterium.fill(WerkNvt);
  WerkOverzicht = TWerkoverzicht();

  // The page parts: the office labels and the selection go onto the page shown.
  TKorPanel* pagina = Paginas[soort_];
  lblKantoor->SetParent(pagina);
  lblKantoorNaam->SetParent(pagina);
  lblKantoorNaam->SetCaption(KantoorRegelTekst());
  // Relies on the lists, labels and exports being kinds 0 to 2.
  const bool metSelectie = soort_ <= lsExporteren;
  // For the remaining kinds the panel is parked on the export page, which is hidden then. Making
  // it visible, here or in Bereken, therefore does not bring it up on the work overview.
  pnlSelectie->SetParent(metSelectie ? pagina : Paginas[lsExporteren]);
  pnlSelectie->SetVisible(metSelectie || soort_ == lsWerkoverzicht);
  pnlKolommen->SetVisible(soort_ == lsLijsten || soort_ == lsExporteren);
  // Comes last, when soort_ and the variables to be bound have their starting values.
  BouwVarList();
}

// Ties each input control to the variable it edits, after the base class has added its own. Groups
// with return letters are bound as text, the others by index. A new input control needs a line
// here to take part.
void TdlgLijst::VulVarList() {
  TKorDlgForm::VulVarList();
  TLijstSelectie& s = LijstSelectie;
  KoppelRadioGroepString(*ergLijstPrBest, s.Uitvoer);
  KoppelRadioGroepString(*rgAfdrukRichting, s.Richting);
  KoppelRadioGroepString(*rgLetterGrootte, s.LetterGrootte);
  KoppelGridCelString(0, 0, *kgBestandsNaam, BestandsNaam);
  KoppelGridCelInteger(0, 0, *kgEtiketmarge, LabelVoorkeuren.Marge);
  KoppelGridCelInteger(0, 0, *kgEtikethoogte, LabelVoorkeuren.Hoogte);
  KoppelGridCelInteger(0, 0, *kgEtiketPerpagina, LabelVoorkeuren.PerPagina);
  KoppelRadioGroepInteger(*rgSelMergeType, ExportIndex);
  for (int i = 0; i < LijstKolommen; ++i) KoppelCheckBoxString(*KolomBoxen[i], KolomKeuze[i]);
  KoppelGridCelString(0, 0, *kgInspectie, s.Inspectie);
  KoppelCheckBoxString(*chkbxParticulier, TypeParticulier);
  KoppelCheckBoxString(*chkbxOndernemer, TypeOndernemer);
  KoppelCheckBoxString(*chkbxDga, TypeDga);
  KoppelCheckBoxString(*chkbxVennootschap, TypeVennootschap);
  KoppelGridCelInteger(0, 0, *kgVanRecord, s.VanRecord);
  KoppelGridCelInteger(0, 0, *kgTotRecord, s.TotRecord);
  KoppelGridCelInteger(0, 0, *kgPlanMaand, s.PlanMaand);
  KoppelGridCelInteger(0, 0, *kgUitstelMaand, s.UitstelMaand);
  KoppelGridCelString(0, 0, *kgAssistent, s.Assistent);
  KoppelRadioGroepInteger(*ergUitstelOfAlles, RegelingIndex);
  KoppelRadioGroepInteger(*ergVerzonden, VerzondenIndex);
  KoppelRadioGroepString(*rgVolgOrde, s.VolgOrde);
  // The criteria groups take part only on their own page, so input on another page does not touch
  // WerkCriterium.
  if (soort_ == lsWerkoverzicht)
    for (int i = 0; i < WerkCriteria; ++i)
      KoppelRadioGroepInteger(*WerkGroepen[static_cast<size_t>(i)], WerkCriterium[static_cast<size_t>(i)]);
}

// Turns the chosen output letter into the output kind and shows the file name fields for a file
// only. UitvoerBestand is composed only for "b" and otherwise keeps its value.
void TdlgLijst::ZetUitvoer() {
  const std::string u = LijstSelectie.Uitvoer.Str();
  if (u == "p") {
    UitvoerSoort = uvPrinter;
  } else if (u == "b") {
    UitvoerSoort = uvTekst;
    UitvoerBestand = MetBackslash(UitstelMap.Str()) + BestandsNaam.Str();
  } else {
    // Also reached when the letter is empty or unknown.
    UitvoerSoort = uvScherm;
  }
  const bool bestand = u == "b";
  lblBestandsNaam->SetVisible(bestand);
  kgBestandsNaam->SetVisible(bestand);
  lblOpslagLijstBestand->SetVisible(bestand);
}

// Derives what the selection needs from the bound input and adjusts the controls that depend on
// it. The job buttons call it after InvoerOk, so that a job never starts from values that lag
// behind the screen.
void TdlgLijst::Bereken() {
  TLijstSelectie& s = LijstSelectie;
  // Shifts the index by one so that "0" can mean no answer: -1 gives "0", 0 gives "1" and 1 gives
  // "2".
  s.Regeling = RegelingIndex >= 0 ? std::to_string(RegelingIndex + 1) : "0";
  s.Verzonden = VerzondenIndex >= 0 ? std::to_string(VerzondenIndex + 1) : "0";
  s.KlantTypen = KlantTypenTekst();
  if (soort_ == lsLijsten) ZetUitvoer();
  if (soort_ == lsLijsten || soort_ == lsExporteren) MarkeerGekozenKolommen();
  if (soort_ <= lsWerkoverzicht) pnlSelectie->SetVisible(true);
  if (soort_ == lsWerkoverzicht) {
    // The work overview has no direction choice of its own. ToonInPreview reads this letter to lay
    // the preview out in landscape.
    s.Richting = "l";
    int aantal = 0;
    // The call also returns the number of answered criteria in aantal. Without one there is
    // nothing to select on, so both buttons are disabled; the hint appears when too many were
    // answered.
    const bool teVeel = BeperkWerkCriteria(WerkCriterium, aantal);
    btnAfdrukVbldWorkFlow->SetEnabled(aantal >= 1);
    btnExcelWerkOvrz->SetEnabled(aantal >= 1);
    lblMaxRegels->SetVisible(teVeel);
  }
}

// The index is in range because initialiseer clamps soort_.
void TdlgLijst::BepaalHelpOnderwerp() { HelpOnderwerp = LijstHelpOnderwerpen[static_cast<size_t>(soort_)]; }

void TdlgLijst::bbHelpClick() {
  BepaalHelpOnderwerp();
  // Names the base class explicitly: ToonHelp is overridden to call bbHelpClick, so an unqualified
  // call would go round in circles.
  TKorDlgForm::ToonHelp();
}

// Shows the floating panel and remembers the cursor for VoortgangUit. There is room for one cursor
// only, so a second call before VoortgangUit would lose the original.
void TdlgLijst::VoortgangAan() {
  pnlVoortGang->SetBounds(260, 200, pnlVoortGang->Width(), pnlVoortGang->Height());
  pnlVoortGang->SetVisible(true);
  pnlVoortGang->BringToFront();
  oudeCursor_ = Screen().Cursor();
  Screen().SetCursor(crBezig);
}

void TdlgLijst::VoortgangUit() {
  pnlVoortGang->SetVisible(false);
  Screen().SetCursor(oudeCursor_);
}

// Puts the current client back into Kad after a job, whether it succeeded or threw. HuidigeRij
// counts from 0 and the records from 1, so row 0 reads record 1; with no records nothing is read.
void TdlgLijst::HerleesHuidigeKlant() {
  if (AantalKlantRecords > 0) LeesKadVanDisk(Kad, HuidigeRij + 1, false);
}

// The preview form reaches this through the callback set in ToonInPreview. The exports and the
// estimate status have no case, as their buttons do the work directly.
void TdlgLijst::VoerLijstSoortUit() {
  switch (soort_) {
    case lsLijsten: MaakLijst(); break;
    case lsEtiketten: MaakEtiketten(); break;
    case lsWerkoverzicht: DrukWerkoverzicht(); break;
    default: break;
  }
}

// Produces the client list for the output kind set beforehand, either straight from
// btnLijstMakenClick or from the preview. With an invalid selection nothing is drawn, but the
// current client is still reloaded and the count still reported.
void TdlgLijst::MaakLijst() {
  TWachtCursor wacht;
  LijstModus = true;
  NieuweLijst = true;
  const bool geldig = BereidSelectieVoor();
  try {
    if (geldig) {
      VoortgangAan();
      // Lives in the inner block, so it is gone before VoortgangUit hides the panel whose label it
      // writes to.
      TLabelAlsVoortgang voortgang(*lblVoortGang);
      DrukLijst();
    }
  } catch (...) {
    HerleesHuidigeKlant();
    VoortgangUit();
    throw;
  }
  HerleesHuidigeKlant();
  VoortgangUit();
  // Cleared before the message is shown, so the count appears once per click even when the preview
  // asks for the list again. An invalid selection reports 0 and not the count of an earlier list.
  if (toonAantal_) {
    toonAantal_ = false;
    ToonMelding("Aantal gevonden: " + IntNaarStr(geldig ? LijstSelectie.AantalGevonden : 0), mtInformation,
                mbOKOnly, 0);
  }
}

// Follows the same course as MaakLijst but reports no count. Preparing the selection lies inside
// the try here, so a failure there also reloads the client and ends the progress display.
void TdlgLijst::MaakEtiketten() {
  TWachtCursor wacht;
  LijstModus = true;
  NieuweLijst = true;
  try {
    if (BereidSelectieVoor()) {
      VoortgangAan();
      TLabelAlsVoortgang voortgang(*lblVoortGang);
      DrukEtiketten();
    }
  } catch (...) {
    HerleesHuidigeKlant();
    VoortgangUit();
    throw;
  }
  HerleesHuidigeKlant();
  VoortgangUit();
}

// Shows the current kind in a modal preview that fetches its content by callback. The form is
// freed on both ways out; as a child of the dialog it would otherwise pile up with every preview.
void TdlgLijst::ToonInPreview() {
  auto* frm = Create<TfrmLijstSchermAf>(this);
  // Labels are always printed portrait.
  frm->Liggend = soort_ != lsEtiketten && LijstSelectie.Richting.Str() == "l";
  // Capturing this is sound because the form is freed before the method returns, so the callback
  // cannot outlive the dialog.
  frm->VoerLijstSoortUit = [this] { VoerLijstSoortUit(); };
  try {
    frm->ShowModal();
  } catch (...) {
    platform::Free(frm);
    throw;
  }
  platform::Free(frm);
}

// Makes the list with the margins switched on for the duration of the job. WinPrinterCalc follows
// each change of MargesGebruiken so that the page measures match it, and the failure path undoes
// the same things before passing the exception on.
void TdlgLijst::btnLijstMakenClick() {
  if (!InvoerOk()) return;
  Bereken();
  toonAantal_ = true;
  MargesGebruiken = true;
  WinPrinterCalc();
  try {
    ZetPrinterRichting(LijstSelectie.Richting.Str() == "l");
    // Printer and file output run at once. For the screen the preview opens first and calls
    // MaakLijst itself through VoerLijstSoortUit.
    if (UitvoerSoort == uvPrinter || UitvoerSoort == uvTekst) MaakLijst();
    else ToonInPreview();
  } catch (...) {
    MargesGebruiken = false;
    WinPrinterCalc();
    BouwVarList();
    throw;
  }
  MargesGebruiken = false;
  WinPrinterCalc();
  BouwVarList();
}

void TdlgLijst::btnEtiPrintClick() {
  if (!InvoerOk()) return;
  Bereken();
  toonAantal_ = true;
  MargesGebruiken = true;
  WinPrinterCalc();
  try {
    ZetPrinterRichting(false);
    // Set here because Bereken calls ZetUitvoer for the lists page only; an earlier list sent to a
    // file would otherwise still determine the output.
    UitvoerSoort = uvScherm;
    ToonInPreview();
  } catch (...) {
    MargesGebruiken = false;
    WinPrinterCalc();
    BouwVarList();
    throw;
  }
  MargesGebruiken = false;
  WinPrinterCalc();
  BouwVarList();
}

void TdlgLijst::OpenInspectieLijst() {
  // Opens the list beside the cell with 2 pixels of overlap: 130 + 240 - 2 = 368. With its width
  // of 150 it ends at 518, just inside the 522 of the criteria panel.
  lbInspectie->SetBounds(kgInspectie->Left() + kgInspectie->Width() - 2, kgInspectie->Top(), lbInspectie->Width(),
                         150);
  lbInspectie->SetVisible(true);
  lbInspectie->BringToFront();
  lbInspectie->SetItemIndex(0);
  lbInspectie->SetFocus();
  // While the list is open CloseQuery refuses, so the dialog cannot close under it. Escape, a
  // choice or leaving the list lifts this again.
  magSluiten_ = false;
}

// Setting key to 0 marks Enter and Escape as handled, so that they act on the list and not on the
// dialog.
void TdlgLijst::InspectieLijstToets(uint16_t& key) {
  if (key == VK_ESCAPE) {
    lbInspectie->SetVisible(false);
    magSluiten_ = true;
    kgInspectie->SetFocus();
    key = 0;
  } else if (key == VK_RETURN) {
    KiesInspectie();
    key = 0;
  }
}

// Jumps to the first office whose fifth character is equal to or beyond the typed one, which
// presumes a list ordered on that character. If the fifth characters are A, H and N, typing "m"
// selects the N. Shorter items are skipped, and without a match the selection stays.
void TdlgLijst::InspectieLijstTeken(char& teken) {
  const std::string gezocht = HoofdLetters(std::string(1, teken));
  for (int i = 0; i < lbInspectie->Count(); ++i) {
    const std::string& item = lbInspectie->Items()[i];
    if (item.size() >= 5 && HoofdLetters(item.substr(4, 1)) >= gezocht) {
      lbInspectie->SetItemIndex(i);
      break;
    }
  }
  // The character is always consumed, so the list box does no searching of its own with it.
  teken = 0;
}

// The variable is set before ZetAllesOpScherm, which brings the bound values to the screen. With
// no item selected the old office remains, but the list closes all the same.
void TdlgLijst::KiesInspectie() {
  const int i = lbInspectie->ItemIndex();
  if (i >= 0) LijstSelectie.Inspectie = lbInspectie->Items()[i].substr(0, 40);
  ZetAllesOpScherm();
  lbInspectie->SetVisible(false);
  magSluiten_ = true;
  kgInspectie->SetFocus();
}

void TdlgLijst::btnExpOpslaggebiedClick() {
  // A sub form open in the main window has to accept its pending input first; if it refuses, the
  // folder dialog does not open.
  if (auto* hoofd = dynamic_cast<TKorHoofdForm*>(HoofdForm))
    if (hoofd->HuidigeSubForm && !hoofd->HuidigeSubForm->VerwerkInvoer()) return;
  auto* dlg = Create<TqhDirDlg>(this);
  dlg->SetCaption("Opslaggebied Uitstelbestand");
  dlg->ZoekBestand = UitstelBestandNaam;
  dlg->pnlZoeken->SetVisible(false);
  dlg->BtnZoek->SetVisible(false);
  dlg->btnStop->SetVisible(false);
  // Trailing slashes are removed before the folder is handed over, but a lone "/" is kept:
  // "/data/" becomes "/data" and "/" stays the root.
  std::string start = UitstelMap.Str();
  while (start.size() > 1 && start.back() == '/') start.pop_back();
  dlg->ZetMap(start.empty() ? HuidigeMap() : start);
  try {
    if (dlg->ShowModal() == mrOk) {
      // Stored with a closing separator, so that a file name can be put straight behind it.
      UitstelMap = MetBackslash(dlg->GekozenMap);
      lblOpslagGebied->SetCaption(UitstelMap.Str());
      lblOpslagGebied->SetVisible(true);
    }
  } catch (...) {
    platform::Free(dlg);
    throw;
  }
  platform::Free(dlg);
}

// Writes the export file for the selection. An invalid selection gives a warning in place of a
// file, and on every way out past the input check the current client and the bindings are
// restored.
void TdlgLijst::btnExportClick() {
  if (!InvoerOk()) return;
  Bereken();
  MarkeerGekozenKolommen();
  TLijstSelectie& s = LijstSelectie;
  // Turns the index into the format's number, counted from 1: index 2 gives "3", and an index out
  // of range is first brought back to the nearest format. ExportPad needs this number, so it comes
  // before the path.
  s.ExportFormaat = std::to_string(std::clamp(ExportIndex, 0, ExportFormaatAantal - 1) + 1);
  UitvoerBestand = ExportPad(s.ExportFormaat.Str());
  try {
    // The file is named only when it is going to be written.
    if (BereidSelectieVoor()) {
      ToonMelding("De gegevens worden opgeslagen in het bestand: " + UitvoerBestand, mtInformation, mbOKOnly, 0);
      VoortgangAan();
      TLabelAlsVoortgang voortgang(*lblVoortGang);
      Exporteer();
    } else {
      ToonMelding("Er is geen exportbestand gemaakt: de selectie is niet geldig.", mtWarning, mbOKOnly, 0);
    }
  } catch (...) {
    HerleesHuidigeKlant();
    VoortgangUit();
    BouwVarList();
    throw;
  }
  HerleesHuidigeKlant();
  VoortgangUit();
  BouwVarList();
}

void TdlgLijst::btnExcelWerkOvrzClick(TObject* knop) {
  if (!InvoerOk()) return;
  Bereken();
  TWachtCursor wacht;
  // False for the export page's button; VulWerkoverzicht then gets true as its second argument,
  // for the whole client list.
  const bool werk = knop == btnExcelWerkOvrz;
  // The lambda limits the life of the progress display, which has ended before a message or the
  // workbook appears.
  const bool gevonden = [&] {
    TEigenVoortgang voortgang(nullptr, lblVoortgang);
    return VulWerkoverzicht(WerkCriterium, !werk, WerkOverzicht);
  }();
  // Only the work overview stops when nothing was found. The whole client list goes on to the
  // workbook regardless.
  if (!gevonden && werk) {
    ToonMelding("Er zijn geen gegevens gevonden om te tonen", mtWarning, mbOKOnly, 0);
    return;
  }
  ToonNawWerkmap(WerkOverzicht.Naw, werk);
}

// The call inside needs its leading "::", as the plain name would find this member and not the
// printing function.
void TdlgLijst::DrukWerkoverzicht() {
  TEigenVoortgang voortgang(nullptr, lblVoortgang);
  ::DrukWerkoverzicht(WerkCriterium, WerkOverzicht);
}

void TdlgLijst::btnAfdrukVbldWorkFlowClick() {
  if (!InvoerOk()) return;
  Bereken();
  MargesGebruiken = true;
  // The landscape setting precedes WinPrinterCalc, so the page measures are computed for the
  // turned page.
  ZetPrinterRichting(true);
  WinPrinterCalc();
  try {
    ToonInPreview();
  } catch (...) {
    MargesGebruiken = false;
    WinPrinterCalc();
    BouwVarList();
    throw;
  }
  MargesGebruiken = false;
  WinPrinterCalc();
  BouwVarList();
}

// Keeps the columns under their header sections; a section of 115 gives the name column 115 - 1 =
// 114.
void TdlgLijst::hcHeaderResize() {
  for (int i = 0; i < SchatKolommen; ++i)
    sgVullingSchatDelen->SetColWidths(i, hcHeader->Section(i).Width - SchatKolomMinder[static_cast<size_t>(i)]);
}

void TdlgLijst::VulSchatGrid() {
  // Goes by the grid's row count and not by that of SchatRijen. Grid rows without data are
  // blanked, so nothing of an earlier result stays behind.
  for (int r = 0; r < sgVullingSchatDelen->RowCount(); ++r)
    for (int c = 0; c < SchatKolommen; ++c) {
      std::string tekst;
      if (r < static_cast<int>(SchatRijen.size())) tekst = SchatRijen[static_cast<size_t>(r)][static_cast<size_t>(c)];
      // The record number is set to ten positions with blanks in front, in the grid only;
      // SchatRijen keeps the bare text that the sorting uses.
      if (c == 0 && !tekst.empty()) tekst = SpatiesLinks(tekst, 10);
      sgVullingSchatDelen->SetCells(c, r, tekst);
    }
}

// Collects the estimate status anew and shows it sorted by name. The caption is put back on both
// ways out because the progress display is given the dialog as well.
void TdlgLijst::btnWeergevenIngevSchatClick() {
  lblSchatGevuldVoortgang->SetVisible(true);
  TSchattingDoorloop doorloop;
  try {
    TEigenVoortgang voortgang(nullptr, lblSchatGevuldVoortgang, this);
    SchatRijen = doorloop.VulSchattingStatus();
  } catch (...) {
    SetCaption("Produceren van lijsten");
    HerleesHuidigeKlant();
    throw;
  }
  // Replaces the progress text with the number of rows. btnPrintSchatGevuldClick later takes the
  // count from this caption.
  lblSchatGevuldVoortgang->SetCaption(IntNaarStr(static_cast<int64_t>(SchatRijen.size())));
  SetCaption("Produceren van lijsten");
  HerleesHuidigeKlant();
  // The row count has to be right before the sort, since that ends in VulSchatGrid, which fills
  // exactly the rows the grid has. Section 2 is the name.
  sgVullingSchatDelen->SetRowCount(static_cast<int>(SchatRijen.size()));
  hcHeaderSectionClick(2);
}

// Sorts the stored rows and refills the grid from them. Numbers outside the sections are ignored,
// as they index the header and the row fields.
void TdlgLijst::hcHeaderSectionClick(int sectie) {
  if (sectie < 0 || sectie >= SchatKolommen) return;
  lblGesort->SetCaption("Gesorteerd op " + hcHeader->Section(sectie).Text);
  SchatRijen = SorteerSchattingStatus(SchatRijen, sectie);
  VulSchatGrid();
}

std::array<std::string, SchatKolommen> TdlgLijst::SchatKopTeksten() const {
  std::array<std::string, SchatKolommen> koppen;
  for (int c = 0; c < SchatKolommen; ++c) koppen[static_cast<size_t>(c)] = hcHeader->Section(c).Text;
  return koppen;
}

std::vector<TLeegVolRec> TdlgLijst::SchatGridRijen() const {
  // Reads the grid's cells as shown, so the order and the padded record number go along into the
  // printout and the workbook. A negative row count is taken as none.
  std::vector<TLeegVolRec> rijen(static_cast<size_t>(std::max(sgVullingSchatDelen->RowCount(), 0)));
  for (size_t r = 0; r < rijen.size(); ++r)
    for (int c = 0; c < SchatKolommen; ++c) rijen[r][static_cast<size_t>(c)] = sgVullingSchatDelen->Cells(c, static_cast<int>(r));
  return rijen;
}

// Prints what is on the screen, including the column widths, the sort text and the count, without
// going through the client records again.
void TdlgLijst::btnPrintSchatGevuldClick() {
  TSchatAfdruk afdruk;
  afdruk.Koppen = SchatKopTeksten();
  for (int c = 0; c < SchatKolommen; ++c) afdruk.Breedtes[static_cast<size_t>(c)] = sgVullingSchatDelen->ColWidths(c);
  afdruk.Gesorteerd = lblGesort->Caption();
  afdruk.Aantal = lblSchatGevuldVoortgang->Caption();
  afdruk.Rijen = SchatGridRijen();
  DrukSchattingStatus(afdruk);
}

void TdlgLijst::btnSchatVulExcelClick() { ToonSchattingWerkmap(SchatKopTeksten(), SchatGridRijen()); }

// The lock of the open pick list is tested first; the base class is not asked while it holds.
bool TdlgLijst::CloseQuery() { return magSluiten_ && TKorDlgForm::CloseQuery(); }

// Resets the answers, drops the results of the page shown and saves the settings.
void TdlgLijst::DoClose(TCloseAction& actie) {
  TKorDlgForm::DoClose(actie);
  WerkCriterium.fill(WerkNvt);
  if (soort_ == lsWerkoverzicht) WerkOverzicht = TWerkoverzicht();
  if (soort_ == lsSchattingstatus) SchatRijen.clear();
  std::string keuze;
  // Anything other than "j" is saved as "n", also the blank that a missing setting left behind.
  // The result has one letter per column, in the order initialiseer reads them.
  for (const auto& k : KolomKeuze) keuze += k.Str() == "j" ? "j" : "n";
  if (TTressomaINI* ini = Ini()) ini->WriteString(kProgrammaSectie, KolomKeuzeSleutel, keuze);
  SchrijfKantoorEnVoorkeuren();
}

int ToonLijstDialoog(TKorHoofdForm& hoofd, int32_t soort) {
  TdlgLijst* dlg = nullptr;
  // Handing over the address of a parameter works because the call is modal: initialiseer reads
  // the kind through it before this function returns.
  return hoofd.DoeModaleDialoog(dlg, &soort);
}

/*
 * Runs the print settings dialog on one shared record, the global AfdrukInstellingen, which
 * VulVarList ties to the controls. The constructor builds the controls and files them by settings
 * group in groepen_. ZetZichtbaarheid then shows or hides whole groups by the flags in
 * GroepInGebruik. Settings are read with WinPrinterLees in initialiseer and written with
 * WinPrinterSchrijf when the dialog closes or the storage folder is about to change. Until
 * ZetZichtbaarheid has finished, bezig_ keeps the currency question silent. TfrmQhPrIns reuses all
 * this, choosing its own groups and moving controls just before it is shown.
 */
#include "printing/ui/FrmPrIns.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "controls/ControlBouw.h"
#include "controls/KolomGrid.h"
#include "controls/KorCheckBox.h"
#include "controls/KorComboBox.h"
#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "controls/KorRadioGroup.h"
#include "framework/core/AfdrukOpslag.h"
#include "framework/core/Foutmelding.h"
#include "framework/HoofdInstellingen.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/Instellingen.h"
#include "framework/KeuzeDialoog.h"
#include "framework/core/OpslagMappen.h"
#include "framework/core/PadTeksten.h"
#include "framework/Programmas.h"
#include "framework/core/StrTypes.h"
#include "framework/VarList.h"
#include "framework/core/Wijzigvlaggen.h"
#include "platform/core/Classes.h"
#include "platform/core/Printers.h"
#include "printing/AfdrukInstellingen.h"
#include "printing/PrinterUitvoer.h"
#include "printing/RapportStatus.h"

using namespace platform;

namespace {

// The result is null when the main window has not set the hook, or when the hook itself returns
// null, so callers test it before use.
TKorHoofdInstellingen* Instellingen() {
  return HoofdvensterHaken().Instellingen ? HoofdvensterHaken().Instellingen() : nullptr;
}

// A group of its items side by side on one row beside its label.
TKorRadioGroup* MaakGroep(TWinControl* ouder, int x, int y, const std::string& titel,
                          const std::vector<std::string>& items) {
  // The width is 70 per item with a minimum of 200: three items give 210, four give 280, and two
  // would still give 200.
  auto* g = Maak<TKorRadioGroup>(ouder, x, y, std::max(200, 70 * static_cast<int>(items.size())), 24, titel);
  g->Items().Assign(items);
  return g;
}

}  // namespace

TfrmPrIns::TfrmPrIns(TComponent* owner) : TKorDlgForm(owner) {
  SetCaption("Afdrukinstellingen");
  SetBounds(0, 0, 700, 600);
  lblFont = Maak<TNewLabel>(this, 10, 10, 150, 18, "Lettertype");
  cbFont = Maak<TKorComboBox>(this, 170, 8, 180, 22);
  cbWysiwyg = Maak<TKorCheckBox>(this, 360, 10, 320, 20, "De papierafmetingen van de printer gebruiken");
  cbDatabase = Maak<TKorCheckBox>(this, 360, 34, 320, 20, "Afdrukinstellingen in de database opslaan");
  lblLinks = Maak<TNewLabel>(this, 10, 40, 150, 18, "Linkermarge");
  grLinks = controlbouw::Rijen(this, "", 170, 38, 60, 1, valPosInt, 2);
  lblBoven = Maak<TNewLabel>(this, 10, 66, 150, 18, "Bovenmarge");
  grBoven = controlbouw::Rijen(this, "", 170, 64, 60, 1, valPosInt, 2);
  lblOnder = Maak<TNewLabel>(this, 10, 92, 150, 18, "Ondermarge");
  grOnder = controlbouw::Rijen(this, "", 170, 90, 60, 1, valPosInt, 2);
  lblValuta = Maak<TNewLabel>(this, 10, 122, 150, 18, "Valutateken");
  rgValuta = MaakGroep(this, 170, 120, "Valutateken", {"Niet", "Letter", "Symbool"});
  cbNul = Maak<TKorCheckBox>(this, 360, 60, 300, 20, "Druk nul af");
  cbKantoor = Maak<TKorCheckBox>(this, 360, 84, 300, 20, "Kantoornaam boven rapport");
  cbNihil = Maak<TKorCheckBox>(this, 360, 108, 300, 20, "Tekst \"NIHIL\" afdrukken");
  lblRaster = Maak<TNewLabel>(this, 360, 140, 120, 18, "Raster");
  rgRaster = MaakGroep(this, 480, 140, "", {"Geen", "Licht", "Normaal", "Donker"});
  lblLijnen = Maak<TNewLabel>(this, 10, 220, 150, 18, "Lijnen");
  rgLijnen = MaakGroep(this, 170, 220, "Lijnen", {"Geen", "Dun", "Vet"});
  lblTotaal = Maak<TNewLabel>(this, 360, 250, 120, 18, "Lijnen onder totalen");
  rgTotaal = MaakGroep(this, 480, 250, "Lijnen onder totalen", {"Geen", "Dun", "Vet"});
  lblRapportKop = Maak<TNewLabel>(this, 10, 320, 300, 18, "Kopje boven rapport en Jaarrekening");
  grRapportKop = controlbouw::Rijen(this, "", 10, 340, 320, 2, valTekst, 40);
  // One heading row: label, size grid and sample, with three style boxes when stijlen is true.
  // Without them vet, cursief and onderstreept stay null, as they do for Standaard, so code that
  // walks over a TKopGroep has to allow for that. The grid sits two pixels above the label to line
  // up with its text.
  auto kop = [&](TKopGroep& g, int y, const std::string& titel, bool stijlen) {
    g.label = Maak<TNewLabel>(this, 10, y, 150, 18, titel);
    g.grootte = controlbouw::Rijen(this, "", 170, y - 2, 50, 1, valPosInt, 2);
    g.voorbeeld = Maak<TNewLabel>(this, 230, y, 120, 18, "Voorbeeld");
    if (!stijlen) return;
    g.vet = Maak<TKorCheckBox>(this, 360, y, 60, 20, "Vet");
    g.cursief = Maak<TKorCheckBox>(this, 430, y, 80, 20, "Cursief");
    g.onderstreept = Maak<TKorCheckBox>(this, 520, y, 110, 20, "Onderstreept");
  };
  kop(Standaard, 390, "Standaard", false);
  kop(Kop1, 414, "Kop1", true);
  kop(Kop2, 438, "Kop2", true);
  kop(SubKop, 462, "SubKop", true);
  cbKapitaal = Maak<TKorCheckBox>(this, 360, 486, 100, 20, "Kapitaal");
  cbRechts = Maak<TKorCheckBox>(this, 470, 486, 150, 20, "Rechts plaatsen");
  kop(PaginaKop, 510, "Paginakop", true);
  lblOpslag = Maak<TNewLabel>(this, 10, 540, 400, 18);
  lblMap = Maak<TNewLabel>(this, 10, 560, 400, 18);
  btnOpslag = Maak<TKorButton>(this, 420, 540, 170, 25, "&Opslaggebied wijzigen...");
  btnOphalen = Maak<TKorButton>(this, 420, 510, 170, 25, "Ophalen uit ander bestand");
  btnOphalen->SetHint("Afdrukinstellingen in bestand openen");
  btnHelp = Maak<TKorButton>(this, 600, 510, 85, 25, "&Help");
  btnHelp->HelpContext = 2013;
  btnOK = Maak<TKorButton>(this, 600, 540, 85, 25, "OK");
  btnOK->ModalResult = mrOk;
  btnOK->SetDefault(true);

  // From here the controls are filed under their group number, which is possible only now that
  // they all exist. A control missing from these lists keeps its own visibility whatever
  // GroepInGebruik says; cbDatabase and the storage labels are such controls.
  groepen_[agFont] = {lblFont, cbFont};
  groepen_[agLinkerMarge] = {lblLinks, grLinks};
  groepen_[agBovenMarge] = {lblBoven, grBoven};
  groepen_[agOnderMarge] = {lblOnder, grOnder};
  groepen_[agValuta] = {lblValuta, rgValuta};
  groepen_[agNul] = {cbNul};
  groepen_[agKantoorNaam] = {cbKantoor};
  groepen_[agNihil] = {cbNihil};
  groepen_[agRaster] = {lblRaster, rgRaster};
  groepen_[agLijnSoort] = {lblLijnen, rgLijnen};
  groepen_[agTotaalLijnen] = {lblTotaal, rgTotaal};
  // Standaard is listed by hand, because kopGroep would add its three null style boxes and
  // ZetZichtbaarheid calls SetVisible on each entry without a test.
  groepen_[agStandaardGrootte] = {Standaard.label, Standaard.grootte, Standaard.voorbeeld};
  groepen_[agRapportKop] = {lblRapportKop, grRapportKop};
  auto kopGroep = [](TKopGroep& g) {
    return std::vector<TControl*>{g.label, g.grootte, g.voorbeeld, g.vet, g.cursief, g.onderstreept};
  };
  groepen_[agKop1] = kopGroep(Kop1);
  groepen_[agKop2] = kopGroep(Kop2);
  groepen_[agSubKop] = kopGroep(SubKop);
  // The capitals and right-align boxes belong to the sub-heading alone, so they are added to the
  // list after kopGroep has filled it; an assignment further down would drop them again.
  groepen_[agSubKop].push_back(cbKapitaal);
  groepen_[agSubKop].push_back(cbRechts);
  groepen_[agPaginaKop] = kopGroep(PaginaKop);

  rgValuta->OnClick = [this](TObject*) { ValutaGekozen(); };
  btnOphalen->OnClick = [this](TObject*) { OphalenUitAnderBestand(); };
  btnOpslag->OnClick = [this](TObject*) { OpslaggebiedWijzigen(); };
}

// Reads the stored settings before anything uses them, then checks the stored font against the
// fonts of the printer. The data argument is not used.
void TfrmPrIns::initialiseer(void*) {
  cbDatabase->SetVisible(false);
  WinPrinterLees();
  VulLettertypen();
  std::vector<std::string> lijst;
  // The names are copied from the font box, so the choice is made from the same sorted list
  // without duplicates that the user sees. After a failure in VulLettertypen this list is empty.
  for (int i = 0; i < cbFont->Items().Count(); ++i) lijst.push_back(cbFont->Items()[i]);
  std::string naam = AfdrukInstellingen.HetFont;
  // KiesLettertype works on a copy of the name. If it returns false the dialog is cancelled and
  // HetFont keeps its old value; otherwise the name it leaves behind becomes the setting.
  if (!KiesLettertype(lijst, naam)) {
    SetModalResult(mrCancel);
    return;
  }
  AfdrukInstellingen.HetFont = naam;
  if (TekstModus) {
    // In text mode the groups for fonts, shading, line type and heading sizes are switched off;
    // the other flags keep their value. This only sets flags, and the controls follow when
    // ZetZichtbaarheid runs.
    for (int g : {agFont, agRaster, agLijnSoort, agStandaardGrootte, agKop1, agKop2, agSubKop, agPaginaKop})
      GroepInGebruik[static_cast<size_t>(g)] = false;
    SetWidth(348);
  }
}

// The box is emptied first, so after a failure it holds no fonts of an earlier printer. Errors are
// reported here and not passed on, which means the caller continues with an empty list.
void TfrmPrIns::VulLettertypen() {
  cbFont->Items().Clear();
  try {
    TPrinter& pr = Printer();
    std::vector<std::string> fonts;
    // Failing to get the font list has its own message about the device context; the outer handler
    // reports the rest, including a failure of Printer() itself.
    try {
      fonts = pr.Fonts();
    } catch (const std::exception& e) {
      MeldFout(std::string("Kon Printer Device Context niet maken:\r\n") + e.what());
      return;
    }
    // The comparison ignores case so that names differing only in case become neighbours, which
    // std::unique needs because it compares adjacent entries only. With "arial", "Courier" and
    // "Arial", the two spellings end up side by side and one is left. Which spelling that is
    // remains open, since std::sort does not keep the order of equal names.
    std::sort(fonts.begin(), fonts.end(), [](const std::string& a, const std::string& b) {
      return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // The cast to unsigned char is needed because std::tolower is undefined for negative
        // values, which accented letters can have in a signed char.
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
      });
    });
    fonts.erase(std::unique(fonts.begin(), fonts.end(), [](const std::string& a, const std::string& b) { return SameText(a, b); }),
                fonts.end());
    cbFont->Items().Assign(fonts);
  } catch (const std::exception& e) {
    MeldFout(std::string("Fout bij het ophalen van de lijst \r\n met beschikbare lettertypes. \r\n") + e.what());
  }
}

// Ties each control to its field in the global record, which outlives the dialog. A new setting
// needs a line here besides its control and its group.
void TfrmPrIns::VulVarList() {
  TKorDlgForm::VulVarList();
  TAfdrukInstellingen& a = AfdrukInstellingen;
  KoppelCheckBoxInteger(*cbWysiwyg, a.Wysiwyg);
  KoppelComboBoxString(*cbFont, a.HetFont);
  KoppelGridCelInteger(0, 0, *grLinks, a.LinkerM);
  KoppelGridCelInteger(0, 0, *grBoven, a.BovenM);
  KoppelGridCelInteger(0, 0, *grOnder, a.OnderM);
  // The two heading texts share one grid, told apart by the second index: row 0 holds RKopIB and
  // row 1 holds RKopVB.
  KoppelGridCelString(0, 0, *grRapportKop, a.RKopIB);
  KoppelGridCelString(0, 1, *grRapportKop, a.RKopVB);
  KoppelGridCelInteger(0, 0, *Standaard.grootte, a.StandaardGr);
  KoppelGridCelInteger(0, 0, *Kop1.grootte, a.Kop1Gr);
  KoppelGridCelInteger(0, 0, *Kop2.grootte, a.Kop2Gr);
  KoppelGridCelInteger(0, 0, *SubKop.grootte, a.SubKopGr);
  KoppelGridCelInteger(0, 0, *PaginaKop.grootte, a.PaginaKopGr);
  KoppelRadioGroepInteger(*rgValuta, a.ValSymAfdruk);
  KoppelRadioGroepInteger(*rgLijnen, a.LijnSoort);
  KoppelRadioGroepInteger(*rgTotaal, a.LijnOnderGetal);
  KoppelRadioGroepInteger(*rgRaster, a.RasterZ);
  KoppelCheckBoxInteger(*Kop1.vet, a.Kop1Vet);
  KoppelCheckBoxInteger(*Kop1.cursief, a.Kop1Cursief);
  KoppelCheckBoxInteger(*Kop1.onderstreept, a.Kop1Onderstreept);
  KoppelCheckBoxInteger(*Kop2.vet, a.Kop2Vet);
  KoppelCheckBoxInteger(*Kop2.cursief, a.Kop2Cursief);
  KoppelCheckBoxInteger(*Kop2.onderstreept, a.Kop2Onderstreept);
  KoppelCheckBoxInteger(*SubKop.vet, a.SubKopVet);
  KoppelCheckBoxInteger(*SubKop.cursief, a.SubKopCursief);
  KoppelCheckBoxInteger(*SubKop.onderstreept, a.SubKopOnderstreept);
  KoppelCheckBoxInteger(*PaginaKop.vet, a.PaginaKopVet);
  KoppelCheckBoxInteger(*PaginaKop.cursief, a.PaginaKopCursief);
  KoppelCheckBoxInteger(*PaginaKop.onderstreept, a.PaginaKopOnderstreept);
  KoppelCheckBoxInteger(*cbKapitaal, a.SubKopKapitaal);
  KoppelCheckBoxInteger(*cbRechts, a.SubKopRechts);
  KoppelCheckBoxInteger(*cbNul, a.NulAfdruk);
  KoppelCheckBoxInteger(*cbKantoor, a.KantNaamErboven);
  KoppelCheckBoxInteger(*cbNihil, a.Nihilprint);
}

// Brings the screen in line with the current flags, samples and storage folder. It can run again
// after a change of settings, so each state it sets is also set back in the opposite case.
void TfrmPrIns::ZetZichtbaarheid() {
  WinPrinterCalc();
  // The group numbers index both arrays directly, so agAantal may not exceed the 17 entries of
  // groepen_. A new group means enlarging that array too.
  for (int g = 0; g < agAantal; ++g)
    for (TControl* c : groepen_[static_cast<size_t>(g)]) c->SetVisible(GroepInGebruik[static_cast<size_t>(g)]);
  ToonVoorbeelden();
  lblOpslag->SetCaption("Bestand afdrukinstellingen (" + AfdrukBestand + ")");
  // The folder is shown when it exists; otherwise the label becomes a prompt to choose one. A
  // network setting found below overwrites either text.
  if (BestaatOpslaggebied(AfdrukMap, false)) {
    lblMap->SetCaption(DisplayPath(AfdrukMap));
    lblMap->SetLabelOpmaak(loInfo);
  } else {
    lblMap->SetCaption("Klik op Opslaggebied wijzigen om een opslaggebied te kiezen");
    lblMap->SetLabelOpmaak(loAttentie);
  }
  TKorHoofdInstellingen* inst = Instellingen();
  platform::TIniFile* netwerk = inst ? inst->NetwerkIni() : nullptr;
  // The program's fixed section name is the starting value. A non-empty section name from the ini
  // file replaces it, and if reading that name throws, the fixed one simply stays.
  std::string sectie = kProgrammaSectie;
  if (netwerk) {
    try {
      if (!inst->IniBestand().pc_SectieNaam.empty()) sectie = inst->IniBestand().pc_SectieNaam;
    } catch (const std::exception&) {
    }
  }
  // A folder set in the network ini applies to all users, so the button to change it is disabled.
  // Only the presence of the key counts here, not its value.
  if (netwerk && netwerk->ValueExists(sectie, "Afdrukinstellingen")) {
    lblMap->SetCaption("Instelling geldt voor alle gebruikers");
    lblMap->SetLabelOpmaak(loAttentie);
    btnOpslag->SetEnabled(false);
  } else {
    btnOpslag->SetEnabled(true);
  }
  // Cleared last, so that clicks raised while the controls are being filled do not make
  // ValutaGekozen ask its question.
  bezig_ = false;
}

void TfrmPrIns::BepaalHelpOnderwerp() { HelpOnderwerp = "Opmaak_lettertypen"; }

// Draws each sample in the font the report will use, taken from RapportLettertypen and not from
// the controls. A changed setting therefore shows only once that table has been updated.
void TfrmPrIns::ToonVoorbeelden() {
  // Worked out once for all samples: true for colour schemes 'B' and 'Z', false when there are no
  // main settings. Only Standaard and Kop1 use it to turn their text white.
  const bool donker = [] {
    TKorHoofdInstellingen* inst = Instellingen();
    return inst && (inst->KleurSchema == 'B' || inst->KleurSchema == 'Z');
  }();
  auto toon = [&](TKopGroep& g, const TRapportLettertype& f, bool wit) {
    // Starts from the label's present font, so properties not set below are kept. The three style
    // flags are combined as bits: bold and italic together give fsBold | fsItalic.
    TFont font = g.voorbeeld->Font();
    font.SetName(f.Naam);
    font.SetSize(f.Grootte);
    font.SetStyle(static_cast<TFontStyles>((f.Vet ? fsBold : 0) | (f.Cursief ? fsItalic : 0) |
                                           (f.Onderstreept ? fsUnderline : 0)));
    font.SetColor(wit ? clWhite : clWindowText);
    g.voorbeeld->SetFont(font);
  };
  toon(Standaard, RapportLettertypen[rfStandaard], donker);
  toon(Kop1, RapportLettertypen[rfKop1], donker);
  toon(Kop2, RapportLettertypen[rfKop2], false);
  toon(SubKop, RapportLettertypen[rfSubKop], false);
  toon(PaginaKop, RapportLettertypen[rfPaginaKop], false);
  SubKop.voorbeeld->SetCaption(AfdrukInstellingen.SubKopKapitaal != 0 ? "VOORBEELD" : "voorbeeld");
}

// Offers to carry the currency choice over to screen display and letters. Answering no leaves the
// print choice as it is and changes only nothing in the main settings.
void TfrmPrIns::ValutaGekozen() {
  if (bezig_) return;
  TKorHoofdInstellingen* inst = Instellingen();
  if (!inst) return;
  const int keuze = rgValuta->ItemIndex();
  // The question comes only when the choice contradicts the main setting. With
  // EenvoudigValutaSymbool false, "Niet" (0) asks, while going from "Letter" (1) to "Symbool" (2)
  // does not. After a yes the flag is true, and then choosing 1 or 2 asks. An index of -1 matches
  // neither branch.
  if (keuze == 0 && !inst->EenvoudigValutaSymbool) {
    if (ToonMelding("Ook voor de schermweergave en aanbiedingsbrieven \r\ngeen valutateken meer gebruiken?",
                    mtConfirmation, mbYesNo, 0) == mrYes)
      inst->ZetEenvoudigValutaSymbool(true);
  } else if ((keuze == 1 || keuze == 2) && inst->EenvoudigValutaSymbool) {
    if (ToonMelding("Ook voor de schermweergave en aanbiedingsbrieven \r\nhet gekozen valutateken gebruiken?",
                    mtConfirmation, mbYesNo, 0) == mrYes)
      inst->ZetEenvoudigValutaSymbool(false);
  }
}

// The base class finishes its closing work before the settings are written.
void TfrmPrIns::DoClose(TCloseAction& actie) {
  TKorDlgForm::DoClose(actie);
  WinPrinterSchrijf();
}

// Takes over the settings from another file while the dialog's own file name and folder stay in
// force.
void TfrmPrIns::OphalenUitAnderBestand() {
  const std::string extensie = BestandsExtensie(AfdrukBestand);
  const std::string bestand = KiesBestand("", "Afdrukinstellingen", extensie, 0, AfdrukMap);
  std::error_code ec;
  // An empty name, as after a cancelled choice, or a path that is not a regular file ends the
  // action without a message. The error code keeps the check from throwing.
  if (bestand.empty() || !std::filesystem::is_regular_file(bestand, ec)) return;
  const std::string map = AfdrukMap, naam = AfdrukBestand;
  // LeesAfdrukBestand takes no path, so the globals point to the chosen file during the read. They
  // are put back on both the normal and the failing path; otherwise later writes would go to the
  // other file.
  AfdrukMap = std::filesystem::path(bestand).parent_path().string();
  AfdrukBestand = std::filesystem::path(bestand).filename().string();
  try {
    LeesAfdrukBestand();
  } catch (...) {
    AfdrukMap = map;
    AfdrukBestand = naam;
    throw;
  }
  AfdrukMap = map;
  AfdrukBestand = naam;
  // The settings in memory now come from elsewhere and can differ from the dialog's own file,
  // hence the changed flag.
  BestandGewijzigd = true;
  initzelfstandig();
}

// Moves the storage to another folder. What is on the screen is first processed and written while
// AfdrukMap still names the old folder, so the edits are there before anything can be replaced.
void TfrmPrIns::OpslaggebiedWijzigen() {
  VerwerkInvoer();
  WinPrinterSchrijf();
  TKorHoofdInstellingen* inst = Instellingen();
  if (!inst) return;
  const std::string oud = AfdrukMap;
  std::string map = AfdrukMap;
  // KiesMap stores the folder at once; a cancelled choice puts the stored value back.
  TTressomaINI& ini = inst->IniBestand();
  const std::string sectie = inst->ProgrammaSectie();
  // The program's own stored value is kept from before KiesMap, because the undo below can no
  // longer read it afterwards.
  const std::string bewaard = ini.EigenWaarde(sectie, "Afdrukinstellingen");
  if (!inst->KiesMap(map, "Afdrukinstellingen", "Opslaggebied afdrukinstellingen")) return;
  AfdrukMap = map;
  std::error_code ec;
  // The question is asked only if the folder really differs and already has a settings file with
  // this name. In other cases the new folder is taken at once.
  if (!ZelfdePad(map, oud) && std::filesystem::is_regular_file(MetBackslash(map) + AfdrukBestand, ec)) {
    const int keuze = MaakKeuzeUitTekst("In het gekozen opslaggebied is een bestand met printerinstellingen aanwezig",
                                        "Wat wilt u met dit bestand doen?",
                                        "Openen en deze printerinstellingen gebruiken\r\nOverschrijven met de huidige "
                                        "instellingen",
                                        0);
    // The result follows the order of the option lines: 0 opens the file found there and replaces
    // the settings in memory, 1 overwrites it with the current ones. Another result undoes the
    // choice. A failed overwrite is reported, but the new folder stays selected.
    if (keuze == 0) {
      WinPrinterLees();
    } else if (keuze == 1) {
      try {
        BewaarAfdrukInstellingen();
      } catch (const std::exception& e) {
        MeldFout(std::string("Fout bij opslag afdrukinstellingen:\r\n") + e.what());
      }
    } else {
      AfdrukMap = oud;
      // An empty earlier value counts as no setting at all, so the key is removed instead of being
      // written back empty.
      if (bewaard.empty()) ini.DeleteKey(sectie, "Afdrukinstellingen");
      else ini.SchrijfEigen(sectie, "Afdrukinstellingen", bewaard);
      return;
    }
  }
  initzelfstandig();
}

// The extra button takes its height from btnHelp, which the base constructor has already placed.
// That is also the row of the page heading, which DoShow moves up.
TfrmQhPrIns::TfrmQhPrIns(TComponent* owner) : TfrmPrIns(owner) {
  btnStandaard = Create<TKorButton>(this);
  btnStandaard->SetParent(this);
  btnStandaard->SetCaption("&Standaard printeropmaak");
  btnStandaard->SetHint("Zet alle instellingen terug naar de standaard waardes");
  btnStandaard->SetBounds(200, btnHelp->Top(), 180, 25);
  btnStandaard->OnClick = [this](TObject*) { StandaardPrinteropmaak(); };
}

// Chooses the groups and rearranges the controls before the inherited DoShow runs. The two lists
// together cover all 17 groups, so no flag is left over from another dialog.
void TfrmQhPrIns::DoShow() {
  Kop1.label->SetCaption("Kopjes in rapportages");
  PaginaKop.label->SetCaption("Paginahoofd in rapportages");
  lblRaster->SetCaption("Raster op schattingsbiljet");
  for (int g : {agFont, agLinkerMarge, agBovenMarge, agOnderMarge, agValuta, agRaster, agTotaalLijnen,
                agStandaardGrootte, agKop1, agPaginaKop})
    GroepInGebruik[static_cast<size_t>(g)] = true;
  for (int g : {agNul, agKantoorNaam, agNihil, agLijnSoort, agRapportKop, agKop2, agSubKop})
    GroepInGebruik[static_cast<size_t>(g)] = false;
  // PaginaKop on the row of Kop2, the total lines on the row of the office
  // name, the shading under the line label, the currency left with the totals.
  // The whole group moves by one distance (measured before the label moves).
  const int omlaag = Kop2.label->Top() - PaginaKop.label->Top();
  for (TControl* c : GroepControls(agPaginaKop)) c->SetTop(c->Top() + omlaag);
  lblTotaal->SetTop(cbKantoor->Top());
  rgTotaal->SetTop(cbKantoor->Top());
  // The shading takes the left column, where the line type (out of use here)
  // stood: its four items do not fit beside the total lines.
  rgRaster->SetBounds(rgLijnen->Left(), lblLijnen->Top() + lblLijnen->Height() + 20, rgRaster->Width(),
                      rgRaster->Height());
  lblRaster->SetLeft(lblLijnen->Left());
  lblRaster->SetTop(rgRaster->Top() + 2);
  // The currency group under the total lines, its label with it.
  rgValuta->SetLeft(rgTotaal->Left());
  lblValuta->SetLeft(lblTotaal->Left());
  TFont f = btnHelp->Font();
  f.SetColor(clWindowText);
  btnHelp->SetFont(f);
  WinPrinterCalc();
  TfrmPrIns::DoShow();
}

// Resets the shared record and then the screen. The values to be kept are copied first, because
// AfdrukinstellingenStandaard overwrites them.
void TfrmQhPrIns::StandaardPrinteropmaak() {
  InstellingenHerlezen = false;
  TAfdrukInstellingen& a = AfdrukInstellingen;
  const int32_t wysiwyg = a.Wysiwyg, nihil = a.Nihilprint;
  const platform::ShortString<40> standaardKop = DefRKopIB;
  AfdrukinstellingenStandaard();
  // The default heading is restored before it is copied to RKopIB, so the heading in use becomes
  // the kept default and not the one the reset filled in.
  DefRKopIB = standaardKop;
  a.RKopIB = DefRKopIB;
  a.Wysiwyg = wysiwyg;
  a.Nihilprint = nihil;
  // The derived values are recalculated before the samples are drawn, and the controls are
  // refilled from the record so they do not keep the old input.
  WinPrinterCalc();
  ZetAllesOpScherm();
  ToonVoorbeelden();
  cbFont->SetText(a.HetFont);
}

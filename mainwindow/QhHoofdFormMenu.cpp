// The main window's menu bar and tool bar: the menu design, the actions of
// its own items, the edition's set-up at start, the separators, the help
// topic of the current page and the items that open a dialog.
#include <functional>
#include <string>
#include <vector>

#include "controls/KorActionToolBar.h"
#include "filing/sending/ZendraInstellingen.h"
#include "framework/KorSubForm.h"
#include "framework/core/PadTeksten.h"
#include "framework/core/StrTypes.h"
#include "mainwindow/frame/KorFrame.h"
#include "mainwindow/bestand/DlgAlleInspecties.h"
#include "mainwindow/bestand/DlgChkUitTot.h"
#include "mainwindow/dialogen/DlgContrInlev.h"
#include "mainwindow/bestand/DlgConv.h"
#include "mainwindow/bestand/DlgInspAan.h"
#include "mainwindow/bestand/DlgLijst.h"
#include "mainwindow/dialogen/DlgOpties.h"
#include "mainwindow/bestand/DlgSofiVeltra.h"
#include "mainwindow/core/HelpOnderwerpen.h"
#include "mainwindow/lijst/KlantLijst.h"
#include "mainwindow/dialogen/KorXMLViewer.h"
#include "mainwindow/MenuDialogen.h"
#include "mainwindow/core/MenuScheidingen.h"
#include "mainwindow/QhHoofdForm.h"
#include "mainwindow/RekenActies.h"
#include "mainwindow/VaPrintActies.h"
#include "platform/Application.h"
#include "platform/FileDialog.h"
#include "store/clientfile/UitstelBestand.h"
#include "tools/DlgBelastingRente.h"
#include "tools/DlgHefRente.h"

using namespace platform;

namespace {

// UitstelVoorSelectie shows this when ErZijnRecordLocks reports locks. "Vrijgeven uitstelbestand"
// is the caption that ZetEditieMenu gives acDb_Deblokkeren, so the two texts have to change
// together.
constexpr const char* UitstelInGebruikMelding =
    "Het uitstelbestand is in gebruik\r\nAls u de enige gebruiker bent, ga naar menu 'Instellingen/Vrijgeven "
    "uitstelbestand'.";

// An item of the menu design: an action by name, a separator ("-"), or a
// sub-menu with its items.
struct TMenuOntwerp {
  const char* Naam;
  std::vector<TMenuOntwerp> Items = {};
};

// Built once, at the first call, and returned by reference, so the names and the nested lists stay
// valid for the whole run. The order here is the order on screen. axAfdrukinstellingen and
// axStartZendra stand in two menus, which works because each entry becomes an item of its own that
// shares the one action.
const std::vector<TMenuOntwerp>& MenuOntwerp() {
  static const std::vector<TMenuOntwerp> ontwerp = {
      {"Bestand",
       {{"acImpUitTalVeltra"},
        {"Importeren uit bestand", {{"acImpUitDravVeltra"}, {"acImpUitVPBVeltra"}}},
        {"-"},
        {"acVerwijderGemarkeerd"},
        {"acBackupMaken"},
        {"acBackupTerugZetten"},
        {"-"},
        {"axPrinterinstellingen"},
        {"axAfdrukinstellingen"},
        {"-"},
        {"axSchermafdruk"},
        {"-"},
        {"axAfsluiten"}}},
      {"Bewerken", {{"axOngedaanMaken"}, {"-"}, {"axKnippen"}, {"axKopieren"}, {"axPlakken"}}},
      {"Onderwerpen",
       {{"acHuidigeKlanten"},
        {"-"},
        {"acUitstelKlantScherm"},
        {"acVAKlantScherm"},
        {"acToeslagKlantscherm"},
        {"acUzgbKlantScherm"}}},
      {"Uitstelacties",
       {{"acUitstelAlleKlanten"}, {"acUitstelVoorSelectie"}, {"-"}, {"acInleverSchema"}, {"-"}, {"axStartZendra"}}},
      {"VA's printen", {{"acVaIbPrinten"}, {"acVaVpbPrinten"}, {"-"}, {"axStartZendra"}}},
      {"Rapportages",
       {{"acLijsten"}, {"acEtiketten"}, {"acExporteren"}, {"acWerkoverzicht"}, {"acVasGevuld"}, {"-"}, {"acToonXML"}}},
      {"Instellingen",
       {{"axKantoorgegevens"},
        {"axLokaleHelpMap"},
        {"axOpslagZendra"},
        {"axAfdrukinstellingen"},
        {"-"},
        {"acControlInlev"},
        {"acVeltraMappen"},
        {"axTalInstellingenBesten"},
        {"-"},
        {"acVoorkeuren"},
        {"acOpties"},
        {"-"},
        {"acDb_Deblokkeren"},
        {"acReparatieDatabase"},
        {"acVeltraRepIndex"}}},
      {"Extra",
       {{"axZoeken"},
        {"acZoekInLijst"},
        {"-"},
        {"axRekenmachine"},
        {"axNotitie"},
        {"axEKAalert"},
        {"-"},
        {"acMiddeling"},
        {"acHefRente"},
        {"acBelastingRente"},
        {"-"},
        {"acSofiVeltra"},
        {"acChkUitTot"},
        {"-"},
        {"acAlleInspecties"},
        {"acInspAan"}}},
      {"Help",
       {{"axHelp"},
        {"axHelpOnderwerpen"},
        {"-"},
        {"axWWWtressomaFiscaal"},
        {"axOnlineUpdateCheck"},
        {"-"},
        {"axNieuws"},
        {"axProductservice"},
        {"-"},
        {"axEmailHelpDesk"},
        {"axLeesMij"},
        {"-"},
        {"axInfo"}}},
  };
  return ontwerp;
}

// The tool bar: frame actions only.
const std::vector<const char*>& ToolbarOntwerp() {
  static const std::vector<const char*> ontwerp = {
      "axTerug",  "axVerder",       "axAfdrukken", "axWaarschuwingen", "-",      "axRefresh",
      "axZoeken", "axRekenmachine", "axNotitie",   "-",                "axWWWTaxoria", "axHelp"};
  return ontwerp;
}

// Adds the entries under `ouder`, depth first. "Importeren uit bestand" has two nested entries, so
// it becomes an item with a caption and the call repeats with that item as parent;
// "acImpUitTalVeltra" has none and is looked up as an action.
void VulItems(TActionManager& m, TActionClientItem& ouder, const std::vector<TMenuOntwerp>& items) {
  for (const TMenuOntwerp& o : items) {
    TActionClientItem* item = ouder.Add();
    // Tested before the separator and the action, since a sub-menu's Naam is a caption and must
    // not go through FindAction.
    if (!o.Items.empty()) {
      item->Caption = o.Naam;
      VulItems(m, *item, o.Items);
    } else if (std::string(o.Naam) == "-") {
      item->Caption = "-";
    } else {
      item->Action = m.FindAction(o.Naam);
      // An unknown name stays visible as the item's caption, so a typing error in the design shows
      // up in the menu and the start does not fail.
      if (!item->Action) item->Caption = o.Naam;
    }
  }
}

// An item counts as shown when its action is visible, or, for a sub-menu,
// when one of its items is.
bool ItemZichtbaar(const TActionClientItem& item) {
  if (item.IsSeparator()) return item.Visible;
  // For a sub-menu only its items decide, at any depth; its own Visible flag is not read at this
  // level. A visible separator counts as a shown item too.
  if (item.Count() > 0) {
    for (int i = 0; i < item.Count(); ++i)
      if (item.Items(i)->Visible && ItemZichtbaar(*item.Items(i))) return true;
    return false;
  }
  return item.Visible && (!item.Action || item.Action->Visible());
}

// Works from the inside out in two passes: first one line per item is collected, then
// OpgeruimdeZichtbaarheid gives back which lines should show. Only separators are changed; the
// other items keep their Visible flag.
void RuimOp(TActionClientItem& menu) {
  std::vector<TMenuRegel> regels;
  for (int i = 0; i < menu.Count(); ++i) {
    TActionClientItem& item = *menu.Items(i);
    // A sub-menu is tidied before it is judged itself, because ItemZichtbaar counts a visible
    // separator as a shown item.
    if (item.Count() > 0) RuimOp(item);
    // One line for each item, hidden ones included, keeps index i the same in `regels`,
    // `zichtbaar` and the menu.
    regels.push_back({item.IsSeparator(), ItemZichtbaar(item)});
  }
  const std::vector<bool> zichtbaar = OpgeruimdeZichtbaarheid(regels);
  for (int i = 0; i < menu.Count(); ++i)
    if (menu.Items(i)->IsSeparator()) menu.Items(i)->Visible = zichtbaar[static_cast<size_t>(i)];
}

}  // namespace

// ---- Actions ------------------------------------------------------------------------------

void TqhHoofdForm::MaakMenuActies() {
  // Common maker of the actions below. `doe` is copied into OnExecute, because the handler runs
  // long after this function and its local lambdas are gone.
  auto actie = [this](const char* naam, const char* tekst, intptr_t tag, std::function<void()> doe) {
    auto* a = Create<TAction>(this);
    a->SetName(naam);
    a->SetActionList(ActionListTal);
    a->SetCaption(tekst);
    a->SetHint(tekst);
    a->Tag = tag;
    a->OnExecute = [doe](TObject*) { doe(); };
    return a;
  };
  // Wraps an effect so that the client list is opened first. The returned lambda holds its own
  // copies of `this` and `doe`, so it can outlive this function.
  auto lijstEerst = [this](std::function<void()> doe) {
    return [this, doe] {
      NaarKlantenlijst();
      doe();
    };
  };
  // Tags start at 1 and the dialog gets tag - 1: "acImpUitDravVeltra" has tag 2 and opens the
  // conversion dialog with 1.
  auto conversie = [this, actie, lijstEerst](const char* naam, const char* tekst, intptr_t tag) {
    return actie(naam, tekst, tag, lijstEerst([this, tag] { ToonConversieDialoog(this, static_cast<int32_t>(tag - 1)); }));
  };
  acImpUitTalVeltra = conversie("acImpUitTalVeltra", "Converteren...", 1);
  acImpUitDravVeltra = conversie("acImpUitDravVeltra", "Dravik Veltra...", 2);
  acImpUitVPBVeltra = conversie("acImpUitVPBVeltra", "Solmer Veltra...", 3);
  acHuidigeKlanten = actie("acHuidigeKlanten", "Klantenlijst", 0, [this] { ActiveerSubForm(NaamKlantenlijst, "", -1); });
  acUitstelAlleKlanten =
      actie("acUitstelAlleKlanten", "Alle klanten: Uitstel aanvragen", 1,
            lijstEerst([this] { OpenMenuDialoog(static_cast<int>(TMenuDialoog::UitstelAlleKlanten), 0); }));
  // Not wrapped in lijstEerst: UitstelVoorSelectie goes to the list itself, since it needs the
  // list page that NaarKlantenlijst returns.
  acUitstelVoorSelectie = actie("acUitstelVoorSelectie", "Geselecteerde klant(en): Uitstel aanvragen", 0,
                                [this] { UitstelVoorSelectie(); });
  acInleverSchema = actie("acInleverSchema", "Inleverschema - handmatig", 0, lijstEerst([this] {
                            OpenMenuDialoog(static_cast<int>(TMenuDialoog::Inleverschema), 0);
                          }));
  acVaIbPrinten = MaakActieVaIbPrinten(this);
  acVaVpbPrinten = MaakActieVaVpbPrinten(this);
  acMiddeling = MaakActieMiddeling(this);
  // These three are made elsewhere; without ActionListTal the menu's lookup by name would not
  // reach them.
  for (TAction* a : {acVaIbPrinten, acVaVpbPrinten, acMiddeling}) a->SetActionList(ActionListTal);
  if (acVaIbPrinten->Name().empty()) acVaIbPrinten->SetName("acVaIbPrinten");
  if (acVaVpbPrinten->Name().empty()) acVaVpbPrinten->SetName("acVaVpbPrinten");
  auto lijst = [this, actie, lijstEerst](const char* naam, const char* tekst, intptr_t tag) {
    return actie(naam, tekst, tag, lijstEerst([this, tag] { ToonLijstDialoog(*this, static_cast<int32_t>(tag - 1)); }));
  };
  acLijsten = lijst("acLijsten", "Lijsten", 1);
  acEtiketten = lijst("acEtiketten", "Etiketten", 2);
  acExporteren = lijst("acExporteren", "Exporteren", 3);
  acWerkoverzicht = lijst("acWerkoverzicht", "Werkoverzicht", 4);
  acVasGevuld = lijst("acVasGevuld", "VA's gevuld", 5);
  acToonXML = actie("acToonXML", "Toon XML en XBRL", 0, [this] { ToonXML(); });
  acControlInlev = actie("acControlInlev", "Importeer inleverschema", 0, [this] { ToonContrInlev(this); });
  axTalInstellingenBesten = actie("axTalInstellingenBesten", "Instellingenbestanden", 0, [this] {
    OpenMenuDialoog(static_cast<int>(TMenuDialoog::Instellingenbestanden), 0);
    Application().ProcessMessages();
  });
  acVoorkeuren = actie("acVoorkeuren", "Voorkeuren...", 0, [this] { Voorkeuren(); });
  acOpties = actie("acOpties", "Opties...", 0, [this] { ToonOpties(this); });
  acHefRente = actie("acHefRente", "Heffingsrente", 0, [this] {
    TdlgHefRente* d = nullptr;
    DoeModaleDialoogZonderData(d);
  });
  acBelastingRente = actie("acBelastingRente", "Belastingrente", 0, [this] {
    TdlgBelastingRente* d = nullptr;
    DoeModaleDialoogZonderData(d);
  });
  acSofiVeltra = actie("acSofiVeltra", "Check dubbele BSN/(So)finummers", 0, lijstEerst([] { ToonCheckDubbeleBsns(); }));
  acChkUitTot = actie("acChkUitTot", "Check uitsteldatums", 0, lijstEerst([] { ToonCheckUitsteldatums(); }));
  acAlleInspecties = actie("acAlleInspecties", "Overzicht belastingkantoren", 0, [this] { ToonAlleInspecties(this); });
  acInspAan = actie("acInspAan", "Belastingkantoren aanpassen", 0, lijstEerst([this] { ToonInspAan(this); }));
  // Disabled while their dialog is not registered; checked again before they run.
  for (TAction* a : {acUitstelAlleKlanten, acUitstelVoorSelectie, acInleverSchema, axTalInstellingenBesten})
    a->OnUpdate = [this](TObject*) { ZetDialoogActies(); };
}

// Needs the frame with its action list, images and colour map, and the actions of MaakMenuActies
// in ActionListTal: items get their action here once, by name, and an action added later would
// leave only its name as caption.
void TqhHoofdForm::MaakMenus() {
  ActionManagerOrg = Create<TActionManager>(this);
  ActionManagerOrg->SetName("ActionManagerOrg");
  ActionManagerOrg->AddLinkedActionList(KorHoofdFrame1->ActieLijst);
  ActionManagerOrg->SetImages(KorHoofdFrame1->ButtonGlyphs);
  // Serves the menu bar. It is linked to both lists, since menus such as "Extra" mix the window's
  // own actions with those of the frame.
  ActionManagerTAL_Items = Create<TActionManager>(this);
  ActionManagerTAL_Items->SetName("ActionManagerTAL_Items");
  ActionManagerTAL_Items->AddLinkedActionList(ActionListTal);
  ActionManagerTAL_Items->AddLinkedActionList(KorHoofdFrame1->ActieLijst);

  // The menu bar on top, the tool bar under it.
  ActionMainMenuBar1 = Create<TActionMainMenuBar>(this);
  ActionMainMenuBar1->SetName("ActionMainMenuBar1");
  ActionMainMenuBar1->SetParent(this);
  ActionMainMenuBar1->SetBounds(0, 0, ClientWidth(), 22);
  ActionMainMenuBar1->SetAlign(alTop);
  ActionMainMenuBar1->SetColorMap(KorHoofdFrame1->KorColorMap1);
  KorActionToolBar1 = Create<TKorActionToolBar>(this);
  KorActionToolBar1->SetName("KorActionToolBar1");
  KorActionToolBar1->SetParent(this);
  // Starts at 22, where the menu bar's height ends; with both bars aligned to the top this puts
  // the tool bar second.
  KorActionToolBar1->SetBounds(0, 22, ClientWidth(), 26);
  KorActionToolBar1->SetAlign(alTop);
  KorActionToolBar1->SetColorMap(KorHoofdFrame1->KorColorMap1);

  TActionClientItem* knoppen = ActionManagerOrg->AddActionBar(KorActionToolBar1);
  for (const char* naam : ToolbarOntwerp()) {
    TActionClientItem* item = knoppen->Add();
    if (std::string(naam) == "-") item->Caption = "-";
    else item->Action = ActionManagerOrg->FindAction(naam);
    item->ShowCaption = false;
  }
  TActionClientItem* menus = ActionManagerTAL_Items->AddActionBar(ActionMainMenuBar1);
  VulItems(*ActionManagerTAL_Items, *menus, MenuOntwerp());
  KorActionToolBar1->RecreateControls();
  ActionMainMenuBar1->RecreateControls();
}

// ---- Start-up set-up ----------------------------------------------------------------------

void TqhHoofdForm::ZetActiesBijStart() { ZetEditieMenu(); }

// Runs at start through ZetActiesBijStart. It sets captions and visibility on the actions
// themselves, so it reaches each menu where an action stands. RuimScheidingenOp reads that
// visibility and therefore has to come after it.
void TqhHoofdForm::ZetEditieMenu() {
  TKorHoofdFrame& f = *KorHoofdFrame1;
  for (TAction* a : {acToonXML, acBelastingRente, acVerwijderGemarkeerd, acBackupMaken, acBackupTerugZetten,
                     f.axOpslagZendra, acVeltraMappen, acVeltraRepIndex, acInspAan})
    a->SetVisible(true);
  acImpUitTalVeltra->SetCaption("Converteren...");
  acImpUitTalVeltra->SetEnabled(true);
  acDb_Deblokkeren->SetCaption("Vrijgeven uitstelbestand");
  acZoekInLijst->SetCaption("Zoeken in de klantenlijst");
  acHuidigeKlanten->SetShortCut(ShortCut(VK_ESCAPE, 0));
  // The frame's items of this edition's menus.
  f.axEKAalert->SetCaption("Te verwerken SBA's");
  f.axEKAalert->SetVisible(true);
  f.axHelpOnderwerpen->SetVisible(true);
  ZetDialoogActies();
}

// Also runs as OnUpdate of these four actions, so a dialog that is registered after the start
// enables its item without further work.
void TqhHoofdForm::ZetDialoogActies() {
  acUitstelAlleKlanten->SetEnabled(MenuDialoogAanwezig(TMenuDialoog::UitstelAlleKlanten));
  acUitstelVoorSelectie->SetEnabled(MenuDialoogAanwezig(TMenuDialoog::UitstelSelectie));
  acInleverSchema->SetEnabled(MenuDialoogAanwezig(TMenuDialoog::Inleverschema));
  axTalInstellingenBesten->SetEnabled(MenuDialoogAanwezig(TMenuDialoog::Instellingenbestanden));
}

// Has to run again whenever an action is shown or hidden, since the separators are worked out from
// the visibility at this moment.
void TqhHoofdForm::RuimScheidingenOp() {
  TActionClientItem* menus = ActionManagerTAL_Items->ItemsVan(ActionMainMenuBar1);
  if (!menus) return;
  for (int i = 0; i < menus->Count(); ++i) RuimOp(*menus->Items(i));
  if (TActionClientItem* knoppen = ActionManagerOrg->ItemsVan(KorActionToolBar1)) {
    RuimOp(*knoppen);
    KorActionToolBar1->Herschik();
  }
}

// `dialoog` is a TMenuDialoog value used directly as index, so the order of that enum and of the
// table must agree, and no other number may be passed.
void TqhHoofdForm::OpenMenuDialoog(int dialoog, int32_t data) {
  const TMenuDialoogOpener& opener = MenuDialogen()[static_cast<size_t>(dialoog)];
  // The opener of a dialog that is not registered is empty; the call then does nothing, also when
  // the action's enabled state is not up to date.
  if (opener) opener(*this, data);
}

// ---- Effects ------------------------------------------------------------------------------

void TqhHoofdForm::ZetHelpOnderwerp() {
  if (!HuidigeSubForm) {
    HelpOnderwerp = "Overzichtslijsten";
    return;
  }
  HelpOnderwerp = HelpOnderwerpVoor(HuidigeSubForm->Name(), HuidigeSubForm->HuidigePagina());
}

// The topic is worked out at the moment of asking, so it follows the page inside a screen without
// every page change having to set it.
void TqhHoofdForm::HelpBijScherm() {
  ZetHelpOnderwerp();
  TKorDbHoofdForm::HelpBijScherm();
}

// Goes to the list, stops when records are locked, and otherwise leaves the selected rows in
// SelectieBoven and SelectieOnder before the dialog opens. Rows 3 to 7 selected give 3 and 7.
void TqhHoofdForm::UitstelVoorSelectie() {
  TsubFrmKlantLijst* lijst = NaarKlantenlijst();
  if (ErZijnRecordLocks()) {
    ToonMelding(UitstelInGebruikMelding, mtWarning, mbOKOnly, 0);
    return;
  }
  if (lijst) {
    const TGridRect sel = lijst->sgLijstOverzicht->Selection();
    SelectieBoven = sel.Top;
    SelectieOnder = sel.Bottom;
  }
  OpenMenuDialoog(static_cast<int>(TMenuDialoog::UitstelSelectie), 0);
}

void TqhHoofdForm::ToonXML() {
  TOpenDialog dialoog;
  // The proposed type shows both kinds of send file.
  dialoog.Filter = "XML en XBRL (*.xml;*.xbrl)|*.xml;*.xbrl|XML (*.xml)|*.xml|XBRL (*.xbrl)|*.xbrl|alles|*.*";
  dialoog.InitialDir = ZonderBackslash(HaalEdifactDir());
  dialoog.Title = "Kies een xml verzendbestand";
  if (!dialoog.Execute()) return;
  auto* viewer = Create<TXMLViewer>(this);
  try {
    viewer->SetKeepOpen(true);
    // Compared in capitals, so "aangifte.xbrl" is recognised as well. The mode is set before
    // ShowXMLFile gets the file.
    if (HoofdLetters(dialoog.FileName).find(".XBRL") != std::string::npos) viewer->SetXBRL(true);
    viewer->ShowXMLFile(dialoog.FileName);
  } catch (...) {
    // The main window owns the viewer, so without this a viewer that failed to show would stay
    // until that window closes.
    viewer->Free();
    throw;
  }
  viewer->Free();
}

// After the frame's preferences dialog the open client screen processes its input, and only when
// VerwerkInvoer returns true is it told that data changed. Without a page, or on the client list,
// nothing follows.
void TqhHoofdForm::Voorkeuren() {
  KorHoofdFrame1->axVoorkeurenExecute(this);
  const TKlantScherm scherm = HuidigScherm();
  if (!HuidigeSubForm || scherm == TKlantScherm::Klantenlijst) return;
  if (HuidigeSubForm->VerwerkInvoer()) HuidigeSubForm->DataGewijzigd();
  // The two VA screens are repainted even when VerwerkInvoer returned false.
  if (scherm == TKlantScherm::VaIb || scherm == TKlantScherm::VaVpb) HuidigeSubForm->Invalidate();
}

/*
 * Builds the main menu and toolbar of a panel from two fixed lists of action names. An action
 * manager links those names to the actions of a given list, and names it cannot find are left out.
 * Bouw makes missing bars, links the actions and then fills both bars, in that order; BouwInFrame
 * first looks up the lists and images by name in the surrounding frame. The panel keeps plain
 * pointers to these components and drops them when they are removed.
 */
#include "controls/KorActionPanel.h"

#include "framework/core/Foutmelding.h"
#include "framework/KorBasis.h"
#include "framework/SchermHulp.h"
#include "framework/core/StrTypes.h"
#include "platform/Forms.h"

using namespace platform;

const std::vector<TMenuOntwerp>& HoofdMenuOntwerp() {
  // Built at the first call and then shared. The order is the order on screen, "-" is a separator,
  // and an empty list gives a menu with a caption and no items.
  static const std::vector<TMenuOntwerp> menus = {
      {"Bestand",
       {"axNieuw", "axOpenen", "axOpslaan", "axOpslaanAls", "-", "axConverteren", "axImporteren",
        "axBestandsbeheer", "-", "axPrinterinstellingen", "axAfdrukinstellingen", "axAfdrukken", "axSchermafdruk",
        "-", "axAfsluiten", "-", "axReopen1", "axReopen2", "axReopen3", "axReopen4", "axReopen5", "axReopen6",
        "axReopen7", "axReopen8", "axReopen9"}},
      {"Bewerken", {"axOngedaanMaken", "-", "axKnippen", "axKopieren", "axPlakken"}},
      {"Onderwerpen", {}},
      {"Instellingen",
       {"axKantoorgegevens", "axBrievenBewerken", "-", "axOpslaggebieden", "axOpslagZendra", "-",
        "axAfdrukinstellingen", "axVoorkeuren"}},
      {"Extra", {"axZoeken", "axRekenmachine", "axWaarschuwingen", "axNotitie"}},
      {"Help",
       {"axHelp", "axHelpOnderwerpen", "-", "axTarvok", "-", "axWWWtressomaFiscaal", "axOnlineUpdateCheck",
        "axEmailAlertService", "axWWWTaxoria", "axEmailHelpDesk", "-", "axLeesMij", "axDatabaseInfo", "axInfo"}},
  };
  return menus;
}

const std::vector<TKnopOntwerp>& ToolBarOntwerp() {
  static const std::vector<TKnopOntwerp> knoppen = {
      {"axTerug", true},          {"axVerder", true},   {"-", false},         {"axNieuw", false},
      {"axOpenen", false},        {"axBestandsbeheer", false}, {"axOpslaan", false}, {"axAfdrukken", false},
      {"-", false},               {"axWaarschuwingen", false}, {"axHelp", false},    {"axTarvok", false},
  };
  return knoppen;
}

namespace {

// An item for the action or separator; nothing for an action the manager lacks.
void VoegToe(TActionManager& manager, TActionClientItem& ouder, const std::string& naam, bool metCaption) {
  if (naam == "-") {
    ouder.Add()->Caption = "-";
    return;
  }
  TCustomAction* actie = manager.FindAction(naam);
  // Tested before Add, so an unknown action leaves no blank item behind. Separators around it do
  // stay.
  if (!actie) return;
  TActionClientItem* item = ouder.Add();
  item->Action = actie;
  item->ShowCaption = metCaption;
}

}  // namespace

void BouwMenu(TActionManager& manager, TActionClientItem& menuBalk) {
  // Emptied first, so building again replaces the items instead of doubling them; BouwToolBar does
  // the same.
  menuBalk.Clear();
  for (const TMenuOntwerp& m : HoofdMenuOntwerp()) {
    TActionClientItem* menu = menuBalk.Add();
    menu->Caption = m.Caption;
    for (const std::string& a : m.Acties) VoegToe(manager, *menu, a, true);
  }
}

void BouwToolBar(TActionManager& manager, TActionClientItem& toolBar) {
  toolBar.Clear();
  for (const TKnopOntwerp& k : ToolBarOntwerp()) VoegToe(manager, toolBar, k.Actie, k.MetCaption);
}

TKorActionPanel::TKorActionPanel(TComponent* owner) : TCustomPanel(owner) {
  SetAlign(alTop);
  // MaakBalken gives the menu a height of 24 and the toolbar the rest, which leaves 30 here.
  SetHeight(54);
  SetBorderWidth(0);
  SetBevelInner(bvNone);
  SetBevelOuter(bvNone);
  SetTabStop(false);
  SetCaption("");
}

void TKorActionPanel::Notification(TComponent* component, TOperation operatie) {
  TCustomPanel::Notification(component, operatie);
  if (operatie != opRemove) return;
  // These components can be destroyed before the panel, and a pointer left behind would be
  // followed in the next Bouw. Each one is tested separately, without an else.
  if (component == static_cast<TComponent*>(manager_)) manager_ = nullptr;
  if (component == static_cast<TComponent*>(toolBar_)) toolBar_ = nullptr;
  if (component == static_cast<TComponent*>(menuBalk_)) menuBalk_ = nullptr;
  if (component == static_cast<TComponent*>(kleuren_)) kleuren_ = nullptr;
  if (component == static_cast<TComponent*>(acties_)) acties_ = nullptr;
}

void TKorActionPanel::Loaded() {
  TCustomPanel::Loaded();
  // Runs after the base class, and references that were already set are left alone.
  if (!manager_ && Owner()) {
    for (int i = 1; i <= 9; ++i) {
      // Tries ActionManager1 to ActionManager9 and takes the first that exists; the cast passes
      // over a component of another type with such a name.
      auto* m = dynamic_cast<TActionManager*>(Owner()->FindComponent("ActionManager" + std::to_string(i)));
      if (!m) continue;
      SetActionManager(m);
      DebugMelding("ActionManager gevonden!");
      break;
    }
  }
  if (!menuBalk_) SetActionMainMenuBar(ZoekControl<TActionMainMenuBar>(this));
  if (!toolBar_) SetActionToolBar(ZoekControl<TKorActionToolBar>(this));
}

void TKorActionPanel::MaakBalken() {
  // Without an owner the panel owns the new parts itself, so they are freed along with it.
  TComponent* eigenaar = Owner() ? Owner() : this;
  auto* menu = Create<TActionMainMenuBar>(eigenaar);
  menu->SetName(UniekeNaam("ActionMainMenuBar", eigenaar));
  menu->SetParent(this);
  menu->Font().SetSize(9);
  menu->VertMargin = 0;
  menu->HorzMargin = 3;
  menu->SetHeight(24);
  menu->Shadows = true;
  menu->AllowHiding = false;
  // The menu takes the top edge and the toolbar, aligned to the client area, fills what remains.
  menu->SetAlign(alTop);
  auto* bar = Create<TKorActionToolBar>(eigenaar);
  bar->SetName(UniekeNaam("KorActionToolBar", eigenaar));
  bar->SetParent(this);
  bar->SetGradient(true);
  bar->SetAlign(alClient);
  auto* manager = Create<TActionManager>(eigenaar);
  manager->SetName(UniekeNaam("ActionManager", eigenaar));
  manager->AddActionBar(menu);
  manager->AddActionBar(bar);
  // Bouw uses these three members directly after this call, so all of them must be set here.
  SetActionMainMenuBar(menu);
  SetActionToolBar(bar);
  SetActionManager(manager);
}

void TKorActionPanel::Bouw(TCustomActionList* acties, TCustomActionBarColorMap* kleuren, TCustomImageList* knoppen) {
  // One missing part is enough to make a complete new set of menu, toolbar and manager.
  if (!manager_ || !menuBalk_ || !toolBar_) MaakBalken();
  Volg(kleuren_, kleuren);
  Volg(acties_, acties);
  menuBalk_->SetColorMap(kleuren);
  toolBar_->SetColorMap(kleuren);
  manager_->SetImages(knoppen);
  // Must come before the bars are filled, because VoegToe asks the manager for each action by name
  // and skips what is not found.
  manager_->AddLinkedActionList(acties);
  TActionClientItem* menu = manager_->AddActionBar(menuBalk_);
  BouwMenu(*manager_, *menu);
  // The items are in place now, so the bar can make its controls from them; the toolbar follows
  // the same order.
  menuBalk_->RecreateControls();
  TActionClientItem* knoppenBalk = manager_->AddActionBar(toolBar_);
  BouwToolBar(*manager_, *knoppenBalk);
  toolBar_->RecreateControls();
}

void TKorActionPanel::BouwInFrame() {
  // The frame is searched upwards from the parent, so the panel must have been placed first.
  if (!Parent()) {
    MeldFout("Parent = NIL!");
    return;
  }
  TFrame* frame = nullptr;
  // Stops at the nearest frame, also when frames are nested.
  for (TWinControl* p = Parent(); p && !frame; p = p->Parent()) frame = dynamic_cast<TFrame*>(p);
  if (!frame) {
    // Without a frame there are no actions to link: the bars are made but stay empty, and a
    // warning is shown.
    MaakBalken();
    ToonMelding("Frame niet gevonden...", mtWarning, Knoppen({mbOK}), 0);
    return;
  }
  TComponent* bron = frame;
  auto zoek = [bron](const char* naam) { return bron->FindComponent(naam); };
  // A name that is absent, or belongs to another type, reaches Bouw as nullptr through the cast.
  Bouw(dynamic_cast<TCustomActionList*>(zoek("ActieLijst")),
       dynamic_cast<TCustomActionBarColorMap*>(zoek("KorColorMap1")),
       dynamic_cast<TCustomImageList*>(zoek("ButtonGlyphs")));
}

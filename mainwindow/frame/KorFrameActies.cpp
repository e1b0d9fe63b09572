// The frame's actions: the design table, their states and what each runs.
#include <exception>
#include <functional>

#include "controls/DlgWaarschuwingen.h"
#include "controls/DlgZoeken.h"
#include "framework/KorHoofdForm.h"
#include "framework/KorSubForm.h"
#include "framework/ResultatenVenster.h"
#include "framework/core/Bestanden.h"
#include "framework/core/Foutmelding.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/Naslag.h"
#include "framework/core/OpslagMappen.h"
#include "framework/core/PadTeksten.h"
#include "framework/core/StrTypes.h"
#include "mainwindow/frame/KorFrame.h"
#include "platform/Application.h"
#include "platform/Clipboard.h"
#include "platform/Help.h"
#include "platform/core/Files.h"
#include "platform/core/SpecialFolders.h"

using namespace platform;

namespace {

// Makes the frame's commands from one table and connects them to the code they run. MaakActies
// turns each row into a TAction and looks the actions up by name to fill the frame's pointers;
// KoppelActies then gives them handlers, most of which pass the command on to the main window.
// ZetActieStatus and ZetHelpActies can be called again at any later time to bring enabled and
// visible states in line with the page, the clipboard and the optional links. The warnings and
// office commands first have the current page accept its input, and tell it afterwards that data
// may have changed.
TShortCut K(uint16_t key, TShiftState shift = 0) { return ShortCut(key, shift); }

// Runs `f` when the scope ends, also after an error.
template <class F>
struct Daarna {
  // Called from a destructor, which may not let an exception out: an error that leaves this
  // function ends the program.
  F f;
  ~Daarna() { f(); }
};
// Lets a caller write Daarna with a lambda and have the type deduced, since a lambda's type cannot
// be named.
template <class F>
Daarna(F) -> Daarna<F>;

}  // namespace

// The name is the key: MaakActies looks each action up by it, so a name changed here alone leaves
// a nullptr that KoppelActies would write through. The table is built at the first call and kept,
// so the references handed out stay valid. A shortcut of 0 means none, and the axReopen rows have
// no caption because VulHeropenMenu supplies it.
const std::vector<TFrameActieOntwerp>& FrameActieOntwerp() {
  static const std::vector<TFrameActieOntwerp> ontwerp = {
      {"axNieuw", "Nieuw", K('N', ssCtrl), "document-new"},
      {"axOpenen", "Openen...", K('O', ssCtrl), "document-open"},
      {"axOpslaan", "Opslaan", K('S', ssCtrl), "document-save"},
      {"axOpslaanAls", "Opslaan als...", 0, "document-save-as"},
      {"axConverteren", "Converteren...", 0, "document-revert"},
      {"axBestandsbeheer", "Bestandsbeheer", K(VK_F2), "folder"},
      {"axBestandsbeheerGroot", "Bestandsbeheer...", 0, "folder"},
      {"axPrinterinstellingen", "Printerinstellingen...", 0, "printer"},
      {"axAfdrukken", "Afdrukken...", K('P', ssCtrl), "document-print"},
      {"axAfdrukinstellingen", "Afdrukinstellingen...", 0, "document-page-setup"},
      {"axSchermafdruk", "Schermafdruk", K(VK_F12, ssAlt), "camera-photo"},
      {"axAfsluiten", "Afsluiten", K(VK_F4, ssAlt), "application-exit"},
      {"axOngedaanMaken", "Ongedaan maken", K('Z', ssCtrl), "edit-undo"},
      {"axKopieren", "Kopiëren", K('C', ssCtrl), "edit-copy"},
      {"axKnippen", "Knippen", K('X', ssCtrl), "edit-cut"},
      {"axPlakken", "Plakken", K('V', ssCtrl), "edit-paste"},
      {"axTerug", "Terug", K(VK_LEFT, ssAlt), "go-previous"},
      {"axVerder", "Verder", K(VK_RIGHT, ssAlt), "go-next"},
      {"axZoeken", "Zoeken...", K(VK_F3), "edit-find"},
      {"axRekenmachine", "Rekenmachine", K(VK_F5), "accessories-calculator"},
      {"axWaarschuwingen", "Waarschuwingen", K(VK_F7), "dialog-warning"},
      {"axWarningLocaal", "", 0, nullptr},
      {"axNotitie", "Notitie", K(VK_F8), "accessories-text-editor"},
      {"axNotitieBewerken", "", 0, "accessories-text-editor"},
      {"axHelp", "Help bij dit scherm", K(VK_F1), "help-contents"},
      {"axHelpOnderwerpen", "Onderwerpen in help", K(VK_F1, ssCtrl), "help-browser"},
      {"axTarvok", "Tarvok", K(VK_F1, ssShift), "accessories-dictionary"},
      {"axVolgende", "Volgende", K(VK_NEXT), "go-down"},
      {"axVorige", "Vorige", K(VK_PRIOR), "go-up"},
      {"axAktiveerTree", "AktiveerTree", K(VK_RETURN, ssAlt), nullptr},
      {"axImporteren", "Importeren...", 0, "document-import"},
      {"axReopen1", "", 0, nullptr},
      {"axReopen2", "", 0, nullptr},
      {"axReopen3", "", 0, nullptr},
      {"axReopen4", "", 0, nullptr},
      {"axReopen5", "", 0, nullptr},
      {"axReopen6", "", 0, nullptr},
      {"axReopen7", "", 0, nullptr},
      {"axReopen8", "", 0, nullptr},
      {"axReopen9", "", 0, nullptr},
      {"axKantoorgegevens", "Kantoorgegevens...", 0, "go-home"},
      {"axBrievenBewerken", "Brieven bewerken...", 0, nullptr},
      {"axOpslaggebieden", "Opslaggebiedenwijzigen...", 0, nullptr},
      {"axOpslagZendra", "Opslaggebieden Zendra...", 0, "folder-remote"},
      {"axVoorkeuren", "Voorkeuren...", 0, "preferences-system"},
      {"axWWWtressomaFiscaal", kProductSiteStandaard, 0, "web-browser"},
      {"axOnlineUpdateCheck", "Online updatecheck...", 0, "system-software-update"},
      {"axEmailAlertService", "E-mail alertservice...", 0, "mail-message-new"},
      {"axWWWTaxoria", "Taxoria - Professional", 0, "web-browser"},
      {"axNieuws", "RSS Belastingadvies", 0, "application-rss+xml"},
      {"axProductservice", "RSS Productservice", 0, "application-rss+xml"},
      {"axEmailHelpDesk", "Helpdesk e-mailen", 0, "mail-send"},
      {"axLeesMij", "Leesmij", 0, "text-x-generic"},
      {"axInfo", "Info", K(VK_F1, ssCtrl | ssShift), "help-about"},
      {"axStartZendra", "Start Zendra", K('C', ssCtrl | ssAlt), "network-transmit"},
      {"axSpaarCalculator", "Spaarcalculator", K(VK_F5, ssCtrl | ssShift), "accessories-calculator"},
      {"axLokaleHelpMap", "Lokaal opslaggebied helpbestand", 0, "folder"},
      {"axRefresh", "Vernieuw zoekopdracht", 0, "view-refresh"},
      {"axShowErrorLog", "Lijst met foutmeldingen", K(VK_F7, ssCtrl | ssShift), "dialog-error"},
      {"axDatabaseInfo", "Database-info", 0, nullptr},
      {"axGebruiker", "Gebruiker...", 0, nullptr},
      {"axInstellingenPlanning", "Instellingen planning", 0, nullptr},
      {"axEKAalert", "Te verwerken EKA's", K(VK_F8, ssShift), nullptr},
      {"axEkaAlertInst", "Instellingen EKA/SBA alert", 0, nullptr},
  };
  return ontwerp;
}

TAction* TKorHoofdFrame::Actie(const std::string& naam) const {
  // There is no list before MaakActies has run.
  if (!ActieLijst) return nullptr;
  // Both names are put in capitals before comparing, and the first match wins. The cast to TAction
  // relies on MaakActies, which puts nothing but TAction objects in this list; an action of
  // another class must not be added to it.
  for (int i = 0; i < ActieLijst->ActionCount(); ++i)
    if (HoofdLetters(ActieLijst->Actions(i)->Name()) == HoofdLetters(naam))
      return static_cast<TAction*>(ActieLijst->Actions(i));
  return nullptr;
}

void TKorHoofdFrame::MaakActies() {
  ActieLijst = Create<TActionList>(this);
  ActieLijst->SetName("ActieLijst");
  // The size must be set before the first AddMasked, and must match the bitmaps of 16 by 16 drawn
  // below.
  ButtonGlyphs->SetSize(16, 16);
  for (const TFrameActieOntwerp& o : FrameActieOntwerp()) {
    auto* a = Create<TAction>(this);
    a->SetName(o.Naam);
    // Being in this list is what lets Actie find the action later on.
    a->SetActionList(ActieLijst);
    a->SetCaption(o.Caption);
    a->SetShortCut(o.Toets);
    std::string hint = o.Caption;
    // A hint is the caption without its closing dots: "Openen..." has 9 characters and becomes
    // "Openen" with 6, while "Nieuw" stays whole. The size test comes first so that the
    // subtraction cannot go below zero for an empty caption.
    if (hint.size() > 3 && hint.compare(hint.size() - 3, 3, "...") == 0) hint.resize(hint.size() - 3);
    a->SetHint(hint);
    if (o.Pictogram) {
      TBitmap beeld(16, 16);
      // The picture is drawn on fuchsia and the same colour serves as the mask, so the background
      // becomes transparent. If the theme has no such icon, ImageIndex keeps its initial value and
      // the action has no picture.
      if (ThemaPictogram({o.Pictogram}, beeld, clFuchsia)) a->ImageIndex = ButtonGlyphs->AddMasked(beeld, clFuchsia);
    }
  }
  // The pointers have no initial value in the class, so each must be set here before KoppelActies
  // uses it. A new action needs a row in the table, a pointer in the class and a line below.
  auto zoek = [this](const char* naam) { return Actie(naam); };
  axNieuw = zoek("axNieuw");
  axOpenen = zoek("axOpenen");
  axOpslaan = zoek("axOpslaan");
  axOpslaanAls = zoek("axOpslaanAls");
  axConverteren = zoek("axConverteren");
  axBestandsbeheer = zoek("axBestandsbeheer");
  axBestandsbeheerGroot = zoek("axBestandsbeheerGroot");
  axPrinterinstellingen = zoek("axPrinterinstellingen");
  axAfdrukken = zoek("axAfdrukken");
  axAfdrukinstellingen = zoek("axAfdrukinstellingen");
  axSchermafdruk = zoek("axSchermafdruk");
  axAfsluiten = zoek("axAfsluiten");
  axOngedaanMaken = zoek("axOngedaanMaken");
  axKopieren = zoek("axKopieren");
  axKnippen = zoek("axKnippen");
  axPlakken = zoek("axPlakken");
  axTerug = zoek("axTerug");
  axVerder = zoek("axVerder");
  axZoeken = zoek("axZoeken");
  axRekenmachine = zoek("axRekenmachine");
  axWaarschuwingen = zoek("axWaarschuwingen");
  axWarningLocaal = zoek("axWarningLocaal");
  axNotitie = zoek("axNotitie");
  axNotitieBewerken = zoek("axNotitieBewerken");
  axHelp = zoek("axHelp");
  axHelpOnderwerpen = zoek("axHelpOnderwerpen");
  axTarvok = zoek("axTarvok");
  axVolgende = zoek("axVolgende");
  axVorige = zoek("axVorige");
  axAktiveerTree = zoek("axAktiveerTree");
  axImporteren = zoek("axImporteren");
  // Counts from 1 so that the index equals the digit in the name; element 0 stays nullptr and must
  // not be used. The actions are hidden until VulHeropenMenu has a file for them.
  for (int n = 1; n <= 9; ++n) {
    axReopen[n] = zoek(("axReopen" + std::to_string(n)).c_str());
    axReopen[n]->SetVisible(false);
  }
  axKantoorgegevens = zoek("axKantoorgegevens");
  axBrievenBewerken = zoek("axBrievenBewerken");
  axOpslaggebieden = zoek("axOpslaggebieden");
  axOpslagZendra = zoek("axOpslagZendra");
  axVoorkeuren = zoek("axVoorkeuren");
  axWWWtressomaFiscaal = zoek("axWWWtressomaFiscaal");
  axOnlineUpdateCheck = zoek("axOnlineUpdateCheck");
  axEmailAlertService = zoek("axEmailAlertService");
  axWWWTaxoria = zoek("axWWWTaxoria");
  axNieuws = zoek("axNieuws");
  axProductservice = zoek("axProductservice");
  axEmailHelpDesk = zoek("axEmailHelpDesk");
  axLeesMij = zoek("axLeesMij");
  axInfo = zoek("axInfo");
  axStartZendra = zoek("axStartZendra");
  axSpaarCalculator = zoek("axSpaarCalculator");
  axLokaleHelpMap = zoek("axLokaleHelpMap");
  axRefresh = zoek("axRefresh");
  axShowErrorLog = zoek("axShowErrorLog");
  axDatabaseInfo = zoek("axDatabaseInfo");
  axGebruiker = zoek("axGebruiker");
  axInstellingenPlanning = zoek("axInstellingenPlanning");
  axEKAalert = zoek("axEKAalert");
  axEkaAlertInst = zoek("axEkaAlertInst");
}

void TKorHoofdFrame::KoppelActies() {
  // Wraps a function without a sender as a handler; commands that need the sender set OnExecute
  // directly.
  auto bij = [](TAction* a, std::function<void()> f) { a->OnExecute = [f](TObject*) { f(); }; };
  // Reads EigenaarForm at the moment a command runs. This method is called from the constructor,
  // before Registreer sets the pointer, so a copy taken here would stay nullptr for good.
  auto h = [this] { return EigenaarForm; };
  bij(axNieuw, [h] { if (h()) h()->Nieuw(); });
  bij(axOpenen, [h] { if (h()) h()->Openen(); });
  bij(axOpslaan, [h] { if (h()) h()->Opslaan(); });
  bij(axOpslaanAls, [h] { if (h()) h()->OpslaanAls(); });
  bij(axConverteren, [h] { if (h()) h()->Converteren(); });
  axBestandsbeheer->OnExecute = [h](TObject* s) { if (h()) h()->Bestandsbeheer(s); };
  axBestandsbeheerGroot->OnExecute = [h](TObject* s) { if (h()) h()->Bestandsbeheer(s); };
  axPrinterinstellingen->OnExecute = [this](TObject* s) { axPrinterinstellingenExecute(s); };
  bij(axAfdrukken, [h] { if (h()) h()->Afdrukken(); });
  bij(axAfdrukinstellingen, [h] { if (h()) h()->Afdrukinstellingen(); });
  bij(axSchermafdruk, [h] { if (h()) h()->Schermafdruk(); });
  bij(axAfsluiten, [h] { if (h()) h()->Close(); });
  bij(axOngedaanMaken, [h] { if (h()) h()->OngedaanMaken(); });
  bij(axKopieren, [h] { if (h()) h()->Kopieren(); });
  bij(axKnippen, [h] { if (h()) h()->Knippen(); });
  bij(axPlakken, [h] { if (h()) h()->Plakken(); });
  bij(axTerug, [h] { if (h()) h()->Terug(); });
  bij(axVerder, [h] { if (h()) h()->Verder(); });
  axZoeken->OnExecute = [this](TObject* s) { axZoekenExecute(s); };
  bij(axRekenmachine, [h] { if (h()) h()->Rekenmachine(); });
  axWaarschuwingen->OnExecute = [this](TObject* s) { axWaarschuwingenExecute(s); };
  // The button beside the page and the menu command share one handler; they have separate actions
  // so that the button can carry its own hint.
  axWarningLocaal->OnExecute = [this](TObject* s) { axWaarschuwingenExecute(s); };
  bij(axNotitie, [h] { if (h()) h()->Notitie(); });
  bij(axNotitieBewerken, [h] { if (h()) h()->Notitie(); });
  bij(axHelp, [h] { if (h()) h()->HelpBijScherm(); });
  bij(axHelpOnderwerpen, [] { HelpTrefwoord(""); });
  axTarvok->OnExecute = [this](TObject* s) { axTarvokExecute(s); };
  // Steps a page only when there is one. The loop below climbs from the focused control through
  // its parents, and meeting BoomScherm on the way means the focus is in the tree, so nothing
  // happens. With no focused control the loop does not run and the step goes ahead.
  auto pagina = [this](bool volgende) {
    if (!EigenaarForm || !EigenaarForm->HuidigeSubForm) return;
    // The shortcuts are Page Down and Page Up, so without this test a key pressed while another
    // form is active could turn the page behind it.
    if (Screen().ActiveForm() != EigenaarForm) return;
    // No page step from the navigation tree.
    if (const TKorBasisForm* boom = EigenaarForm->BoomScherm)
      for (const TControl* c = EigenaarForm->ActiveControl(); c; c = c->Parent())
        if (c == boom) return;
    if (volgende) EigenaarForm->HuidigeSubForm->VolgendePagina();
    else EigenaarForm->HuidigeSubForm->VorigePagina();
  };
  bij(axVolgende, [pagina] { pagina(true); });
  bij(axVorige, [pagina] { pagina(false); });
  bij(axAktiveerTree, [h] { if (h() && h()->OpActiveerBoom) h()->OpActiveerBoom(); });
  axImporteren->OnExecute = [h](TObject* s) { if (h()) h()->Importeren(s); };
  // n is captured by value, so each handler keeps its own number after the loop has ended.
  for (int n = 1; n <= 9; ++n) bij(axReopen[n], [this, n] { axReopenExecute(n); });
  axKantoorgegevens->OnExecute = [this](TObject* s) { axKantoorgegevensExecute(s); };
  axOpslagZendra->OnExecute = [this](TObject* s) { axOpslagZendraExecute(s); };
  axVoorkeuren->OnExecute = [this](TObject* s) { axVoorkeurenExecute(s); };
  bij(axWWWtressomaFiscaal, [this] {
    if (!Update) return;
    // Read again at each run, so a changed setting counts without a restart.
    const std::string site = ProductSite();
    Update->SetWebsite(site);
    Update->OpenWebsite();
    // Set once more after opening, so that Update holds this address whatever the call above did
    // with it.
    Update->SetWebsite(site);
  });
  bij(axOnlineUpdateCheck, [this] { if (Update) Update->ToonUpdateCheck(); });
  bij(axEmailAlertService, [this] { if (Update) Update->ToonEmailAlert(); });
  bij(axWWWTaxoria, [this] { if (Update) Update->OpenTaxoriaSite(); });
  bij(axNieuws, [h] { if (h()) h()->ShowRSSProductService(false, false); });
  // The same call as for axNieuws; the first argument makes the difference.
  bij(axProductservice, [h] { if (h()) h()->ShowRSSProductService(true, false); });
  bij(axEmailHelpDesk, [h] { if (h()) h()->MailHelpDesk(nullptr); });
  axLeesMij->OnExecute = [this](TObject* s) { axLeesMijExecute(s); };
  bij(axInfo, [h] { if (h()) h()->Info(); });
  axStartZendra->OnExecute = [this](TObject* s) { axStartZendraExecute(s); };
  axSpaarCalculator->OnExecute = [this](TObject* s) { axSpaarCalculatorExecute(s); };
  axLokaleHelpMap->OnExecute = [this](TObject* s) { axLokaleHelpMapExecute(s); };
  bij(axRefresh, [h] { if (h()) h()->VernieuwZoekopdracht(); });
  bij(axShowErrorLog, [h] { if (h()) h()->ToonFoutmeldingen(); });
  for (TAction* a : {axDatabaseInfo, axGebruiker, axInstellingenPlanning, axEkaAlertInst}) a->OnExecute = [](TObject*) {};
  axEKAalert->OnExecute = [this](TObject* s) { axEKAalertExecute(s); };
  // No handler: disabled until the main window gives them one.
  axBrievenBewerken->SetEnabled(false);
  axOpslaggebieden->SetEnabled(false);

  // From here on a button runs its action and follows the action's hint, which is why
  // ZetWaarschuwingKnop and the note button's mouse handler set the hint on the action.
  sbWarningLocaal->SetAction(axWarningLocaal);
  sbNotitie->SetAction(axNotitieBewerken);
  // The glyph is set only when the image list has a bitmap at this index; without a theme icon the
  // button stays without a picture.
  if (TBitmap glyph; ButtonGlyphs->GetBitmap(axNotitieBewerken->ImageIndex, glyph)) sbNotitie->SetGlyph(glyph);
  sbVorige->SetAction(axVorige);
  sbVolgende->SetAction(axVolgende);
}

// ---- States ---------------------------------------------------------------------------------

void TKorHoofdFrame::ZetActieStatus() {
  // The states below are all read from the main window, so before Registreer the actions keep what
  // they had.
  if (!EigenaarForm) return;
  TKorHoofdForm& h = *EigenaarForm;
  axVolgende->SetEnabled(h.HeeftVolgendePagina());
  axVorige->SetEnabled(h.HeeftVorigePagina());
  axVerder->SetEnabled(h.VerderLijst && h.VerderLijst->Count() > 0);
  // Back needs more than one entry where forward needs just one: with a single entry in each list,
  // axVerder is on and axTerug is off.
  axTerug->SetEnabled(h.TerugLijst && h.TerugLijst->Count() > 1);
  axNieuw->SetEnabled(true);
  axOpenen->SetEnabled(true);
  axOpslaan->SetEnabled(h.KanOpslaan());
  axAfdrukken->SetEnabled(h.HeeftBestand());
  axOngedaanMaken->SetEnabled(h.KanOngedaanMaken());
  // Reading the clipboard can fail, for instance while another program holds it open. The handler
  // then also switches off copy and cut, which were just enabled, so the three go off together.
  // Without an error, paste follows the text: it is off when the clipboard gives an empty string.
  try {
    axKopieren->SetEnabled(true);
    axKnippen->SetEnabled(true);
    axPlakken->SetEnabled(!Clipboard().AsText().empty());
  } catch (const std::exception&) {
    axKopieren->SetEnabled(false);
    axKnippen->SetEnabled(false);
    axPlakken->SetEnabled(false);
  }
  // Follows the handler itself: KoppelActies gives these two none, so they stay off until one is
  // assigned and this method runs again.
  axBrievenBewerken->SetEnabled(static_cast<bool>(axBrievenBewerken->OnExecute));
  axOpslaggebieden->SetEnabled(static_cast<bool>(axOpslaggebieden->OnExecute));
}

void TKorHoofdFrame::ZetHelpActies() {
  const THoofdvensterHaken& haken = HoofdvensterHaken();
  // Without a main window the visibility is left as it was.
  if (EigenaarForm) axLokaleHelpMap->SetVisible(EigenaarForm->HelpNietLokaal);
  axHelpOnderwerpen->SetVisible(false);
  // What sits above the framework is there only once its maker is filled.
  axTarvok->SetVisible(Tarvok != nullptr);
  axTarvok->SetEnabled(Tarvok != nullptr);
  // These four depend on Update, so they are hidden as well as disabled when that link was not
  // made.
  for (TAction* a : {axWWWtressomaFiscaal, axOnlineUpdateCheck, axEmailAlertService, axWWWTaxoria}) {
    a->SetVisible(Update != nullptr);
    a->SetEnabled(Update != nullptr);
  }
  // The menu shows the address itself, so caption and link are refreshed together from the same
  // setting.
  axWWWtressomaFiscaal->SetCaption(ProductSite());
  if (Update) Update->SetWebsite(ProductSite());
  // Unlike the actions above, these three stay visible without their hook and are only disabled.
  axSpaarCalculator->SetEnabled(static_cast<bool>(haken.ToonSpaarRekenmachine));
  axKantoorgegevens->SetEnabled(static_cast<bool>(haken.MaakKantoorDialoog));
  axOpslagZendra->SetEnabled(static_cast<bool>(haken.ZendraOpslaggebieden));
}

std::string TKorHoofdFrame::ProductSite() const {
  std::string site;
  // The object is tested before IniBestand is used, so the method can also be called before there
  // is a settings file or a main window.
  if (EigenaarForm && EigenaarForm->IniBestandObject())
    site = Trim(EigenaarForm->IniBestand().ReadString(EigenaarForm->IniBestand().pc_SectieNaam, kSleutelProductSite,
                                                      kProductSiteStandaard));
  // The standard address passed to ReadString covers a missing key; this test covers a key that is
  // there but blank, since Trim turns a value of spaces into an empty string.
  return site.empty() ? kProductSiteStandaard : site;
}

void TKorHoofdFrame::VulHeropenMenu(TStringList& lijst) {
  for (int n = 1; n <= 9; ++n) {
    TAction* a = axReopen[n];
    // Entry 0 of the list gets no menu item, and entry n belongs to action n. With 4 entries,
    // numbers 0 to 3, actions 1 to 3 are shown and 4 to 9 hidden.
    if (n >= lijst.Count()) {
      a->SetVisible(false);
      continue;
    }
    // A copy, so cutting the switch off changes the menu text and not the list. For "a.kor /d" the
    // match is at 5 and the text is cut to 6 characters, which keeps the blank: "a.kor ".
    std::string tekst = lijst[n];
    // The "/d" switch follows the name after a blank; a "/d" inside a path is a folder.
    if (std::size_t d = tekst.find(" /d"); d != std::string::npos) tekst.resize(d + 1);
    // The ampersand makes the digit the item's access key, as in "&2. " followed by the name.
    a->SetCaption("&" + std::to_string(n) + ". " + tekst);
    a->SetVisible(true);
  }
}

// ---- What the actions run -------------------------------------------------------------------

bool TKorHoofdFrame::PaginaAccepteert() {
  // Evaluated from left to right, so VerwerkInvoer is reached only with a page present. When it
  // returns false the callers stop before opening their dialog.
  return !EigenaarForm || !EigenaarForm->HuidigeSubForm || EigenaarForm->HuidigeSubForm->VerwerkInvoer();
}

void TKorHoofdFrame::PaginaGewijzigd() {
  // The page is looked up at the time of the call, so it is the page current after the dialog that
  // hears of the change.
  if (EigenaarForm && EigenaarForm->HuidigeSubForm) EigenaarForm->HuidigeSubForm->DataGewijzigd();
}

void TKorHoofdFrame::axPrinterinstellingenExecute(TObject*) {
  if (EigenaarForm) EigenaarForm->Printerinstellingen();
}

void TKorHoofdFrame::axReopenExecute(int32_t n) {
  // An error while reopening is shown as a message here and does not leave the event handler. The
  // prefix of that message is the same for each n.
  try {
    if (EigenaarForm) EigenaarForm->Heropenen(n);
  } catch (const std::exception& e) {
    ErrorMessage(std::string("Reopen1Execute: ") + e.what(), mtError, mbOKOnly, 0, 0);
  }
}

void TKorHoofdFrame::axZoekenExecute(TObject*) {
  if (!EigenaarForm) return;
  // The list is borrowed from the main window and fetched again for each search, as a pointer kept
  // from last time could be stale. ZoekRec itself lives in the frame, so its other fields carry
  // over from one search to the next.
  ZoekRec.Lijst = EigenaarForm->TocLijst.get();
  TdlgZoeken* dialoog = nullptr;
  // Both conditions are needed: closing the dialog without OK, or with nothing found, leaves the
  // current page where it is.
  if (EigenaarForm->DoeModaleDialoog(dialoog, &ZoekRec) == mrOk && ZoekRec.Gevonden)
    EigenaarForm->GaNaarToc(ZoekRec.Gevonden);
}

void TKorHoofdFrame::axWaarschuwingenExecute(TObject*) {
  if (!EigenaarForm || !PaginaAccepteert()) return;
  // Needs a name, because an unnamed object would be destroyed, and run its function, at the end
  // of this line. It stands after the early return, so a page that refused its input is not
  // notified, and it also runs when the calculation or the dialog throws.
  Daarna gewijzigd{[this] { PaginaGewijzigd(); }};
  // Calculating and refreshing come before the dialog, so that it is given PaginaWaarschuwingen as
  // they stand afterwards.
  EigenaarForm->Calchoofdform();
  EigenaarForm->Verversen();
  TdlgWaarschuwingen* dialoog = nullptr;
  EigenaarForm->DoeModaleDialoog(dialoog, EigenaarForm->PaginaWaarschuwingen.get());
}

void TKorHoofdFrame::axKantoorgegevensExecute(TObject*) {
  if (!EigenaarForm || !PaginaAccepteert()) return;
  // The hook is tested before any folder is asked for, so the user is not put through a choice
  // that leads nowhere.
  const auto& maak = HoofdvensterHaken().MaakKantoorDialoog;
  if (!maak) return;
  try {
    TKorHoofdForm& h = *EigenaarForm;
    std::string map = h.LeesMapInstelling(h.IniBestand().pc_SectieNaam, "Dir_Kantoor", "");
    // The folder is asked for only when the stored one does not exist. If the choice is still
    // blank afterwards, the dialog is not opened.
    if (!BestaatOpslaggebied(map, false)) {
      h.KiesMap(map, "Dir_Kantoor", "Opslaggebied kantoornaam");
      if (Trim(map).empty()) {
        // The page has already accepted its input above, so it is notified on this way out as
        // well.
        PaginaGewijzigd();
        return;
      }
    }
    h.DoeModaleDialoogMet(maak, [](TKorDlgForm*) {}, nullptr);
    PaginaGewijzigd();
  } catch (const std::exception& e) {
    ErrorMessage(std::string("Fout bij bewerken kantoorgegevens:\r\n") + e.what(), mtError, mbOKOnly, 0, 0);
  }
}

void TKorHoofdFrame::axTarvokExecute(TObject*) {
  // ZetHelpActies hides the action when there is no link, but the handler does not rely on that.
  if (!Tarvok) return;
  // A count of zero or less is reported as a missing link file, so the user gets an explanation
  // and not an empty list.
  if (Tarvok->Aantal() <= 0)
    ToonMelding("Het koppelingsbestand tussen software en tarvok (*.ktl) ontbreekt\r\n\r\nDat kan verschillende "
                "redenen hebben: \r\n- U werkt niet met de nieuwste versie, of\r\n- De tarvok is nog niet "
                "verschenen, of \r\n- Het bestand is nog niet gemaakt",
                mtInformation, mbOKOnly, 0);
  else
    Tarvok->ToonOnderwerpen();
}

void TKorHoofdFrame::axLeesMijExecute(TObject*) {
  const std::string naam = "LeesMij.Txt";
  // A file the installer put there: its name is matched without regard to case.
  const std::string pad = ZoekZonderHoofdletters(VoegSamen(MapVanPad(ProgrammaPad()), naam));
  // The search can come back with a path that does not exist, so the file is tested before it is
  // shown; the message names the path that was tried.
  if (BestaatBestand(pad)) ToonBestandResultaten(pad, naam);
  else ToonMelding(naam + " niet gevonden:\n\r" + pad, mtError, mbOKOnly, 0);
}

void TKorHoofdFrame::axLokaleHelpMapExecute(TObject*) {
  if (!EigenaarForm) return;
  std::string map;
  // Cancelling leaves here, before the help file in use has been touched.
  if (!EigenaarForm->KiesLokaleHelpMap(map)) return;
  // The order matters: the current help file is let go first, the source is found and copied next,
  // and only then is the copy set as the new help file.
  ZetHelpBestand("");
  const std::string bestand = EigenaarForm->ZoekHelpBestand();
  const std::string kopie = KopieerNaarMap(bestand, map);
  ZetHelpBestand(kopie);
}

void TKorHoofdFrame::axStartZendraExecute(TObject*) {
  // This command does not load the module itself. It shows a module that is already loaded, or
  // else tells the user which setting starts it.
  if (ZendraGeladen)
    ToonZendra();
  else
    ToonMelding("Om de Zendra te kunnen starten dient u naar\r\nhet menu 'Instellingen/Opslaggebieden Zendra' \r\nte "
                "gaan en dan een vinkje te plaatsen bij  'Zendra kan worden gestart vanuit het huidige programma' ",
                mtInformation, mbOKOnly, 0);
}

void TKorHoofdFrame::axSpaarCalculatorExecute(TObject*) {
  // Tested here as well as in ZetHelpActies, since calling an empty function would throw.
  const auto& toon = HoofdvensterHaken().ToonSpaarRekenmachine;
  if (!toon || !EigenaarForm) return;
  // The page handles the control being edited before the calculator opens. Unlike
  // PaginaAccepteert, this step cannot hold the command back.
  if (EigenaarForm->HuidigeSubForm) EigenaarForm->HuidigeSubForm->VerwerkActieveControl();
  toon(EigenaarForm);
}

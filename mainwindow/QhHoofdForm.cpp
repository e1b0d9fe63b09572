/*
 * Runs the main window around the client list and the client screens. The constructor builds the
 * frame, the buttons and the actions; settings, page registration and start-up follow in methods
 * that largely extend a base method of the same name. A button, shortcut or header tab ends in a
 * handler that looks at HuidigScherm and often the client kind and then moves through NaarScherm.
 * Kad, HuidigeRij, AantalKlantRecords and KlantGelocked are shared with the store: a held client
 * is written or unlocked before the files close.
 */
#include "mainwindow/QhHoofdForm.h"

#include <exception>

#include "controls/ControlBouw.h"
#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "framework/DirDialg.h"
#include "framework/EnkeleInstantie.h"
#include "framework/KorSubForm.h"
#include "framework/core/Datum.h"
#include "framework/core/Editie.h"
#include "framework/core/Foutmelding.h"
#include "framework/core/Naslag.h"
#include "framework/core/Instellingen.h"
#include "framework/core/PadTeksten.h"
#include "mainwindow/frame/KorFrame.h"
#include "mainwindow/lijst/KlantLijst.h"
#include "mainwindow/KlantSchermKlassen.h"
#include "mainwindow/core/KopTabRoute.h"
#include "mainwindow/QhSubForm.h"
#include "mainwindow/TalTreeViewForm.h"
#include "mainwindow/start/UpdateMelding.h"
#include "mainwindow/bestand/ZendraMagHerberek.h"
#include "platform/Application.h"
#include "platform/core/IniFile.h"
#include "printing/AfdrukInstellingen.h"
#include "store/clientfile/DatumVandaag.h"
#include "store/clientfile/KadToegang.h"
#include "store/clientfile/KantoorGegevens.h"
#include "store/clientfile/KlantIndex.h"
#include "store/clientfile/LockBestanden.h"
#include "store/allowances/Toeslagen.h"
#include "store/clientfile/UitstelBestand.h"
#include "store/clientfile/UitstelMappen.h"
#include "store/va/FiscParameters.h"

using namespace platform;

uint8_t KantoorModus = 1;
std::string IndexPad;
ShortString<20> ProgrammaVersie;

namespace {

constexpr const char* LeegBestandMelding =
    "Het Klantscherm kan niet geopend worden, de klantenlijst is nog leeg. \r\nVoeg eerst een klant toe.";

// The form owns the button, but the caller gives it a parent. The bounds are provisional:
// PlaatsKnoppen works out the real place from the frame's own buttons.
TKorSpeedButton* Knop(TqhHoofdForm* h, const char* naam, const char* tekst, const char* hint) {
  auto* k = Create<TKorSpeedButton>(h);
  k->SetName(naam);
  k->SetCaption(tekst);
  controlbouw::MetHint(k, hint);
  k->SetFlat(true);
  k->SetBounds(0, 4, 95, 16);
  return k;
}

}  // namespace

// ---- Construction ---------------------------------------------------------------------

TqhHoofdForm::TqhHoofdForm(TComponent* owner) : TKorDbHoofdForm(owner) {
  KlantSchermModus = 0;
  // This edition's own name: a running copy of another year's edition is left alone.
  if (!ControleerEnkeleInstantie(EnkeleInstantieNaam)) ProgrammaStopt = true;
  // Construction goes on even when ProgrammaStopt has just been set, so the components exist
  // whichever way the start ends.
  VraagMap = VraagDir;
  SetName("qhHoofdForm");
  SetCaption("Quilor ###+");
  SetClientWidth(961);
  SetClientHeight(612);
  TSizeConstraints grenzen;
  grenzen.MinWidth = 780;
  grenzen.MinHeight = 580;
  SetConstraints(grenzen);
  Position = poScreenCenter;
  KeyPreview = true;
  ShowHint = true;
  TFont f = Font();
  f.SetName("Arial");
  f.SetHeight(13);
  SetFont(f);
  BoomSchermKlasse = [](TComponent* eigenaar) -> TKorBasisForm* { return Create<TfrmTalTreeView>(eigenaar); };
  // The order is fixed: MaakActies ends by giving actions to the buttons that MaakComponenten
  // makes.
  MaakComponenten();
  MaakActies();
  MaakMenus();
  // "Onderwerpen in help" belongs to this edition's help menu.
  auto helpActies = OpHelpActies;
  // The handler already present is kept in a copy and called first, so this one adds the help item
  // without losing what the earlier one did.
  OpHelpActies = [this, helpActies] {
    if (helpActies) helpActies();
    KorHoofdFrame1->axHelpOnderwerpen->SetVisible(true);
  };
}

TqhHoofdForm::~TqhHoofdForm() = default;

void TqhHoofdForm::BeforeDestruction() {
  // The pages go before the frame whose buttons they use.
  for (auto it = SubForms.rbegin(); it != SubForms.rend(); ++it) FreeAndNil(it->second);
  // FreeAndNil has left null pointers in the entries. Both the list and HuidigeSubForm are emptied
  // before the base class continues, so that nothing there or in HuidigScherm reaches a freed
  // page.
  SubForms.clear();
  HuidigeSubForm = nullptr;
  TKorDbHoofdForm::BeforeDestruction();
}

void TqhHoofdForm::MaakComponenten() {
  // The frame comes first because its button bar and form panel are the parents of what follows.
  KorHoofdFrame1 = Create<TKorHoofdFrame>(this);
  KorHoofdFrame1->SetParent(this);
  KorHoofdFrame1->SetBounds(0, 0, ClientWidth(), ClientHeight());
  KorHoofdFrame1->SetAlign(alClient);
  TKorPanel* balk = KorHoofdFrame1->pKnoppenbalk;
  sbVorigeKlant = Knop(this, "sbVorigeKlant", "Vorige klant", "Vorige klant in de lijst");
  sbVolgendeKlant = Knop(this, "sbVolgendeKlant", "Volgende klant", "Volgende klant in de lijst ");
  sbKlantgegevens =
      Knop(this, "sbKlantgegevens", "Klantschermen", "De invulschermen van de geselecteerde klant openen");
  sbOverzichten = Knop(this, "sbOverzichten", "Overzichten", "Terug naar de klantenlijsten");
  for (TKorSpeedButton* k : {sbVorigeKlant, sbVolgendeKlant, sbKlantgegevens, sbOverzichten}) k->SetParent(balk);
  sbKlantgegevens->OnClick = [this](TObject*) { Klantschermen(); };
  sbOverzichten->OnClick = [this](TObject*) { Overzichten(); };
  lblBeconOfAlle = Create<TNewLabel>(this);
  lblBeconOfAlle->SetName("lblBeconOfAlle");
  lblLock = Create<TNewLabel>(this);
  lblLock->SetName("lblLock");
  for (TNewLabel* l : {lblBeconOfAlle, lblLock}) {
    l->SetParent(balk);
    l->SetVisible(false);
  }
  ImNotitie = Create<TImage>(this);
  ImNotitie->SetName("ImNotitie");
  ImNotitie->SetParent(KorHoofdFrame1->pFormulier);
  ImNotitie->SetBounds(0, 0, 16, 16);
  ImNotitie->SetHint("Eerder gemaakte notitie bekijken of wijzigen");
  ImNotitie->ShowHint = true;
  ImNotitie->SetVisible(false);
}

void TqhHoofdForm::MaakActies() {
  ActionListTal = Create<TActionList>(this);
  ActionListTal->SetName("ActionListTal");
  // Builds one action with its caption doubling as hint; a shortcut of 0 means no key. The
  // function is copied into OnExecute, since the parameter is gone by the time the action runs.
  auto actie = [this](const char* naam, const char* tekst, TShortCut toets, std::function<void()> doe) {
    auto* a = Create<TAction>(this);
    a->SetName(naam);
    a->SetActionList(ActionListTal);
    a->SetCaption(tekst);
    a->SetHint(tekst);
    a->SetShortCut(toets);
    a->OnExecute = [doe](TObject*) { doe(); };
    return a;
  };
  AcVorigeKlant = actie("AcVorigeKlant", "Vorige klant", ShortCut(VK_UP, ssCtrl), [this] { VorigeKlant(); });
  acVolgendeklant = actie("acVolgendeklant", "Volgende klant", ShortCut(VK_DOWN, ssCtrl), [this] { VolgendeKlant(); });
  acOverzichten = actie("acOverzichten", "Overzichten", ShortCut(VK_ESCAPE, 0), [this] { Overzichten(); });
  acUitstelKlantScherm = actie("acUitstelKlantScherm", "Uitstel (klantscherm)", ShortCut(VK_F5, ssAlt),
                               [this] { UitstelKlantScherm(); });
  acVAKlantScherm = actie("acVAKlantScherm", "VA (klantscherm)", ShortCut(VK_F6, ssAlt), [this] { VaKlantScherm(); });
  acToeslagKlantscherm = actie("acToeslagKlantscherm", "Toeslagen (klantscherm)", ShortCut(VK_F9, ssAlt),
                               [this] { ToeslagKlantScherm(); });
  acUzgbKlantScherm = actie("acUzgbKlantScherm", "Uitsluitend zakelijk gebruik bestelauto", 0,
                            [this] { UzgbKlantScherm(); });
  MaakBestandActies();
  MaakMenuActies();
  // These two buttons get an action instead of an OnClick of their own, so the click and Ctrl+Up
  // or Ctrl+Down end in the same handler, and ZetKlantNavigatie has one object per direction to
  // switch.
  sbVorigeKlant->SetAction(AcVorigeKlant);
  sbVolgendeKlant->SetAction(acVolgendeklant);
}

// ---- Start-up ---------------------------------------------------------------------------

void TqhHoofdForm::BouwKor() {
  OpenViaParameter = false;
  AantalRecenteBestanden = 0;
  Toepassing = ToepassingsNaam;
  // The image made by MaakComponenten in the constructor; it has to exist before the base build
  // that follows.
  NotitieKnop = ImNotitie;
  KantoorModus = 1;
  TKorDbHoofdForm::BouwKor();
  HuidigBestand = UitstelBestandsnaam();
  NaOpenenSubForms();
  KorHoofdFrame1->pTreeList->SetWidth(160);
}

void TqhHoofdForm::RegistreerSubForms() {
  const TKlantSchermKlassen& klassen = KlantSchermKlassen();
  // Pages are registered in the order of TKlantScherm, ahead of those of the base class. An empty
  // entry is passed over, so a class put in the table after this moment has no effect on this
  // window.
  for (int i = 0; i < AantalKlantSchermen; ++i)
    if (klassen[static_cast<size_t>(i)])
      RegistreerSubForm(KlantSchermNaam(static_cast<TKlantScherm>(i)), klassen[static_cast<size_t>(i)]);
  TKorDbHoofdForm::RegistreerSubForms();
}

void TqhHoofdForm::InitIniConst() {
  // The base class goes first, so that the values below replace its own.
  TKorDbHoofdForm::InitIniConst();
  TTressomaINI& ini = IniBestand();
  ini.pc_ExtensieCode = "00";
  ini.pc_BestandsOmschrijving = "Uitstelbestand 2022";
  ini.pc_SectieNaam = kProgrammaSectie;
  ini.pc_DisplayNaam = "Pellion Desktop TAL Programma 2022";
  ZoekUitstelbestand();
}

void TqhHoofdForm::VerwerkIniBestand() {
  TKorDbHoofdForm::VerwerkIniBestand();
  VerwerkProgrammaSleutels();
  ZetActiesBijStart();
}

void TqhHoofdForm::StartHetProgramma() {
  ProgrammaDatum = Vandaag();
  ZetDatumVandaag(Vandaag());
  // With IndexMap "C:\Lokaal" this gives "C:\Lokaal\UitSchat21.UIN". IndexMap has to be filled
  // before this point.
  IndexPad = MetBackslash(IndexMap.Str()) + "UitSchat" + "21" + ".UIN";
  SetOpslagPrinter();
  WinPrinterLees();
  PlaatsKnoppen();
  TKorHoofdFrame& f = *KorHoofdFrame1;
  for (TAction* a : {f.axNieuw, f.axOpenen, f.axBestandsbeheer, f.axOpslaan, f.axOpslaanAls, f.axTarvok,
                     f.axAfdrukken, f.axWaarschuwingen, f.axEmailAlertService})
    a->SetVisible(false);
  f.ZetLijstVolledig(false);
  // The program starts in mode 0, the list, where the way back to the list is hidden;
  // ZetKlantSchermModus shows it in mode 1.
  acOverzichten->SetVisible(false);
  acOverzichten->SetCaption("Overzicht");
  acOverzichten->SetHint("Terug naar de klantenlijst");
  lblBeconOfAlle->SetVisible(false);
  SorteerRichting = "DESC";
  LaatsteSorteerSectie = 1;
  LeesKantoorEnVoorkeuren();
  OpenUitstelbestand();
  ZetAutomatischeOpslag(false);
  ZetLockStatus(false);
  // When the application is already ending by now, the start stops here: the base start-up, and
  // with it the rest of this method, is skipped.
  if (Application().Terminated()) return;
  TKorDbHoofdForm::StartHetProgramma();
  RuimScheidingenOp();
  InitFiscDat();
  if (f.Update) f.Update->ModuleID = 1;
  std::string versie = IniBestand().pc_Versienummer;
  // ProgrammaVersie holds 20 characters. The text itself is cut, so the update check below
  // compares the same shortened number: of 23 characters the last three are dropped.
  if (versie.size() > 20) versie.resize(20);
  ProgrammaVersie = versie;
  if (UpdateMeldingNodig(versie, DagnummerVandaag, LeesUpdateMelding(ToepassingsNaam))) ToonUpdateMelding(this);
}

void TqhHoofdForm::PlaatsKnoppen() {
  TKorHoofdFrame& f = *KorHoofdFrame1;
  const int boven = f.sbVorige->Top();
  // The buttons are laid out from right to left, each from the left edge of the one before, so the
  // order of these calls matters. With sbVorige at 600 and widths of 95, sbVolgendeKlant comes at
  // 600 - 24 - 95 = 481, sbVorigeKlant at 481 - 2 - 95 = 384 and sbOverzichten at 384 - 24 - 95 =
  // 265.
  sbVolgendeKlant->SetBounds(f.sbVorige->Left() - 24 - sbVolgendeKlant->Width(), boven, sbVolgendeKlant->Width(),
                             f.sbVorige->Height());
  sbVorigeKlant->SetBounds(sbVolgendeKlant->Left() - 2 - sbVorigeKlant->Width(), boven, sbVorigeKlant->Width(),
                           f.sbVorige->Height());
  sbOverzichten->SetBounds(sbVorigeKlant->Left() - 24 - sbOverzichten->Width(), boven, sbOverzichten->Width(),
                           f.sbVorige->Height());
  // It shares the place and size of sbOverzichten; one of the two is visible at a time, which
  // ZetKlantSchermModus keeps so.
  sbKlantgegevens->SetBounds(sbOverzichten->Left(), boven, sbOverzichten->Width(), f.sbVorige->Height());
  // Anchored to the right edge, the row keeps its distance to the frame's buttons when the window
  // changes width.
  for (TKorSpeedButton* k : {sbVorigeKlant, sbVolgendeKlant, sbKlantgegevens, sbOverzichten})
    k->SetAnchors(akTop | akRight);
  sbOverzichten->SetVisible(false);
  sbKlantgegevens->SetVisible(true);
}

void TqhHoofdForm::GeefProgrammaNamen(std::string& namen) {
  TKorDbHoofdForm::GeefProgrammaNamen(namen);
  namen += "; TAL; VIA; SBA; SBT; UZGB; EKA; Aanslag; SO" + EditieJaarTekst + ";VA" + EditieJaarTekst + ";VA" +
           AangifteJaarTekst;
}

void TqhHoofdForm::ResetAlles() {
  TKorDbHoofdForm::ResetAlles();
  // Taken again after the base reset, so that the window ends with the client file as its current
  // file.
  HuidigBestand = UitstelBestandsnaam();
}

void TqhHoofdForm::StartEersteSubForm() { ActiveerSubForm(NaamKlantenlijst, "", LijstStartPagina); }

void TqhHoofdForm::VerzamelWaarschuwingen() {
  const auto& controles = SchermHaken().Controles;
  const TKlantScherm s = HuidigScherm();
  // The screen is tested before it serves as an index, and a screen without a registered check is
  // passed over. The screen's warnings enter the list ahead of those of the base class.
  if (IsKlantScherm(s) && controles[static_cast<size_t>(s)]) {
    controles[static_cast<size_t>(s)](*PaginaWaarschuwingen);
  }
  TKorDbHoofdForm::VerzamelWaarschuwingen();
}

void TqhHoofdForm::VerwerkWaarschuwingen() {
  TKorDbHoofdForm::VerwerkWaarschuwingen();
  // The tree is told last, when the base class has dealt with the warnings.
  if (OpWaarschuwingenBoom) OpWaarschuwingenBoom();
}

bool TqhHoofdForm::HeeftVolgendeSubForm() {
  // The client list has no next page, even if another page is registered behind it; the way to a
  // client screen is opening a client.
  if (HuidigScherm() == TKlantScherm::Klantenlijst) return false;
  return TKorDbHoofdForm::HeeftVolgendeSubForm();
}

void TqhHoofdForm::VulCaption() {
  const std::string soort = Kad.KlantSoort();
  std::string kop;
  // Kinds "v" and "b" carry a company name, the others a personal one with the prefix last:
  // "Dijk", "An" and "van" give "Dijk, An van".
  if (soort != "v" && soort != "b")
    kop = Kad.Achternaam().Str() + ", " + Kad.Voornaam().Str() + " " + Kad.Tussenvoegsel().Str();
  else
    kop = Kad.Bedrijfsnaam().Str();
  if (Koptekst) KorHoofdFrame1->KorHeader1->SetCaption(kop);
  std::string versie;
  GeefVersienummer(versie);
  const std::string titel = "Pellion Desktop TAL Programma 2022 Veltra " + versie;
  // Compared first, so that repeated calls with the same version leave the title bar alone.
  if (Caption() != titel) SetCaption(titel);
}

void TqhHoofdForm::VernieuwZoekopdracht() {
  auto* venster = Create<TfrmZendraMagHerberek>(this);
  try {
    venster->ShowModal();
  } catch (...) {
    // The window is freed on both ways out; the exception then goes on to the caller.
    venster->Free();
    throw;
  }
  venster->Free();
}

void TqhHoofdForm::Info() {
  // The information window comes through a hook: without one, or when it gives no window, the
  // command does nothing.
  if (!SchermHaken().MaakInfoVenster) return;
  TForm* info = SchermHaken().MaakInfoVenster(this, false);
  if (!info) return;
  try {
    info->ShowModal();
  } catch (...) {
    info->Free();
    throw;
  }
  info->Free();
}

void TqhHoofdForm::Activate() {
  // Above 96 dots per inch a font larger than 9 points is brought down to 9, before the base class
  // activates the window; a smaller font stays as it is.
  if (Screen().PixelsPerInch() > 96 && Font().Size() > 9) {
    TFont f = Font();
    f.SetSize(9);
    ZetFont(f);
  }
  TKorDbHoofdForm::Activate();
}

// ---- Closing ----------------------------------------------------------------------------

bool TqhHoofdForm::CloseQuery() {
  // The pages are asked first: the client file stays open when one refuses.
  if (!TKorDbHoofdForm::CloseQuery()) return false;
  // The held client is written with unlock while the file is still open; the close calls below
  // would come too late for it.
  if (KlantGelocked && AantalKlantRecords > 0) SchrijfKadNaarDisk(Kad, HuidigeRij + 1, true);
  ZetLockStatus(false);
  // A failure here is reported but does not keep the window open: the files are closed and the
  // answer stays true.
  try {
    SchrijfKantoorEnVoorkeuren();
  } catch (const std::exception& e) {
    MeldFout(std::string("Fout bij schrijven kantoorgegevens: ") + e.what());
  }
  SluitIndexBestand();
  SluitKlantBestand(0);
  // The window can still be on screen after the files are closed, so the list's grid is taken out
  // of sight.
  if (auto* lijst = dynamic_cast<TsubFrmKlantLijst*>(HuidigeSubForm)) lijst->sgLijstOverzicht->Hide();
  return true;
}

// ---- Modes and the lock -------------------------------------------------------------------

void TqhHoofdForm::ZetKlantSchermModus(uint8_t modus) {
  // The tabs are not rebuilt when the mode stays the same. The mode starts at 0, so a first call
  // with 0 changes nothing either; that is why StartHetProgramma and PlaatsKnoppen set the
  // visibility for mode 0 themselves.
  if (modus == KlantSchermModus) return;
  KlantSchermModus = modus;
  acOverzichten->SetVisible(modus == 1);
  sbKlantgegevens->SetVisible(modus == 0);
  sbOverzichten->SetVisible(modus == 1);
  CreateTabSet();
}

// Changes the flag and its label, not the lock in the file: a caller that holds a record has to
// release it first, as SchrijfEnUnlockKlant does.
void TqhHoofdForm::ZetLockStatus(bool locked) {
  KlantGelocked = locked;
  lblLock->SetCaption(locked ? "Gelocked" : "Niet gelocked");
  lblLock->SetLabelOpmaak(locked ? loAttentie : loInfo);
  // The text and style are kept up to date, but the label stays hidden in both states.
  lblLock->SetVisible(false);
}

void TqhHoofdForm::SchrijfEnUnlockKlant() {
  if (!KlantGelocked) return;
  // Three cases: on a client screen Kad is written with unlock; elsewhere the record is just
  // unlocked, where EigenIndex 4 means record 5; with no records there is nothing to do in the
  // file. The flag is cleared in each case, also after a write that did not succeed.
  if (AantalKlantRecords > 0 && IsKlantScherm(HuidigScherm()))
    SchrijfKadNaarDisk(Kad, HuidigeRij + 1, true);
  else if (AantalKlantRecords > 0)
    // Nothing to write from the list, but the lock must not stay for the others.
    UnlockRecord(UitstelBestandsnaam(), Kad.EigenIndex() + 1);
  ZetLockStatus(false);
}

TKlantScherm TqhHoofdForm::HuidigScherm() const {
  // The screen follows from the name of the current page, so a page must keep the name it was
  // registered under. Without a page the answer is Geen.
  return HuidigeSubForm ? KlantSchermVan(HuidigeSubForm->Name()) : TKlantScherm::Geen;
}

bool TqhHoofdForm::NaarScherm(TKlantScherm scherm, int32_t pagina) {
  return ActiveerSubForm(KlantSchermNaam(scherm), "", pagina);
}

bool TqhHoofdForm::IsActieveControl(const std::string& naam) {
  // Asked of the application's main form, not of this object, and false while there is no main
  // form or nothing has the focus.
  TCustomForm* hoofd = Application().MainForm();
  return hoofd && hoofd->ActiveControl() && hoofd->ActiveControl()->Name() == naam;
}

// ---- The list's side ----------------------------------------------------------------------

void TqhHoofdForm::ZetKlantNavigatie(bool vorigeAan, bool volgendeAan) {
  AcVorigeKlant->SetEnabled(vorigeAan);
  acVolgendeklant->SetEnabled(volgendeAan);
}

void TqhHoofdForm::HerstelKlantNavigatie() {
  for (TAction* a : {AcVorigeKlant, acVolgendeklant}) {
    a->SetEnabled(true);
    a->SetVisible(true);
  }
}

// Opening a client starts at the Uitstel screen, whatever the kind of client.
void TqhHoofdForm::OpenKlantSchermen() { NaarScherm(TKlantScherm::Uitstel); }

void TqhHoofdForm::ZetInfoLabel(int32_t nr, const std::string& tekst) { KorHoofdFrame1->InfoBar->setInfoTekst(nr, tekst); }

void TqhHoofdForm::ZetVerversHint(const std::string& hint) { KorHoofdFrame1->axRefresh->SetHint(hint); }

// ---- Header tabs and the client actions ---------------------------------------------------

void TqhHoofdForm::TabKlik(const std::string& naam) {
  // KopTabRoute decides from the tab, the mode, the screen and the client kind. A message takes
  // precedence over a target; with neither, the click has no effect.
  const TTabRoute route = KopTabRoute(naam, KlantSchermModus, HuidigScherm(), Kad.KlantSoort());
  if (!route.Melding.empty()) ToonMelding(route.Melding, mtInformation, mbOKOnly, 0);
  else if (route.Doel != TKlantScherm::Geen) NaarScherm(route.Doel);
}

void TqhHoofdForm::VorigeKlant() {
  // The step itself belongs to the page, which may have entries to store first. A page that is not
  // a TQhSubForm, or has no place in TKlantScherm, ignores the command.
  if (auto* s = dynamic_cast<TQhSubForm*>(HuidigeSubForm); s && HuidigScherm() != TKlantScherm::Geen)
    s->VorigeKlant();
}

void TqhHoofdForm::VolgendeKlant() {
  if (auto* s = dynamic_cast<TQhSubForm*>(HuidigeSubForm); s && HuidigScherm() != TKlantScherm::Geen)
    s->VolgendeKlant();
}

void TqhHoofdForm::Overzichten() {
  // Escape also arrives here, so outside the client screens the call must do nothing.
  if (IsKlantScherm(HuidigScherm())) NaarScherm(TKlantScherm::Klantenlijst);
}

void TqhHoofdForm::Klantschermen() {
  // Both the class and the screen are checked before the list is asked to open its selected
  // client.
  if (auto* lijst = dynamic_cast<TsubFrmKlantLijst*>(HuidigeSubForm);
      lijst && HuidigScherm() == TKlantScherm::Klantenlijst)
    lijst->OpenKlant();
}

bool TqhHoofdForm::KlantenAanwezig() {
  // This test also tells the user why it fails, so a handler should call it once and leave quietly
  // on false.
  if (AantalKlantRecords > 0) return true;
  ToonMelding(LeegBestandMelding, mtInformation, mbOKOnly, 0);
  return false;
}

void TqhHoofdForm::UitstelKlantScherm() {
  if (!KlantenAanwezig()) return;
  // Going to the screen that is already open is skipped, so the page is not activated a second
  // time.
  if (HuidigScherm() != TKlantScherm::Uitstel) NaarScherm(TKlantScherm::Uitstel);
}

void TqhHoofdForm::VaKlantScherm() {
  if (!KlantenAanwezig()) return;
  // Kind "v" has its own VA screen; every other kind, "b" included, goes to VaIb.
  const TKlantScherm doel = Kad.KlantSoort().Str() == "v" ? TKlantScherm::VaVpb : TKlantScherm::VaIb;
  if (HuidigScherm() != doel) NaarScherm(doel);
}

void TqhHoofdForm::ToeslagKlantScherm() {
  // The empty list is tested first, because Kad describes no client then. For kind "v" the command
  // ends without a message.
  if (!KlantenAanwezig() || Kad.KlantSoort().Str() == "v") return;
  if (HuidigScherm() != TKlantScherm::Toeslagen) NaarScherm(TKlantScherm::Toeslagen);
}

void TqhHoofdForm::UzgbKlantScherm() {
  // The same two conditions as for the allowances: a client must be present and its kind must not
  // be "v".
  if (!KlantenAanwezig() || Kad.KlantSoort().Str() == "v") return;
  if (HuidigScherm() != TKlantScherm::Uzgb) NaarScherm(TKlantScherm::Uzgb);
}

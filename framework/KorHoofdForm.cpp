/*
 * Runs the main window from construction to shut-down. AfterConstruction sets up the timers and
 * activation handlers and then starts BouwKor, which publishes the window through HoofdForm and
 * the hooks, creates the subforms, and hands over to BouwKorInstellingen for settings, recent
 * files and the first document. After that the window works from messages: keys and changes go to
 * the current subform or the active dialog, and slower work is posted back to WndProc. The stored
 * flag Correct_afgesloten links one run to the next: it is false while the program runs and true
 * after BijAfsluiten. BeforeDestruction withdraws every hook and handler that captured this window
 * before its members go.
 */
#include "framework/KorHoofdForm.h"

#include <cmath>
#include <exception>

#include "framework/core/Foutmelding.h"
#include "framework/GebondenControls.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/Instellingen.h"
#include "framework/KorSubForm.h"
#include "framework/core/OpslagMappen.h"
#include "framework/core/PadTeksten.h"
#include "framework/core/Resultaten.h"
#include "framework/SchermHulp.h"
#include "framework/core/StrTypes.h"
#include "framework/core/Systeem.h"
#include "framework/VensterPositie.h"
#include "platform/Application.h"
#include "platform/core/Files.h"
#include "platform/core/SpecialFolders.h"

std::string HuidigBestand;
std::string RssAdres;
int32_t* GewerkteTijd = nullptr;
bool OpenViaParameter = true;
// Bounds the loop in HaalBestandsNamen inclusively: with 9 it reads the keys 0 to 9, ten in total.
int32_t AantalRecenteBestanden = 9;
bool ToetsHerhaling = false;

bool TKorHoofdForm::ProgrammaStopt = false;

using platform::TWinControl;

namespace {

// Returns the first control under `ouder` that also implements I, or nullptr: the dynamic_cast of
// a null control is null again. The cast goes sideways from control to interface, so it has to be
// a dynamic one.
template <class I>
I* ZoekInterface(const TWinControl* ouder) {
  platform::TControl* c =
      ZoekControl(ouder, [](const platform::TControl* x) { return dynamic_cast<const I*>(x) != nullptr; });
  return dynamic_cast<I*>(c);
}

// Removes at most one prefix, compared with case and including its trailing space. A name with
// neither prefix comes back unchanged.
std::string ZonderVoorvoegsel(const std::string& naam) {
  for (const char* v : {"Tressoma ", "Pellion Desktop "}) {
    std::string voor(v);
    if (naam.compare(0, voor.size(), voor) == 0) return naam.substr(voor.size());
  }
  return naam;
}

}  // namespace

TKorHoofdForm* HoofdVenster() { return dynamic_cast<TKorHoofdForm*>(HoofdForm); }

// The file version is used while there is no main window, as before BouwKor sets HoofdForm. With a
// window but no settings object yet, the text is empty.
void GeefProgrammaVersie(std::string& tekst) {
  if (TKorHoofdForm* h = HoofdVenster()) h->GeefVersienummer(tekst);
  else tekst = GeefBestandsVersie("");
}

// InfoBalk stays null until BouwKor has searched for it, and also when the window has no such
// control; the message is then dropped.
void ToonInfoMelding(const std::string& tekst) {
  if (TKorHoofdForm* h = HoofdVenster(); h && h->InfoBalk) h->InfoBalk->ZetMelding(tekst);
}

// ---- Construction and release ----------------------------------------------------------

TKorHoofdForm::TKorHoofdForm(platform::TComponent* owner)
    : TKorForm(owner),
      TocLijst(std::make_unique<TTocList>()),
      TerugLijst(std::make_unique<TTocList>()),
      VerderLijst(std::make_unique<TTocList>()),
      OpstartLog(std::make_unique<platform::TStringList>()),
      PaginaWaarschuwingen(std::make_unique<TWarningList>()),
      PaginaMarkeringen(std::make_unique<TWarningList>()) {
  KeyPreview = true;
  // Logging starts switched on because the setting that governs it is not read until
  // CreateIniBestanden. The steps before that are recorded in case it turns out to be on.
  LogTijd = true;
  VorigLogMoment = platform::Now();
  // Added directly, without a duration: LogOpstart puts the time in front of this line when the
  // next step is logged.
  OpstartLog->Add("TKorHoofdForm.create");
  ActiviteitMoment = platform::Now();
  HerbouwScherm = [this] { HerbouwHuidigeSubForm(true); };
  PasKleurenToe = [this] { PasKleurSchemaToe(); };
}

TKorHoofdForm::~TKorHoofdForm() = default;

// BouwKor calls virtual operations such as RegistreerSubForms. From the constructor these would
// end in the base versions, so the build waits until the derived window is complete.
void TKorHoofdForm::AfterConstruction() {
  OpslagTimer = platform::Create<platform::TTimer>(this);
  // Stays off until the end of BouwKorInstellingen, so no automatic save falls in the middle of
  // start-up. The interval of 300000 ms is five minutes.
  OpslagTimer->SetEnabled(false);
  OpslagTimer->SetInterval(300000);
  OpslagTimer->SetOnTimer([this](platform::TObject* s) { OpAutoOpslaanTimer(s); });
  platform::TApplication& app = platform::Application();
  // Kept so that BeforeDestruction can put them back; the application object outlives this window
  // and would otherwise hold handlers that point to it.
  OudeOnActivate = app.OnActivate;
  OudeOnDeactivate = app.OnDeactivate;
  app.OnActivate = [this](platform::TObject* s) { OnApplicationActivate(s); };
  app.OnDeactivate = [this](platform::TObject* s) { OnApplicationDeActivate(s); };
  RssTimer = platform::Create<platform::TTimer>(this);
  RssTimer->SetEnabled(false);
  RssTimer->SetInterval(100);
  RssTimer->SetOnTimer([this](platform::TObject* s) { OnRSSTimer(s); });
  TKorForm::AfterConstruction();
  // When ProgrammaStopt is set the window exists without hooks or subforms, and hakenGezet_ stays
  // false.
  if (!ProgrammaStopt) BouwKor();
}

void TKorHoofdForm::BeforeDestruction() {
  vernietigen_ = true;
  // Cleared before the rest, so that HoofdVenster() no longer hands out a window that is being
  // taken down.
  if (HoofdForm == this) HoofdForm = nullptr;
  // These hooks capture `this` and would dangle after destruction. The flag limits the clearing to
  // a window that set them itself in BouwKor.
  if (hakenGezet_) {
    HoofdvensterHaken().Versienummer = nullptr;
    HoofdvensterHaken().LogOpstart = nullptr;
    HoofdvensterHaken().ZoekTocOpTitel = nullptr;
    HoofdvensterHaken().ZoekTocOpSleutel = nullptr;
    hakenGezet_ = false;
  }
  OntkoppelHaken();
  platform::TApplication& app = platform::Application();
  app.OnActivate = OudeOnActivate;
  app.OnDeactivate = OudeOnDeactivate;
  // Set before the timer is freed, since the reader's worker looks at this flag from its own
  // thread.
  RssStop = true;
  platform::FreeAndNil(RssTimer);
  SluitIniBestanden();
  FrameTeksten.Clear();
  WisNotities();
  NotitieRegels.Clear();
  // The pairs hold plain pointers, so clearing the list deletes no subform.
  SubForms.clear();
  HuidigeSubForm = nullptr;
  platform::FreeAndNil(OpslagTimer);
  TocLijst->Clear();
  TerugLijst->Clear();
  VerderLijst->Clear();
  // Unlike the subforms, the registration records are deleted by this window, last registered
  // first.
  for (auto it = SubFormNamen.rbegin(); it != SubFormNamen.rend(); ++it) delete it->second;
  SubFormNamen.clear();
  TKorForm::BeforeDestruction();
}

// ---- Start-up ------------------------------------------------------------------------------

void TKorHoofdForm::LogOpstart(const std::string& tekst) {
  // The time shown with a step is the time until the next step: each call completes the previous
  // entry and then adds its own without a time.
  if (!LogTijd) return;
  platform::TDateTime nu = platform::Now();
  if (OpstartLog->Count() > 0) {
    // Date-times count in days, so the factor 86400000 gives milliseconds. A step of a quarter of
    // a second becomes 250, padded with five spaces to a width of 8 to keep the column straight.
    auto ms = static_cast<long long>(std::llround((nu - VorigLogMoment) * 86400000.0));
    std::string getal = std::to_string(ms);
    if (getal.size() < 8) getal.insert(0, 8 - getal.size(), ' ');
    std::string& vorige = (*OpstartLog)[OpstartLog->Count() - 1];
    vorige = getal + "  " + vorige;
  }
  OpstartLog->Add(tekst);
  VorigLogMoment = nu;
}

void TKorHoofdForm::GeefVersienummer(std::string& tekst) {
  tekst.clear();
  if (TTressomaINI* ini = IniBestandObject()) tekst = ini->pc_Versienummer;
}

void TKorHoofdForm::LaadWachtCursor() { platform::Screen().SetCursor(platform::crBezig); }

// The order matters: window and hooks first, then the tree window, the registrations, the
// interface controls, the subforms, the tab set, and the settings with the document last.
void TKorHoofdForm::BouwKor() {
  LogOpstart("TKorHoofdForm.BouwKor");
  // Set before anything is built, so that code running during the build already finds this window
  // through HoofdVenster().
  HoofdForm = this;
  THoofdvensterHaken& haken = HoofdvensterHaken();
  haken.Versienummer = [this] {
    std::string v;
    GeefVersienummer(v);
    return v;
  };
  haken.LogOpstart = [this](const std::string& t) { LogOpstart(t); };
  haken.ZoekTocOpTitel = [this](const std::string& t, int32_t& i) { return ZoekTocOpTitel(t, i); };
  haken.ZoekTocOpSleutel = [this](const std::string& t, int32_t& i) { return ZoekTocOpSleutel(t, i); };
  hakenGezet_ = true;
  if (ProgrammaOpBureaublad())
    ToonMelding(
        "Het programma-bestand staat op het bureaublad. \r\n\r\nMogelijk heeft u abusievelijk het programma "
        "hierheen verplaatst \r\nin de veronderstelling een snelkoppeling te maken. In dat geval \r\nkunnen er "
        "storingen optreden. \r\n\r\nU maakt een snelkoppeling door tijdens het slepen en neerzetten\r\nzowel de "
        "Ctrl-toets als de Shift-toets ingedrukt te houden.\r\nMaak een goede snelkoppeling aan en start het "
        "programma via\r\ndeze snelkoppeling. Controleer a.d.h.v. het versienummer of een\r\nupdate opnieuw moet "
        "worden geïnstalleerd.",
        platform::mtWarning, platform::mbOKOnly, 0);
  // The destructor restores the cursor on every way out of this method, including the early return
  // and an exception.
  struct CursorTerug {
    ~CursorTerug() { platform::Screen().SetCursor(platform::crDefault); }
  } cursorTerug;
  LaadWachtCursor();
  // The tree window is optional: it needs both a panel and a maker, and the maker may return null.
  // Fitting it into the panel applies to child forms alone.
  if (BoomPaneel && BoomSchermKlasse) {
    BoomScherm = BoomSchermKlasse(this);
    if (BoomScherm) {
      BoomScherm->SetTabOrder(BoomPaneel->TabOrder());
      if (auto* kind = dynamic_cast<TKorChildForm*>(BoomScherm))
        kind->PasInHouder(BoomPaneel, BoomPaneel->Height(), BoomPaneel->Width());
    }
  }
  // Fills SubFormNamen, which the creation loop below walks; nothing registered means no subforms.
  RegistreerSubForms();
  ActieBalk = ZoekInterface<IActieBalk>(this);
  InfoBalk = ZoekInterface<IInfoMelding>(this);
  Koptekst = ZoekInterface<IPaginaKop>(this);
  if (Koptekst)
    Koptekst->KoppelGebeurtenissen([this](const std::string& tab) { TabKlik(tab); },
                                   [this](const std::string& adres) { GaNaarAdres(adres); },
                                   [this](const std::string& adres, int& tocNr) {
                                     // Bridges the int32_t of the search and the int of the
                                     // heading. The start value -1 is what the caller gets if the
                                     // search leaves the index untouched.
                                     int32_t index = -1;
                                     bool gevonden = ZoekTocOpTitel(adres, index);
                                     tocNr = index;
                                     return gevonden;
                                   });
  // The size is read again on each turn, so a subform registered while another is being created is
  // still reached.
  for (size_t i = 0; i < SubFormNamen.size(); ++i) CreateSubForm(SubFormNamen[i].first);
  CreateTabSet();
  // An error here skips the remaining settings steps, but start-up goes on after the message. No
  // message appears when the program is already ending.
  try {
    BouwKorInstellingen();
  } catch (const std::exception& e) {
    if (!platform::Application().Terminated())
      ErrorMessage(std::string("Fout bij opstarten:\r\n") + e.what(), platform::mtError, platform::mbOKOnly, 0, 0);
  }
  // Leaves OpstartKlaar false, so a start-up that was broken off does not count as completed.
  if (platform::Application().Terminated()) return;
  // Restored here already, because the steps below may show windows while cursorTerug does not act
  // until the method ends.
  platform::Screen().SetCursor(platform::crDefault);
  if (!CheckAutoOpenBestand()) {
    platform::Application().ProcessMessages();
    std::string naam;
    if (TTressomaINI* ini = IniBestandObject()) naam = ini->pc_DisplayNaam;
    ShowRSSProductServicePlus(true, true, ZonderVoorvoegsel(naam));
  }
  LaatsteActivering = platform::Now();
  OpstartKlaar = true;
  // The empty entry serves to put a duration in front of the last real step.
  LogOpstart("");
  if (LogTijd) {
    // Switched off before the results are shown, so that nothing is added to the list while it is
    // on display.
    LogTijd = false;
    ToonResultaten(*OpstartLog, "Opstartresultaten");
  }
}

void TKorHoofdForm::BouwKorInstellingen() {
  // Must come first: the steps after it read from the settings object made here.
  CreateIniBestanden();
  VerwerkIniBestand();
  if (platform::Application().Terminated()) return;
  HaalBestandsNamen();
  if (OpStartZendra) OpStartZendra();
  HaalPersoonlijkeInstellingen(IniBestand().pc_SectieNaam);
  SetOpslagPrinter();
  LogOpstart(ClassName() + ".InitInfoBalk");
  InitInfoBalk();
  VulCaption();
  NotitieRegels.Clear();
  // Entry 0 of the recent files is the current document's place, also after
  // an incorrect close, so the first recent file is never taken for it.
  bool geopend = CorrectAfgesloten && OpenDocumentViaParameter();
  // Reserves place 0 for a document that does not exist yet: stored files A and B become "", A, B.
  if (!geopend) {
    BestandsLijst.Insert(0, "");
    LogOpstart(ClassName() + ".WijzigBestandsMenu");
    WijzigBestandsMenu();
  }
  // After an incorrect close the short circuit above has skipped the command-line document, so the
  // document of the previous run is reopened in its place.
  if (!CorrectAfgesloten && !VorigBestand.empty()) {
    ToonMelding(IniBestand().pc_DisplayNaam + " werd niet correct afgesloten.\r\nHet desbetreffende bestand wordt "
                "nu heropend: \r\n" + VorigBestand + "\r\nControleer of er gegevens verloren zijn gegaan.",
                platform::mtWarning, platform::mbOKOnly, 0);
    OpenBestand(VorigBestand);
  }
  // From here the field agrees with the false that VerwerkIniBestand stores for a running program;
  // BijAfsluiten sets both to true.
  CorrectAfgesloten = false;
  if (BoomScherm) BoomScherm->Show();
  if (OpHelpActies) OpHelpActies();
  StartHetProgramma();
  if (OpslagTimer) OpslagTimer->SetEnabled(true);
}

void TKorHoofdForm::CreateIniBestanden() {
  LogOpstart("TKorHoofdForm.CreateIniBestanden");
  // Qualified because this method hides the one in the settings base; without the qualifier it
  // would call itself.
  TKorHoofdInstellingen::CreateIniBestanden();
  KoppelHaken();
  // Virtual, so a derived window can supply its own constants. The two checks below test what it
  // has filled in.
  InitIniConst();
  if (Toepassing.empty())
    ToonMelding("De variabele Toepassing heeft geen waarde gekregen in InitIniConst", platform::mtError,
                platform::mbOKOnly, 0);
  if (IniBestand().pc_Versienummer.empty())
    ToonMelding("De variabele Inibestand.pc_Versienummer heeft geen waarde gekregen in InitIniConst",
                platform::mtError, platform::mbOKOnly, 0);
  // Replaces the initial true; without the key logging ends here. The log lines gathered so far
  // remain in the list but are not shown.
  LogTijd = IniBestand().ReadBool(IniBestand().pc_SectieNaam, "LogTime", false);
  NaCreateIniBestanden();
}

void TKorHoofdForm::InitIniConst() {
  IniBestand().pc_Constante = 100;
  std::string versie = GeefBestandsVersie("");
  // Limits the version text to 20 characters, which is also the form stored and compared at the
  // next start.
  if (versie.size() > 20) versie.resize(20);
  IniBestand().pc_Versienummer = versie;
}

void TKorHoofdForm::MeldSchrijfFout() {
  ErrorMessage("Fout bij schrijven naar " + IniBestand().FileName() + "\n\r" +
                   "Is het bestand soms Alleen-lezen (Read-only)?",
               platform::mtError, platform::mbOKOnly, HelpContextBestand, 0);
}

void TKorHoofdForm::VerwerkIniBestand() {
  LogOpstart("TKorHoofdForm.VerwerkIniBestand");
  TTressomaINI& ini = IniBestand();
  const std::string sectie = ini.pc_SectieNaam;
  // Read before the current version is stored further down. On a first start the default makes
  // both equal, so there is no warning.
  std::string vorige = ini.ReadString(sectie, "Versie", ini.pc_Versienummer);
  // Warns for a lower version, not for a higher one. If 5.0 is stored and 4.9 runs, the warning
  // appears and 4.9 is stored, so the next start of 4.9 is silent.
  if (vorige != ini.pc_Versienummer &&
      VergelijkVersie(NormaliseerVersie(ini.pc_Versienummer + "..."), NormaliseerVersie(vorige + "...")) < 0)
    ToonMelding(
        "Het versienummer is lager dan dat van de laatst gebruikte of \r\ngeïnstalleerde versie van dit "
        "programma. \r\n\r\nControleer of het programmabestand  niet twee keer op deze \r\ncomputer voorkomt, "
        "bijvoorbeeld doordat de gebruikte \r\nsnelkoppeling geen echte snelkoppeling is maar een kopie van \r\nhet "
        "programmabestand.  ",
        platform::mtWarning, platform::mbOKOnly, 0);
  // A settings file that cannot be written gets one message, not one per key.
  bool schrijfbaar = KanSchrijvenNaarIni(ini.Pad());
  if (schrijfbaar) {
    ini.WriteString(sectie, "Naam", ini.pc_DisplayNaam);
    ini.WriteString(sectie, "Programma_naam", platform::ProgrammaPad());
    ini.WriteInteger(sectie, "SchermPPI", platform::Screen().PixelsPerInch());
    ini.WriteString(sectie, "SchermAfmeting", SchermResolutie());
    ini.WriteString(sectie, "Versie", ini.pc_Versienummer);
  } else {
    MeldSchrijfFout();
  }
  // Must be read before the false is written below, otherwise each start would look like one after
  // a crash. A missing key counts as a correct close.
  CorrectAfgesloten = ini.ReadBool(sectie, "Correct_afgesloten", true);
  VorigBestand = ini.ReadString(sectie, "Huidige_Bestand", "");
  VorigDocumentID = ini.ReadInteger(sectie, "Huidig_DocumentID", 0);
  if (schrijfbaar) ini.WriteBool(sectie, "Correct_afgesloten", false);
  else MeldSchrijfFout();
  SetHelpBestand();
  LeesHuidigePrinter();
  LeesDataMappen();
}

void TKorHoofdForm::HaalBestandsNamen() {
  LogOpstart("TKorHoofdForm.HaalBestandsNamen");
  // Empty keys are skipped, so places in the list need not match the key numbers: with key 0
  // empty, the name under key 1 lands at place 0.
  for (int32_t n = 0; n <= AantalRecenteBestanden; ++n) {
    std::string naam = IniBestand().ReadString(IniBestand().pc_SectieNaam, "Bestandsnaam" + IntNaarStr(n), "");
    if (!naam.empty()) BestandsLijst.Add(naam);
  }
}

bool TKorHoofdForm::OpenDocumentViaParameter() {
  if (!OpenViaParameter) return false;
  std::vector<std::string> args = platform::Application().Argumenten();
  if (args.empty()) return false;
  LogOpstart("BouwKor.OpenDocumentViaParameter");
  std::string naam;
  // A path with spaces that was passed without quotes arrives in pieces. Joining them with one
  // space turns "Mijn" and "stuk" into "Mijn stuk".
  for (const std::string& a : args) {
    std::string t = Trim(a);
    if (t.empty()) continue;
    if (!naam.empty()) naam += ' ';
    naam += t;
  }
  naam = Trim(naam);
  // Cuts off everything from the first slash, so that switches do not end up in the file name:
  // "Mijn stuk /x" gives "Mijn stuk".
  if (std::size_t slash = naam.find('/'); slash != std::string::npos) naam = Trim(naam.substr(0, slash));
  // If the joined name is not an existing file, the first argument is tried on its own.
  if (!platform::BestaatBestand(naam)) naam = Trim(args.front());
  return Leesgegevens(ZonderExtensie(naam));
}

void TKorHoofdForm::StartHetProgramma() {
  LogOpstart("TKorHoofdForm.StartHetProgramma");
  StartEersteSubForm();
}

void TKorHoofdForm::SchrijfCsidl(const std::string& bestandsNaam) { TKorHoofdInstellingen::SchrijfCsidl(bestandsNaam); }

void TKorHoofdForm::GeefStandaardBestandsnaam(std::string& pad) { TKorHoofdInstellingen::GeefStandaardBestandsnaam(pad); }

// ---- Shut-down ------------------------------------------------------------------------------

bool TKorHoofdForm::CloseQuery() {
  bool mag = TKorForm::CloseQuery();
  // Goes on asking after a refusal, so every created subform gets its question; one refusal is
  // enough to keep the window open.
  for (auto& [naam, sub] : SubForms)
    if (sub && !sub->CloseQuery()) mag = false;
  return mag;
}

void TKorHoofdForm::DoClose(platform::TCloseAction& actie) {
  TKorForm::DoClose(actie);
  BijAfsluiten();
  // The closing flags are set before the waiting messages are processed, so that a queued
  // WM_NADIALOOG no longer activates the window.
  Sluiten = true;
  for (auto& [naam, sub] : SubForms)
    if (sub) sub->Sluiten = true;
  platform::Application().ProcessMessages();
}

void TKorHoofdForm::BijAfsluiten() {
  if (OpslagTimer) OpslagTimer->SetEnabled(false);
  TTressomaINI& ini = IniBestand();
  ::SchrijfVensterPositie(*this, ini, ini.pc_SectieNaam);
  // Reached on an orderly close. If the program ends without passing here, the stored value stays
  // false and the next start reopens the document.
  ini.WriteBool(ini.pc_SectieNaam, "Correct_afgesloten", true);
  CorrectAfgesloten = true;
}

// ---- Messages, keys, activation ------------------------------------------------------------

void TKorHoofdForm::WndProc(platform::TMessage& m) {
  switch (m.Msg) {
    // Creates one subform per message, so other messages get a turn in between. With three
    // registered, indexes 0 to 2 handle the subforms and index 3 posts WM_SUBFORMSGEMAAKT; LParam
    // travels along unchanged.
    case WM_MAAKSUBFORM: {
      auto index = static_cast<size_t>(m.WParam);
      if (index >= SubFormNamen.size()) {
        platform::PostMessage(Handle(), WM_SUBFORMSGEMAAKT, 0, m.LParam);
      } else {
        // Subforms already made by BouwKor are passed over rather than created twice.
        if (!GeefSubForm(SubFormNamen[index].first)) CreateSubForm(SubFormNamen[index].first);
        platform::PostMessage(Handle(), WM_MAAKSUBFORM, index + 1, m.LParam);
      }
      return;
    }
    case WM_NADIALOOG:
      // The message is posted, so the dialog may have closed or shut-down may have begun before it
      // arrives; both are checked again here.
      if (!Sluiten && ActieveDialoog) Activate();
      return;
    case WM_FOCUSWISSEL: {
      // WParam holds the address of a control pointer, which must still be valid while this
      // message is handled. Zero stands for no control.
      auto* ref = reinterpret_cast<TWinControl**>(m.WParam);
      const void* control = ref ? *ref : nullptr;
      // Compares addresses, so repeated messages for the same control do not trigger
      // NaPaginaWissel again.
      if (control != LaatsteFocus) {
        LaatsteFocus = control;
        if (HuidigeSubForm) HuidigeSubForm->NaPaginaWissel();
      }
      return;
    }
    case WM_AUTOOPSLAAN: AutomatischOpslaan(); return;
    case platform::WM_PARENTNOTIFY:
      // A click in any child: it closes an open dialog chain, else commits the page's active control.
      if (m.WParam == platform::WM_LBUTTONDOWN && HuidigeSubForm) {
        // Posted rather than carried out at once, so that the click is dealt with before the
        // window is activated.
        if (ActieveDialoog) platform::PostMessage(Handle(), WM_NADIALOOG, 0, 0);
        else HuidigeSubForm->VerwerkActieveControl();
      }
      TKorForm::WndProc(m);
      return;
    default: TKorForm::WndProc(m);
  }
}

void TKorHoofdForm::DoShow() {
  TKorForm::DoShow();
  // Sent, not posted: the focus is in place before DoShow returns.
  if (HuidigeSubForm) platform::SendMessage(HuidigeSubForm->Handle(), WM_PLAATSFOCUS, 0, 0);
}

void TKorHoofdForm::Activate() {
  TKorForm::Activate();
  // The key that opened a modal dialog was released in that dialog.
  ToetsHerhaling = false;
  HeractiveerNaDialoog();
}

// The current subform sees the key first and can consume it by setting it to 0; the form's own
// handling then does not run. KeyUp and KeyPress follow the same rule.
void TKorHoofdForm::KeyDown(uint16_t& key, platform::TShiftState shift) {
  ActiviteitGezien = true;
  if (HuidigeSubForm) HuidigeSubForm->KeyDown(key, shift);
  if (key != 0) TKorForm::KeyDown(key, shift);
}

void TKorHoofdForm::KeyUp(uint16_t& key, platform::TShiftState shift) {
  // Without a subform to pass the release to, the repeat guard is lifted here.
  if (HuidigeSubForm) HuidigeSubForm->KeyUp(key, shift);
  else ToetsHerhaling = false;
  if (key != 0) TKorForm::KeyUp(key, shift);
}

void TKorHoofdForm::KeyPress(char& key) {
  if (HuidigeSubForm) HuidigeSubForm->KeyPress(key);
  if (key != 0) TKorForm::KeyPress(key);
}

// An active dialog takes the change for itself; the subform beneath it is not told from here.
void TKorHoofdForm::VerwerkWijziging() {
  if (ActieveDialoog) ActieveDialoog->VerwerkWijziging();
  else if (HuidigeSubForm) HuidigeSubForm->DataGewijzigd();
}


void TKorHoofdForm::Rekenmachine() { ToonRekenmachine(this, nullptr, 0, std::string()); }

// Posts a message instead of saving, so the save starts from WndProc after the timer handler has
// returned.
void TKorHoofdForm::OpAutoOpslaanTimer(platform::TObject*) { platform::PostMessage(Handle(), WM_AUTOOPSLAAN, 0, 0); }

// Compares without regard to case and returns the first match. nullptr means not created yet,
// which WM_MAAKSUBFORM uses to decide whether to create it.
TKorSubForm* TKorHoofdForm::GeefSubForm(const std::string& naam) const {
  for (const auto& [n, sub] : SubForms)
    if (HoofdLetters(n) == HoofdLetters(naam)) return sub;
  return nullptr;
}

// ---- Operations whose bodies the other parts of the main-window base fill --------------

bool TKorHoofdForm::GeefBestandsModus() { return BestandsModus; }
void TKorHoofdForm::ZetBestandsModus(bool aan) { BestandsModus = aan; }
int32_t TKorHoofdForm::UitgebreideNotities() { return 0; }
void TKorHoofdForm::GeefHuidigBestand(std::string& bestandsNaam) { bestandsNaam = HuidigBestand; }
void TKorHoofdForm::GeefWaarschuwingTekst(int32_t, std::string& tekst) { tekst.clear(); }
void TKorHoofdForm::ZetDocumentID(int32_t id) { DocumentID = id; }
void TKorHoofdForm::SchrijfNotities() {}
void TKorHoofdForm::OpenNotities() {}
void TKorHoofdForm::VerwerkWaarschuwingen() {}
void TKorHoofdForm::ToonWaarschuwingKnop(int32_t) {}
void TKorHoofdForm::Gebeurtenis(int32_t, int32_t) {}
void TKorHoofdForm::GeefProgrammaNamen(std::string& namen) { namen.clear(); }
void TKorHoofdForm::Verversen() {}
void TKorHoofdForm::VoorzieVanNotities(const std::string&) {}
void TKorHoofdForm::SchrijfNotitiesNaarStream(TKorIOStream&) {}
void TKorHoofdForm::LeesNotitiesUitStream(TKorIOStream&) {}
void TKorHoofdForm::ToonFoutmeldingen() {}
void TKorHoofdForm::ToonZendraVenster(int32_t a, int32_t b) {
  if (OpToonZendra) OpToonZendra(a, b);
}
void TKorHoofdForm::Notitie() {}
void TKorHoofdForm::OnRSSTimer(platform::TObject*) {}
void TKorHoofdForm::WisNotities() {}
void TKorHoofdForm::ShowRSSProductServicePlus(bool, bool, const std::string&) {}
void TKorHoofdForm::ShowRSSProductService(bool, bool) {}
bool TKorHoofdForm::MailHelpDesk(const platform::TStringList*) { return false; }
void TKorHoofdForm::NotitieHint(std::string& tekst, bool& heeftNotitie) {
  // Both results are reset first, so the return without a current subform leaves an empty text and
  // false.
  tekst.clear();
  heeftNotitie = false;
  if (!HuidigeSubForm) return;
  platform::TStringList regels;
  heeftNotitie = HuidigeSubForm->GeefPaginaNotitie(HuidigeSubForm->HuidigePagina(), regels);
  // Text is passed on when the page reports a note; otherwise it stays empty, whatever `regels`
  // holds.
  if (heeftNotitie) tekst = regels.Text();
}

// The base of the program's one main window. It owns what lives from start-up
// to exit: the settings objects (through its settings base), the subforms and
// the table of contents built from them, the dialog chain, the current
// document with its notes and warnings, the save timer, the news-feed timer,
// the colour scheme and the screen font. It runs the start-up sequence
// (BouwKor, run by Create once the window is whole), the processing of the
// program settings at start-up, the start-up timing log and the shut-down.
#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/HoofdInstellingen.h"
#include "framework/KorDlgForm.h"
#include "framework/Toc.h"
#include "framework/core/Waarschuwingen.h"
#include "platform/core/DatumTijd.h"
#include "platform/core/StringList.h"
#include "platform/Timer.h"

class TKorSubForm;
class TKorIOStream;
class IPaginaKop;
class IInfoMelding;
class IActieBalk;
class TKorRSSLezer;
struct TVoorkeurenRec;

// Messages of the main window.
constexpr platform::UINT WM_MAAKSUBFORM = platform::WM_USER + 414;        // 1438: create the next registered subform
constexpr platform::UINT WM_SUBFORMSGEMAAKT = platform::WM_USER + 417;    // 1441: all registered subforms created
constexpr platform::UINT WM_AUTOOPSLAAN = platform::WM_USER + 431;        // 1455: the five-minute tick

// The globals of the main window's unit.
extern std::string HuidigBestand;        // the current document without extension; empty when none
extern std::string RssAdres;             // the news-feed address of the connection message
extern int32_t* GewerkteTijd;            // worked-time counter (ms) of the open document; nullptr when none
constexpr int HelpContextBestand = 205;  // help context of the file dialogs and file messages
extern bool OpenViaParameter;            // a document named on the command line is opened at start-up
extern int32_t AantalRecenteBestanden;   // recent-file entries beyond the current one
extern bool ToetsHerhaling;              // key-repeat guard of the page keyboard

// The registration of one subform: its host panel and how it is made.
class TsfParamRec : public platform::TObject {
 public:
  platform::TWinControl* Houder = nullptr;
  std::function<TKorSubForm*(platform::TComponent* eigenaar)> SubFormKlasse;
};

// The tree window's class, supplied by the derived main window.
using TBoomSchermKlasse = std::function<TKorBasisForm*(platform::TComponent* eigenaar)>;

class TKorHoofdForm : public TKorForm, public IDialoogHoofdvenster, public TKorHoofdInstellingen {
 public:
  explicit TKorHoofdForm(platform::TComponent* owner);
  ~TKorHoofdForm() override;

  void AfterConstruction() override;
  void BeforeDestruction() override;

  // ---- Fields, in declaration order ----
  platform::TControl* NotitieKnop = nullptr;
  platform::TControl* WaarschuwingKnop = nullptr;
  // The program settings object (IniBestandObject) and NetwerkIni live in the settings base.
  std::vector<std::pair<std::string, TKorSubForm*>> SubForms;
  std::vector<std::pair<std::string, TsfParamRec*>> SubFormNamen;
  std::string NotitieBestand;
  bool NotitiesUit = false;
  bool BestandsModus = false;
  TKorSubForm* HuidigeSubForm = nullptr;
  TKorDlgForm* ActieveDialoog = nullptr;
  // KleurSchema, VoorkeurKleurSchema and EenvoudigValutaSymbool live in the settings base.
  bool AutoOpslag = false;
  bool Overstrikemode = false;
  int32_t RssModus = 0;
  platform::TTimer* OpslagTimer = nullptr;
  platform::TDateTime Nu = 0;
  platform::TDateTime ActiviteitMoment = 0;
  bool ActiviteitGezien = false;
  platform::TStringList FrameTeksten;
  std::unique_ptr<TTocList> TocLijst, TerugLijst, VerderLijst;
  std::unique_ptr<platform::TStringList> OpstartLog;
  bool LogTijd = true;
  platform::TDateTime VorigLogMoment = 0;
  std::string TocPad1, TocPad2, TocPad3, TocPad4, TocPad5;
  int32_t PaginaNaDialoog = -1;
  const void* LaatsteFocus = nullptr;
  bool CorrectAfgesloten = true;
  bool Sluiten = false;
  std::string VorigBestand;
  int32_t VorigDocumentID = 0;
  int32_t DocumentID = 0;
  bool AlleenLezen = false;
  // Toepassing, DataMap and HelpNietLokaal live in the settings base.
  std::unique_ptr<TWarningList> PaginaWaarschuwingen, PaginaMarkeringen;
  platform::TNotifyEvent OudeOnActivate, OudeOnDeactivate;
  bool OpstartKlaar = false;
  platform::TDateTime LaatsteActivering = 0;
  int32_t FormulierMinHoogte = 0, FormulierWijdte = 0;
  // The preferred screen font (FontGrootte() answers the size applied).
  int32_t VoorkeurFontGrootte = 0;
  std::string FontNaam;
  int32_t HuidigeFontGrootte = 9;
  TKorBasisForm* BoomScherm = nullptr;
  IInfoMelding* InfoBalk = nullptr;
  IPaginaKop* Koptekst = nullptr;
  IActieBalk* ActieBalk = nullptr;
  bool GebruikWord = false, MetPDF = false;
  int32_t Afdrukwijze = 0;
  bool VensterMaatWijzigt = false;
  platform::TWinControl* FormulierPaneel = nullptr;
  platform::TWinControl* BoomPaneel = nullptr;

  // Callbacks other windows register; each is called only when set.
  std::function<void()> OpKleurWissel;
  std::function<void()> OpKleurWisselBoom;
  std::function<void(int32_t index)> OpTocWissel;
  std::function<void(TTocList* lijst, int32_t subFormIndex)> OpSubFormGestart;
  std::function<void()> OpActiveerBoom;
  std::function<void(platform::TStringList& lijst)> OpBestandsLijst;
  std::function<void(platform::TWindowState staat)> OpVensterStatus;
  std::function<void()> OpActieStatus;
  std::function<void()> OpHelpActies;
  std::function<void(bool aan)> OpAlleenLezen;
  std::function<void(int32_t a, int32_t b)> OpGebeurtenis;
  std::function<void(int32_t a, int32_t b)> OpToonZendra;
  std::function<void()> OpStartZendra;
  std::function<void(int32_t niveau, const std::string& hint)> OpWaarschuwingKnop;

  uint8_t AlleenLezenReden = 0;
  // NetwerkIniSchrijfbaar lives in the settings base.
  int32_t HuidigeToc = -1;
  platform::TStringList BestandsLijst;
  platform::TStringList NotitieRegels;
  // Read by the news-feed reader's worker.
  std::atomic<bool> RssStop{false};
  platform::TTimer* RssTimer = nullptr;
  // The news-feed reader (HoofdvensterHaken().MaakRssLezer); none without a maker.
  std::unique_ptr<TKorRSSLezer> RssLezer;
  // Notes may carry an own marking (off in this system).
  bool EigenMarkeringen = false;

  // The tree window's class (the derived main window sets it before BouwKor).
  TBoomSchermKlasse BoomSchermKlasse;
  // The subform switch comes from the navigation tree.
  bool SwitchVanuitBoom = false;
  // Set by a derived constructor when another copy runs: BouwKor is skipped.
  static bool ProgrammaStopt;

  // ---- Virtual operations, in slot order ----
  virtual void ZetAlleenLezen(bool aan);
  virtual bool GeefBestandsModus();
  virtual void ZetBestandsModus(bool aan);
  virtual int32_t UitgebreideNotities();
  virtual void GeefHuidigBestand(std::string& bestandsNaam);
  virtual void GeefWaarschuwingTekst(int32_t itemNr, std::string& tekst);
  virtual void ZetDocumentID(int32_t id);
  virtual void TabKlik(const std::string& naam);
  virtual void GeefTocTitel(std::string& pad);
  virtual void PasInstellingenToe(const TVoorkeurenRec& instellingen);
  virtual void VerwerkIniBestand();
  virtual bool LeesHuidigePrinter();
  virtual void InitIniConst();
  virtual void NaCreateIniBestanden() {}
  void SchrijfCsidl(const std::string& bestandsNaam) override;
  void GeefStandaardBestandsnaam(std::string& pad) override;
  virtual void StartHetProgramma();
  virtual void RegistreerSubForms() {}
  virtual void GaNaarTocNr(int32_t tocNr);
  virtual void LaadWachtCursor();
  virtual void InitInfoBalk() {}
  virtual bool MagOpenen(const std::string& bestandsNaam);
  virtual void OpenAllesEnRekenDoor();
  virtual bool AutoOpen(const std::string& bestandsNaam, const std::string& subformNaam,
                        const std::string& paginaNaam, int32_t pagina);
  virtual bool OpenGecontroleerd(const std::string& bestandsNaam);
  virtual void BestandVrijgeven(const std::string& /*bestandsNaam*/) {}
  virtual void OpenBestand(const std::string& bestandsNaam);
  TTressomaINI& GeefIni() override { return IniBestand(); }
  virtual void SchrijfNotities();
  virtual void OpenNotities();
  virtual void NaOpenDialoog() {}
  virtual void BepaalKleurSchema();
  virtual bool AutomatischOpslaan();
  virtual void BouwKor();
  void HeractiveerNaDialoog() override;
  void BijTonenDialoog(bool /*modaal*/) override {}
  virtual void VerwerkWaarschuwingen();
  virtual void ToonWaarschuwingKnop(int32_t itemNr);
  virtual void Gebeurtenis(int32_t a, int32_t b);
  virtual void GeefProgrammaNamen(std::string& namen);
  virtual platform::TWinControl* GeefSubFormHouder();
  virtual bool MagHelpdeskMailen(platform::TStringList& /*regels*/) { return true; }
  virtual void GeefHulpExtensie(std::string& ext);
  virtual void GeefExtensie(std::string& ext);
  virtual int32_t TelBestanden();
  virtual void ResetAlles();
  virtual void StartEersteSubForm();
  virtual void WijzigVensterMaat();
  virtual bool ActiveerSubForm(const std::string& naam, const std::string& paginaNaam, int32_t pagina);
  virtual bool ActiveerDialoogZonderData(TKorDlgForm*& dialoog, const std::function<TKorDlgForm*(platform::TComponent*)>& klasse,
                                         bool modaal);
  virtual bool ActiveerDialoog(TKorDlgForm*& dialoog, const std::function<TKorDlgForm*(platform::TComponent*)>& klasse,
                               bool modaal, void* data);
  virtual bool GaNaarToc(TTocRec* rec);
  virtual void ZoekToc(const std::string& tekst);
  virtual void VoegTocToe(TTocRec& rec, int32_t subFormIndex);
  virtual void SluitDialogen();
  virtual void ConverteerDocument() = 0;
  virtual void Bestandsbeheer(platform::TObject* sender) = 0;
  virtual void ImporteerDocument(platform::TObject* sender) = 0;
  virtual void Calchoofdform() {}
  virtual void VerzamelWaarschuwingen() {}
  virtual void Verversen();
  virtual void VoorzieVanNotities(const std::string& subformNaam);
  virtual void SchrijfNotitiesNaarStream(TKorIOStream& stream);
  virtual void LeesNotitiesUitStream(TKorIOStream& stream);
  virtual void VolgendeSubForm();
  virtual void VorigeSubForm();
  virtual bool HeeftVolgendeSubForm();
  virtual bool HeeftVorigeSubForm();
  virtual bool KanOpslaan();
  virtual bool HeeftBestand();
  virtual bool VraagOpslaan();
  virtual void VulCaption();
  virtual bool ControleerBestand(const std::string& bestandsNaam);
  // CreateNetwerkIni, LeesInstelling, SchrijfInstelling, SchrijfMapInstelling: the settings base.
  virtual void ToonFoutmeldingen();
  virtual void ToonZendraVenster(int32_t a, int32_t b);
  virtual bool Nieuw();
  virtual bool Openen();
  virtual bool OpenenOpNaam(const std::string& bestandsNaam);
  virtual bool Heropenen(int32_t index);
  virtual bool Opslaan();
  virtual bool OpslaanAls();
  virtual void BijAfsluiten();
  virtual void Converteren();
  virtual void Importeren(platform::TObject* sender);
  // KiesMap: the settings base.
  virtual void Printerinstellingen();
  virtual void Afdrukinstellingen();
  virtual void Knippen();
  virtual void Kopieren();
  virtual void Plakken();
  virtual bool KanOngedaanMaken();
  virtual void OngedaanMaken();
  virtual void Notitie();
  virtual bool GaNaarAdres(const std::string& adres);
  virtual void Terug();
  virtual void Verder();
  virtual void Afdrukken();
  virtual void Schermafdruk();
  virtual void VernieuwZoekopdracht() {}
  void Rekenmachine() override;
  virtual void HelpBijScherm();
  virtual void Info() = 0;

  // ---- Modal dialogs over the main window ----
  // Makes a dialog of class T owned by the main window, shows it modally with
  // `data` and releases it; `dialoog` is nullptr afterwards, also after an
  // error. 0, with no dialog made, when the current page may not be left;
  // else the modal result.
  template <class T>
  int DoeModaleDialoog(T*& dialoog, void* data) {
    return DoeModaleDialoogMet([](platform::TComponent* o) -> TKorDlgForm* { return platform::Create<T>(o); },
                               [&dialoog](TKorDlgForm* d) { dialoog = static_cast<T*>(d); }, data);
  }
  template <class T>
  int DoeModaleDialoogZonderData(T*& dialoog) {
    return DoeModaleDialoog(dialoog, nullptr);
  }
  int DoeModaleDialoogMet(const std::function<TKorDlgForm*(platform::TComponent*)>& klasse,
                          const std::function<void(TKorDlgForm*)>& zet, void* data);

  // ---- The dialog chain's side ----
  void RegistreerActieveDialoog(TKorDlgForm* dialoog) override;
  int FontGrootte() const override { return HuidigeFontGrootte; }
  void ZetKleurEnFont(platform::TCustomForm& form) override;

  // ---- Other operations ----
  // Start-up timing: nothing while LogTijd is off.
  void LogOpstart(const std::string& tekst);
  // The settings object's version text; empty without one.
  void GeefVersienummer(std::string& tekst);
  void CreateIniBestanden();
  void HaalBestandsNamen();
  // Opens the document named on the command line; false when none was opened.
  bool OpenDocumentViaParameter();
  // Of the subforms and contents.
  void RegistreerSubForm(const std::string& naam, std::function<TKorSubForm*(platform::TComponent*)> klasse);
  int32_t CreateSubForm(const std::string& naam);
  void CreateTabSet();
  TKorSubForm* GeefSubForm(const std::string& naam) const;
  void SynchroniseerToc();
  void GaNaarTocIndex(int32_t index);
  bool ZoekTocOpTitel(const std::string& tekst, int32_t& index);
  bool ZoekTocOpSleutel(const std::string& tekst, int32_t& index);
  bool HeeftVorigePagina();
  bool HeeftVolgendePagina();
  void HerbouwHuidigeSubForm(bool focusBlijft);
  void OnApplicationActivate(platform::TObject* sender);
  void OnApplicationDeActivate(platform::TObject* sender);
  void OpAutoOpslaanTimer(platform::TObject* sender);
  void OnRSSTimer(platform::TObject* sender);
  bool CheckAutoOpenBestand();
  void HaalPersoonlijkeInstellingen(const std::string& sectie);
  // Of the preferences, the screen font and the printer.
  void PasVensterEnFontToe(const TVoorkeurenRec& instellingen);
  // The page panel's minimum height (no panel: nothing).
  void ZetPaneelMinHoogte(int hoogte);
  void PasVoorkeurenToeEnBewaar(const TVoorkeurenRec& instellingen);
  void ZetFont(const platform::TFont& font);
  void ZetAutomatischeOpslag(bool aan) { AutoOpslag = aan; }
  void ZetHints(bool aan);
  bool HintsAan() const { return ShowHint; }
  void ZetOverstrikemode(bool aan);
  void ZetRssModus(int32_t modus) { RssModus = modus; }
  void ZetAfdrukwijze(int32_t modus) { Afdrukwijze = modus; }
  void ZetGebruikWord(bool aan) { GebruikWord = aan; }
  void ZetMetPdf(bool aan) { MetPDF = aan; }
  bool GeefMetPdf() const { return MetPDF; }
  // An unknown name selects the default printer.
  void SelecteerPrinter(const std::string& naam);
  void PasSubFormsAan();
  // Of the notes, page marks, the error list, the help-desk mail and the news.
  void WisNotities();
  bool GeefNotitieOpNaam(const std::string& subformNaam, const std::string& paginaNaam, platform::TStringList& regels);
  void NotitieHint(std::string& tekst, bool& heeftNotitie);
  // At least one character above the blank.
  static bool HeeftZichtbaarTeken(const std::string& tekst);
  bool GeefPaginaMarkering(int32_t tocIndex, int32_t& niveau, std::string& tekst);
  bool GeefPaginaMarkeringOpNaam(const std::string& subformNaam, const std::string& paginaNaam, int32_t& niveau,
                                 std::string& tekst);
  void ZetPaginaMarkering(int32_t niveau, const std::string& tekst);
  void FoutmeldingenLijst(platform::TStringList& lijst);
  // `regels` may be null. False when no mail was opened.
  bool MailHelpDesk(const platform::TStringList* regels);
  void ShowRSSProductService(bool tonen, bool controleren);
  void ShowRSSProductServicePlus(bool tonen, bool controleren, const std::string& productNaam);
  // The reader's callback: runs on the reader's thread and queues its effects.
  void OnRSSResultaat(const std::string& titel, uint8_t code);
  void WijzigBestandsMenu();
  // Reads a document; false when it could not be read.
  bool Leesgegevens(const std::string& bestandsNaam);
  // The document extension removed.
  std::string ZonderExtensie(const std::string& bestandsNaam);
  // Of the current document.
  void ZonderRetourExtensie(const std::string& bestandsNaam, std::string& naam);
  bool ControleerBestandsNaam(const std::string& naam);
  void BewaarDocument();
  void VoorOpslaanSubForms();
  void NaOpenenSubForms();
  void BijwerkenBestandsLijst();
  void SchrijfBestandsNamen();
  bool ReadNewAangifteUitINI(std::string& bestandsNaam, std::string& subformNaam, std::string& paginaNaam);
  void BijwerkenGewerkteTijd();
  // The window brought to the foreground.
  void BrengNaarVoren();
  // The command-line arguments; the application's when not set (tests set it).
  std::function<std::vector<std::string>()> GeefArgumenten;

  bool CloseQuery() override;
  void VerwerkWijziging() override;
  void WndProc(platform::TMessage& bericht) override;

 protected:
  void DoShow() override;
  void DoClose(platform::TCloseAction& actie) override;
  void Activate() override;
  void KeyDown(uint16_t& key, platform::TShiftState shift) override;
  void KeyUp(uint16_t& key, platform::TShiftState shift) override;
  void KeyPress(char& key) override;
  void Resize() override;
  void Resizing(platform::TWindowState staat) override;
  // Every window hears of it from the desktop; this one repaints its subforms too.
  void SysteemKleurWissel() override;

 private:
  // The colour steps of ZetKleurSchema after the letters are set.
  void PasKleurSchemaToe();
  // The trapped sub-steps of step 9 of BouwKor.
  void BouwKorInstellingen();
  void MeldSchrijfFout();
  // The notes file's lines of the created subforms' notes, then NotitieRegels.
  void NotitieBestandsRegels(platform::TStringList& regels);
  bool NotitiesAan() const { return NotitieKnop && !NotitiesUit; }
  // Valid while the window lives: the reader's queued results check it.
  std::shared_ptr<std::atomic<TKorHoofdForm*>> rssDoel_;
  // The version and start-up log hooks point at this window.
  bool hakenGezet_ = false;
  bool vernietigen_ = false;
};

// The main window as its base; nullptr without one.
TKorHoofdForm* HoofdVenster();
// The main window's version text when there is one, else the program file's.
void GeefProgrammaVersie(std::string& tekst);
// The message text of the main window's information bar, when there is one.
void ToonInfoMelding(const std::string& tekst);

// Shows a dialog of class T modally over the main window (as
// DoeModaleDialoogZonderData), or, without one, on its own, owned by
// `eigenaar`; released afterwards, also after an error.
template <class T>
void ToonModaleDialoog(TKorHoofdForm* hoofd, platform::TComponent* eigenaar = nullptr) {
  T* dialoog = nullptr;
  if (hoofd) {
    hoofd->DoeModaleDialoogZonderData(dialoog);
    return;
  }
  dialoog = platform::Create<T>(eigenaar);
  try {
    dialoog->ShowModal();
  } catch (...) {
    dialoog->Free();
    throw;
  }
  dialoog->Free();
}

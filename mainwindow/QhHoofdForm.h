// The program's one main window: the framed main-window base with file
// claiming, the six registered pages, the program's settings keys, the
// client file opened at start and closed at the end, the header-tab routing
// by client type and the routing of the client actions along the chain of
// client screens. It keeps the program-wide state of the current client.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "framework/KorDbForms.h"
#include "mainwindow/lijst/KlantLijstHoofd.h"
#include "mainwindow/core/Opties.h"
#include "mainwindow/core/KlantSchermKeten.h"
#include "platform/ActnList.h"
#include "platform/ActnMan.h"
#include "platform/ExtCtrls.h"
#include "platform/core/ShortString.h"

class TKorHoofdFrame;
class TKorSpeedButton;
class TsubFrmKlantLijst;
class TUitstelBestandAlleen;
class TNewLabel;
class TKorActionToolBar;

// Office mode: 1 (one office), the only value of this edition.
extern uint8_t KantoorModus;
// The full path of the list index: the local folder + "UitSchat21.UIN".
extern std::string IndexPad;
// The version text of the program (at most 20 characters), the software
// version of the messages.
extern platform::ShortString<20> ProgrammaVersie;

// The default back-up folder: the documents folder + "Tressoma/backUp/".
std::string StandaardBackupMap();

class TqhHoofdForm : public TKorDbHoofdForm, public IKlantLijstHoofd {
 public:
  explicit TqhHoofdForm(platform::TComponent* owner);
  ~TqhHoofdForm() override;
  void BeforeDestruction() override;

  // ---- Components ----
  TKorHoofdFrame* KorHoofdFrame1 = nullptr;
  platform::TActionList* ActionListTal = nullptr;
  platform::TAction *AcVorigeKlant = nullptr, *acVolgendeklant = nullptr, *acOverzichten = nullptr,
                    *acUitstelKlantScherm = nullptr, *acVAKlantScherm = nullptr, *acToeslagKlantscherm = nullptr,
                    *acUzgbKlantScherm = nullptr;
  // The operations on the whole client file.
  platform::TAction *acBackupMaken = nullptr, *acBackupTerugZetten = nullptr, *acVerwijderGemarkeerd = nullptr,
                    *acVeltraMappen = nullptr, *acDb_Deblokkeren = nullptr, *acReparatieDatabase = nullptr,
                    *acVeltraRepIndex = nullptr, *acZoekInLijst = nullptr;
  // The menu bar's own actions.
  platform::TAction *acImpUitTalVeltra = nullptr, *acImpUitDravVeltra = nullptr, *acImpUitVPBVeltra = nullptr,
                    *acHuidigeKlanten = nullptr, *acUitstelAlleKlanten = nullptr, *acUitstelVoorSelectie = nullptr,
                    *acInleverSchema = nullptr, *acVaIbPrinten = nullptr, *acVaVpbPrinten = nullptr,
                    *acLijsten = nullptr, *acEtiketten = nullptr, *acExporteren = nullptr, *acWerkoverzicht = nullptr,
                    *acVasGevuld = nullptr, *acToonXML = nullptr, *acControlInlev = nullptr,
                    *axTalInstellingenBesten = nullptr, *acVoorkeuren = nullptr, *acOpties = nullptr,
                    *acMiddeling = nullptr, *acHefRente = nullptr, *acBelastingRente = nullptr,
                    *acSofiVeltra = nullptr, *acChkUitTot = nullptr, *acAlleInspecties = nullptr,
                    *acInspAan = nullptr;
  // The tool bar's manager (frame actions only) and the menu bar's.
  platform::TActionManager *ActionManagerOrg = nullptr, *ActionManagerTAL_Items = nullptr;
  TKorActionToolBar* KorActionToolBar1 = nullptr;
  platform::TActionMainMenuBar* ActionMainMenuBar1 = nullptr;
  TKorSpeedButton *sbVorigeKlant = nullptr, *sbVolgendeKlant = nullptr, *sbKlantgegevens = nullptr,
                  *sbOverzichten = nullptr;
  TNewLabel *lblBeconOfAlle = nullptr, *lblLock = nullptr;
  platform::TImage* ImNotitie = nullptr;

  // 0: list mode (the client list is shown); 1: client-screen mode.
  uint8_t KlantSchermModus = 0;
  // The folder part of "Programma_naam", read when the office folder is not set.
  std::string ProgrammaMap;
  // The client list's stored start page.
  int32_t LijstStartPagina = 0;

  // ---- The framework's operations ----
  void TabKlik(const std::string& naam) override;
  void VerwerkIniBestand() override;
  void InitIniConst() override;
  void StartHetProgramma() override;
  void RegistreerSubForms() override;
  bool AutoOpen(const std::string&, const std::string&, const std::string&, int32_t) override { return false; }
  void BouwKor() override;
  void GeefProgrammaNamen(std::string& namen) override;
  void ResetAlles() override;
  void StartEersteSubForm() override;
  void VerzamelWaarschuwingen() override;
  bool HeeftVolgendeSubForm() override;
  void VulCaption() override;
  bool Nieuw() override { return false; }
  bool Openen() override { return false; }
  void VernieuwZoekopdracht() override;
  void ConverteerDocument() override {}
  void Bestandsbeheer(platform::TObject*) override {}
  void ImporteerDocument(platform::TObject*) override {}
  void Info() override;
  bool CloseQuery() override;
  // The topic of the current page first.
  void HelpBijScherm() override;
  // Then the tree repaints its warning marks.
  void VerwerkWaarschuwingen() override;
  // Set by the navigation tree: called after the page warnings reached the contents.
  std::function<void()> OpWaarschuwingenBoom;

  // ---- Of the client list ----
  bool InLijstModus() const override { return KlantSchermModus == 0; }
  void ZetKlantNavigatie(bool vorigeAan, bool volgendeAan) override;
  void HerstelKlantNavigatie() override;
  void OpenKlantSchermen() override;
  void ZetInfoLabel(int32_t nr, const std::string& tekst) override;
  void ZetVerversHint(const std::string& hint) override;
  void ZetLijstStartPagina(int32_t pagina) override { LijstStartPagina = pagina; }
  platform::TForm* MaakGroepsWijziging(platform::TComponent* eigenaar) override;
  // When this workstation holds the lock: the client is written back with
  // unlock while a client screen is the current page; the flag is cleared in
  // every case (a failed write has been reported).
  void SchrijfEnUnlockKlant() override;
  // The back-up action asked for by the list before it deletes.
  bool MaakBackupKlantBestand() override { return VraagEnMaakBackup(); }

  // ---- Own operations ----
  void ZetKlantSchermModus(uint8_t modus);
  void ZetLockStatus(bool locked);
  // Looks for the client file in "Dir_Uitstel": the prompt when it is not
  // there, the folder picker when the folder is not set or the user searches.
  void ZoekUitstelbestand();
  // Opens the client file (created when missing) and the list index (rebuilt
  // when it does not fit), reads row 0 into Kad without lock and sets the
  // caption. The application terminates when the client file cannot be opened.
  void OpenUitstelbestand();
  // The list index rewritten as the identity, row 0 current; I/O errors raise.
  void HerbouwIndex();
  // The back-up of the client file into the chosen folder, and the copy
  // itself (false after the error was shown). VraagEnMaakBackup is true only
  // when the back-up file was written.
  void BackupMaken();
  bool VraagEnMaakBackup();
  // "Zoeken in de klantenlijst" (Ctrl+F): on the client list only, the search
  // dialog and then the search; the information bar's first text is kept.
  void ZoekInLijst();
  bool MaakBackup(const std::string& bestand);
  // A back-up put back in place of the client file, while no other
  // workstation has it open; ZetBackupTerug asks first and is true when the
  // file was replaced.
  void BackupTerugZetten();
  bool ZetBackupTerug(const std::string& bestand);
  // The storage folders changed through their dialog; the files reopened.
  void VeltraMappen();
  // Empties the lock table of all workstations after the question.
  void DbDeblokkeren();
  // The special repairs dialog.
  void ReparatieDatabase();
  // Switches to the client list when it is not the current page; the list
  // when it is the current page afterwards.
  TsubFrmKlantLijst* NaarKlantenlijst();
  // The settings-files dialog; a change of central file or settings root
  // closes the main window in order.
  void InstellingenBestanden();
  // The list index deleted and made anew in record order.
  void RepareerIndex();
  // The current page, as one of the six; Geen without one.
  TKlantScherm HuidigScherm() const;
  // A switch to the page's default page (page -1) or to `pagina`.
  bool NaarScherm(TKlantScherm scherm, int32_t pagina = -1);
  // The application's main form has an active control of this name.
  static bool IsActieveControl(const std::string& naam);

  // The start-up set-up of the menus: the edition's captions, shortcuts and
  // visibility, then ZetEditieMenu.
  void ZetActiesBijStart();
  void ZetEditieMenu();
  // The menu items whose dialog is registered above the main window are
  // enabled only while it is there.
  void ZetDialoogActies();
  // The superfluous separators of every menu hidden (once, after all
  // visibility changes).
  void RuimScheidingenOp();
  // The framework's help topic from the current page and its page index.
  void ZetHelpOnderwerp();
  // "Geselecteerde klant(en): Uitstel aanvragen": refused while any record of
  // the client file is locked.
  void UitstelVoorSelectie();
  // "Toon XML en XBRL": a send file chosen and shown in the XML viewer.
  void ToonXML();
  // The own "Voorkeuren...": the frame's dialog, then the current client
  // screen refreshed.
  void Voorkeuren();

  // The client actions of the chain.
  void VorigeKlant();
  void VolgendeKlant();
  void Overzichten();
  void Klantschermen();
  void UitstelKlantScherm();
  void VaKlantScherm();
  void ToeslagKlantScherm();
  void UzgbKlantScherm();

 protected:
  // Above 96 pixels per inch a window font above 9 points becomes 9 points.
  void Activate() override;

 private:
  void MaakComponenten();
  void MaakBestandActies();
  // The client file held by the restore action while it runs.
  TUitstelBestandAlleen* restoreSlot_ = nullptr;
  void MaakActies();
  void MaakMenuActies();
  void MaakMenus();
  // Runs a registered dialog of the menu (nothing when none is registered).
  void OpenMenuDialoog(int dialoog, int32_t data);
  void PlaatsKnoppen();
  void VerwerkProgrammaSleutels();
  // False (after the message) when the client file holds no records.
  bool KlantenAanwezig();
};

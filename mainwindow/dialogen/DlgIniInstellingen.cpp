/*
 * Shows which settings files are in use and lets the user pick or create a central file or move
 * the local one. The constructor fills the local, shared and old-file groups through VulGroepen;
 * DoShow then checks the central file, and the two flags it sets steer ZetKnoppen. Choices for the
 * central and local file are gathered in Keuze and wait for OK, while updating the old files and
 * deleting a central file that is to be replaced happen at once. bbOkClick hands Keuze to
 * BevestigKeuze, whose outcome tells whether the dialog closes and whether the program must end.
 */
#include "mainwindow/dialogen/DlgIniInstellingen.h"

#include <exception>

#include "controls/ControlBouw.h"
#include "framework/DirDialg.h"
#include "framework/HoofdInstellingen.h"
#include "framework/KeuzeDialoog.h"
#include "framework/HoofdFormSchaal.h"
#include "framework/KorForm.h"
#include "framework/Programmas.h"
#include "framework/SchermAfdruk.h"
#include "framework/core/Bestanden.h"
#include "framework/core/Foutmelding.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/Instellingen.h"
#include "framework/core/OpslagMappen.h"
#include "framework/core/PadTeksten.h"
#include "framework/core/SpecialeMappen.h"
#include "framework/core/StrTypes.h"
#include "platform/Help.h"
#include "platform/MessageDlg.h"
#include "platform/core/Drives.h"
#include "platform/core/Files.h"
#include "platform/core/SpecialFolders.h"

using namespace platform;

namespace {

// Starts with a space because it is appended directly to a path.
constexpr const char* kAlleenLezen = " (alleen lezen)";
constexpr const char* kNietAanwezig = "Niet aanwezig";

// eigenaar owns the control and ouder displays it, so controls inside a group box still belong to
// the dialog.
TLabel* Label(TComponent* eigenaar, TWinControl* ouder, const char* naam, int x, int y, int b,
              const std::string& tekst = "") {
  return controlbouw::Label<TLabel>({eigenaar, ouder}, naam, tekst, x, y, b);
}

// The lambda holds its own copy of klik, because the parameter is gone by the time the button is
// pressed.
TButton* Knop(TComponent* eigenaar, TWinControl* ouder, const char* naam, int x, int y, const char* tekst,
              std::function<void()> klik) {
  auto* k = Maak<TButton>({eigenaar, ouder}, naam, x, y, 85, 23);
  k->SetCaption(tekst);
  k->OnClick = [klik](TObject*) { klik(); };
  return k;
}

TGroupBox* Groep(TComponent* eigenaar, TWinControl* ouder, const char* naam, int y, int h, const char* tekst) {
  auto* g = Maak<TGroupBox>({eigenaar, ouder}, naam, 8, y, 584, h);
  g->SetCaption(tekst);
  return g;
}

}  // namespace

TdlgIniInstellingen::TdlgIniInstellingen(TComponent* owner) : TForm(owner) {
  SetName("dlgIniInstellingen");
  SetCaption("Instellingenbestanden");
  SetBorderStyle(bsDialog);
  Position = poMainFormCenter;
  KeyPreview = true;
  SetClientWidth(600);
  SetClientHeight(470);
  lblVoorrang = Label(this, this, "lblVoorrang", 12, 8, 576,
                      "Instelling in het centrale instellingenbestand hebben voorrang");
  lblVolgorde = Label(this, this, "lblVolgorde", 12, 26, 576,
                      "Als een instelling niet gevonden wordt in A, wordt hij opgezocht in B en eventueel in C");

  gbNetwerk = Groep(this, this, "gbNetwerk", 48, 140, " D - Centraal instellingenbestand (TressomaNetwerk.ini) ");
  lblNetwerkIni = Label(this, gbNetwerk, "lblNetwerkIni", 10, 20, 370);
  btnWijzigNetwerkIni = Knop(this, gbNetwerk, "btnWijzigNetwerkIni", 390, 16, "wijzigen...",
                             [this] { btnWijzigNetwerkIniClick(); });
  btnNieuwNetwerkIni =
      Knop(this, gbNetwerk, "btnNieuwNetwerkIni", 485, 16, "nieuw...", [this] { btnNieuwNetwerkIniClick(); });
  btnNieuwNetwerkIni->SetHint("Kopieer TressomaNetwerk.ini naar een andere map (wordt aktief bij klikken op OK)");
  btnNieuwNetwerkIni->ShowHint = true;
  lblGeenSchrijfrechten =
      Label(this, gbNetwerk, "lblGeenSchrijfrechten", 10, 42, 370, "Geen schrijfrechten op TressomaNetwerk.ini");
  // Takes the same place as lblGeenSchrijfrechten. The two don't overlap on screen: that one needs
  // an existing file, and choosing a new file clears NetwerkIniBestaat, while KiesNetwerkIni
  // clears NieuwNetwerkIni.
  lblNieuwNetwerkIni = Label(this, gbNetwerk, "lblNieuwNetwerkIni", 10, 42, 370, "Nieuw centraal instellingenbestand ");
  cbxVerbindAlle = Create<TCheckBox>(this);
  cbxVerbindAlle->SetName("cbxVerbindAlle");
  cbxVerbindAlle->SetParent(gbNetwerk);
  cbxVerbindAlle->SetBounds(10, 64, 560, 20);
  cbxVerbindAlle->SetCaption("Verbind alle Pellion desktop programma's met deze TressomaNetwerk.ini ");
  cbxVerbindAlle->OnClick = [this](TObject*) { ZetKnoppen(); };
  lblProgrammaMapTitel = Label(this, gbNetwerk, "lblProgrammaMapTitel", 28, 90, 450,
                               "De Pellion desktop programma's zijn geinstalleerd onder:");
  lblProgrammaMap = Label(this, gbNetwerk, "lblProgrammaMap", 28, 110, 350);
  btnWijzigProgrammaMap = Knop(this, gbNetwerk, "btnWijzigProgrammaMap", 390, 106, "wijzigen...",
                               [this] { btnWijzigProgrammaMapClick(); });

  gbLokaal = Groep(this, this, "gbLokaal", 196, 56, " A - Lokaal instellingenbestand voor huidige gebruiker ");
  lblLokaal = Label(this, gbLokaal, "lblLokaal", 10, 24, 370);
  // VulGroepen uses the width of this label to place the read-only mark behind it, so the label
  // has to follow its text.
  lblLokaal->SetAutoSize(true);
  lblLokaalAlleenLezen = Label(this, gbLokaal, "lblLokaalAlleenLezen", 300, 24, 80, "Alleen lezen");
  lblLokaalAlleenLezen->SetVisible(false);
  btnWijzigLokaal = Knop(this, gbLokaal, "btnWijzigLokaal", 485, 20, "wijzigen...", [this] { btnWijzigLokaalClick(); });
  btnWijzigLokaal->SetHint("Stel gebruik van Lokaal of Zwervend profiel in (geldt voor ALLE gebruikers)");
  btnWijzigLokaal->ShowHint = true;

  gbGedeeld = Groep(this, this, "gbGedeeld", 260, 48, " B - Lokaal instellingenbestand voor alle gebruikers ");
  lblGedeeld = Label(this, gbGedeeld, "lblGedeeld", 10, 22, 560, kNietAanwezig);

  gbOud = Groep(this, this, "gbOud", 316, 100,
                " C - Aanwezige instellingenbestanden ten behoeve van oudere Tressoma software");
  lblOud = Label(this, gbOud, "lblOud", 10, 22, 460, kNietAanwezig);
  // Replaces the bounds given by the helper, which takes no height, to leave room for wrapped
  // lines.
  lblOud->SetBounds(10, 22, 460, 70);
  lblOud->SetWordWrap(true);
  btnBijwerken = Knop(this, gbOud, "btnBijwerken", 485, 18, "Bijwerken...", [this] { btnBijwerkenClick(); });
  btnBijwerken->SetHint(
      "De inibestanden volgens de oude methode worden gevuld met de waarden uit het profiel-instellingenbestand");
  btnBijwerken->ShowHint = true;

  lblDbAdmin = Label(this, this, "lblDbAdmin", 12, 436, 200, ">> Login als DB-admin <<");
  lblDbAdmin->SetVisible(false);
  bbOk = Create<TBitBtn>(this);
  bbOk->SetName("bbOk");
  bbOk->SetParent(this);
  bbOk->SetKind(bkOK);
  // SetKind(bkOK) gives the button a modal result that would close the dialog on each click.
  // Clearing it afterwards leaves closing to bbOkClick, which may keep the dialog open.
  bbOk->ModalResult = 0;
  bbOk->SetBounds(318, 432, 85, 25);
  bbOk->OnClick = [this](TObject*) { bbOkClick(); };
  bbAnnuleren = Create<TBitBtn>(this);
  bbAnnuleren->SetName("bbAnnuleren");
  bbAnnuleren->SetParent(this);
  // The modal result that comes with bkCancel closes the dialog, so no click handler is needed.
  // The caption is set after the kind, which brings its own.
  bbAnnuleren->SetKind(bkCancel);
  bbAnnuleren->SetCaption("Annuleren");
  bbAnnuleren->SetBounds(412, 432, 85, 25);
  bbHelp = Create<TBitBtn>(this);
  bbHelp->SetName("bbHelp");
  bbHelp->SetParent(this);
  bbHelp->SetKind(bkHelp);
  bbHelp->SetBounds(506, 432, 85, 25);
  bbHelp->OnClick = [this](TObject*) { bbHelpClick(); };

  GeefInstellingenRoot();
  Keuze.NieuwNetwerkIni = false;
  // Starts as the folder now in use, so the choice list in btnWijzigLokaalClick opens on it.
  Keuze.Csidl = InstellingenCsidl;
  VulGroepen();
  Keuze.OudNetwerkIni = ini_->GetNetwerkIniNaam();
  // Comes last, when the controls have been created and placed, so that they are scaled together.
  SchaalNaarHoofdForm(*this);
}

// Fills groups A, B and C from ini_. Without a main window it returns at once and the captions
// from the constructor stay.
void TdlgIniInstellingen::VulGroepen() {
  if (!HoofdvensterBestaat()) return;
  btnBijwerken->SetVisible(false);
  std::string windows, gedeeld;
  bool heeftWindows = false;
  ini_->BeschrijfHerkomst(windows, gedeeld, heeftWindows, false);
  if (!gedeeld.empty())
    lblGedeeld->SetCaption(DisplayPath(gedeeld) + (KanSchrijvenNaarIni(gedeeld) ? "" : kAlleenLezen));
  else
    lblGedeeld->SetCaption(kNietAanwezig);
  // The update button was hidden above and returns only when there is an old file and a Windows
  // layer. It is enabled only if that file can be written; otherwise the caption gets the
  // read-only suffix.
  if (heeftWindows && ini_->WindowsLaag()) {
    btnBijwerken->SetVisible(true);
    const bool kaal = windows == kTressomaIni;
    std::string regel = kaal ? windows : DisplayPath(windows);
    // The bare name stands for the file of the Windows folder, never the working folder.
    const bool schrijfbaar = KanSchrijvenNaarIni(kaal ? VoegSamen(GeefWindowsMap(), kTressomaIni) : windows);
    if (!schrijfbaar) regel += kAlleenLezen;
    btnBijwerken->SetEnabled(schrijfbaar);
    lblOud->SetCaption(regel);
  } else {
    lblOud->SetCaption(kNietAanwezig);
  }
  if (!ini_->FileName().empty()) {
    lblLokaal->SetCaption(DisplayPath(ini_->FileName()));
    // The caption must be set first, as it determines the width. With Left 10 and a width of 250
    // the mark lands at 10 + 250 + 20 = 280.
    lblLokaalAlleenLezen->SetLeft(lblLokaal->Left() + lblLokaal->Width() + 20);
    lblLokaalAlleenLezen->SetVisible(!ini_->KanSchrijven());
  } else {
    lblLokaal->SetCaption(kNietAanwezig);
  }
}

// Each showing starts with cleared flags and an unticked box, then checks the configured central
// file again.
void TdlgIniInstellingen::DoShow() {
  NetwerkIniBestaat = NetwerkIniSchrijfbaar = false;
  cbxVerbindAlle->SetChecked(false);
  if (!Keuze.OudNetwerkIni.empty()) {
    ControleerTressomaNetWerkINI(Keuze.OudNetwerkIni, NetwerkIniBestaat, NetwerkIniSchrijfbaar);
    // A configured file that is gone counts as no central file at all, so its path is dropped
    // before Keuze.NetwerkIni is derived from it.
    if (!NetwerkIniBestaat) {
      Keuze.OudNetwerkIni.clear();
      NetwerkIniSchrijfbaar = false;
    }
  }
  Keuze.NetwerkIni = Keuze.OudNetwerkIni.empty() ? "" : NaarUNCPad(Keuze.OudNetwerkIni);
  const std::string inGebruik = ini_->GetNetwerkIniNaam();
  // A new central file is offered only when none is configured or the configured one is missing.
  btnNieuwNetwerkIni->SetVisible(inGebruik.empty() || !BestaatBestand(inGebruik));
  ZetKnoppen();
  // The folder that holds the program's folder.
  ProgrammaMap = NaarUNCPad(MapVanPad(ZonderBackslash(MapVanPad(ProgrammaPad()))));
  lblProgrammaMap->SetCaption(DisplayPath(ProgrammaMap));
  // The base class comes last, so a handler that runs on showing finds the dialog filled.
  TForm::DoShow();
}

// Decides whether the central and local choices may be changed. Having no central file is no
// obstacle, but one that exists and can't be written is. The shared file for all users must exist
// and be writable as well, and a dbAuthentication of 3 or 4 blocks changes.
bool TdlgIniInstellingen::MagWijzigen() {
  if (NetwerkIniBestaat && !NetwerkIniSchrijfbaar) return false;
  TIniFile* gedeeld = ini_->GedeeldeLaag();
  if (!gedeeld || !BestaatBestand(gedeeld->FileName()) || !KanSchrijvenNaarIni(gedeeld->FileName())) return false;
  int32_t aut = 0;
  // Both the hook and the object it returns may be null; aut then stays 0, which doesn't block.
  if (TKorHoofdInstellingen* h = HoofdvensterHaken().Instellingen ? HoofdvensterHaken().Instellingen() : nullptr)
    aut = h->LeesInstellingGetal(kSectieAlgemeen, "dbAuthentication", 0);
  return aut != 3 && aut != 4;
}

// Derives the central group from the two flags, Keuze and the tick box. Call it after changing any
// of these, as nothing else brings the controls up to date.
void TdlgIniInstellingen::ZetKnoppen() {
  const bool zichtbaar = NetwerkIniBestaat || Keuze.NieuwNetwerkIni;
  lblNetwerkIni->SetVisible(zichtbaar);
  btnWijzigNetwerkIni->SetVisible(zichtbaar);
  cbxVerbindAlle->SetVisible(zichtbaar);
  lblGeenSchrijfrechten->SetVisible(NetwerkIniBestaat && !NetwerkIniSchrijfbaar);
  lblNieuwNetwerkIni->SetVisible(Keuze.NieuwNetwerkIni);
  lblNetwerkIni->SetCaption(DisplayPath(Keuze.NetwerkIni) + (Keuze.NieuwNetwerkIni ? " (Nieuw aan te maken)" : ""));
  ZetControlsEnabled(MagWijzigen(), {cbxVerbindAlle, btnWijzigNetwerkIni, btnNieuwNetwerkIni, btnWijzigLokaal});
  // Reads Enabled, so it must follow the ZetControlsEnabled call above. A ticked but disabled box
  // keeps the program folder lines hidden.
  const bool map = cbxVerbindAlle->Enabled() && cbxVerbindAlle->Checked();
  lblProgrammaMapTitel->SetVisible(map);
  lblProgrammaMap->SetVisible(map);
  btnWijzigProgrammaMap->SetVisible(map);
}

// Adopts an existing file. Clearing NieuwNetwerkIni cancels an earlier choice to create one, and
// the flags are renewed before ZetKnoppen reads them.
void TdlgIniInstellingen::KiesNetwerkIni(const std::string& pad) {
  ControleerTressomaNetWerkINI(pad, NetwerkIniBestaat, NetwerkIniSchrijfbaar);
  Keuze.NetwerkIni = NaarUNCPad(pad);
  Keuze.NieuwNetwerkIni = false;
  ZetKnoppen();
}

void TdlgIniInstellingen::btnWijzigNetwerkIniClick() {
  const std::string pad =
      KiesBestand(kNetwerkIniSleutel, "Centraal instellingenbestand", ".ini", 0, MapVanPad(Keuze.NetwerkIni));
  if (pad.empty()) return;
  // The file dialog can return a name that doesn't exist; such a name is reported and the earlier
  // choice stays.
  if (BestaatBestand(pad)) KiesNetwerkIni(pad);
  else ToonMelding("Bestand niet gevonden:" + pad, mtError, mbOKOnly, 0);
}

void TdlgIniInstellingen::btnNieuwNetwerkIniClick() {
  std::string map = MapVanPad(Keuze.NetwerkIni);
  // The default lies on the drive of the program folder: programs on D: give Tressoma/Data on D:.
  const std::string standaard = StationMetBackslash(StationVan(ProgrammaMap)) + "Tressoma/Data";
  std::string pad;
  // Repeats until the chosen folder has no central file or the present one has been deleted.
  // Answer 0 adopts the present file, 1 deletes it, 2 asks for another folder, and any other
  // result leaves with Keuze unchanged.
  for (;;) {
    if (!VraagDir("Opslaggebied nieuw centraal instellingenbestand", map, standaard)) return;
    pad = MetBackslash(map) + kNetwerkIniSleutel;
    if (!BestaatBestand(pad)) break;
    const int keuze = MaakKeuzeUitTekst("Wat wilt u doen?",
                                        "In het gekozen opslaggebied is al een centraal instellingenbestand aanwezig:\r\n" + pad,
                                        "De instellingen in dit inibestand gaan gebruiken\r\n"
                                        "Het aanwezige inibestand vervangen door een nieuw inibestand\r\n"
                                        "Ander opslaggebied kiezen",
                                        0);
    if (keuze == 0) {
      KiesNetwerkIni(pad);
      return;
    }
    if (keuze == 1) {
      std::string reden;
      // The deletion takes place here and not at OK, so cancelling the dialog later doesn't bring
      // the file back.
      if (!VerwijderBestand(pad, reden)) {
        MeldFout("Fout bij verwijderen \r\n" + pad + "\r\n" + reden);
        return;
      }
      break;
    }
    if (keuze != 2) return;
  }
  // The file is only planned at this point. NetwerkIniBestaat is false so that MagWijzigen doesn't
  // test it for write access, and NieuwNetwerkIni keeps the group visible although there is no
  // file yet.
  Keuze.NetwerkIni = pad;
  NetwerkIniBestaat = false;
  NetwerkIniSchrijfbaar = true;
  Keuze.NieuwNetwerkIni = true;
  ZetKnoppen();
}

void TdlgIniInstellingen::btnWijzigLokaalClick() {
  const int antwoord =
      ToonMelding("Hiermee wordt het opslaggebied lokaal instellingenbestand voor ALLE gebruikers gewijzigd.\r\n"
                  "\r\n"
                  "Dit geldt vanaf de volgende jaargang en versies:\r\n"
                  "Dravik2009 versie 1.7.1, Solmer2009 versie 1.4 en Quilor2009 versie 1.5  .\r\n"
                  "(Eerdere jaargangen detecteren deze wijziging niet).\r\n"
                  "\r\n"
                  "Weet u zeker dat u dit opslaggebied wil wijzigen?",
                  mtWarning, mbYesNo, 0);
  if (antwoord != mrYes) return;
  // The order must match the lines of the choice text below, because the index of the answer picks
  // the value: answer 1 gives kZwervendProfielCsidl.
  static constexpr int kCsidls[] = {kLokaalProfielCsidl, kZwervendProfielCsidl, kMijnDocumentenCsidl};
  // Stays 0, the local profile, when the current folder is none of the three.
  int standaard = 0;
  for (int i = 0; i < 3; ++i)
    if (kCsidls[i] == Keuze.Csidl) standaard = i;
  const int keuze = MaakKeuzeUitTekst(
      "Positie lokale instellingenbestand",
      "Kies de systeemfolder waarin het het lokale instellingenbestand TressomaLokaal.ini \r\n"
      "en de helpbestanden moeten worden geplaatst. Standaard wordt Lokaal profiel gebruikt.",
      "Lokaal profiel        [user profile]\\Local Settings\\Application Data\r\n"
      "Zwervend profiel    [user profile]\\Application Data\r\n"
      "Mijn documenten  [Homedrive]\\My Documents",
      standaard);
  // An answer outside 0 to 2 falls back to InstellingenCsidl, not to a choice made earlier in this
  // dialog.
  Keuze.Csidl = keuze >= 0 && keuze < 3 ? kCsidls[keuze] : InstellingenCsidl;
  // Previews where the file would come. The read-only mark is hidden because it described the file
  // shown before.
  lblLokaal->SetCaption(MetBackslash(GeefSpecialeMap(Keuze.Csidl)) + "Tressoma/Instellingen/" + kLokaleIni);
  lblLokaalAlleenLezen->SetVisible(false);
}

void TdlgIniInstellingen::btnWijzigProgrammaMapClick() {
  // The picker works on a copy, so cancelling leaves ProgrammaMap as it was.
  std::string map = ProgrammaMap;
  if (!VraagDir("Opslaggebied Pellion desktop programma's", map, "")) return;
  ProgrammaMap = NaarUNCPad(map);
  lblProgrammaMap->SetCaption(DisplayPath(ProgrammaMap));
}

// Acts directly on the settings in use and doesn't wait for OK.
void TdlgIniInstellingen::btnBijwerkenClick() { WerkOudInstellingenBestandBij(*ini_); }

void TdlgIniInstellingen::bbOkClick() {
  // A tick counts only while the box is visible, that is, with an existing or planned central
  // file.
  const bool verbindAlle = cbxVerbindAlle->Visible() && cbxVerbindAlle->Checked();
  // The callback lets BevestigKeuze create a central file through the main window's settings;
  // without those settings it does nothing.
  const TOkUitkomst u = BevestigKeuze(Keuze, *ini_, verbindAlle, [](const std::string& pad) {
    if (TKorHoofdInstellingen* h = HoofdvensterHaken().Instellingen ? HoofdvensterHaken().Instellingen() : nullptr)
      h->CreateNetwerkIni(pad);
  });
  // When the outcome says not to close, the dialog stays open with the choices intact. Otherwise
  // programmaEinde_ is stored before the modal result ends ShowModal, since the caller reads it
  // afterwards.
  if (!u.sluiten) return;
  programmaEinde_ = u.programmaEinde;
  SetModalResult(mrOk);
}

void TdlgIniInstellingen::bbHelpClick() { HelpTrefwoord("Instellingenbestanden"); }

// KeyPreview lets the form see keys before the focused control. Handled keys are set to 0 so they
// go no further; F1 with Shift, Alt or Ctrl is not taken as help and passes to the base class.
void TdlgIniInstellingen::KeyDown(uint16_t& key, TShiftState shift) {
  if (key == VK_F12 && (shift & ssAlt)) {
    AfdrukScherm(this);
    key = 0;
  } else if (key == VK_F1 && (shift & (ssShift | ssAlt | ssCtrl)) == 0) {
    bbHelpClick();
    key = 0;
  }
  if (key != 0) TForm::KeyDown(key, shift);
}

// Returns true only when the dialog was closed with OK and the program must end; cancelling gives
// false. ProgrammaEinde is read before the dialog is freed, and an exception frees it too before
// passing on.
bool ToonInstellingenBestanden(TComponent* eigenaar) {
  auto* d = Create<TdlgIniInstellingen>(eigenaar);
  bool einde = false;
  try {
    einde = d->ShowModal() == mrOk && d->ProgrammaEinde();
  } catch (...) {
    d->Free();
    throw;
  }
  d->Free();
  return einde;
}

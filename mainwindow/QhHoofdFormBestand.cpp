// The main window's operations on the whole client file: back-up, restore,
// release of the lock table and the repair of the list index.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <exception>
#include <memory>

#include "framework/DirDialg.h"
#include "framework/core/Foutmelding.h"
#include "framework/core/Instellingen.h"
#include "framework/core/PadTeksten.h"
#include "framework/core/SpecialeMappen.h"
#include "framework/core/TressomaIni.h"
#include "mainwindow/dialogen/DlgIniInstellingen.h"
#include "mainwindow/bestand/DlgRepVeltra.h"
#include "mainwindow/dialogen/DlgVeltraMappen.h"
#include "mainwindow/lijst/KlantLijst.h"
#include "mainwindow/QhHoofdForm.h"
#include "platform/ActnList.h"
#include "platform/Application.h"
#include "platform/FileDialog.h"
#include "platform/core/Files.h"
#include "store/allowances/Toeslagen.h"
#include "store/clientfile/KadToegang.h"
#include "controls/InfoBar.h"
#include "mainwindow/frame/KorFrame.h"
#include "mainwindow/bestand/DlgMultiUitstelAanvraag.h"
#include "mainwindow/lijst/FrmMultiSelect.h"
#include "mainwindow/lijst/FrmZoekInKLijst.h"
#include "store/clientfile/KlantBackup.h"
#include "store/clientfile/KlantIndex.h"
#include "store/clientfile/UitstelBestand.h"
#include "store/clientfile/UitstelMappen.h"

using namespace platform;

namespace {

// One text for both places that claim the file, BackupTerugZetten and ZetBackupTerug, so the
// refusal reads the same whichever of them meets it.
constexpr const char* InGebruikMelding =
    "Het uitstelbestand is in gebruik bij iemand anders!\r\nOverschrijven is daarom niet mogelijk.";

std::string IoTekst(int32_t r) { return "I/O-fout " + std::to_string(r); }

}  // namespace

std::string StandaardBackupMap() { return MetBackslash(GeefMijnDocumentenMap()) + "Tressoma/backUp/"; }

// The leading :: picks the free function; without it the method would call itself without end.
void TqhHoofdForm::HerbouwIndex() { ::HerbouwIndex(); }

// The current page is asked again after the switch, so a switch that did not take place gives a
// null pointer instead of another page's form.
TsubFrmKlantLijst* TqhHoofdForm::NaarKlantenlijst() {
  if (HuidigScherm() != TKlantScherm::Klantenlijst) NaarScherm(TKlantScherm::Klantenlijst);
  return HuidigScherm() == TKlantScherm::Klantenlijst ? dynamic_cast<TsubFrmKlantLijst*>(HuidigeSubForm) : nullptr;
}

void TqhHoofdForm::BackupMaken() {
  NaarKlantenlijst();
  VraagEnMaakBackup();
}

// Each way out before the copy has succeeded gives false, including a cancelled folder choice or a
// refused overwrite, so a caller that wants a back-up before deleting can rely on true alone.
bool TqhHoofdForm::VraagEnMaakBackup() {
  std::string map = ReadDirectory(IniBestand(), kProgrammaSectie, "Dir_Backup");
  if (!VraagDir("Back-up kopieren naar locatie:", map, StandaardBackupMap())) return false;
  const std::string bestand = MetBackslash(map) + "UitSchat" + ProgrammaDatum + ".BAK";
  if (BestaatBestand(bestand) &&
      ToonMelding("Bestand " + bestand + " bestaat al. Overschrijven?", mtConfirmation, mbOKCancel, 0) != mrOk)
    return false;
  // Remembering the folder is a side matter: when the settings cannot be written the error is
  // shown and the back-up still goes to the chosen folder.
  try {
    WriteDirectory(IniBestand(), kProgrammaSectie, "Dir_Backup", map);
  } catch (const std::exception& e) {
    ErrorMessage(std::string("Fout wegschrijven Back-up map naar inibestand: ") + e.what(), mtError, mbOKOnly, 0, 0);
  }
  if (!MaakBackup(bestand)) return false;
  ToonMelding("Back-upbestand aangemaakt: " + bestand, mtInformation, mbOKOnly, 0);
  return true;
}

TForm* TqhHoofdForm::MaakGroepsWijziging(TComponent* eigenaar) {
  auto* dialoog = Create<TfrmMultiSelect>(eigenaar);
  // The dialog hands over only the two bounds; the follow-up dialog is run from the main window.
  // The lambda holds this, so it may not be called after the main window is gone.
  dialoog->UitstelAanvragen = [this](int32_t boven, int32_t onder) { ToonMultiUitstelAanvraag(this, boven, onder); };
  return dialoog;
}

void TqhHoofdForm::ZoekInLijst() {
  if (!HuidigeSubForm || HuidigeSubForm->Name() != NaamKlantenlijst) return;
  auto* lijst = dynamic_cast<TsubFrmKlantLijst*>(HuidigeSubForm);
  if (!lijst) return;
  // The flag is shared and outlives a search, so it is cleared first; a value left by an earlier
  // cancelled search would otherwise block this one.
  ZoekGeannuleerd = false;
  const TLblList& labels = KorHoofdFrame1->InfoBar->Labels();
  // Taken as a copy before the dialog opens, and empty when the bar has no labels. It is put back
  // after a cancel too, and before the search starts, so a text set by the search itself is not
  // overwritten.
  const std::string info = labels.Count() > 0 ? labels.GetItem(0)->Caption() : std::string();
  TfrmZoekInKLijst* dialoog = nullptr;
  DoeModaleDialoogZonderData(dialoog);
  ZetInfoLabel(0, info);
  if (!ZoekGeannuleerd) lijst->ZoekMetDialoogWaarden();
}

bool TqhHoofdForm::MaakBackup(const std::string& bestand) {
  int32_t fase = 0;
  const int32_t r = MaakBackupBestand(bestand, fase);
  if (r == 0) return true;
  static constexpr const char* teksten[] = {"Fout aanmaken Back-up bestand: ", "Fout bij kopieren naar Back-up bestand: ",
                                            "Fout bij sluiten Back-up bestand: "};
  // The phase, 1 to 3, selects the text: phase 3 gives index 2, the closing error. A phase outside
  // that range falls back to index 1, the copying error, which keeps the index inside the table.
  ErrorMessage(teksten[fase >= 1 && fase <= 3 ? fase - 1 : 1] + IoTekst(r), mtError, mbOKOnly, 0, 0);
  return false;
}

void TqhHoofdForm::BackupTerugZetten() {
  NaarKlantenlijst();
  // Held from here until the restored file is open again.
  auto alleen = std::make_unique<TUitstelBestandAlleen>();
  // The claim comes before the file dialog, so the user does not pick a file for nothing. The
  // unique_ptr gives the claim up on each early return.
  if (!alleen->Genomen()) {
    ToonMelding(InGebruikMelding, mtWarning, mbOKOnly, 0);
    return;
  }
  TOpenDialog dlg;
  dlg.Title = "Klantenlijst overschrijven met gegevens uit de Back-up";
  dlg.Filter = "Backup-bestand (*.bak)|*.bak";
  dlg.FilterIndex = 1;
  dlg.DefaultExt = "*.bak";
  dlg.InitialDir = IniBestand().ReadString(kProgrammaSectie, "Dir_Backup", MetBackslash(GeefMijnDocumentenMap()));
  dlg.HideReadOnly = dlg.PathMustExist = dlg.FileMustExist = true;
  if (!dlg.Execute()) return;
  // Lends the claim to ZetBackupTerug, which would otherwise try to take a second one while this
  // one is still held. Ownership stays with the unique_ptr, so the slot must be emptied before the
  // object goes, also when an exception passes through; a later call would else use a dangling
  // pointer.
  restoreSlot_ = alleen.get();
  bool gelukt = false;
  try {
    gelukt = ZetBackupTerug(dlg.FileName);
  } catch (...) {
    restoreSlot_ = nullptr;
    throw;
  }
  restoreSlot_ = nullptr;
  // Released before the closing message, which waits for the user and would otherwise keep the
  // claim alive all that time.
  alleen.reset();
  if (auto* lijst = dynamic_cast<TsubFrmKlantLijst*>(HuidigeSubForm)) lijst->sgLijstOverzicht->Invalidate();
  if (gelukt) ToonMelding("Het back-upbestand is teruggezet", mtInformation, mbOKOnly, 0);
}

bool TqhHoofdForm::ZetBackupTerug(const std::string& bestand) {
  if (ToonMelding("De huidige klantenlijst zal verloren gaan en overschreven worden\n\rmet gegevens uit het bestand: " +
                      bestand + ". Doorgaan?",
                  mtWarning, mbYesNo, 0) != mrYes)
    return false;
  std::unique_ptr<TUitstelBestandAlleen> eigen;
  // Without a lent claim, as in a direct call, the method takes its own and holds it in eigen
  // until it returns.
  TUitstelBestandAlleen* alleen = restoreSlot_;
  if (!alleen) {
    eigen = std::make_unique<TUitstelBestandAlleen>();
    if (!eigen->Genomen()) {
      ToonMelding(InGebruikMelding, mtWarning, mbOKOnly, 0);
      return false;
    }
    alleen = eigen.get();
  }
  // The result is kept and judged only after the file is reopened, the lock state cleared, the
  // index rewritten and the list shown, so a failed restore also leaves the window with an open
  // file. The old sort order is dropped because the restored records may differ in number and
  // order.
  const int32_t fout = ZetBackupBestandTerug(bestand, *alleen);
  alleen->HeropenGedeeld();
  ZetLockStatus(false);
  HerbouwIndex();
  NaarScherm(TKlantScherm::Klantenlijst);
  // The two special codes are tested before the general non-zero case, which would show them as a
  // bare number.
  if (fout == BackupTeGroot) {
    MeldUitstelBestandTeGroot();
    return false;
  }
  if (fout == BackupOnvolledig) {
    ErrorMessage("Het back-upbestand " + bestand +
                     " is onvolledig of beschadigd (geen geheel aantal klantrecords) en is niet teruggezet."
                     "\r\nDe klantenlijst is ongewijzigd.",
                 mtError, mbOKOnly, 0, 0);
    return false;
  }
  if (fout != 0) {
    ErrorMessage("Fout " + std::to_string(fout) + "bij terughalen van het back-upbestand", mtError, mbOKOnly, 0, 0);
    return false;
  }
  return true;
}

// The release also takes away locks of colleagues who are still working, hence the question first.
void TqhHoofdForm::DbDeblokkeren() {
  if (ToonMelding("Geef het Uitstelbestand alleen vrij als u NU de enige gebruiker bent. Doorgaan?", mtWarning,
                  mbYesNo, 0) == mrYes)
    WisAlleRecordLocks();
}

void TqhHoofdForm::RepareerIndex() {
  if (ToonMelding("Het bestand " + IndexPad + " wordt verwijderd." + "\r\n" + "De sortering wordt ongedaan gemaakt" +
                      "\r\n" + "U kunt opnieuw sorteren door op een kolomkop te klikken." + "\r\n" + "\r\n" +
                      "Doorgaan?",
                  mtConfirmation, mbYesNo, 0) != mrYes)
    return;
  auto* lijst = HuidigScherm() == TKlantScherm::Klantenlijst ? dynamic_cast<TsubFrmKlantLijst*>(HuidigeSubForm)
                                                               : nullptr;
  // Runs after success and after an exception alike, otherwise the grid would stay hidden. The
  // grid keeps at least one row, so that row 0 can be selected: 0 records give 1 row, 250 give
  // 250.
  auto herstel = [&] {
    if (!lijst) return;
    lijst->sgLijstOverzicht->SetRowCount(std::max(AantalKlantRecords, 1));
    lijst->sgLijstOverzicht->Show();
    lijst->sgLijstOverzicht->SetRow(0);
    HuidigeRij = 0;
  };
  try {
    // While hidden, the grid does not draw rows from files that are closed.
    if (lijst) lijst->sgLijstOverzicht->Hide();
    if (int32_t r = SluitUitstelBestand(0)) MeldFout("Fout bij sluiten kadfile:\r\n" + IoTekst(r));
    if (int r = Indexbestand.IsOpen() ? Indexbestand.Sluit() : 0) MeldFout("Fout bij sluiten indxfile:\r\n" + IoTekst(r));
    // Both files are closed by now, since deleting an open file cannot be relied on. A non-zero
    // result, for instance when there was no index file, only skips the message; the reopening
    // goes on.
    if (std::remove(IndexPad.c_str()) == 0)
      ToonMelding("Het indexbestand is verwijderd en wordt nu opnieuw aangemaakt", mtInformation, mbOKOnly, 0);
    OpenUitstelbestand();
  } catch (...) {
    herstel();
    throw;
  }
  herstel();
}

void TqhHoofdForm::VeltraMappen() {
  // A page that does not accept its pending input stops the action before any folder can change.
  if (HuidigeSubForm && !HuidigeSubForm->VerwerkInvoer()) return;
  if (HuidigeSubForm) HuidigeSubForm->DataGewijzigd();
  Application().ProcessMessages();
  auto* dlg = Create<TdlgVeltraMappen>(this);
  try {
    dlg->ShowModal();
  } catch (...) {
    dlg->Free();
    throw;
  }
  dlg->Free();
  // Must come before the files are closed and reopened: OpenUitstelbestand reads row 0 into Kad
  // and would replace the client being held. Rows count from 0 and file positions from 1, so row 4
  // is written at position 5.
  if (AantalKlantRecords > 0 && KlantGelocked) SchrijfKadNaarDisk(Kad, HuidigeRij + 1, true);
  ZetLockStatus(false);
  SluitKlantBestand(0);
  SluitIndexBestand();
  OpenUitstelbestand();
  if (auto* lijst = HuidigScherm() == TKlantScherm::Klantenlijst ? dynamic_cast<TsubFrmKlantLijst*>(HuidigeSubForm)
                                                                 : nullptr) {
    // The other folder's file may hold a different number of records, so the grid is resized
    // before it is repainted.
    lijst->sgLijstOverzicht->SetRowCount(std::max(AantalKlantRecords, 1));
    lijst->sgLijstOverzicht->Invalidate();
  }
}

void TqhHoofdForm::ReparatieDatabase() {
  NaarKlantenlijst();
  TdlgRepVeltra* dlg = nullptr;
  DoeModaleDialoogZonderData(dlg);
  if (auto* lijst = HuidigScherm() == TKlantScherm::Klantenlijst ? dynamic_cast<TsubFrmKlantLijst*>(HuidigeSubForm)
                                                                 : nullptr)
    lijst->sgLijstOverzicht->Invalidate();
}

void TqhHoofdForm::MaakBestandActies() {
  // The caption doubles as the hint. The handler keeps its own copy of doe, because the parameter
  // is gone by the time the action fires.
  auto actie = [this](const char* naam, const char* tekst, std::function<void()> doe) {
    auto* a = Create<TAction>(this);
    a->SetName(naam);
    a->SetActionList(ActionListTal);
    a->SetCaption(tekst);
    a->SetHint(tekst);
    a->OnExecute = [doe](TObject*) { doe(); };
    return a;
  };
  acBackupMaken = actie("acBackupMaken", "Back-up maken...", [this] { BackupMaken(); });
  acBackupTerugZetten = actie("acBackupTerugZetten", "Terugzetten van back-up...", [this] { BackupTerugZetten(); });
  // The page is checked when the action runs, not when it is made; on another page than the client
  // list nothing happens.
  acVerwijderGemarkeerd = actie("acVerwijderGemarkeerd", "Verwijder gemarkeerd", [this] {
    if (HuidigeSubForm && HuidigeSubForm->Name() == NaamKlantenlijst)
      if (auto* lijst = dynamic_cast<TsubFrmKlantLijst*>(HuidigeSubForm)) lijst->VerwijderGemarkeerd();
  });
  acVeltraMappen = actie("acVeltraMappen", "Opslaggebieden Quilor ", [this] { VeltraMappen(); });
  acDb_Deblokkeren = actie("acDb_Deblokkeren", "Vrijgeven uitstelbestand", [this] { DbDeblokkeren(); });
  acReparatieDatabase = actie("acReparatieDatabase", "Speciale aanpassingen", [this] { ReparatieDatabase(); });
  acVeltraRepIndex = actie("acVeltraRepIndex", "Reparatie index", [this] { RepareerIndex(); });
  acZoekInLijst = actie("acZoekInLijst", "Zoeken in de klantenlijst", [this] { ZoekInLijst(); });
  acZoekInLijst->SetShortCut(ShortCut('F', ssCtrl));
}

void TqhHoofdForm::InstellingenBestanden() {
  // Close, unlike a direct termination, still passes through CloseQuery.
  if (ToonInstellingenBestanden(this)) Close();
}

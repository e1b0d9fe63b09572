// The main window's settings keys at start-up, and finding and opening the
// client file with its list index.
#include <exception>

#include "framework/QhDirDialg.h"
#include "framework/core/Foutmelding.h"
#include "framework/core/Instellingen.h"
#include "framework/core/Mappen.h"
#include "framework/core/PadTeksten.h"
#include "framework/core/SpecialeMappen.h"
#include "mainwindow/frame/KorFrame.h"
#include "import/ImportVariabelen.h"
#include "mainwindow/QhHoofdForm.h"
#include "mainwindow/start/UitschatNietGev.h"
#include "platform/Application.h"
#include "platform/core/Files.h"
#include "store/clientfile/KadToegang.h"
#include "store/clientfile/KantoorGegevens.h"
#include "store/clientfile/KlantIndex.h"
#include "store/clientfile/UitstelBestand.h"
#include "store/clientfile/UitstelMappen.h"

using namespace platform;

namespace {

constexpr const char* IndexerenMelding = "Indexeren dient opnieuw te gebeuren naar keuze";

// Creates the folder; a failure is reported and the start goes on.
void MaakMap(const std::string& map) {
  std::string melding;
  if (!EnsureDir(map, melding)) MeldFout(melding);
}

// A sibling program's folder: the key, else "Dir_DitJaar" of the program's
// section (written back under the key); with a trailing "/".
std::string SiblingMap(TTressomaINI& ini, const char* sleutel, const char* sectie) {
  std::string map = ini.ReadString(kProgrammaSectie, sleutel, "");
  if (map.empty()) {
    // A value found here is written back under the key and wins at later starts, so a later change
    // in the sibling's section is then not read. An empty one is looked up again next time.
    map = ini.ReadString(sectie, "Dir_DitJaar", "");
    ini.WriteString(kProgrammaSectie, sleutel, map);
  }
  return MetBackslash(map);
}

}  // namespace

// Fills the window's folders from the settings. An empty Dir_Kantoor or Dir_Lokaal gets a default
// that is created as a folder and written back, so that the next start finds it under its key.
void TqhHoofdForm::VerwerkProgrammaSleutels() {
  TTressomaINI& ini = IniBestand();
  const std::string sectie = kProgrammaSectie;
  AantalWaarschuwDagen = LeesWaarschuwingsDagen(ini.ReadString(sectie, "AantWrschDagen", "10"));
  WilEersteRij = ini.ReadString(kSectieTalKeuzes, "WilEersteRij", "n");
  std::string kantoor = ini.ReadString(sectie, "Dir_Kantoor", "");
  if (kantoor.empty()) {
    ProgrammaMap = MapVanPad(ini.ReadString(sectie, "Programma_naam", ""));
    // "Kantoor" is joined on directly, so ProgrammaMap has to end in its separator.
    kantoor = MetBackslash(ProgrammaMap + "Kantoor");
    MaakMap(kantoor);
    ini.WriteString(sectie, "Dir_Kantoor", kantoor);
  }
  KantoorMap = kantoor;
  UitstelMap = MetBackslash(ini.ReadString(sectie, "Dir_Uitstel", ""));
  DravDitJaarMap = SiblingMap(ini, "Dir_DravDitJaar", "Dravik2022Veltra");
  DravVorigJaarMap = SiblingMap(ini, "Dir_DravVrgJaar", "Dravik2021Veltra");
  QebDitJaarMap = SiblingMap(ini, "Dir_QebDitJaar", "Solmer2022Veltra");
  QebVorigJaarMap = SiblingMap(ini, "Dir_QebVrgJaar", "Solmer2021Veltra");
  std::string lokaal = ini.ReadString(sectie, "Dir_Lokaal", "");
  if (lokaal.empty()) {
    lokaal = GeefAlgemeneDataMap();
    MaakMap(lokaal);
    ini.WriteString(sectie, "Dir_Lokaal", lokaal);
  }
  IndexMap = lokaal;
  ZetEenvoudigValutaSymbool(ini.ReadBool(sectie, "GebruikEenvoudigValutaSymbool", false));
}

// Settles UitstelMap: a folder that holds the file is taken silently, one without the file brings
// up the prompt, and no folder at all goes straight to the picker. The settings key is rewritten
// only after the picker.
void TqhHoofdForm::ZoekUitstelbestand() {
  std::string map = MetBackslash(IniBestand().ReadString(kProgrammaSectie, "Dir_Uitstel", ""));
  std::string antwoord;
  if (!map.empty() && !BestaatBestand(map + UitstelBestandNaam)) {
    auto* prompt = Create<TfrmUitschatNietGev>(this);
    prompt->Map = map;
    try {
      prompt->ShowModal();
    } catch (...) {
      prompt->Free();
      throw;
    }
    antwoord = prompt->Antwoord;
    prompt->Free();
  }
  // After any answer other than "Zoeken" the configured folder stays, even though the file was not
  // found there.
  if (antwoord == "Zoeken" || map.empty()) {
    auto* kiezer = Create<TqhDirDlg>(this);
    try {
      kiezer->ZoekBestand = UitstelBestandNaam;
      // Without a folder yet the picker starts in the user's documents, not the working folder.
      if (map.empty()) {
        map = MetBackslash(GeefMijnDocumentenMap());
        MaakMap(map);
      }
      kiezer->ZetMap(map);
      kiezer->SetCaption("Locatie Uitstelbestand onbekend, bepaal een opslaggebied");
      kiezer->ShowModal();
      std::string gekozen = kiezer->GekozenMap;
      // When no choice was recorded, the folder where the list stands is used.
      if (gekozen.empty()) gekozen = kiezer->DirListBox->Directory();
      map = MetBackslash(gekozen);
    } catch (...) {
      kiezer->Free();
      throw;
    }
    kiezer->Free();
    IniBestand().WriteString(kProgrammaSectie, "Dir_Uitstel", map);
  }
  UitstelMap = map;
}

// Opens the client file, then its index, and rebuilds the index when it does not match. Without
// the client file the program ends; without the index it goes on with a record count of zero and
// the file marked read-only.
void TqhHoofdForm::OpenUitstelbestand() {
  if (!OpenUitstelBestandOk(1)) {
    AantalKlantRecords = 0;
    Application().Terminate();
    return;
  }
  int64_t n = 0;
  // A non-zero result is an error code and is thrown; `n` is used only after a good call.
  if (int r = UitstelBestand.Grootte(n)) throw EInOutError(r);
  AantalKlantRecords = static_cast<int32_t>(n);
  if (AantalKlantRecords == 0) WisHuidigKlantRecord();
  bool indexOpen = true;
  if (int32_t r = OpenIndexBestand(); r != 0) {
    ErrorMessage("Fout bij openen indexbestand: " + IndexPad + "\n\r" + "I/O-fout " + std::to_string(r), mtError,
                 mbOKOnly, 0, 0);
    AantalKlantRecords = 0;
    indexOpen = false;
  }
  KlantBestandAlleenLezen = !indexOpen;
  if (indexOpen) {
    // An index that does not fit the file, or whose first row reads no record, is made anew.
    int64_t entries = -1;
    // Grootte fills `entries` first, so its place in the test matters. A file of 120 clients with
    // 119 index entries is rebuilt, and so is an empty file.
    bool herbouw = Indexbestand.Grootte(entries) != 0 || entries != AantalKlantRecords || AantalKlantRecords == 0;
    if (!herbouw) {
      // Equal counts do not prove that the index fits, so the record of the first row is read as a
      // test.
      const int32_t recNr = RecNrUitIndex(0);
      herbouw = UitstelBestand.Seek(recNr) != 0 || UitstelBestand.Lees(Kad.Data()) != 0;
    }
    if (herbouw) {
      KorHoofdFrame1->InfoBar->setInfoTekst(0, IndexerenMelding);
      MaakIndexIdentiteit();
    }
  }
  if (AantalKlantRecords != 0) {
    try {
      // A failed read of record 1 is swallowed, so the start goes on.
      LeesKadVanDisk(Kad, 1, false);
    } catch (const EInOutError&) {
    }
  }
  VulCaption();
}

/*
 * Reads and writes settings through two layers: an optional network file, whose non-empty values
 * win, and the local program settings, which must exist. CreateIniBestanden has to run before the
 * reads and writes that fall through to the local layer, since IniBestand throws until then.
 * KoppelHaken lends this object to the framework through global hooks, and closing the files or
 * destroying the object takes them back. The folder, printer, currency and colour choices build on
 * these reads or on the object's own fields, and callbacks from the windowing side carry out what
 * needs a window.
 */
#include "framework/HoofdInstellingen.h"

#include "framework/yxAlgAll.h"

#include <exception>

#include "framework/core/AfdrukOpslag.h"
#include "framework/core/Editie.h"
#include "framework/core/Foutmelding.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/Instellingen.h"
#include "framework/core/OpslagMappen.h"
#include "framework/core/PadTeksten.h"
#include "framework/core/SpecialeMappen.h"
#include "framework/core/StrTypes.h"
#include "framework/yxAlgAll.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Files.h"
#include "platform/core/Printers.h"

std::string DirDitJaar;
std::string DirVorigJaar;
// Byte 0x80 is the euro sign in Windows code page 1252; it is not valid UTF-8 by itself.
std::string SchermValutaTeken = "\x80";

TKorHoofdInstellingen::TKorHoofdInstellingen() = default;

// The hooks capture `this`, so they have to go before the members they reach are destroyed.
TKorHoofdInstellingen::~TKorHoofdInstellingen() { OntkoppelHaken(); }

TTressomaINI& TKorHoofdInstellingen::IniBestand() const {
  if (!iniBestandObject_) throw platform::Exception("Inibestand nog niet gecreeerd");
  return *iniBestandObject_;
}

// Usable before CreateIniBestanden too: without a settings object, or with an empty section name
// in it, the fixed name is returned.
std::string TKorHoofdInstellingen::ProgrammaSectie() const {
  if (iniBestandObject_ && !iniBestandObject_->pc_SectieNaam.empty()) return iniBestandObject_->pc_SectieNaam;
  return kProgrammaSectie;
}

void TKorHoofdInstellingen::CreateIniBestanden() {
  // The network file comes first, and its errors are caught inside, so a broken network file does
  // not prevent the local settings from being opened.
  CreateNetwerkIni(GetTressomaNetwerkIniNaam());
  iniBestandObject_ = std::make_unique<TTressomaINI>(GeefLokaleIniNaam());
  if (iniBestandObject_->pc_SectieNaam.empty()) iniBestandObject_->pc_SectieNaam = kProgrammaSectie;
}

void TKorHoofdInstellingen::SluitIniBestanden() {
  // The hooks are cleared first, so no caller can reach a settings object through them while it is
  // being released. NetwerkIni and IniBestandObject return nullptr afterwards.
  OntkoppelHaken();
  iniBestandObject_.reset();
  netwerkIni_.reset();
  NetwerkIniSchrijfbaar = false;
}

void TKorHoofdInstellingen::CreateNetwerkIni(const std::string& pad) {
  // State is reset before the checks, so an empty path or a missing file leaves no network layer
  // and no write permission from an earlier file.
  NetwerkIniSchrijfbaar = false;
  netwerkIni_.reset();
  try {
    if (pad.empty() || !platform::BestaatBestand(pad)) return;
    SetTressomaNetwerkIniNaam(pad);
    NetwerkIniSchrijfbaar = KanSchrijvenNaarIni(pad);
    netwerkIni_ = std::make_unique<platform::TIniFile>(pad);
    // A database with its own log-in rights keeps the network file closed.
    if (!netwerkIni_->ReadString(kSectieAlgemeen, "ProviderType", "").empty()) {
      int32_t aut = netwerkIni_->ReadInteger(kSectieAlgemeen, "dbAuthentication", 0);
      // This can only withdraw the permission found by KanSchrijvenNaarIni, never grant it.
      if (aut == 3 || aut == 4) NetwerkIniSchrijfbaar = false;
    }
  } catch (const std::exception& e) {
    // The object may already exist when a later read throws; dropping it prevents a half-opened
    // network layer from being used.
    netwerkIni_.reset();
    NetwerkIniSchrijfbaar = false;
    ErrorMessage(std::string("Fout bij creëren TressomaNetwerk.ini:\r\n") + e.what(), platform::mtWarning,
                 platform::mbOKOnly, 0, 0);
  }
}

std::string TKorHoofdInstellingen::LeesInstelling(const std::string& sectie, const std::string& sleutel,
                                                  const std::string& standaard) {
  if (netwerkIni_) {
    std::string w = netwerkIni_->ReadString(sectie, sleutel, "");
    // An empty network value counts as absent. With "" in the network file and "A" in the local
    // settings the result is "A".
    if (!w.empty()) return w;
  }
  return IniBestand().ReadString(sectie, sleutel, standaard);
}

void TKorHoofdInstellingen::SchrijfInstelling(const std::string& sectie, const std::string& sleutel,
                                              const std::string& waarde) {
  if (netwerkIni_ && NetwerkIniSchrijfbaar) {
    netwerkIni_->WriteString(sectie, sleutel, waarde);
    // The local settings get the same value, so it is still found at a start where the network
    // file cannot be reached.
    IniBestand().WriteString(sectie, sleutel, waarde);
    return;
  }
  // The network value rules where the program may not change it.
  if (netwerkIni_ && netwerkIni_->ValueExists(sectie, sleutel)) return;
  IniBestand().WriteString(sectie, sleutel, waarde);
}

void TKorHoofdInstellingen::SchrijfMapInstelling(const std::string& sectie, const std::string& sleutel,
                                                 const std::string& map) {
  // With UNCOpslag the folder is stored as a UNC path, which does not depend on the drive letters
  // of one computer.
  SchrijfInstelling(sectie, sleutel, UNCOpslag ? NaarUNCPad(map) : map);
}

std::string TKorHoofdInstellingen::LeesMapInstelling(const std::string& sectie, const std::string& sleutel,
                                                     const std::string& standaard) {
  std::string map;
  // GeldigeMap gives an empty text for a folder it does not accept, so an unusable network entry
  // falls through to the local settings instead of hiding them.
  if (netwerkIni_) map = GeldigeMap(netwerkIni_->ReadString(sectie, sleutel, ""));
  if (map.empty()) map = ReadDirectory(IniBestand(), sectie, sleutel);
  return map.empty() ? standaard : map;
}

// Looks at presence only: a key with an empty value exists, even though LeesInstelling treats an
// empty network value as absent.
bool TKorHoofdInstellingen::InstellingBestaat(const std::string& sectie, const std::string& sleutel) {
  if (netwerkIni_ && netwerkIni_->ValueExists(sectie, sleutel)) return true;
  return IniBestand().ValueExists(sectie, sleutel);
}

int32_t TKorHoofdInstellingen::LeesInstellingGetal(const std::string& sectie, const std::string& sleutel,
                                                   int32_t standaard) {
  try {
    int32_t waarde = 0;
    // The default goes in as text and is parsed back, so a missing key gives `standaard` by the
    // normal route. Text that is no number, such as "abc", reaches the final return, as does an
    // exception, including the one for settings that are not yet open.
    if (ProbeerStrNaarInt(Trim(LeesInstelling(sectie, sleutel, std::to_string(standaard))), waarde)) return waarde;
  } catch (const std::exception&) {
  }
  return standaard;
}

bool TKorHoofdInstellingen::KiesMap(std::string& map, const std::string& sleutel, const std::string& titel) {
  // Cancelling leaves the stored setting untouched, and so does a missing VraagMap.
  if (!VraagMap || !VraagMap(titel, map, "")) return false;
  WriteDirectory(IniBestand(), ProgrammaSectie(), sleutel, map);
  // The closing slash is added after the write, so it goes to the caller and not into the value
  // handed to WriteDirectory.
  map = MetBackslash(map);
  return true;
}

void TKorHoofdInstellingen::SchrijfCsidl(const std::string& bestandsNaam) {
  platform::TIniFile ini(bestandsNaam);
  ini.WriteInteger(kSectieAlgemeen, "CSIDL", InstellingenCsidl);
}

std::string TKorHoofdInstellingen::GeefStandaardDataMap() {
  return MetBackslash(GeefMijnDocumentenMap()) + "Tressoma/" + EditieJaarTekst + "/";
}

void TKorHoofdInstellingen::GeefDataMap(std::string& map) const {
  map = DataMap.empty() ? GeefStandaardDataMap() : DataMap;
}

void TKorHoofdInstellingen::GeefStandaardBestandsnaam(std::string& pad) {
  GeefDataMap(pad);
  // The result is a path without extension: DataMap "D:/data" and Toepassing "Abc" give
  // "D:/data/Abc".
  pad = MetBackslash(pad) + Toepassing;
}

void TKorHoofdInstellingen::LeesDataMappen() {
  std::string standaard;
  GeefStandaardBestandsnaam(standaard);
  // This year falls back to the default path; last year has no default, so DirVorigJaar stays
  // empty when nothing is set.
  DirDitJaar = LeesMapInstelling(ProgrammaSectie(), "Dir_DitJaar", standaard);
  DirVorigJaar = LeesMapInstelling(ProgrammaSectie(), "Dir_VorigJaar", "");
}

// The hooks hold `this` and look up the pointers at each call, so they keep working when
// CreateNetwerkIni replaces the network object. This object must outlive them or call
// OntkoppelHaken.
void TKorHoofdInstellingen::KoppelHaken() {
  THoofdvensterHaken& h = HoofdvensterHaken();
  h.IniBestand = [this] { return iniBestandObject_.get(); };
  h.Instellingen = [this] { return this; };
  h.NetwerkIni = [this] { return netwerkIni_.get(); };
  h.MaakNetwerkIni = [this](const std::string& pad) { CreateNetwerkIni(pad); };
  h.NetwerkIniSchrijfbaar = [this] { return NetwerkIniSchrijfbaar; };
  h.InstellingBestaat = [this](const std::string& s, const std::string& k) { return InstellingBestaat(s, k); };
  h.LeesMapInstelling = [this](const std::string& s, const std::string& k, const std::string& d) {
    return LeesMapInstelling(s, k, d);
  };
}

void TKorHoofdInstellingen::OntkoppelHaken() {
  THoofdvensterHaken& h = HoofdvensterHaken();
  // Only the object that owns the hooks may clear them; one that is closed after another has
  // coupled itself leaves the newer hooks alone. A second call, as when the destructor follows
  // SluitIniBestanden, finds no hook and returns.
  if (!h.Instellingen || h.Instellingen() != this) return;
  h.IniBestand = nullptr;
  h.Instellingen = nullptr;
  h.NetwerkIni = nullptr;
  h.MaakNetwerkIni = nullptr;
  h.NetwerkIniSchrijfbaar = nullptr;
  h.InstellingBestaat = nullptr;
  h.LeesMapInstelling = nullptr;
}

void TKorHoofdInstellingen::SetOpslagPrinter() {
  if (HoofdvensterHaken().LogOpstart) HoofdvensterHaken().LogOpstart("TKorHoofdForm.SetOpslagPrinter");
  std::string map = LeesMapInstelling(ProgrammaSectie(), "Afdrukinstellingen", "");
  AfdrukBestand = Toepassing + ".prs";
  if (map.empty()) map = LeesMapInstelling(ProgrammaSectie(), "Dir_Kantoor", "");
  // "Dir_Kantoor" is tried only when the first setting is empty. Whichever folder results is then
  // checked, and one that does not exist is replaced by "Afdrukinstellingen" under the data
  // folder.
  if (!BestaatOpslaggebied(map, false)) {
    GeefDataMap(map);
    map = MetBackslash(map) + "Afdrukinstellingen";
  }
  AfdrukMap = map;
}

std::string TKorHoofdInstellingen::HuidigePrinterNaam() {
  try {
    platform::TPrinter& pr = platform::Printer();
    // A negative index means that no printer is selected. Errors from the printer system give the
    // same empty name, so callers need to handle only that case.
    return pr.PrinterIndex() < 0 ? std::string() : pr.PrinterNaam();
  } catch (const std::exception&) {
    return std::string();
  }
}

void TKorHoofdInstellingen::ZetEenvoudigValutaSymbool(bool aan) {
  // An unchanged value stops here, which spares a needless rebuild of the screen.
  if (aan == EenvoudigValutaSymbool) return;
  EenvoudigValutaSymbool = aan;
  // The sign has to change before HerbouwScherm runs, or the screen would be rebuilt with the old
  // one.
  ZetValutaTeken();
  if (HerbouwScherm) HerbouwScherm();
}

// The amount fields' sign (ValutaTekst, "e" until now) follows: the euro sign or a blank.
void TKorHoofdInstellingen::ZetValutaTeken() {
  // Both cases give exactly one character, so the currency text keeps its length when the sign is
  // switched off.
  SchermValutaTeken.assign(1, EenvoudigValutaSymbool ? ' ' : '\x80');
  ValutaTekst = SchermValutaTeken;
}

void TKorHoofdInstellingen::ZetKleurSchema(char letter) {
  if (letter == KleurSchema) return;
  KleurSchema = letter;
  // Going from 'G' to 'R' leaves VoorkeurKleurSchema at 'G', so the user's own scheme is still
  // known when read-only ends.
  if (letter != 'R') VoorkeurKleurSchema = letter;
  if (PasKleurenToe) PasKleurenToe();
}

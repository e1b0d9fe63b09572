/*
 * Keeps the module's status lists: files of fixed-size records, each guarded by a small lock file
 * beside it. Settings must be read and the folders made before a list is used. Work on a list
 * follows one order: Neem takes the lock, Lees fills records, the caller changes them, Schrijf
 * replaces the file and Geef, or the destructor, releases the lock. Verzend moves records from
 * Waiting to Processing and Sended; Bevestig updates records in Sended and reports copies of them
 * through Processing. List and lock files are written as a whole and renamed into place.
 */
#include "platform/zendra/ZendraKern.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>

namespace zendra {
namespace {

// Lock file layout: byte 0 is the in-use flag, bytes 1 to 4 are the counter, lowest byte first.
constexpr int kLockGrootte = 5;
// In seconds; a lock file whose age exceeds this no longer blocks Neem.
constexpr time_t kTweeUur = 2 * 60 * 60;

// Changes only A to Z, whatever the locale; accented Windows-1252 letters stay as they are.
std::string Klein(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return s;
}

// Cuts every byte up to and including the space, so also tabs and the carriage return that getline
// leaves on a line ending in CR LF.
std::string Trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
  return s.substr(b, e - b);
}

// An empty folder stays empty, because callers test for that as "not set"; a slash added to it
// would name the root.
std::string MetSlash(const std::string& map) { return map.empty() || map.back() == '/' ? map : map + "/"; }

// Windows-1252 text (the settings the system writes) to the file system's UTF-8.
std::string NaarUtf8(const std::string& tekst) {
  static const uint16_t k80[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
  std::string uit;
  for (unsigned char c : tekst) {
    // Only bytes 0x80 to 0x9F need the table; the others equal their code point. Byte 0x80 becomes
    // U+20AC and is written as E2 82 AC; byte 0xE9 becomes C3 A9. No entry exceeds 0xFFFF, so
    // three bytes are enough.
    uint32_t u = c < 0x80 ? c : (c < 0xA0 ? k80[c - 0x80] : c);
    if (u < 0x80) {
      uit += static_cast<char>(u);
    } else if (u < 0x800) {
      uit += static_cast<char>(0xC0 | (u >> 6));
      uit += static_cast<char>(0x80 | (u & 0x3F));
    } else {
      uit += static_cast<char>(0xE0 | (u >> 12));
      uit += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      uit += static_cast<char>(0x80 | (u & 0x3F));
    }
  }
  return uit;
}

bool BestaatBestand(const std::string& pad) {
  struct stat st;
  return ::stat(pad.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// An empty file is a success with empty content; false means it could not be opened. Neem relies
// on that difference.
bool LeesAlles(const std::string& pad, std::string& inhoud) {
  std::ifstream in(pad, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  inhoud = s.str();
  return true;
}

// Writes the whole file through a temporary file in the same folder and a
// rename. The temporary name is made new and unpredictable by the system, so
// nothing planted in the shared folder is written through; the file keeps the
// permissions of the one it replaces (owner and group for a new one).
bool SchrijfVeilig(const std::string& pad, const std::string& inhoud) {
  std::string tijdelijk = pad + ".tmpXXXXXX";
  // mkostemp replaces the X's in the string itself, so tijdelijk holds the real name for the
  // rename and unlink below.
  int fd = ::mkostemp(tijdelijk.data(), O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  // lstat does not follow a symbolic link, so a link at this path counts as no regular file and
  // the new file gets 0660.
  const mode_t modus = ::lstat(pad.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? (st.st_mode & 07777) : 0660;
  if (::fchmod(fd, modus) != 0) {
    ::close(fd);
    ::unlink(tijdelijk.c_str());
    return false;
  }
  size_t klaar = 0;
  while (klaar < inhoud.size()) {
    // write may take only part of the data or be interrupted by a signal; klaar remembers how far
    // it got.
    ssize_t n = ::write(fd, inhoud.data() + klaar, inhoud.size() - klaar);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ::close(fd);
      ::unlink(tijdelijk.c_str());
      return false;
    }
    klaar += static_cast<size_t>(n);
  }
  // The data is forced to disk before the rename, so the name does not come to refer to contents
  // still in memory. The rename swaps the file in one step: a reader opens either the old or the
  // new one.
  if (::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(tijdelijk.c_str(), pad.c_str()) != 0) {
    ::unlink(tijdelijk.c_str());
    return false;
  }
  return true;
}

// Makes each folder of the path in turn: for "/a/b/" first "/a/", then "/a/b/". A name that
// already exists is accepted on the way, even if it is a file, so the check at the end decides
// whether the result is a folder. An empty path gives false.
bool MaakMap(const std::string& map) {
  std::string deel;
  for (size_t i = 0; i < map.size(); ++i) {
    deel += map[i];
    if ((map[i] == '/' || i + 1 == map.size()) && deel != "/") {
      if (::mkdir(deel.c_str(), 0770) == 0) {
        // The umask may have cut the mode given to mkdir, so it is set again. A set-group-ID bit
        // taken over from the parent is kept, so new files go on getting the shared group.
        struct stat st;
        ::chmod(deel.c_str(), 0770 | (::stat(deel.c_str(), &st) == 0 ? (st.st_mode & S_ISGID) : 0));
      } else if (errno != EEXIST) {
        return false;
      }
    }
  }
  struct stat st;
  return ::stat(map.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A simple settings file: sections and keys ignore case, values are trimmed.
using Ini = std::map<std::string, std::map<std::string, std::string>>;
bool LeesIni(const std::string& pad, Ini& ini) {
  std::string inhoud;
  if (!LeesAlles(pad, inhoud)) return false;
  std::istringstream in(inhoud);
  std::string regel, sectie;
  while (std::getline(in, regel)) {
    regel = Trim(regel);
    if (regel.empty() || regel[0] == ';') continue;
    if (regel.front() == '[' && regel.back() == ']') {
      // Keys before the first section header are stored under the empty section name.
      sectie = Klein(Trim(regel.substr(1, regel.size() - 2)));
      continue;
    }
    size_t is = regel.find('=');
    if (is == std::string::npos) continue;
    std::string sleutel = Klein(Trim(regel.substr(0, is)));
    std::string waarde = Trim(regel.substr(is + 1));
    // Removes one pair of quotes after trimming, so spaces inside them survive. The length test
    // keeps a lone quote from counting as both ends.
    if (waarde.size() >= 2 && waarde.front() == '"' && waarde.back() == '"') waarde = waarde.substr(1, waarde.size() - 2);
    // emplace does not overwrite: when a key is repeated in a section, the first value counts.
    ini[sectie].emplace(sleutel, waarde);
  }
  return true;
}

// Gives an empty text for a missing section or key, the same as for a key without a value.
std::string Waarde(const Ini& ini, const std::string& sectie, const std::string& sleutel) {
  auto s = ini.find(Klein(sectie));
  if (s == ini.end()) return {};
  auto k = s->second.find(Klein(sleutel));
  return k == s->second.end() ? std::string() : k->second;
}

// A message id names a file only when it stays inside the folder.
bool VeiligeNaam(const std::string& id) {
  return !id.empty() && id.find('/') == std::string::npos && id.find('\\') == std::string::npos &&
         id.find("..") == std::string::npos;
}

// Tries the id with the known extensions and also bare, for an id that already is the whole file
// name. Only the id is converted; outbox is already in the file system's encoding and ends in a
// slash.
bool HeeftBericht(const std::string& outbox, const std::string& id) {
  if (!VeiligeNaam(id)) return false;
  for (const char* ext : {".xbrl", ".xml", "", ".edi"})
    if (BestaatBestand(outbox + NaarUtf8(id) + ext)) return true;
  return false;
}

// The statuses for which GeefStatus sets the error flag and text.
bool Mislukt(int status) { return status == 9 || status == 10 || status == 11 || status == 13; }

// The status is stored in one byte, so it must lie within 0 to 255. A status outside Mislukt
// clears the error fields, which removes a "Verzendbestand niet gevonden" left by an earlier run.
void GeefStatus(Record& r, int status, const std::string& datum) {
  r[velden::Status.offset] = static_cast<uint8_t>(status);
  // Only the date's own short string: the rest of the field stays as it is.
  const size_t n = std::min<size_t>(datum.size(), velden::Verwerkdatum.grootte - 1);
  r[velden::Verwerkdatum.offset] = static_cast<uint8_t>(n);
  std::memcpy(r.data() + velden::Verwerkdatum.offset + 1, datum.data(), n);
  ZetGetal(r, velden::Fout, Mislukt(status) ? 1 : 0);
  ZetTekst(r, velden::Fouttekst, Mislukt(status) ? "Verzending niet gelukt" : "");
}

// Both conditions must hold: a record without a program id but with a status is kept. Lees drops
// empty slots, so the next Schrijf closes the gaps in the file.
bool LeegSlot(const Record& r) { return Getal(r, velden::ProgramID) <= 0 && r[velden::Status.offset] == 0; }

// The status record that a status file of the database version describes.
bool RecordUitStatusbestand(const std::string& pad, Record& r) {
  Ini ini;
  if (!LeesIni(pad, ini)) return false;
  // Fields the status file does not supply must be zero, as the whole record goes to disk.
  r.fill(0);
  auto t = [&](const char* sleutel) { return Waarde(ini, "ZendraStatus", sleutel); };
  // A missing or non-numeric value becomes 0.
  auto g = [&](const char* sleutel) { return static_cast<int32_t>(std::strtol(t(sleutel).c_str(), nullptr, 10)); };
  ZetTekst(r, velden::BerichtID, t("BerichtID"));
  ZetTekst(r, velden::Naam, t("Naam"));
  ZetTekst(r, velden::Achternaam, t("Achternaam"));
  ZetTekst(r, velden::FiNummer, t("FiNummer"));
  ZetTekst(r, velden::Bestandsnaam, t("Bestandsnaam"));
  ZetTekst(r, velden::AanmaakDatum, t("AanmaakDatum"));
  ZetTekst(r, velden::Datum, t("AanmaakDatum"));
  ZetTekst(r, velden::AanmaakTijd, t("AanmaakTijd"));
  ZetTekst(r, velden::Tijd, t("AanmaakTijd"));
  ZetGetal(r, velden::Jaar, g("Jaar"));
  ZetGetal(r, velden::Periode, g("Periode"));
  ZetTekst(r, velden::BelastingNummer, t("BelastingNummer"));
  ZetGetal(r, velden::ProgramID, g("ProgramID"));
  ZetGetal(r, velden::Runnummer, g("Runnummer"));
  ZetTekst(r, velden::GebruikPin, t("GebruikPin"));
  ZetTekst(r, velden::VerzendMedium, t("VerzendMedium"));
  ZetGetal(r, velden::KlantAkkoordVia, g("KlantAkkoordVia"));
  r[velden::Status.offset] = 1;
  // Without an id the record could not be matched to a message, so it is refused.
  return !t("BerichtID").empty();
}

// Appends the records to a list under its lock.
bool VoegToe(const std::string& pad, const std::vector<Record>& nieuw, std::string& fout) {
  // With nothing to add, neither the list nor its lock file is touched.
  if (nieuw.empty()) return true;
  Lijst lijst(pad);
  // Fifty tries with 200 ms between them: about ten seconds before giving up. Each return below
  // releases the lock through the destructor.
  if (!lijst.Neem(50, 200)) {
    fout = "lijst bezet: " + pad;
    return false;
  }
  if (!lijst.Lees()) {
    fout = "lijst niet leesbaar: " + pad;
    return false;
  }
  lijst.records.insert(lijst.records.end(), nieuw.begin(), nieuw.end());
  if (!lijst.Schrijf()) {
    fout = "lijst niet te schrijven: " + pad;
    return false;
  }
  return true;
}

}  // namespace

// A text field is a length byte followed by the characters. The length comes from a file, so it is
// limited to the field: in a field of 9 bytes a stored length of 200 yields 8 characters.
std::string Tekst(const Record& r, Veld v) {
  size_t n = std::min<size_t>(r[v.offset], v.grootte - 1);
  return std::string(reinterpret_cast<const char*>(r.data() + v.offset + 1), n);
}

// Text that does not fit is cut off. The rest of the field is zeroed so that no part of a longer
// old text stays in the file.
void ZetTekst(Record& r, Veld v, const std::string& tekst) {
  size_t n = std::min<size_t>(tekst.size(), v.grootte - 1);
  r[v.offset] = static_cast<uint8_t>(n);
  std::memset(r.data() + v.offset + 1, 0, v.grootte - 1);
  std::memcpy(r.data() + v.offset + 1, tekst.data(), n);
}

// Built up byte by byte, so neither the alignment of the field nor the byte order of the machine
// matters: 01 02 00 00 gives 513.
int32_t Getal(const Record& r, Veld v) {
  const uint8_t* p = r.data() + v.offset;
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                              static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

// The reverse of Getal; -1 is stored as FF FF FF FF.
void ZetGetal(Record& r, Veld v, int32_t waarde) {
  uint32_t u = static_cast<uint32_t>(waarde);
  for (int i = 0; i < 4; ++i) r[v.offset + static_cast<size_t>(i)] = static_cast<uint8_t>(u >> (8 * i));
}

bool Instellingen::Database() const { return Klein(modus) == "db"; }

bool LeesInstellingen(const std::string& programmaMap, Instellingen& inst, std::string& fout) {
  // Starts from defaults, so nothing of earlier settings remains; after a failure inst is only
  // partly filled.
  inst = Instellingen{};
  inst.programmaMap = MetSlash(programmaMap);
  Ini ini;
  if (!LeesIni(inst.programmaMap + "ZENDRA.INI", ini)) {
    fout = "ZENDRA.INI niet gevonden in " + inst.programmaMap;
    return false;
  }
  inst.modus = Waarde(ini, "Zendra", "ZendraMode");
  inst.dataMap = MetSlash(NaarUtf8(Waarde(ini, "Bapi", "Bapi_DIR")));
  inst.uitMap = MetSlash(NaarUtf8(Waarde(ini, "Bapi", "Uit_dir")));
  if (Klein(inst.modus) != "db" && Klein(inst.modus) != "veltra") {
    fout = "ZendraMode ongeldig: " + inst.modus;
    return false;
  }
  // The data folder is required and must be absolute, otherwise it would depend on the working
  // directory of the process. The Uit_dir folder may be left out.
  if (inst.dataMap.empty() || inst.dataMap[0] != '/') {
    fout = "opslaggebied gegevens niet opgegeven";
    return false;
  }
  return true;
}

// Expects settings accepted by LeesInstellingen: dataMap ends in a slash, so the subfolder names
// can be appended directly.
bool MaakMappen(const Instellingen& inst, std::string& fout) {
  for (const char* deel : {"Status/", "Verzenden/EDIfact/", "Verzendverslagen/", "EKA/"})
    if (!MaakMap(inst.dataMap + deel)) {
      fout = "kan map niet maken: " + inst.dataMap + deel + ": " + std::strerror(errno);
      return false;
    }
  if (!inst.uitMap.empty() && !MaakMap(inst.uitMap)) {
    fout = "kan map niet maken: " + inst.uitMap;
    return false;
  }
  return true;
}

std::string WaitingPad(const Instellingen& inst) {
  // With an Uit_dir both the folder and the file name change, and with the name also the lock
  // file, which becomes Waiting2.inf.
  return inst.uitMap.empty() ? inst.dataMap + "Status/Waiting.bpi" : inst.uitMap + "Waiting2.bpi";
}

std::string ProcessingPad(const Instellingen& inst) {
  return inst.uitMap.empty() ? inst.dataMap + "Status/Processing.bpi" : inst.uitMap + "Processing.bpi";
}

// Only Waiting and Processing follow the Uit_dir setting; the other lists stay under the data
// folder. An unknown name gives an empty path, which callers must test.
std::string LijstPad(const Instellingen& inst, const std::string& lijst) {
  std::string l = Klein(lijst);
  if (l == "waiting") return WaitingPad(inst);
  if (l == "processing") return ProcessingPad(inst);
  if (l == "sended") return inst.dataMap + "Status/Sended.bpi";
  if (l == "accepted") return inst.dataMap + "Status/Accepted.bpi";
  if (l == "archive") return inst.dataMap + "Status/Archive.bpi";
  return {};
}

std::string OutboxMap(const Instellingen& inst) {
  return inst.uitMap.empty() ? inst.dataMap + "Verzenden/EDIfact/" : inst.uitMap;
}

Lijst::Lijst(std::string pad) : pad_(std::move(pad)) {
  size_t punt = pad_.find_last_of('.');
  size_t slash = pad_.find_last_of('/');
  // The lock file has the list's name with the extension .inf: "/d/Sended.bpi" gives
  // "/d/Sended.inf". A dot before the last slash belongs to a folder, so "/a.b/lijst" gives
  // "/a.b/lijst.inf".
  lock_ = (punt == std::string::npos || (slash != std::string::npos && punt < slash) ? pad_ : pad_.substr(0, punt)) +
          ".inf";
}

Lijst::~Lijst() {
  // Lets functions return early on an error without leaving the list locked.
  if (vast_) Geef();
}

bool Lijst::SchrijfLock(uint8_t inGebruik) {
  std::string b(kLockGrootte, '\0');
  b[0] = static_cast<char>(inGebruik);
  uint32_t u = static_cast<uint32_t>(teller_);
  for (int i = 0; i < 4; ++i) b[static_cast<size_t>(1 + i)] = static_cast<char>(u >> (8 * i));
  return SchrijfVeilig(lock_, b);
}

// Makes up to pogingen tries, pausing before each one but the first. A missing lock file, or one
// of another size, counts as free with the counter at 0. Failure to write the lock ends the tries
// at once.
bool Lijst::Neem(int pogingen, int pauzeMs) {
  for (int poging = 0; poging < pogingen; ++poging) {
    if (poging > 0) ::usleep(static_cast<useconds_t>(pauzeMs) * 1000);
    std::string b;
    struct stat st;
    bool bezet = false;
    teller_ = 0;
    if (LeesAlles(lock_, b) && ::stat(lock_.c_str(), &st) == 0) {
      if (b.empty()) continue;  // its writer is still busy
      if (b.size() == kLockGrootte) {
        const auto* p = reinterpret_cast<const uint8_t*>(b.data());
        teller_ = static_cast<int32_t>(static_cast<uint32_t>(p[1]) | static_cast<uint32_t>(p[2]) << 8 |
                                       static_cast<uint32_t>(p[3]) << 16 | static_cast<uint32_t>(p[4]) << 24);
        time_t nu = ::time(nullptr);
        // The distance is taken in both directions, so a file time ahead of this clock does not
        // give a negative age. A lock set three hours ago (10800 s against 7200 s) is taken over.
        time_t leeftijd = nu > st.st_mtime ? nu - st.st_mtime : st.st_mtime - nu;
        bezet = p[0] != 0 && leeftijd <= kTweeUur;
      }
    }
    if (bezet) continue;
    if (!SchrijfLock(1)) return false;
    vast_ = true;
    return true;
  }
  return false;
}

void Lijst::Geef() {
  if (!vast_) return;
  // Also stores the counter, which Schrijf has raised if the list was changed under this lock.
  SchrijfLock(0);
  vast_ = false;
}

bool Lijst::Lees() {
  records.clear();
  std::string inhoud;
  // A list that does not exist yet is an empty list, not an error.
  if (!BestaatBestand(pad_)) return true;
  if (!LeesAlles(pad_, inhoud)) return false;
  // Reads whole records only; a shorter remainder at the end of the file is ignored.
  for (size_t i = 0; i + RecordGrootte <= inhoud.size(); i += RecordGrootte) {
    Record r;
    std::memcpy(r.data(), inhoud.data() + i, RecordGrootte);
    if (!LeegSlot(r)) records.push_back(r);
  }
  return true;
}

bool Lijst::Schrijf() {
  std::string inhoud;
  for (const Record& r : records) inhoud.append(reinterpret_cast<const char*>(r.data()), RecordGrootte);
  if (!SchrijfVeilig(pad_, inhoud)) return false;
  // Raised only after a successful write, and only in memory; Geef brings it to the lock file.
  ++teller_;
  return true;
}

std::string Vandaag() {
  time_t nu = ::time(nullptr);
  struct tm lt {};
  localtime_r(&nu, &lt);
  char b[40];
  // Day, month and year without separators, eight characters; tm_mon counts from 0 and tm_year
  // from 1900.
  std::snprintf(b, sizeof b, "%02d%02d%04d", lt.tm_mday, lt.tm_mon + 1, lt.tm_year + 1900);
  return b;
}

int Verzend(const Instellingen& inst, int status, const std::string& datum, std::string& fout) {
  const std::string outbox = OutboxMap(inst);
  Lijst wacht(WaitingPad(inst));
  // Held until the rewritten list is on disk: a record added by another program between Lees and
  // Schrijf would otherwise be lost.
  if (!wacht.Neem(50, 200)) {
    fout = "lijst bezet: " + wacht.Pad();
    return -1;
  }
  if (!wacht.Lees()) {
    fout = "lijst niet leesbaar: " + wacht.Pad();
    return -1;
  }
  std::vector<Record> verzonden, blijft;
  for (Record r : wacht.records) {
    if (HeeftBericht(outbox, Tekst(r, velden::BerichtID))) {
      GeefStatus(r, status, datum);
      verzonden.push_back(r);
    } else {
      // A record without its message file stays in Waiting, marked with the error, and is tried
      // again on the next run.
      ZetGetal(r, velden::Fout, 1);
      ZetTekst(r, velden::Fouttekst, "Verzendbestand niet gevonden");
      blijft.push_back(r);
    }
  }
  // The database version also takes the status files beside the messages.
  std::vector<std::string> statusBestanden;
  if (inst.Database()) {
    if (DIR* d = ::opendir(outbox.c_str())) {
      while (dirent* e = ::readdir(d)) {
        std::string naam = e->d_name;
        // The length test skips a file called just ".sts", which has no name before the extension.
        if (naam.size() <= 4 || Klein(naam.substr(naam.size() - 4)) != ".sts") continue;
        Record r;
        if (!RecordUitStatusbestand(outbox + naam, r) || !HeeftBericht(outbox, Tekst(r, velden::BerichtID))) continue;
        GeefStatus(r, status, datum);
        verzonden.push_back(r);
        statusBestanden.push_back(outbox + naam);
      }
      ::closedir(d);
    }
  }
  // Processing and Sended first: a crash in between leaves a message twice,
  // never not at all.
  if (!VoegToe(ProcessingPad(inst), verzonden, fout) || !VoegToe(LijstPad(inst, "Sended"), verzonden, fout)) return -1;
  // An existing file is rewritten even when nothing remains, since that is what empties it. A
  // Waiting file that never existed is not created.
  if (BestaatBestand(wacht.Pad()) || !blijft.empty()) {
    wacht.records = blijft;
    if (!wacht.Schrijf()) {
      fout = "lijst niet te schrijven: " + wacht.Pad();
      return -1;
    }
  }
  wacht.Geef();
  // Removed last, when both lists hold their records; after an earlier failure the status files
  // are still there for the next run.
  for (const std::string& pad : statusBestanden) ::unlink(pad.c_str());
  return static_cast<int>(verzonden.size());
}

int Bevestig(const Instellingen& inst, int status, const std::string& datum, std::string& fout) {
  Lijst verzonden(LijstPad(inst, "Sended"));
  if (!verzonden.Neem(50, 200)) {
    fout = "lijst bezet: " + verzonden.Pad();
    return -1;
  }
  if (!verzonden.Lees()) {
    fout = "lijst niet leesbaar: " + verzonden.Pad();
    return -1;
  }
  std::vector<Record> bevestigd;
  // A reference, unlike the copy in Verzend: the change must land in verzonden.records, which
  // Schrijf writes back.
  for (Record& r : verzonden.records) {
    uint8_t s = r[velden::Status.offset];
    // Takes only statuses 1 to 7. Of records with status 2, 8 and 4 the first and third are
    // updated; once they have status 8, a second run passes them by.
    if (s < 1 || s > 7) continue;
    GeefStatus(r, status, datum);
    bevestigd.push_back(r);
  }
  if (bevestigd.empty()) return 0;
  // Processing goes before Sended: if this fails, Sended on disk still has the old statuses and a
  // new run picks up the same records.
  if (!VoegToe(ProcessingPad(inst), bevestigd, fout)) return -1;
  if (!verzonden.Schrijf()) {
    fout = "lijst niet te schrijven: " + verzonden.Pad();
    return -1;
  }
  return static_cast<int>(bevestigd.size());
}

}  // namespace zendra

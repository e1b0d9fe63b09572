// The substitute sending module's own side of the shared files: its settings
// file, its folders, the status lists with their lock files, and the passes
// that move messages from the outbox through their statuses. No message ever
// leaves this machine: a "sent" message only gets the status it is given.
// Paths here are native (UTF-8); the texts inside records are Windows-1252.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zendra {

inline constexpr std::size_t RecordGrootte = 753;
using Record = std::array<uint8_t, RecordGrootte>;

// The fields of the status record this module reads and writes.
struct Veld {
  std::size_t offset, grootte;
};
namespace velden {
inline constexpr Veld Naam{0, 41}, Achternaam{41, 41}, FiNummer{82, 10}, Bestandsnaam{92, 41}, Datum{262, 9},
    Tijd{271, 5}, Status{276, 1}, Runnummer{277, 4}, Fout{281, 4}, Fouttekst{285, 256}, ProgramID{541, 4},
    BelastingNummer{545, 23}, AanmaakTijd{568, 7}, Jaar{575, 4}, Periode{579, 4}, Soort{583, 4},
    Periodenummer{587, 4}, KlantAkkoordVia{595, 4}, AanmaakDatum{603, 9}, GebruikPin{640, 2}, BerichtID{659, 23},
    VerzendMedium{687, 2}, Verwerkdatum{697, 56};
}

std::string Tekst(const Record& r, Veld v);
void ZetTekst(Record& r, Veld v, const std::string& tekst);
int32_t Getal(const Record& r, Veld v);
void ZetGetal(Record& r, Veld v, int32_t waarde);

// The module's settings: ZENDRA.INI in its program area.
struct Instellingen {
  std::string programmaMap;  // with "/"
  std::string dataMap;       // [Bapi] Bapi_DIR, with "/"
  std::string uitMap;        // [Bapi] Uit_dir, the separate to-send folder; empty when not set
  std::string modus;         // [Zendra] ZendraMode
  bool Database() const;
};
bool LeesInstellingen(const std::string& programmaMap, Instellingen& inst, std::string& fout);
// Makes the module's folders in the data area.
bool MaakMappen(const Instellingen& inst, std::string& fout);

// The list files and the outbox.
std::string WaitingPad(const Instellingen& inst);
std::string ProcessingPad(const Instellingen& inst);
std::string LijstPad(const Instellingen& inst, const std::string& lijst);  // "Waiting", "Processing", "Sended", ...
std::string OutboxMap(const Instellingen& inst);

// One status list under its lock file (the list's name with ".inf").
class Lijst {
 public:
  explicit Lijst(std::string pad);
  ~Lijst();
  Lijst(const Lijst&) = delete;
  Lijst& operator=(const Lijst&) = delete;

  // Takes the lock: a lock held less than two hours by another is waited for,
  // `pogingen` times with `pauzeMs` between; false when it stays held.
  bool Neem(int pogingen, int pauzeMs);
  // Releases the lock (in use 0, the write count kept).
  void Geef();
  bool Vast() const { return vast_; }
  // Reads the records (an absent list is empty); empty slots are dropped.
  bool Lees();
  // Rewrites the list through a temporary file and raises the write count.
  bool Schrijf();

  const std::string& Pad() const { return pad_; }
  std::vector<Record> records;

 private:
  bool SchrijfLock(uint8_t inGebruik);
  std::string pad_;
  std::string lock_;
  int32_t teller_ = 0;
  bool vast_ = false;
};

// Today as ddmmyyyy.
std::string Vandaag();

// Takes every waiting message whose file lies in the outbox (and, in the
// database version, every status file there), gives it the status and the
// processing date and appends it to the Processing list and the Sended list;
// a waiting record without its file stays, marked with an error. The number
// of messages moved, or -1 with the reason in `fout`.
int Verzend(const Instellingen& inst, int status, const std::string& datum, std::string& fout);
// Gives every Sended record still on its way (status 1-7) the status and the
// date, and appends the copies to the Processing list.
int Bevestig(const Instellingen& inst, int status, const std::string& datum, std::string& fout);

}  // namespace zendra

// Files and folders on Linux: the calls the system's file utilities stand on.
// Paths are Windows-1252 texts like every other text of the system; the file
// system holds UTF-8 names, so every path is converted here, at the edge.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "platform/core/DatumTijd.h"

namespace platform {

// The file system's (UTF-8) form of a path, and back. A name that holds a
// character outside Windows-1252 comes back with "?" in its place.
std::string NativePad(const std::string& pad);
std::string SysteemPad(const std::string& nativePad);

// The system's error text of an errno value, in Dutch as the platform words it.
std::string SysteemFoutTekst(int foutNummer);
// The platform's error code of an errno value (2 file not found, 3 path not
// found, 5 access denied, ...), as the original platform numbered them.
int SysteemFoutCode(int foutNummer);

bool BestaatBestand(const std::string& pad);  // exists and is no folder (links followed)
bool BestaatMap(const std::string& pad);      // exists and is a folder (links followed)
bool BestaatIets(const std::string& pad);     // anything, also a dangling link

// Creates the folder with all missing parents; true when it exists afterwards.
// On failure `fout` holds the system's error text.
bool MaakMappen(const std::string& map, std::string& fout);

// Creates a new empty file that must not exist yet (O_CREAT|O_EXCL, never
// through a link) and closes it. False with the errno value in `foutNummer`.
bool MaakNieuwBestand(const std::string& pad, int& foutNummer);

// Removes a file (never a folder). False with the errno value.
bool VerwijderPad(const std::string& pad, int& foutNummer);

// Attribute bits as the original platform numbered them. On Linux only
// read-only is carried by the file itself (no write permission for anyone);
// hidden is read from a leading "." in the name and cannot be set; the others
// have no meaning and are accepted without effect.
enum : uint32_t {
  faReadOnly = 0x01, faHidden = 0x02, faSysFile = 0x04, faDirectory = 0x10, faArchive = 0x20
};
constexpr uint32_t faOngeldig = 0xFFFFFFFFu;  // no such file
uint32_t Kenmerken(const std::string& pad);
// Sets the attributes to exactly `kenmerken` as far as Linux carries them.
bool ZetKenmerken(const std::string& pad, uint32_t kenmerken, int& foutNummer);

// Modification time in nanoseconds since the epoch; false when the file is missing.
bool Wijzigingstijd(const std::string& pad, int64_t& ns);
// The modification time as a local date-time value, comparable with Now();
// false when the file is missing.
bool BestandsDatum(const std::string& pad, TDateTime& moment);

// Opens the file for reading and gives its size; false with the errno value
// when it cannot be opened.
bool OpenEnMeet(const std::string& pad, int64_t& grootte, int& foutNummer);

// Reads a whole file; false with the errno value when it cannot be read.
bool LeesBestand(const std::string& pad, std::string& inhoud, int& foutNummer);

// Appends the bytes with one write to the file (created when missing). A link
// or anything but a regular file in its place is refused (ELOOP, EACCES).
bool SchrijfAchteraan(const std::string& pad, const std::string& bytes, int& foutNummer);

// Rewrites a whole file safely: the new contents go to a temporary file in the
// same folder that is renamed over the old one, so a crash never leaves half a
// file. The old file is locked against other writers while `nieuw` computes the
// new contents from the old (`bestond` false when there was no file). When
// `nieuw` returns false nothing is written and the result is true. A file that
// exists but may not be written, or is no regular file, is refused (EACCES), a
// link in its place too (ELOOP). Permissions are kept.
bool HerschrijfBestand(const std::string& pad,
                       const std::function<bool(const std::string& oud, bool bestond, std::string& nieuw)>& maak,
                       int& foutNummer);

// Replaces a whole file (created when missing) with `bytes`, written at once
// to a temporary file in the same folder that is renamed over it, so that a
// crash leaves the old file whole. Permissions are kept; a read-only file is
// refused (EACCES). False with the errno value.
bool VervangBestand(const std::string& pad, const std::string& bytes, int& foutNummer);

// The permissions of the data files and folders the program creates (owner
// and the office's group), set whatever the umask.
constexpr unsigned DataBestandModus = 0660;
constexpr unsigned DataMapModus = 0770;

// A file written in full beside its target and then put in its place: the
// one routine behind every replacement above. The temporary file is created
// new (O_EXCL) under an unpredictable name; Plaats flushes it, renames it over
// the target (a link there is replaced, never followed) and flushes the
// folder, so a crash at any moment leaves the old target or the new one. The
// new file gets the permissions and, where the writer may, the group of the
// file it replaces, else DataBestandModus. A folder, device or FIFO under the
// target's name is not replaced (EISDIR, EACCES), nor a read-only file
// (EACCES) unless `ookAlleenLezen`. Not placed, it is removed on destruction.
class TTijdelijkBestand {
 public:
  explicit TTijdelijkBestand(const std::string& doel, bool ookAlleenLezen = false);
  ~TTijdelijkBestand();
  TTijdelijkBestand(const TTijdelijkBestand&) = delete;
  TTijdelijkBestand& operator=(const TTijdelijkBestand&) = delete;

  // False (with Fout) when the temporary file could not be created.
  bool IsOpen() const { return fd_ >= 0; }
  int Fout() const { return fout_; }
  // The permissions of the new file instead of the default.
  bool ZetModus(unsigned modus);
  bool Schrijf(const void* bytes, size_t n);
  // The descriptor, for writers that need more than Schrijf (times, sizes).
  int Descriptor() const { return fd_; }
  // False with Fout; the temporary file is then gone and the target as it was.
  bool Plaats();

 private:
  void Afbreken();
  std::string doel_, tijdelijk_;
  int fd_ = -1;
  int fout_ = 0;
};

// An output stream into a TTijdelijkBestand, for writers that produce their
// file bit by bit: Open creates the temporary file beside `doel`, Sluit
// flushes and places it. Unplaced, it is removed on destruction.
class TTijdelijkeStroom : public std::ostream {
 public:
  TTijdelijkeStroom();
  ~TTijdelijkeStroom() override;
  // False with the errno value in `foutNummer`.
  bool Open(const std::string& doel, int& foutNummer);
  bool is_open() const { return bestand_ != nullptr; }
  // Flushes and puts the file in its place; false with the errno value.
  bool Sluit(int& foutNummer);

 private:
  class TBuffer : public std::streambuf {
   public:
    TTijdelijkBestand* bestand = nullptr;
    int fout = 0;
    TBuffer() { setp(ruimte_, ruimte_ + sizeof ruimte_); }
    void Begin(TTijdelijkBestand* nieuw) {
      bestand = nieuw;
      fout = 0;
      setp(ruimte_, ruimte_ + sizeof ruimte_);
    }
    int sync() override;
    int_type overflow(int_type c) override;

   private:
    char ruimte_[65536];
  };
  TBuffer buffer_;
  std::unique_ptr<TTijdelijkBestand> bestand_;
};

// Temporary files of these rewrites and copies are named "." + name + "~" +
// this workstation + "~" + the writer's process id + "~" + six random
// characters + ".tmp" and locked while their writer has them open. Removes
// this workstation's ones in the folder whose writer is gone (killed before
// its rename): its process no longer runs and nobody holds the lock. The
// number removed.
int RuimTijdelijkeBestandenOp(const std::string& map);

// Test hook: runs with the temporary file's path just before it is renamed
// over its target (a test may end the process there); empty to remove.
namespace TijdelijkTest {
void VoorHernoemen(std::function<void(const std::string& tijdelijk)> haak);
}  // namespace TijdelijkTest

// Copies a file to a target (replaced when present, through a temporary file
// and a rename), giving it the source's modification time. A killed earlier
// copy's temporary file in the target's folder is removed first.
bool KopieerBestandsInhoud(const std::string& bron, const std::string& doel, int& foutNummer);

// One entry of a folder listing: `map` for a real folder, `bestand` for
// anything else that exists (also a link to a file). Links to folders and
// dangling links are left out, so walks never follow a link to a folder.
struct TMapItem {
  std::string naam;
  bool map = false;
  bool bestand = false;
};
// The entries of a folder without "." and ".."; false when it cannot be read.
bool LeesMap(const std::string& map, std::vector<TMapItem>& items, int& foutNummer);

// For a file the program did not name itself: the path of the entry of the
// folder whose name matches the last part of `pad` without regard to case (the
// exact name first); `pad` itself when none does.
std::string ZoekZonderHoofdletters(const std::string& pad);

// The current folder; empty on failure.
std::string HuidigeMap();
// Makes the folder the process's current folder; false with the errno value.
bool ZetHuidigeMap(const std::string& map, int& foutNummer);
// The host name; empty on failure.
std::string ComputerNaam();
// Waits the given number of milliseconds.
void Slaap(int ms);

// Absolute and without "." and ".." parts (lexically; links are not resolved).
// A relative path is taken against the current folder. A trailing "/" stays.
std::string AbsoluutPad(const std::string& pad);
// The absolute path with links resolved as far as the path exists.
std::string ReeelPad(const std::string& pad);

}  // namespace platform

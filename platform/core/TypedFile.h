// TTypedFile: a file of fixed-size records with a current position, opened with
// the sharing a shared office file asks for. Sharing is built on Linux
// open-file-description locks, so two openings exclude each other between
// processes and also between two descriptors of one process, and vanish when
// a process dies. Every call returns the I/O result as the original platform
// numbered it.
#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Exceptions.h"

namespace platform {

// I/O results.
enum : int {
  ioOk = 0,
  ioNietGevonden = 2,      // file not found
  ioPadNietGevonden = 3,   // a folder of the path is missing
  ioTeVeelOpen = 4,        // too many open files
  ioToegangGeweigerd = 5,  // no permission, or another opening holds the file
  ioBestaatAl = 80,        // a new file was asked for and one exists
  ioSchijfVol = 112,
  ioLeesFout = 100,        // read past the end, or a short read
  ioSchrijfFout = 101,     // a short write
  ioNietOpen = 103,
  ioNegatieveSeek = 131,
};

// The error a failed file operation raises where the caller does not check
// the result itself: "I/O-fout " + the result.
class EInOutError : public Exception {
 public:
  explicit EInOutError(int resultaat) : Exception("I/O-fout " + std::to_string(resultaat)), ErrorCode(resultaat) {}
  int ErrorCode;
};

enum class TToegang { Lezen, LezenSchrijven };
// DenyNone: others may open the file in any way. Exclusief: no other opening
// while this one lasts (and none may exist when it starts); an exclusive
// opening needs write permission on the file, also when it only reads.
enum class TDeling { DenyNone, Exclusief };

class TTypedFile {
 public:
  explicit TTypedFile(int32_t recordGrootte) : recordGrootte_(recordGrootte) {}
  ~TTypedFile();
  TTypedFile(const TTypedFile&) = delete;
  TTypedFile& operator=(const TTypedFile&) = delete;

  // Opens an existing file at record 0. An open file is closed first.
  int Open(const std::string& pad, TToegang toegang, TDeling deling);
  // Creates a new empty file (O_CREAT|O_EXCL: an existing file is never
  // emptied, the result is then ioBestaatAl) and opens it for reading and writing.
  int Maak(const std::string& pad, TDeling deling);
  // Opens an existing file without taking any sharing: it excludes nobody,
  // and nobody excludes it, until it takes its sharing with NeemDeling. For
  // side files held open for a long time and taken for one operation at a
  // time. An exclusive sharing needs LezenSchrijven.
  int OpenZonderDeling(const std::string& pad, TToegang toegang);
  // Takes the sharing on the open descriptor, as an opening with it would
  // (ioToegangGeweigerd when another opening excludes it); GeefDelingVrij
  // gives it back. Neither opens or closes anything.
  int NeemDeling(TDeling deling);
  int GeefDelingVrij();
  // Closes; ioNietOpen when nothing was open.
  int Sluit();
  bool IsOpen() const { return fd_ >= 0; }
  const std::string& Pad() const { return pad_; }
  int32_t RecordGrootte() const { return recordGrootte_; }

  // Moves to a record; a position past the end is allowed (a read there fails).
  int Seek(int64_t record);
  int64_t Positie() const { return positie_; }
  // Reads the record at the position and moves one on; ioLeesFout at the end.
  int Lees(void* record);
  // Writes the record at the position (extending the file) and moves one on.
  int Schrijf(const void* record);
  // Reads `lengte` bytes from byte `van` of record `record` into `uit`, the
  // position unchanged; ioLeesFout when the file ends before them.
  int LeesDeel(int64_t record, int32_t van, void* uit, int32_t lengte);
  // Reads up to `maximum` records from the position in one transfer (a
  // shorter transfer is the end of the file) and moves on by the number of
  // whole records read (`gelezen`).
  int LeesRecords(void* records, int64_t maximum, int64_t& gelezen);
  // Writes `aantal` records at the position in one transfer and moves on.
  int SchrijfRecords(const void* records, int64_t aantal);
  // The number of whole records in the file.
  int Grootte(int64_t& records) const;
  // Cuts the file at the position.
  int KapAf();

 private:
  int OpenMet(const std::string& pad, TToegang toegang, const TDeling* deling);
  int32_t recordGrootte_;
  int fd_ = -1;
  int64_t positie_ = 0;
  std::string pad_;
};

// Test hook: make the next operations of one kind fail on files whose path
// ends with `padEinde`, so that tests can reach the error paths of real files.
enum class TBestandActie { Open, Lees, Schrijf };
namespace BestandTest {
// The next `aantal` operations of that kind fail with `resultaat`.
void Faal(const std::string& padEinde, TBestandActie actie, int resultaat, int aantal = 1);
void Wis();
}  // namespace BestandTest

}  // namespace platform

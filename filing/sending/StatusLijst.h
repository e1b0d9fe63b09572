// TStatuslijst: one status list of the sending module, a file of 753-byte
// status records without header, read and written under its lock file (the
// list's name with ".inf": an in-use byte and a 32-bit write count). The lock
// is advisory and shared with the module and the other workstations: the
// in-use byte and the lock file's date decide; a lock older than two hours
// counts as free.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "filing/sending/StatusRec.h"

// The pauses of the retries; tests replace them.
struct TStatusLijstKlok {
  std::function<void(int32_t ms)> Pauze;
};
TStatusLijstKlok& StatusLijstKlok();
void HerstelStatusLijstKlok();

// Read modes.
enum : int32_t {
  LeesLockStand = 0,  // the lock state only, access not taken
  LeesMetToegang = 1,  // takes write access
  LeesZonderLock = 2,  // ignores the lock
};

// Two hours, as a fraction of a day.
inline constexpr double LockVerloopt = 1.0 / 12.0;

class TStatuslijst {
 public:
  TStatuslijst() = default;
  ~TStatuslijst();
  TStatuslijst(const TStatuslijst&) = delete;
  TStatuslijst& operator=(const TStatuslijst&) = delete;

  // Raises "SetFileNaam: Lege AnsiString" for an empty name. The rights: the
  // list's folder can be written (it is made when missing).
  void SetFileNaam(const std::string& naam);
  const std::string& FileNaam() const { return naam_; }
  std::string LockNaam() const;
  bool GetHeeftRechten() const;

  // Reads the list; false after reporting when it cannot, or when access was
  // refused (silently with `stil`, else after the question).
  bool ReadLijst(int32_t modus, bool stil);
  bool BestandsToegang();
  void BestandVrijgeven();
  bool HeeftToegang() const;
  // Rewrites the list file and releases access; raises when the list was not
  // read or access is not held. Access is released also when the write fails.
  void SchrijfLijst();

  int32_t VoegRecordToe(const TStatusRec& record);
  bool VerwijderOudeBerichten(const TStatusRec& nieuw);
  void Verwijder(int32_t index);
  void Leegmaken();
  void VerwijderBestanden();

  int32_t Count() const { return static_cast<int32_t>(records_.size()); }
  TStatusRec& operator[](int32_t i) { return records_.at(static_cast<size_t>(i)); }
  const TStatusRec& operator[](int32_t i) const { return records_.at(static_cast<size_t>(i)); }

  uint8_t InGebruik() const { return inGebruik_; }
  int32_t SchrijfTeller() const { return teller_; }
  int32_t Overgeslagen() const { return overgeslagen_; }
  bool Gelezen() const { return gelezen_; }
  bool Gewijzigd() const { return gewijzigd_; }

 private:
  void LeesLock();
  void SchrijfLock();
  bool ControleerRechten();
  void LeesRecords();

  std::string naam_;
  bool naamGezet_ = false;
  bool rechten_ = false;
  uint8_t inGebruik_ = 0;
  int32_t teller_ = 0;
  bool bezig_ = false;
  // This list took the lock itself (a lock read in mode 0 is someone else's).
  bool eigenLock_ = false;
  bool gelezen_ = false;
  int32_t overgeslagen_ = 0;
  bool gewijzigd_ = false;
  std::vector<TStatusRec> records_;
};

// Two status records are the same message: equal fiscal number, ProgramID,
// period code and year, the new one's period number 0 or equal, and for an
// intra-community kind the first 12 characters of the message id equal.
bool ZelfdeBericht(const TStatusRec& nieuw, const TStatusRec& bestaand);

// Back-up and restore of the client file: a back-up is a plain copy, record
// for record, without header. A restore takes the client file for this
// workstation alone (the whole-file lock and an exclusive opening) from the
// in-use check until the restored file is opened again, and replaces the file
// through a temporary file beside it, so that it is never left half written.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/TypedFile.h"

// Copies the client file into `pad` (replaced when present); progress through
// ToonVoortgang. The copy is written to a temporary file beside `pad`, flushed
// and renamed over it, so a crash leaves the old back-up or the new one; a
// killed earlier copy's temporary file in that folder is removed first.
// `fase` tells where a failure happened: 1 creating, 2 copying, 3 closing;
// the result is 0 or the I/O result.
int32_t MaakBackupBestand(const std::string& pad, int32_t& fase);

// The client file held for this workstation alone while it lives. Genomen()
// is false when another opening holds the file or its whole-file lock; the
// file is then open shared again. HeropenGedeeld() (also done on destruction)
// opens the client file shared again and then gives both locks back.
class TUitstelBestandAlleen {
 public:
  TUitstelBestandAlleen();
  ~TUitstelBestandAlleen();
  TUitstelBestandAlleen(const TUitstelBestandAlleen&) = delete;
  TUitstelBestandAlleen& operator=(const TUitstelBestandAlleen&) = delete;
  bool Genomen() const { return genomen_; }
  void HeropenGedeeld();

 private:
  platform::TTypedFile alleen_;
  bool genomen_ = false;
  bool heleBestand_ = false;
};

// The results of a restore that was refused because the back-up holds more
// records than the client file may, or is not whole: not a whole number of
// records, or cut short while it was read.
constexpr int32_t BackupTeGroot = -1;
constexpr int32_t BackupOnvolledig = -2;

// Replaces the client file by the back-up while `alleen` is held: the back-up
// must be a whole number of client records and at most MaxKlantRecords; it is
// copied into a temporary file that is flushed and renamed over the client
// file. 0, the I/O result, BackupTeGroot or BackupOnvolledig; on failure, or
// a crash at any moment, the client file is the old one or the whole new one.
int32_t ZetBackupBestandTerug(const std::string& backup, const TUitstelBestandAlleen& alleen);

#include "store/clientfile/LockBestanden.h"

#include <chrono>
#include <random>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/Files.h"
#include "platform/core/TypedFile.h"

using platform::TDeling;
using platform::TToegang;
using platform::TTypedFile;

std::string LockSemafoor;
std::string LockTabel;

namespace {

constexpr int32_t SemafoorRecord = 128;

// The side files of one operation, opened and closed around it.
TTypedFile losSemafoor(SemafoorRecord);
TTypedFile losTabel(4);

// The side files of the open data file, held open without sharing.
struct TVasteZijbestanden {
  TTypedFile semafoor{SemafoorRecord};
  TTypedFile tabel{4};
  const TTypedFile* data = nullptr;
  std::string naam;
} vast;

// The pair the current operation works on.
TTypedFile* semafoor = &losSemafoor;
TTypedFile* tabel = &losTabel;
bool vastGebruikt = false;

std::mt19937& Generator() {
  static std::mt19937 g{std::random_device{}()};
  return g;
}

// Drawn once: reseeding mixes it with the clock, without a system call.
uint32_t ProcesZaad() {
  static const uint32_t zaad = std::random_device{}();
  return zaad;
}

// Reseeding is asked for on every take; the generator is seeded when a pause
// first needs it, so a take without a pause costs nothing.
bool zaaien = true;

TSemafoorKlok EchteKlok() {
  TSemafoorKlok k;
  k.Pauze = [](int32_t ms) {
    if (ms > 0) platform::Slaap(ms);
  };
  k.Toeval = [](int32_t bereik) {
    if (zaaien) {
      zaaien = false;
      Generator().seed(ProcesZaad() ^
                       static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    }
    if (bereik <= 0) return int32_t{0};
    return std::uniform_int_distribution<int32_t>(0, bereik - 1)(Generator());
  };
  k.Herzaai = [] { zaaien = true; };
  return k;
}

TSemafoorKlok klok = EchteKlok();

// The semaphore's attributes to none, so that a read-only mark does not stay.
void WisKenmerken() {
  int fout = 0;
  platform::ZetKenmerken(LockSemafoor, 0, fout);
}

int32_t AlsInt(const unsigned char* b) {
  return static_cast<int32_t>(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
}

int SchrijfEntry(int32_t waarde) {
  auto u = static_cast<uint32_t>(waarde);
  unsigned char b[4] = {uint8_t(u), uint8_t(u >> 8), uint8_t(u >> 16), uint8_t(u >> 24)};
  return tabel->Schrijf(b);
}

// Every entry of the open table, read from its start in one transfer into a
// buffer that grows while the table fills it.
int LeesTabel(std::vector<int32_t>& entries) {
  entries.clear();
  static std::vector<unsigned char> b(4096);
  int64_t gelezen = 0;
  int r = tabel->Seek(0);
  while (r == 0) {
    r = tabel->LeesRecords(b.data(), static_cast<int64_t>(b.size() / 4), gelezen);
    if (r != 0 || gelezen < static_cast<int64_t>(b.size() / 4)) break;
    b.resize(b.size() * 2);
    r = tabel->Seek(0);
  }
  for (int64_t i = 0; i < gelezen; ++i) entries.push_back(AlsInt(b.data() + i * 4));
  return r;
}

// Empties the open table, or rewrites it to the single entry -1.
int HerschrijfTabel(bool heleBestand) {
  int r = tabel->Seek(0);
  if (r == 0) r = tabel->KapAf();
  if (r == 0 && heleBestand) r = SchrijfEntry(-1);
  return r;
}

// The semaphore and the table, taken for one operation; 0 when both are open.
uint16_t NeemBeide(const std::string& bestandsNaam) {
  ZetLockBestandsnamen(bestandsNaam);
  if (uint16_t r = NeemSemafoor()) return r;
  return OpenLockTabel();
}

}  // namespace

TSemafoorKlok& SemafoorKlok() { return klok; }
void HerstelSemafoorKlok() { klok = EchteKlok(); }

void HoudLockBestandenOpen(const TTypedFile& dataBestand) {
  SluitVasteLockBestanden();
  if (!dataBestand.IsOpen()) return;
  const std::string naam = dataBestand.Pad();
  auto open = [](TTypedFile& f, const std::string& pad) {
    int r = f.OpenZonderDeling(pad, TToegang::LezenSchrijven);
    if (r == platform::ioNietGevonden) {
      TTypedFile nieuw(f.RecordGrootte());
      int m = nieuw.Maak(pad, TDeling::DenyNone);
      if (m != 0 && m != platform::ioBestaatAl) return m;
      nieuw.Sluit();
      r = f.OpenZonderDeling(pad, TToegang::LezenSchrijven);
    }
    return r;
  };
  if (open(vast.semafoor, naam + "!") != 0 || open(vast.tabel, naam + "#") != 0) {
    SluitVasteLockBestanden();
    return;
  }
  int fout = 0;
  platform::ZetKenmerken(naam + "!", 0, fout);
  vast.data = &dataBestand;
  vast.naam = naam;
}

void SluitVasteLockBestanden() {
  if (vast.data && vast.semafoor.IsOpen()) {
    vast.semafoor.Sluit();
    int fout = 0;
    platform::ZetKenmerken(vast.naam + "!", 0, fout);
  }
  vast.semafoor.Sluit();
  vast.tabel.Sluit();
  vast.data = nullptr;
  vast.naam.clear();
}

void ZetLockBestandsnamen(const std::string& bestandsNaam) {
  LockSemafoor = bestandsNaam + "!";
  LockTabel = bestandsNaam + "#";
  // The held side files serve only while their data file is open.
  if (vast.data && !(vast.data->IsOpen() && vast.data->Pad() == vast.naam)) SluitVasteLockBestanden();
  vastGebruikt = vast.data && bestandsNaam == vast.naam;
  semafoor = vastGebruikt ? &vast.semafoor : &losSemafoor;
  tabel = vastGebruikt ? &vast.tabel : &losTabel;
}

uint16_t NeemSemafoor() {
  klok.Herzaai();
  int32_t pogingen = 0;
  int32_t aangemaakt = 0;
  int r;
  do {
    r = vastGebruikt ? semafoor->NeemDeling(TDeling::Exclusief)
                     : semafoor->Open(LockSemafoor, TToegang::Lezen, TDeling::Exclusief);
    if (r == platform::ioNietGevonden && aangemaakt < SemafoorPogingen) {
      // Not a try: the file is made and opened again. A file that keeps
      // vanishing counts as tries after a while.
      ++aangemaakt;
      TTypedFile nieuw(SemafoorRecord);
      int m = nieuw.Maak(LockSemafoor, TDeling::DenyNone);
      if (m != 0 && m != platform::ioBestaatAl)
        throw platform::Exception("Kan semafoor " + LockSemafoor + " niet aanmaken (I/O-fout " +
                                  std::to_string(m) + ")");
      nieuw.Sluit();
    } else if (r == platform::ioToegangGeweigerd) {
      klok.Pauze(klok.Toeval(500) * pogingen);
      ++pogingen;
    } else if (r != 0) {
      // Also a missing folder (3): counted, so that it cannot hold the program.
      ++pogingen;
    }
  } while (r != 0 && pogingen < SemafoorPogingen);
  return static_cast<uint16_t>(r);
}

uint16_t OpenLockTabel() {
  if (vastGebruikt) {
    tabel->Seek(0);
    int r = tabel->NeemDeling(TDeling::Exclusief);
    if (r != 0) semafoor->GeefDelingVrij();
    return static_cast<uint16_t>(r);
  }
  int r = tabel->Open(LockTabel, TToegang::LezenSchrijven, TDeling::Exclusief);
  if (r == platform::ioNietGevonden) {
    TTypedFile nieuw(4);
    int m = nieuw.Maak(LockTabel, TDeling::DenyNone);
    if (m == 0) nieuw.Sluit();
    r = tabel->Open(LockTabel, TToegang::LezenSchrijven, TDeling::Exclusief);
  }
  if (r != 0) {
    tabel->Sluit();
    semafoor->Sluit();
  }
  return static_cast<uint16_t>(r);
}

void SluitLockBestanden() {
  if (vastGebruikt) {
    // Held open: only the sharing is given back (the attributes are cleared
    // when they are closed).
    tabel->GeefDelingVrij();
    semafoor->GeefDelingVrij();
    return;
  }
  int a = tabel->Sluit();
  int b = semafoor->Sluit();
  if (a == 0 && b == 0) WisKenmerken();
}

int32_t EersteLock() {
  std::vector<int32_t> entries;
  LeesTabel(entries);
  for (int32_t waarde : entries)
    if (waarde != 0) return waarde;
  return 0;
}

uint16_t LockRecord(const std::string& bestandsNaam, int32_t recNr) {
  if (uint16_t r = NeemBeide(bestandsNaam)) return r;
  std::vector<int32_t> entries;
  const int leesFout = LeesTabel(entries);
  int resultaat = leesFout;
  const auto aantal = static_cast<int64_t>(entries.size());
  int64_t vrij = -1;
  for (int64_t i = 0; leesFout == 0 && i < aantal; ++i) {
    int32_t waarde = entries[static_cast<size_t>(i)];
    if (waarde == recNr || waarde == -1) resultaat = platform::ioToegangGeweigerd;
    if (waarde == 0 && vrij < 0) vrij = i;
  }
  if (resultaat == 0) {
    resultaat = tabel->Seek(vrij < 0 ? aantal : vrij);
    if (resultaat == 0) resultaat = SchrijfEntry(recNr);
  }
  SluitLockBestanden();
  return static_cast<uint16_t>(resultaat);
}

uint16_t UnlockRecord(const std::string& bestandsNaam, int32_t recNr) {
  if (uint16_t r = NeemBeide(bestandsNaam)) return r;
  std::vector<int32_t> entries;
  int resultaat = LeesTabel(entries);
  for (size_t i = 0; i < entries.size() && resultaat == 0; ++i) {
    if (entries[i] == recNr) {
      resultaat = tabel->Seek(static_cast<int64_t>(i));
      if (resultaat == 0) resultaat = SchrijfEntry(0);
    }
  }
  SluitLockBestanden();
  return static_cast<uint16_t>(resultaat);
}

uint16_t LockHeleBestand(const std::string& bestandsNaam) {
  if (uint16_t r = NeemBeide(bestandsNaam)) return r;
  int resultaat = EersteLock() != 0 ? platform::ioToegangGeweigerd : HerschrijfTabel(true);
  SluitLockBestanden();
  return static_cast<uint16_t>(resultaat);
}

int32_t UnlockHeleBestand(const std::string& bestandsNaam) {
  if (uint16_t r = NeemBeide(bestandsNaam)) return r;
  int resultaat = EersteLock() == -1 ? HerschrijfTabel(false) : 0;
  SluitLockBestanden();
  return resultaat;
}

int32_t LeegLockTabel(const std::string& bestandsNaam) {
  if (uint16_t r = NeemBeide(bestandsNaam)) return r;
  int resultaat = HerschrijfTabel(false);
  SluitLockBestanden();
  return resultaat;
}

bool IsErEenLock(const std::string& bestandsNaam) {
  ZetLockBestandsnamen(bestandsNaam);
  if (NeemSemafoor() != 0) return true;
  if (OpenLockTabel() != 0) return false;
  bool lock = EersteLock() != 0;
  SluitLockBestanden();
  return lock;
}

int32_t OnderSemafoor(const std::string& bestandsNaam, const std::function<int32_t()>& actie) {
  ZetLockBestandsnamen(bestandsNaam);
  if (uint16_t r = NeemSemafoor()) return r;
  int32_t resultaat;
  try {
    resultaat = actie();
  } catch (...) {
    if (vastGebruikt) semafoor->GeefDelingVrij();
    else semafoor->Sluit();
    throw;
  }
  if (vastGebruikt) semafoor->GeefDelingVrij();
  else if (semafoor->Sluit() == 0) WisKenmerken();
  return resultaat;
}

/*
 * Builds one temporary client file, opens it with its index through the store and times raw passes
 * over it as the yardstick for the benchmarks. The first call of KlantBestandProef does the
 * set-up: fill and write the records, open the file, then read it six times. After that the static
 * passes can be timed beside a benchmark, and ZetVerhouding turns the seconds into a ratio. The
 * passes look up the file name and record count in the store's globals, so they need the file to
 * be open.
 */
#include "bench/KlantBestandProef.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/MessageDlg.h"
#include "platform/core/SpecialFolders.h"
#include "platform/core/TypedFile.h"
#include "store/clientfile/KlantIndex.h"
#include "store/clientfile/UitstelBestand.h"
#include "store/clientfile/UitstelMappen.h"
#include "store/record/KadRecord.h"

namespace {

const char* Namen[] = {"Jansen", "de Vries", "Bakker", "Visser", "Smit", "Meijer", "de Boer", "Mulder",
                       "de Groot", "Bos", "Vos", "Peters", "Hendriks", "van Leeuwen", "Dekker", "Brouwer"};

// Five kinds of client in turn, their figures varied with the number.
void VulKlant(int32_t i, TKadRecord& r) {
  // All values follow from i alone, so each run gets the same clients: client 1 takes Namen[15]
  // and 4738, giving "Brouwer 4738". For 10,000 clients the largest product, 9999 * 104729 =
  // 1,047,185,271, still fits in 32 bits.
  r.Achternaam() = std::string(Namen[(i * 7919) % 16]) + " " + std::to_string((i * 104729) % 99991);
  r.Voornaam() = "A.B.";
  r.Bedrijfsnaam() = "Onderneming " + std::to_string(i);
  // Nine digits and different for each client: client 3 gets 100023151. With 10,000 clients the
  // product stays below the modulus, so no number comes back.
  r.FiscaalNummer() = std::to_string(100000000 + (i * 7717) % 899999999);
  r.NotitieDitJaar() = std::string(150, 'x');
  r.GeboorteDatum() = i % 3 == 0 ? "15061981" : "01031957";
  // Runs from 20000 to 79999: client 2000 gets 20000 + 74000 % 60000 = 34000.
  const int32_t bedrag = 20000 + (i * 37) % 60000;
  switch (i % 5) {
    case 0:
      r.KlantSoort() = "p";
      r.WerkgeversOmschrijving(0) = "Bouwbedrijf De Vries";
      r.WerkgeversBedrag(0, 1) = bedrag;
      r.VaIbBedrag(1007) = 5000;
      break;
    case 1:
      r.KlantSoort() = "p";
      r.VaKeuze(5043) = "1";
      r.VaIbBedrag(1191) = bedrag;
      break;
    case 2:
      r.KlantSoort() = "p";
      r.PartnerGeboorteDatum() = "01011965";
      r.VaKeuze(5021) = "1";
      r.VaIbBedrag(1051) = 3000;
      r.WerkgeversOmschrijving(0) = "Zorg Oost";
      r.WerkgeversBedrag(0, 1) = bedrag / 2;
      break;
    case 3:
      r.KlantSoort() = "p";
      r.VaKeuze(5026) = "j";
      r.VaTekst50(2001) = "deu";
      r.VaKeuze(5029) = "2";
      r.VaKeuze(5028) = "j";
      r.Periode(10) = "0101-3112";
      r.WerkgeversOmschrijving(0) = "Transport Venlo";
      r.WerkgeversBedrag(0, 1) = bedrag;
      r.Wereldinkomen(0, 42, 102) = 20000;
      r.Wereldinkomen(0, 42, 108) = 3000;
      break;
    default:
      r.KlantSoort() = "v";
      r.VaVpbBedrag(6004) = 100000 + bedrag;
      r.VaIbBedrag(1191) = bedrag;
      break;
  }
}

}  // namespace

TKlantBestandProef::TKlantBestandProef() {
  // The sort shows the hourglass: a screen without a display.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Without a QUILOR_ROOT the folder goes under the system's temporary directory.
  std::filesystem::path wortel = platform::QuilorRoot().empty() ? std::filesystem::temp_directory_path()
                                                                 : std::filesystem::path(platform::QuilorRoot());
  map = (wortel / ("quilor-bench-" + std::to_string(std::rand()))).string();
  std::filesystem::create_directories(map);
  // The store's folders are pointed at the new folder before its file name is asked for and the
  // files are opened.
  UitstelMap = map + "/";
  IndexMap = map + "/";
  {
    // The stream lives in its own block: its destructor flushes the last buffered records before
    // the store opens the file.
    std::ofstream uit(UitstelBestandsnaam(), std::ios::binary);
    for (int32_t i = 0; i < MaxKlantRecords; ++i) {
      TKadRecord r;
      VulKlant(i, r);
      uit.write(reinterpret_cast<const char*>(r.Data()), KadRecordGrootte);
    }
  }
  platform::MeldingTest::Activeer([](const platform::GetoondeMelding&) {});
  if (OpenUitstelBestand(1) != 0 || OpenIndexBestand() != 0) std::abort();
  // The plain sequential read, best of five after a warm-up.
  leesSeconden = 1e9;
  for (int k = 0; k < 6; ++k) {
    auto begin = std::chrono::steady_clock::now();
    LeesAlles();
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    // The fastest read is the one least disturbed by other load.
    if (k > 0 && s < leesSeconden) leesSeconden = s;
  }
}

TKlantBestandProef::~TKlantBestandProef() {
  // The index and the file are closed before their folder goes. The error code keeps a failed
  // removal from throwing out of the destructor.
  SluitIndexBestand();
  SluitUitstelBestand(1);
  std::error_code ec;
  std::filesystem::remove_all(map, ec);
}

namespace {

constexpr size_t BlokGrootte = 1 << 20;

// Every block of the file in order; written back in place when `schrijven`.
void Doorloop(bool schrijven) {
  // Kept between calls, so only the first pass pays for the allocation. It is shared, so two
  // passes must not run at the same time.
  static std::vector<char> blok(BlokGrootte);
  const int fd = ::open(UitstelBestandsnaam().c_str(), (schrijven ? O_RDWR : O_RDONLY) | O_CLOEXEC);
  if (fd < 0) std::abort();
  off_t plaats = 0;
  for (;;) {
    // A plain read would move the file position past the block, and the write would then land on
    // the next one. Reading and writing at an explicit offset keeps each block in its place; for
    // the read-only pass plaats only counts the bytes.
    const ssize_t n = schrijven ? ::pread(fd, blok.data(), blok.size(), plaats) : ::read(fd, blok.data(), blok.size());
    if (n < 0) std::abort();
    if (n == 0) break;
    benchmark::DoNotOptimize(blok[0]);
    if (schrijven && ::pwrite(fd, blok.data(), static_cast<size_t>(n), plaats) != n) std::abort();
    plaats += n;
  }
  ::close(fd);
  // The bytes passed must be exactly the records the store knows of, so a file cut short or grown
  // gives no timing at all.
  if (plaats != static_cast<off_t>(AantalKlantRecords) * KadRecordGrootte) std::abort();
}

// The time includes opening and closing the file as well as its blocks.
double Seconden(void (*doe)()) {
  auto begin = std::chrono::steady_clock::now();
  doe();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

}  // namespace

void TKlantBestandProef::LeesAlles() { Doorloop(false); }

void TKlantBestandProef::LeesEnSchrijfAlles() { Doorloop(true); }

double TKlantBestandProef::MeetLezen() { return Seconden(LeesAlles); }

double TKlantBestandProef::MeetLezenEnSchrijven() { return Seconden(LeesEnSchrijfAlles); }

TKlantBestandProef& KlantBestandProef() {
  // Benchmarks make the first call before their timed loop, as it carries the whole set-up.
  static TKlantBestandProef b;
  return b;
}

void ZetVerhouding(benchmark::State& state, double seconden) {
  // Here seconden is the total over all iterations, so it is divided first: 6 s over 3 iterations
  // against a read of 0.5 s gives 4.
  state.counters["x_lezen"] =
      seconden / static_cast<double>(state.iterations()) / KlantBestandProef().leesSeconden;
}

void ZetVerhouding(benchmark::State& state, double seconden, double leesSeconden) {
  // Both totals cover the same iterations, so their number cancels out: 6 s against 3 s of reading
  // gives 2.
  state.counters["x_lezen"] = seconden / leesSeconden;
}

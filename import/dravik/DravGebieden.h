// The memory areas of a Dravik return: the person records and codes, the return
// codes, the item-value buffers of this year and last year, the blocks of the
// main file and the companion file, and the recalculation's working tables. One
// value object that the readers fill and the recalculation and mapping read.
#pragma once
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/ShortString.h"
#include "store/va/PremiesKortingen.h"

static_assert(std::endian::native == std::endian::little, "the blocks are read as little-endian integers");

constexpr int32_t DravEerstePersoonItem = 10001;
constexpr int32_t DravAantalPersoonItems = 200;
constexpr int32_t DravEerstePersoonCode = 12001;
constexpr int32_t DravAantalPersoonCodes = 125;
constexpr int32_t DravEersteAangifteCode = 11001;
constexpr int32_t DravAantalAangifteCodes = 50;

// Item-value buffer: 3 columns x 12 slots x 1,000 items (block 1034).
constexpr int32_t DravPostKolommen = 3;
constexpr int32_t DravPostSlots = 12;
constexpr int32_t DravPostItems = 1000;

// 200 texts of at most 40 characters, item 10001 first (8,200 bytes).
struct TDravPersoon {
  std::array<platform::ShortString<40>, DravAantalPersoonItems> Items;
};
static_assert(sizeof(TDravPersoon) == 8200);

using TDravPersoonCodes = std::array<platform::ShortString<1>, DravAantalPersoonCodes>;
static_assert(sizeof(TDravPersoonCodes) == 250);

struct TDravPostBuffer {
  std::array<int32_t, DravPostKolommen * DravPostSlots * DravPostItems> Waarden;
};
static_assert(sizeof(TDravPostBuffer) == 144000);

// Split table of the recalculation (block 1012), indexed by split number 500..515.
struct TDravVerdeelTabel {
  static constexpr int32_t Eerste = 500;
  static constexpr int32_t Laatste = 515;
  std::array<int32_t, 16> Deel, Rest, Bedrag, Percentage;
};
static_assert(sizeof(TDravVerdeelTabel) == 256);

// The companion file's areas and the recalculation's tables built on them.
struct TDravMetgezel {
  // Block 1047: two persons of 200 integers, taxpayer first.
  std::array<std::array<int32_t, 200>, 2> Bedragen;
  TDravVerdeelTabel Verdeling;
  // Block 1013: birth dates at 0, 16 and 32, partner flag at 48 (short texts).
  std::array<uint8_t, 96> Blok1013;
  // Block 1014: per person 14 bytes with one-character flags at 0, 2, 4 and 6.
  std::array<uint8_t, 28> Blok1014;
  std::array<uint8_t, 246> Blok1015;

  // The recalculation's state (no block of the file).
  bool PartnerAanwezig;
  bool KindOnder12;
  std::array<bool, 2> HoogsteInkomen;
  std::array<TPremieGegevens, 2> Perioden;
  std::array<THeffingskortingTabel, 2> Kortingen;
  std::array<TKortingUitkomst, 2> KortingUitkomst;

  // Birth date of person 0 or 1, or of the youngest child (persoon 2).
  std::string GeboorteDatum(int32_t persoon) const;
  std::string PartnerVlag() const;
  void ZetPartnerVlag(const std::string& vlag);
  // The one-character flag at byte 0, 2, 4 or 6 of the person's block 1014.
  std::string Vlag(int32_t persoon, int32_t byte) const;

  void Wis();
};

struct TDravGebieden {
  // ImportBuffer: taxpayer and partner.
  std::array<TDravPersoon, 2> ImportBuffer;
  std::array<TDravPersoonCodes, 2> DravPersoonCodes;
  std::array<platform::ShortString<1>, DravAantalAangifteCodes> DravAangifteCodes;
  int32_t DravPartnerIndicatie;
  // DravPostBuffers: this year's and last year's.
  TDravPostBuffer PostenDitJaar;
  TDravPostBuffer PostenVorigJaar;

  // Blocks of the main file after block 1034, kept at their sizes.
  std::array<uint8_t, 25632> Blok1032;
  int32_t Integer1;
  std::array<int32_t, 3> PaarIntegers;
  std::array<std::array<int32_t, 800>, 2> Blok1029;  // items 6001-6800 per person
  std::array<uint8_t, 1344> Blok1031;
  std::array<uint8_t, 480> Blok1035, Blok1036, Blok1049, Blok1051, Blok1052;
  std::array<uint8_t, 1380> Blok1041;
  std::array<uint8_t, 520> Blok1042;
  std::array<uint8_t, 1800> Blok1044;
  std::array<uint8_t, 2520> Blok1048;

  TDravMetgezel Metgezel;

  // Person item 10001..10200 of person 0 (taxpayer) or 1 (partner); a code
  // 12001..12125; a return code 11001..11050. ERangeError outside the ranges.
  std::string PersoonItem(int32_t persoon, int32_t item) const;
  void ZetPersoonItem(int32_t persoon, int32_t item, const std::string& tekst);
  std::string PersoonCode(int32_t persoon, int32_t code) const;
  std::string AangifteCode(int32_t code) const;

  // Every area zeroed: what a main-file read starts from.
  void WisAlles();
  // Person records, person codes and return codes zeroed.
  void WisPersonen();
};

// The areas of the run, held for the client list; none before the first
// ReserveerDravBuffers.
TDravGebieden* DravGebieden();

// Allocates the areas when they are not allocated yet and clears the areas of
// blocks 1048 and 1044.
void ReserveerDravBuffers();
// Releases the areas.
void GeefDravBuffersVrij();
// The import buffer is part of the areas: allocates them when needed.
void ReserveerImportBuffer();
// Clears the person data of the import buffer when the areas exist.
void GeefImportBufferVrij();
// Zeroes the person records, person codes and return codes.
void WisImportBuffers();

// VoegNaamSamen of items 10114, 10115 and 10021 of person 0 or 1.
std::string ImportPersoonNaam(const TDravGebieden& gebieden, int32_t persoon);

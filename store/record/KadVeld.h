// The fields of the client record as data: one descriptor per field of the
// field table (kind, capacity, offset, item ranges), the run-time field list,
// and the field reference (array and item) that names one element.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Size of one client record in the client file and in memory.
constexpr int32_t KadRecordGrootte = 43025;

// How a field's bytes are encoded.
enum class KadSoort : uint8_t {
  Tekst,  // string[n]: a length byte and n characters (Windows-1252)
  Int,    // 32-bit signed, little-endian
  Ext,    // 80-bit extended, 10 bytes little-endian
  Teken,  // one character
  Byte,   // one unsigned byte
  Blok,   // a whole table row, raw bytes
};

// One index dimension of a field: the item numbers first..last, stride bytes apart.
struct TKadDim {
  int32_t eerste = 0;
  int32_t laatste = 0;
  int32_t stap = 0;
  constexpr int32_t Aantal() const { return laatste - eerste + 1; }
};

// One field of the client record.
struct TKadVeld {
  const char* naam;
  KadSoort soort;
  int32_t capaciteit;  // characters of a Tekst, bytes of a Blok, else 0
  int32_t offset;      // the element whose indices are all the first ones
  int32_t dimensies;   // 0 for a single field, 1 to 3 for item arrays and tables
  TKadDim dim[3];

  // Bytes of one element.
  constexpr int32_t Breedte() const {
    switch (soort) {
      case KadSoort::Tekst: return capaciteit + 1;
      case KadSoort::Int: return 4;
      case KadSoort::Ext: return 10;
      case KadSoort::Teken:
      case KadSoort::Byte: return 1;
      case KadSoort::Blok: return capaciteit;
    }
    return 0;
  }
  // Number of elements (1 for a single field).
  constexpr int32_t Elementen() const {
    int32_t n = 1;
    for (int32_t d = 0; d < dimensies; ++d) n *= dim[d].Aantal();
    return n;
  }
};

// The field table as one array, in table order.
enum class KadVeldNr : int32_t {
#define KAD_VELD0(naam, ...) naam,
#define KAD_VELD1(naam, ...) naam,
#define KAD_VELD2(naam, ...) naam,
#define KAD_VELD3(naam, ...) naam,
#include "store/record/KadVeldTabel.inc"
#undef KAD_VELD0
#undef KAD_VELD1
#undef KAD_VELD2
#undef KAD_VELD3
  Aantal
};

inline constexpr TKadVeld KadVeldTabel[] = {
#define KAD_VELD0(naam, soort, cap, off) {#naam, KadSoort::soort, cap, off, 0, {}},
#define KAD_VELD1(naam, soort, cap, off, e1, l1, s1) \
  {#naam, KadSoort::soort, cap, off, 1, {{e1, l1, s1}}},
#define KAD_VELD2(naam, soort, cap, off, e1, l1, s1, e2, l2, s2) \
  {#naam, KadSoort::soort, cap, off, 2, {{e1, l1, s1}, {e2, l2, s2}}},
#define KAD_VELD3(naam, soort, cap, off, e1, l1, s1, e2, l2, s2, e3, l3, s3) \
  {#naam, KadSoort::soort, cap, off, 3, {{e1, l1, s1}, {e2, l2, s2}, {e3, l3, s3}}},
#include "store/record/KadVeldTabel.inc"
#undef KAD_VELD0
#undef KAD_VELD1
#undef KAD_VELD2
#undef KAD_VELD3
};
static_assert(std::size(KadVeldTabel) == static_cast<std::size_t>(KadVeldNr::Aantal));

// The descriptor of each field by its name: KadVelden::VaIbBedrag.
namespace KadVelden {
#define KAD_VELD_NAAM(naam, ...) \
  inline constexpr const TKadVeld& naam = KadVeldTabel[static_cast<int32_t>(KadVeldNr::naam)];
#define KAD_VELD0 KAD_VELD_NAAM
#define KAD_VELD1 KAD_VELD_NAAM
#define KAD_VELD2 KAD_VELD_NAAM
#define KAD_VELD3 KAD_VELD_NAAM
#include "store/record/KadVeldTabel.inc"
#undef KAD_VELD0
#undef KAD_VELD1
#undef KAD_VELD2
#undef KAD_VELD3
#undef KAD_VELD_NAAM
}  // namespace KadVelden

// All fields of the record, in table order.
inline std::span<const TKadVeld> AlleKadVelden() { return KadVeldTabel; }

// The field of that name; nullptr when there is none.
const TKadVeld* ZoekKadVeld(std::string_view naam);

// Raise the range error: an index outside its dimension (0-based), or a count
// of indices that is not the field's number of dimensions.
[[noreturn]] void KadIndexFout(const TKadVeld& veld, int32_t dimensie, int32_t index);
[[noreturn]] void KadIndexAantalFout(const TKadVeld& veld, int32_t aantal);

// One element of one field: the field and its item numbers. Constructing it
// checks the count and range of the indices (ERangeError otherwise).
class TKadVeldRef {
 public:
  constexpr TKadVeldRef(const TKadVeld& veld) : TKadVeldRef(Indexen{0, {}}, veld) {}  // NOLINT
  constexpr TKadVeldRef(const TKadVeld& veld, int32_t i) : TKadVeldRef(Indexen{1, {i}}, veld) {}
  constexpr TKadVeldRef(const TKadVeld& veld, int32_t i, int32_t j) : TKadVeldRef(Indexen{2, {i, j}}, veld) {}
  constexpr TKadVeldRef(const TKadVeld& veld, int32_t i, int32_t j, int32_t k)
      : TKadVeldRef(Indexen{3, {i, j, k}}, veld) {}

  const TKadVeld& Veld() const { return *veld_; }
  int32_t Index(int32_t dimensie) const { return index_[dimensie]; }
  // Byte offset of the element in the record.
  constexpr int32_t Offset() const { return offset_; }
  // "VaIbBedrag[1001]", "Wereldinkomen[1,43,127]", "Achternaam".
  std::string Tekst() const;

 private:
  struct Indexen {
    int32_t aantal;
    std::array<int32_t, 3> i;
  };
  constexpr TKadVeldRef(Indexen x, const TKadVeld& veld) : veld_(&veld) {
    const int32_t n = x.aantal;
    const auto& idx = x.i;
    if (n != veld.dimensies) KadIndexAantalFout(veld, n);
    offset_ = veld.offset;
    for (int32_t d = 0; d < n; ++d) {
      const TKadDim& dm = veld.dim[d];
      if (idx[d] < dm.eerste || idx[d] > dm.laatste) KadIndexFout(veld, d, idx[d]);
      index_[d] = idx[d];
      offset_ += (idx[d] - dm.eerste) * dm.stap;
    }
  }

  const TKadVeld* veld_;
  int32_t index_[3] = {};
  int32_t offset_ = 0;
};

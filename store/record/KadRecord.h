// The client record TKadRecord: 43,025 bytes exactly as they lie in the client
// file, with one accessor per field of the field table; views give the same
// accessors over any other 43,025-byte buffer. Kad is the current client.
//
// Single fields read as Kad.Achternaam() and are set with Kad.Achternaam() = "..";
// numbered items and rows take their item numbers: Kad.VaIbBedrag(1001),
// Kad.InkomensgridBedrag(grid, row, 1), Kad.Wereldinkomen(1, 43, 127). An item
// number outside the field's range raises ERangeError.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

#include "store/record/KadVeld.h"
#include "store/record/KadWaarde.h"

// Raises an error for a field reached through the accessor of another kind.
[[noreturn]] void KadSoortFout(const TKadVeld& veld);

// The accessors, shared by the record and its views (Self gives Data()). On a
// writable record a field gives a reference (KadTekst, KadInt, KadExt, KadTeken,
// KadByte or a byte span); on a read-only one its value.
template <class Self>
class TKadToegang {
 public:
  static constexpr bool Schrijfbaar() {
    return !std::is_const_v<std::remove_pointer_t<decltype(std::declval<Self&>().Data())>>;
  }

  // ---- Access through a field reference (the run-time field list) ----
  KadTekst Tekst(const TKadVeldRef& r) requires(Schrijfbaar()) {
    Soort(r, KadSoort::Tekst);
    return KadTekst(P() + r.Offset(), r.Veld().capaciteit);
  }
  std::string Tekst(const TKadVeldRef& r) const {
    Soort(r, KadSoort::Tekst);
    return platform::LeesShortString(P() + r.Offset(), static_cast<std::size_t>(r.Veld().capaciteit));
  }
  KadInt Int(const TKadVeldRef& r) requires(Schrijfbaar()) {
    Soort(r, KadSoort::Int);
    return KadInt(P() + r.Offset());
  }
  int32_t Int(const TKadVeldRef& r) const {
    Soort(r, KadSoort::Int);
    return LeesKadInt(P() + r.Offset());
  }
  KadExt Ext(const TKadVeldRef& r) requires(Schrijfbaar()) {
    Soort(r, KadSoort::Ext);
    return KadExt(P() + r.Offset(), r);
  }
  long double Ext(const TKadVeldRef& r) const {
    Soort(r, KadSoort::Ext);
    return LeesKadExt(P() + r.Offset(), r);
  }
  // An extended element without raising: false (and 0) for a NaN, infinity or unnormal.
  bool LeesExt(const TKadVeldRef& r, long double& uit) const {
    Soort(r, KadSoort::Ext);
    return platform::LeesExtended(P() + r.Offset(), uit);
  }
  KadTeken Teken(const TKadVeldRef& r) requires(Schrijfbaar()) {
    Soort(r, KadSoort::Teken);
    return KadTeken(P() + r.Offset());
  }
  char Teken(const TKadVeldRef& r) const {
    Soort(r, KadSoort::Teken);
    return static_cast<char>(P()[r.Offset()]);
  }
  KadByte Byte(const TKadVeldRef& r) requires(Schrijfbaar()) {
    Soort(r, KadSoort::Byte);
    return KadByte(P() + r.Offset());
  }
  uint8_t Byte(const TKadVeldRef& r) const {
    Soort(r, KadSoort::Byte);
    return P()[r.Offset()];
  }
  std::span<uint8_t> Blok(const TKadVeldRef& r) requires(Schrijfbaar()) {
    Soort(r, KadSoort::Blok);
    return {P() + r.Offset(), static_cast<std::size_t>(r.Veld().capaciteit)};
  }
  std::span<const uint8_t> Blok(const TKadVeldRef& r) const {
    Soort(r, KadSoort::Blok);
    return {P() + r.Offset(), static_cast<std::size_t>(r.Veld().capaciteit)};
  }

  // ---- One accessor per field of the field table ----
#define KAD_VELD0(naam, soort, ...)                                                       \
  auto naam() requires(Schrijfbaar()) { return soort(TKadVeldRef(KadVelden::naam)); } \
  auto naam() const { return soort(TKadVeldRef(KadVelden::naam)); }
#define KAD_VELD1(naam, soort, ...)                                                                 \
  auto naam(int32_t i) requires(Schrijfbaar()) { return soort(TKadVeldRef(KadVelden::naam, i)); } \
  auto naam(int32_t i) const { return soort(TKadVeldRef(KadVelden::naam, i)); }
#define KAD_VELD2(naam, soort, ...)                                        \
  auto naam(int32_t i, int32_t j) requires(Schrijfbaar()) {              \
    return soort(TKadVeldRef(KadVelden::naam, i, j));                     \
  }                                                                        \
  auto naam(int32_t i, int32_t j) const { return soort(TKadVeldRef(KadVelden::naam, i, j)); }
#define KAD_VELD3(naam, soort, ...)                                                               \
  auto naam(int32_t i, int32_t j, int32_t k) requires(Schrijfbaar()) {                          \
    return soort(TKadVeldRef(KadVelden::naam, i, j, k));                                          \
  }                                                                                               \
  auto naam(int32_t i, int32_t j, int32_t k) const { return soort(TKadVeldRef(KadVelden::naam, i, j, k)); }
#include "store/record/KadVeldTabel.inc"
#undef KAD_VELD0
#undef KAD_VELD1
#undef KAD_VELD2
#undef KAD_VELD3

 private:
  auto P() { return static_cast<Self*>(this)->Data(); }
  auto P() const { return static_cast<const Self*>(this)->Data(); }
  static void Soort(const TKadVeldRef& r, KadSoort s) {
    if (r.Veld().soort != s) KadSoortFout(r.Veld());
  }
};

// One client record, the bytes of the client file. A new record is cleared: every
// text empty, every number 0.
class TKadRecord : public TKadToegang<TKadRecord> {
 public:
  uint8_t* Data() { return bytes_.data(); }
  const uint8_t* Data() const { return bytes_.data(); }
  std::span<uint8_t, KadRecordGrootte> Bytes() { return bytes_; }
  std::span<const uint8_t, KadRecordGrootte> Bytes() const { return bytes_; }

  friend bool operator==(const TKadRecord& a, const TKadRecord& b) { return a.bytes_ == b.bytes_; }

 private:
  std::array<uint8_t, KadRecordGrootte> bytes_{};
};
static_assert(sizeof(TKadRecord) == KadRecordGrootte);
static_assert(std::is_trivially_copyable_v<TKadRecord>);

// The record's accessors over a buffer of 43,025 bytes that someone else owns
// (a copy in a list, last year's record); the buffer must outlive the view.
class TKadView : public TKadToegang<TKadView> {
 public:
  explicit TKadView(uint8_t* buffer) : p_(buffer) {}
  explicit TKadView(std::span<uint8_t, KadRecordGrootte> buffer) : p_(buffer.data()) {}
  TKadView(TKadRecord& record) : p_(record.Data()) {}  // NOLINT
  uint8_t* Data() const { return p_; }

 private:
  uint8_t* p_;
};

// Read-only accessors over a buffer of 43,025 bytes: every field gives its value.
class TKadConstView : public TKadToegang<TKadConstView> {
 public:
  explicit TKadConstView(const uint8_t* buffer) : p_(buffer) {}
  explicit TKadConstView(std::span<const uint8_t, KadRecordGrootte> buffer) : p_(buffer.data()) {}
  TKadConstView(const TKadRecord& record) : p_(record.Data()) {}  // NOLINT
  TKadConstView(const TKadView& view) : p_(view.Data()) {}        // NOLINT
  const uint8_t* Data() const { return p_; }

 private:
  const uint8_t* p_;
};

// The current client: the one record buffer of the whole run that the screens
// bind and the computations fill.
extern TKadRecord Kad;

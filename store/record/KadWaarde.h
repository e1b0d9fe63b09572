// Writable references to one element of a record field, as the record's
// accessors hand them out: assigning stores the value in the record's bytes,
// converting reads it. Copying a reference copies the reference; assigning one
// reference to another copies the value.
#pragma once
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/Exceptions.h"
#include "platform/core/Extended.h"
#include "platform/core/ShortString.h"
#include "store/record/KadVeld.h"

// Little-endian 32-bit values at any byte offset.
inline int32_t LeesKadInt(const uint8_t* p) {
  uint32_t u = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
  return static_cast<int32_t>(u);
}
inline void SchrijfKadInt(uint8_t* p, int32_t v) {
  auto u = static_cast<uint32_t>(v);
  p[0] = uint8_t(u);
  p[1] = uint8_t(u >> 8);
  p[2] = uint8_t(u >> 16);
  p[3] = uint8_t(u >> 24);
}

// An extended element; a NaN, infinity or unnormal in the record raises
// EInvalidOp naming the element, so it is reported and never computed with.
long double LeesKadExt(const uint8_t* p, const TKadVeldRef& ref);

// string[n]: a stored length beyond n reads as n characters; a text longer
// than n is cut, and the bytes after it are zero.
class KadTekst {
 public:
  KadTekst(uint8_t* p, int32_t capaciteit) : p_(p), cap_(capaciteit) {}
  KadTekst(const KadTekst&) = default;
  KadTekst& operator=(std::string_view s) {
    platform::SchrijfShortString(p_, static_cast<std::size_t>(cap_), s);
    return *this;
  }
  KadTekst& operator=(const KadTekst& b) { return *this = std::string_view(b.Str()); }

  std::string Str() const { return platform::LeesShortString(p_, static_cast<std::size_t>(cap_)); }
  operator std::string() const { return Str(); }  // NOLINT
  int32_t Lengte() const { return p_[0] < cap_ ? p_[0] : cap_; }
  bool Leeg() const { return p_[0] == 0; }
  int32_t Capaciteit() const { return cap_; }
  // The length byte, followed by the capacity's characters.
  uint8_t* Adres() const { return p_; }

  friend bool operator==(const KadTekst& a, std::string_view b) { return a.Str() == b; }

 private:
  uint8_t* p_;
  int32_t cap_;
};

class KadInt {
 public:
  explicit KadInt(uint8_t* p) : p_(p) {}
  KadInt(const KadInt&) = default;
  KadInt& operator=(int32_t v) {
    SchrijfKadInt(p_, v);
    return *this;
  }
  KadInt& operator=(const KadInt& b) { return *this = b.Waarde(); }
  int32_t Waarde() const { return LeesKadInt(p_); }
  operator int32_t() const { return Waarde(); }  // NOLINT
  uint8_t* Adres() const { return p_; }

 private:
  uint8_t* p_;
};

class KadExt {
 public:
  KadExt(uint8_t* p, const TKadVeldRef& ref) : p_(p), ref_(ref) {}
  KadExt(const KadExt&) = default;
  KadExt& operator=(long double v) {
    platform::SchrijfExtended(p_, v);
    return *this;
  }
  KadExt& operator=(const KadExt& b) {
    std::memmove(p_, b.p_, platform::ExtendedGrootte);
    return *this;
  }
  // The value; EInvalidOp for a NaN, infinity or unnormal in the record.
  long double Waarde() const { return LeesKadExt(p_, ref_); }
  operator long double() const { return Waarde(); }  // NOLINT
  // The value without raising: false (and 0) for a value not to compute with.
  bool Lees(long double& uit) const { return platform::LeesExtended(p_, uit); }
  uint8_t* Adres() const { return p_; }

 private:
  uint8_t* p_;
  TKadVeldRef ref_;
};

class KadTeken {
 public:
  explicit KadTeken(uint8_t* p) : p_(p) {}
  KadTeken(const KadTeken&) = default;
  KadTeken& operator=(char c) {
    *p_ = static_cast<uint8_t>(c);
    return *this;
  }
  KadTeken& operator=(const KadTeken& b) { return *this = b.Waarde(); }
  char Waarde() const { return static_cast<char>(*p_); }
  operator char() const { return Waarde(); }  // NOLINT
  uint8_t* Adres() const { return p_; }

 private:
  uint8_t* p_;
};

class KadByte {
 public:
  explicit KadByte(uint8_t* p) : p_(p) {}
  KadByte(const KadByte&) = default;
  KadByte& operator=(uint8_t b) {
    *p_ = b;
    return *this;
  }
  KadByte& operator=(const KadByte& b) { return *this = b.Waarde(); }
  uint8_t Waarde() const { return *p_; }
  operator uint8_t() const { return Waarde(); }  // NOLINT
  uint8_t* Adres() const { return p_; }

 private:
  uint8_t* p_;
};

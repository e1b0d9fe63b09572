/*
 * Decodes tagged values from a stream through a read-ahead buffer. A typed read takes the tag byte
 * first, then the bytes that the tag calls for, and converts them; a tag it does not accept ends
 * in EReadError. The unread bytes are those from pos_ up to eind_, and the stream itself already
 * stands after them, which is why the position, the remaining length and the destructor all
 * correct for that difference.
 */
#include "platform/core/Reader.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/Cp1252.h"
#include "platform/core/Extended.h"
#include "platform/core/NumConv.h"

namespace platform {
namespace {

// Being noreturn, this and VerkeerdType let the switches below end in a default without a return
// value.
[[noreturn]] void Fout(const std::string& tekst) { throw EReadError("Leesfout: " + tekst); }

[[noreturn]] void VerkeerdType(TValueType tag, const char* verwacht) {
  Fout("waarde van type " + IntToStr(tag) + " is " + verwacht);
}

}  // namespace

TReader::TReader(TStream& stroom, int bufferGrootte)
    : stroom_(stroom), capaciteit_(static_cast<size_t>(bufferGrootte > 0 ? bufferGrootte : 1)) {}

// Seeks back over what was read ahead. With 4096 bytes fetched and 96 used, the stream moves back
// 4000. An exception must not leave a destructor, so a failing seek is swallowed.
TReader::~TReader() {
  try {
    if (eind_ > pos_) stroom_.Seek(-static_cast<int64_t>(eind_ - pos_), TSeekOrigin::soCurrent);
  } catch (...) {
  }
}

int64_t TReader::Resterend() {
  return static_cast<int64_t>(eind_ - pos_) + std::max<int64_t>(0, stroom_.Size() - stroom_.Position());
}

int64_t TReader::Position() { return stroom_.Position() - static_cast<int64_t>(eind_ - pos_); }

// Overwrites the buffer from its start, so it may be called only when pos_ equals eind_. False
// means that the stream gave no more bytes.
bool TReader::Vul() {
  int64_t inStroom = std::max<int64_t>(0, stroom_.Size() - stroom_.Position());
  size_t n = static_cast<size_t>(std::min<int64_t>(static_cast<int64_t>(capaciteit_), inStroom));
  if (n == 0) return false;
  if (buffer_.size() < n) buffer_.resize(n);
  int64_t gelezen = stroom_.Read(buffer_.data(), static_cast<int64_t>(n));
  pos_ = 0;
  eind_ = static_cast<size_t>(std::max<int64_t>(0, gelezen));
  return eind_ > 0;
}

void TReader::ControleerLengte(int64_t lengte) {
  if (lengte < 0) Fout("negatieve lengte " + IntToStr(lengte));
  int64_t rest = Resterend();
  if (lengte > rest) Fout("lengte " + IntToStr(lengte) + " groter dan de " + IntToStr(rest) + " resterende bytes");
}

void TReader::Read(void* buffer, int64_t aantal) {
  // Checked before the first byte is copied, so a request that is too long fails without using up
  // part of the data.
  ControleerLengte(aantal);
  auto* doel = static_cast<char*>(buffer);
  size_t nodig = static_cast<size_t>(aantal);
  while (nodig > 0) {
    if (pos_ == eind_ && !Vul()) Fout("het bestand houdt te vroeg op");
    size_t stuk = std::min(nodig, eind_ - pos_);
    std::memcpy(doel, buffer_.data() + pos_, stuk);
    pos_ += stuk;
    doel += stuk;
    nodig -= stuk;
  }
}

uint8_t TReader::LeesByte() {
  if (pos_ == eind_ && !Vul()) Fout("het bestand houdt te vroeg op");
  return static_cast<uint8_t>(buffer_[pos_++]);
}

// n may be at most 8, the size of b. The last byte is the highest: bytes 34 12 (hex) give 0x12
// first and then 0x1234.
uint64_t TReader::LeesGetal(int n) {
  unsigned char b[8];
  Read(b, n);
  uint64_t v = 0;
  for (int i = n - 1; i >= 0; --i) v = (v << 8) | b[i];
  return v;
}

TValueType TReader::NextValue() {
  if (pos_ == eind_ && !Vul()) Fout("het bestand houdt te vroeg op");
  return static_cast<TValueType>(static_cast<uint8_t>(buffer_[pos_]));
}

TValueType TReader::ReadValue() { return static_cast<TValueType>(LeesByte()); }

int32_t TReader::ReadInteger() {
  TValueType tag = ReadValue();
  switch (tag) {
    // The cast to the signed type of the same width restores the sign: byte FF becomes -1, not
    // 255.
    case vaInt8: return static_cast<int8_t>(LeesGetal(1));
    case vaInt16: return static_cast<int16_t>(LeesGetal(2));
    case vaInt32: return static_cast<int32_t>(LeesGetal(4));
    default: VerkeerdType(tag, "geen geheel getal");
  }
}

long double TReader::ReadFloat() {
  TValueType tag = ReadValue();
  switch (tag) {
    case vaExtended: {
      unsigned char b[ExtendedGrootte];
      Read(b, ExtendedGrootte);
      long double x;
      if (!LeesExtended(b, x)) Fout("ongeldig bedrag (geen eindig getal)");
      return x;
    }
    case vaDouble: {
      uint64_t bits = LeesGetal(8);
      double d;
      std::memcpy(&d, &bits, sizeof d);
      if (!std::isfinite(d)) Fout("ongeldig bedrag (geen eindig getal)");
      return d;
    }
    case vaInt64: return static_cast<long double>(static_cast<int64_t>(LeesGetal(8)));
    case vaInt8: return static_cast<int8_t>(LeesGetal(1));
    case vaInt16: return static_cast<int16_t>(LeesGetal(2));
    case vaInt32: return static_cast<int32_t>(LeesGetal(4));
    default: VerkeerdType(tag, "geen bedrag");
  }
}

std::string TReader::ReadString() {
  TValueType tag = ReadValue();
  int64_t lengte;
  switch (tag) {
    case vaString: lengte = LeesByte(); break;
    case vaLString:
    case vaUTF8String:
    case vaWString: lengte = static_cast<int32_t>(LeesGetal(4)); break;
    default: VerkeerdType(tag, "geen tekst");
  }
  // A UTF-16 length counts units of two bytes, so length 3 means 6 bytes. The 64-bit type keeps
  // the doubling from overflowing.
  int64_t bytes = tag == vaWString ? lengte * 2 : lengte;
  // Must come before the string is made: a negative or far too large length from the stream would
  // otherwise become the size of an allocation.
  ControleerLengte(bytes);
  std::string ruw(static_cast<size_t>(bytes), '\0');
  Read(ruw.data(), bytes);
  if (tag == vaString || tag == vaLString) return ruw;
  std::string tekst;
  bool goed = tag == vaUTF8String
                  ? Utf8NaarCp1252Strikt(ruw, tekst)
                  : Utf16NaarCp1252(reinterpret_cast<const unsigned char*>(ruw.data()), static_cast<size_t>(lengte), tekst);
  if (!goed) Fout(tag == vaUTF8String ? "ongeldige UTF-8-tekst" : "ongeldige UTF-16-tekst");
  return tekst;
}

bool TReader::ReadBoolean() {
  TValueType tag = ReadValue();
  if (tag == vaTrue) return true;
  if (tag == vaFalse) return false;
  VerkeerdType(tag, "geen ja/nee-waarde");
}

}  // namespace platform

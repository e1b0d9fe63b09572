/*
 * Packs each value as a tag byte and payload in a small local array and hands it to Schrijf, which
 * collects bytes in a buffer of fixed size. A full buffer, FlushBuffer or the destructor sends
 * them on, so the stream must outlive the writer. The stream gets the bytes in call order, but one
 * value may be split over two flushes.
 */
#include "platform/core/Writer.h"

#include <algorithm>
#include <cstring>

#include "platform/core/Cp1252.h"
#include "platform/core/Extended.h"

namespace platform {
namespace {

void LittleEndian(unsigned char* uit, uint32_t v, int n) {
  for (int i = 0; i < n; ++i) uit[i] = static_cast<unsigned char>(v >> (8 * i));
}

}  // namespace

// A size of zero or less becomes 1: without any room the loop in Schrijf would never advance.
TWriter::TWriter(TStream& stroom, int bufferGrootte)
    : stroom_(stroom), buffer_(static_cast<size_t>(bufferGrootte > 0 ? bufferGrootte : 1)) {}

TWriter::~TWriter() {
  try {
    FlushBuffer();
  } catch (...) {
  }
}

void TWriter::FlushBuffer() {
  size_t n = gevuld_;
  // Cleared before the write, so bytes of a write that throws are not offered again by the
  // destructor.
  gevuld_ = 0;
  stroom_.WriteBuffer(buffer_.data(), static_cast<int64_t>(n));
}

void TWriter::Schrijf(const void* data, size_t n) {
  auto* p = static_cast<const char*>(data);
  while (n > 0) {
    if (gevuld_ == buffer_.size()) FlushBuffer();
    size_t stuk = std::min(n, buffer_.size() - gevuld_);
    std::memcpy(buffer_.data() + gevuld_, p, stuk);
    gevuld_ += stuk;
    p += stuk;
    n -= stuk;
  }
}

void TWriter::WriteBoolean(bool waarde) {
  unsigned char tag = waarde ? vaTrue : vaFalse;
  Schrijf(&tag, 1);
}

void TWriter::WriteInteger(int32_t waarde) {
  unsigned char b[5];
  int n;
  if (waarde >= -128 && waarde <= 127) {
    b[0] = vaInt8;
    n = 1;
  } else if (waarde >= -32768 && waarde <= 32767) {
    b[0] = vaInt16;
    n = 2;
  } else {
    b[0] = vaInt32;
    n = 4;
  }
  // The unsigned cast keeps two's complement: -2 becomes the single byte FE, 200 needs n = 2 and
  // becomes C8 00.
  LittleEndian(b + 1, static_cast<uint32_t>(waarde), n);
  Schrijf(b, static_cast<size_t>(n) + 1);
}

void TWriter::WriteFloat(long double waarde) {
  unsigned char b[1 + ExtendedGrootte];
  b[0] = vaExtended;
  SchrijfExtended(b + 1, waarde);
  Schrijf(b, sizeof b);
}

void TWriter::WriteString(const std::string& tekst) {
  bool ascii = true;
  for (char c : tekst)
    if (static_cast<unsigned char>(c) >= 0x80) ascii = false;
  // Converted before the length is taken, because the UTF-8 form is longer.
  const std::string inhoud = ascii ? tekst : Cp1252NaarUtf8(tekst);
  unsigned char kop[5];
  size_t kopLengte;
  if (ascii && inhoud.size() <= 255) {
    kop[0] = vaString;
    kop[1] = static_cast<unsigned char>(inhoud.size());
    kopLengte = 2;
  } else {
    kop[0] = ascii ? vaLString : vaUTF8String;
    LittleEndian(kop + 1, static_cast<uint32_t>(inhoud.size()), 4);
    kopLengte = 5;
  }
  Schrijf(kop, kopLengte);
  Schrijf(inhoud.data(), inhoud.size());
}

}  // namespace platform

// A test-only encoder of the binary filer's values, written from the value
// table by hand (one tag byte, then the payload, numbers little-endian): the
// fixtures of the reader tests, the return-file tests and the fuzz seeds.
#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace filertest {

class TCodeerder {
 public:
  std::string bytes;

  TCodeerder& Tag(uint8_t t) {
    bytes += static_cast<char>(t);
    return *this;
  }
  TCodeerder& LE(uint64_t v, int n) {
    for (int i = 0; i < n; ++i) bytes += static_cast<char>((v >> (8 * i)) & 0xFF);
    return *this;
  }
  TCodeerder& Ruw(const std::string& b) {
    bytes += b;
    return *this;
  }
  TCodeerder& Int8(int8_t v) { return Tag(2).LE(static_cast<uint8_t>(v), 1); }
  TCodeerder& Int16(int16_t v) { return Tag(3).LE(static_cast<uint16_t>(v), 2); }
  TCodeerder& Int32(int32_t v) { return Tag(4).LE(static_cast<uint32_t>(v), 4); }
  TCodeerder& Int64(int64_t v) { return Tag(19).LE(static_cast<uint64_t>(v), 8); }
  // The smallest integer form, as the sibling program writes.
  TCodeerder& Int(int32_t v) {
    if (v >= -128 && v <= 127) return Int8(static_cast<int8_t>(v));
    if (v >= -32768 && v <= 32767) return Int16(static_cast<int16_t>(v));
    return Int32(v);
  }
  // x87 extended: the 10 bytes of the processor's own long double.
  TCodeerder& Ext(long double x) {
    unsigned char b[16] = {};
    std::memcpy(b, &x, 10);
    return Tag(5).Ruw(std::string(reinterpret_cast<char*>(b), 10));
  }
  // Any 10 bytes as an extended (NaN, infinities, unnormals).
  TCodeerder& ExtBits(uint64_t mantisse, uint16_t teken_exponent) { return Tag(5).LE(mantisse, 8).LE(teken_exponent, 2); }
  TCodeerder& Dbl(double d) {
    uint64_t bits;
    std::memcpy(&bits, &d, 8);
    return Tag(21).LE(bits, 8);
  }
  TCodeerder& Str6(const std::string& s) { return Tag(6).LE(s.size(), 1).Ruw(s); }
  TCodeerder& Str12(const std::string& s) { return Tag(12).LE(s.size(), 4).Ruw(s); }
  TCodeerder& Utf8(const std::string& s) { return Tag(20).LE(s.size(), 4).Ruw(s); }
  TCodeerder& Utf16(const std::vector<uint16_t>& eenheden) {
    Tag(18).LE(eenheden.size(), 4);
    for (uint16_t e : eenheden) LE(e, 2);
    return *this;
  }
  // A text as the sibling program writes it: 6 up to 255 characters, else 12.
  TCodeerder& Str(const std::string& s) { return s.size() <= 255 ? Str6(s) : Str12(s); }
  TCodeerder& Bool(bool b) { return Tag(b ? 9 : 8); }
  TCodeerder& Sectie() { return Str6("~"); }
};

}  // namespace filertest

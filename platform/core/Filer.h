// The value encoding of the platform's binary filer (TWriter, TReader): each
// value is one tag byte and its payload, all numbers little-endian.
#pragma once
#include <cstdint>

namespace platform {

enum TValueType : uint8_t {
  vaInt8 = 2,         // 1 byte, signed
  vaInt16 = 3,        // 2 bytes, signed
  vaInt32 = 4,        // 4 bytes, signed
  vaExtended = 5,     // 10-byte extended
  vaString = 6,       // 1 length byte, Windows-1252 characters
  vaFalse = 8,        // no payload
  vaTrue = 9,         // no payload
  vaLString = 12,     // 4-byte length, Windows-1252 characters
  vaDate = 17,        // 8-byte double, days since 30-12-1899
  vaWString = 18,     // 4-byte count of UTF-16 code units, 2 bytes each
  vaInt64 = 19,       // 8 bytes, signed
  vaUTF8String = 20,  // 4-byte byte count, UTF-8
  vaDouble = 21       // 8-byte double
};

}  // namespace platform

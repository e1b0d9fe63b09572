// TReader: the reading half of the platform's binary filer (TWriter writes).
// It reads the tagged values of platform/Filer.h from a stream through a
// buffer. Every read that meets another tag than it accepts, a stream that
// ends early, a length beyond the bytes left, invalid UTF-8 or UTF-16, or an
// amount that is not a finite number raises EReadError; nothing is allocated
// for a length before it is checked against the bytes left.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Filer.h"
#include "platform/core/Stream.h"

namespace platform {

class TReader {
 public:
  // The reader does not own the stream; it reads ahead at most bufferGrootte
  // bytes (and never more than the stream holds).
  TReader(TStream& stroom, int bufferGrootte);
  // Hands the unread part of its buffer back: the stream is positioned just
  // after the last value read.
  virtual ~TReader();
  TReader(const TReader&) = delete;
  TReader& operator=(const TReader&) = delete;

  // The tag of the next value, without reading it.
  TValueType NextValue();
  // Reads the tag of the next value.
  TValueType ReadValue();

  // Tags 2, 3, 4.
  int32_t ReadInteger();
  // Tag 5, and converted: 21 (double), 19 (8-byte integer), 2, 3, 4.
  long double ReadFloat();
  // Tags 6 and 12 as they are; 20 (UTF-8) and 18 (UTF-16) converted to
  // Windows-1252, characters outside it as '?'.
  std::string ReadString();
  // Tag 9 is true, tag 8 false; any other tag is a read error.
  bool ReadBoolean();
  // Raw bytes without tag or length.
  void Read(void* buffer, int64_t aantal);

  // Bytes not read yet: in the buffer and in the stream after it.
  int64_t Resterend();
  // The stream position of the next byte to read.
  int64_t Position();

 private:
  uint8_t LeesByte();
  // Reads n bytes little-endian into an unsigned value.
  uint64_t LeesGetal(int n);
  // Raises EReadError unless `lengte` bytes are left.
  void ControleerLengte(int64_t lengte);
  bool Vul();

  TStream& stroom_;
  size_t capaciteit_;
  std::vector<char> buffer_;
  size_t pos_ = 0;
  size_t eind_ = 0;
};

}  // namespace platform

// TWriter: the platform's binary filer. It writes tagged values (integers,
// extended amounts, texts, booleans) into a stream through a buffer; each value
// is one tag byte and its payload, all numbers little-endian.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Filer.h"
#include "platform/core/Stream.h"

namespace platform {

class TWriter {
 public:
  // The writer does not own the stream; bufferGrootte bytes are collected
  // before they go to the stream.
  TWriter(TStream& stroom, int bufferGrootte);
  // Flushes what is still in the buffer; a failing stream is not reported here.
  virtual ~TWriter();
  TWriter(const TWriter&) = delete;
  TWriter& operator=(const TWriter&) = delete;

  // Tag 9 or 8.
  void WriteBoolean(bool waarde);
  // The smallest of tags 2, 3, 4 that holds the value.
  void WriteInteger(int32_t waarde);
  // Tag 5 and the 10-byte extended value.
  void WriteFloat(long double waarde);
  // Pure ASCII: tag 6 (length byte) up to 255 characters, else tag 12 (4-byte
  // length). Any other character: tag 20 with the UTF-8 form.
  void WriteString(const std::string& tekst);

  // Sends the buffer to the stream; EWriteError when the stream takes less.
  void FlushBuffer();

 protected:
  void Schrijf(const void* data, size_t n);

 private:
  TStream& stroom_;
  std::vector<char> buffer_;
  size_t gevuld_ = 0;
};

}  // namespace platform

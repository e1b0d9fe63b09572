// The platform's byte streams: the abstract TStream with its read, write and
// seek calls, the stream errors, and TMemoryStream, a stream held in memory.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"

namespace platform {

// Any error a stream raises: a read or write that could not be done, a file
// that could not be opened, memory that ran out.
class EStreamError : public Exception {
 public:
  using Exception::Exception;
};

class EReadError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};

class EWriteError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};

// A file that could not be opened or created.
class EFOpenError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};

enum class TSeekOrigin { soBeginning, soCurrent, soEnd };

class TStream {
 public:
  virtual ~TStream() = default;
  TStream() = default;
  TStream(const TStream&) = delete;
  TStream& operator=(const TStream&) = delete;

  // Reads up to count bytes at the position; returns how many arrived (0 at the end).
  virtual int64_t Read(void* buffer, int64_t count) = 0;
  // Writes count bytes at the position; returns how many were written.
  virtual int64_t Write(const void* buffer, int64_t count) = 0;
  // Moves the position and returns the new one.
  virtual int64_t Seek(int64_t offset, TSeekOrigin origin) = 0;
  virtual int64_t Size();
  virtual void SetSize(int64_t size) = 0;

  int64_t Position() { return Seek(0, TSeekOrigin::soCurrent); }
  void SetPosition(int64_t p) { Seek(p, TSeekOrigin::soBeginning); }

  // Read and Write of exactly count bytes: EReadError or EWriteError otherwise.
  void ReadBuffer(void* buffer, int64_t count);
  void WriteBuffer(const void* buffer, int64_t count);

  // Copies count bytes from the source's position; count 0 copies the whole
  // source from its start. Returns the number of bytes copied.
  int64_t CopyFrom(TStream& bron, int64_t count);
};

class TMemoryStream : public TStream {
 public:
  TMemoryStream() = default;

  int64_t Read(void* buffer, int64_t count) override;
  int64_t Write(const void* buffer, int64_t count) override;
  int64_t Seek(int64_t offset, TSeekOrigin origin) override;
  int64_t Size() override { return static_cast<int64_t>(data_.size()); }
  // Grows with zero bytes; a position beyond the new size stays where it is.
  void SetSize(int64_t size) override;

  // Empties the stream; the position goes to 0.
  void Clear();
  const char* Memory() const { return data_.data(); }
  char* Memory() { return data_.data(); }

  // The whole source from its start; the position goes to 0.
  void LoadFromStream(TStream& bron);
  // The whole content, written at the target's position.
  void SaveToStream(TStream& doel);
  // EFOpenError when the file cannot be opened or created.
  void LoadFromFile(const std::string& pad);
  void SaveToFile(const std::string& pad);

 private:
  std::vector<char> data_;
  int64_t positie_ = 0;
};

}  // namespace platform

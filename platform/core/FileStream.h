// TFileStream: a stream on an open file, opened for reading, for writing, or
// created (an existing file of that name is emptied).
#pragma once
#include <string>

#include "platform/core/Stream.h"

namespace platform {

enum class TFileMode { fmCreate, fmOpenRead, fmOpenWrite, fmOpenReadWrite };

class TFileStream : public TStream {
 public:
  // Raises EFOpenError with the file name and the system's reason.
  TFileStream(const std::string& pad, TFileMode modus);
  ~TFileStream() override;

  int64_t Read(void* buffer, int64_t count) override;
  int64_t Write(const void* buffer, int64_t count) override;
  int64_t Seek(int64_t offset, TSeekOrigin origin) override;
  void SetSize(int64_t size) override;

  const std::string& FileName() const { return pad_; }

 private:
  std::string pad_;
  int fd_ = -1;
};

}  // namespace platform

/*
 * Builds exact transfers and block-wise copying on the virtual Read, Write and Seek, and
 * implements those three over a byte vector. The position of a memory stream is independent of its
 * size: Seek sets it unchecked, Read gives nothing outside the data, and Write grows the data to
 * reach it. Loading and saving use the exact transfers, so a short one surfaces as an exception.
 */
#include "platform/core/Stream.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/core/FileStream.h"

namespace platform {

// Seeks to the end and back, so the stream must support seeking; the caller's position is
// restored.
int64_t TStream::Size() {
  int64_t oud = Position();
  int64_t grootte = Seek(0, TSeekOrigin::soEnd);
  Seek(oud, TSeekOrigin::soBeginning);
  return grootte;
}

// A single Read call has to deliver everything. When it falls short, the position may already have
// moved past the part that arrived.
void TStream::ReadBuffer(void* buffer, int64_t count) {
  if (count != 0 && Read(buffer, count) != count) throw EReadError("Fout bij het lezen van de stroom");
}

void TStream::WriteBuffer(const void* buffer, int64_t count) {
  if (count != 0 && Write(buffer, count) != count) throw EWriteError("Fout bij het schrijven naar de stroom");
}

int64_t TStream::CopyFrom(TStream& bron, int64_t count) {
  if (count == 0) {
    bron.SetPosition(0);
    count = bron.Size();
  }
  // Bounds the memory used: 150000 bytes go in blocks of 65536, 65536 and 18928.
  constexpr int64_t kBlok = 64 * 1024;
  std::vector<char> buffer(static_cast<size_t>(std::min(count, kBlok)));
  int64_t gedaan = 0;
  while (gedaan < count) {
    int64_t n = std::min(count - gedaan, kBlok);
    bron.ReadBuffer(buffer.data(), n);
    WriteBuffer(buffer.data(), n);
    gedaan += n;
  }
  return gedaan;
}

// ---- TMemoryStream -----------------------------------------------------------

int64_t TMemoryStream::Read(void* buffer, int64_t count) {
  int64_t rest = Size() - positie_;
  if (count <= 0 || positie_ < 0 || rest <= 0) return 0;
  int64_t n = std::min(count, rest);
  std::memcpy(buffer, data_.data() + positie_, static_cast<size_t>(n));
  positie_ += n;
  return n;
}

int64_t TMemoryStream::Write(const void* buffer, int64_t count) {
  if (count <= 0 || positie_ < 0) return 0;
  int64_t einde = positie_ + count;
  // With size 4 and position 10, writing 3 bytes makes the size 13, and bytes 4 to 9 are zero.
  if (einde > Size()) SetSize(einde);
  std::memcpy(data_.data() + positie_, buffer, static_cast<size_t>(count));
  positie_ = einde;
  return count;
}

int64_t TMemoryStream::Seek(int64_t offset, TSeekOrigin origin) {
  switch (origin) {
    case TSeekOrigin::soBeginning: positie_ = offset; break;
    case TSeekOrigin::soCurrent: positie_ += offset; break;
    case TSeekOrigin::soEnd: positie_ = Size() + offset; break;
  }
  return positie_;
}

void TMemoryStream::SetSize(int64_t size) {
  if (size < 0) size = 0;
  try {
    // A size above the vector's maximum gives length_error instead of bad_alloc; callers see
    // EStreamError for both.
    data_.resize(static_cast<size_t>(size));
  } catch (const std::bad_alloc&) {
    throw EStreamError("Onvoldoende geheugen bij het uitbreiden van de geheugenstroom");
  } catch (const std::length_error&) {
    throw EStreamError("Onvoldoende geheugen bij het uitbreiden van de geheugenstroom");
  }
}

void TMemoryStream::Clear() {
  data_.clear();
  data_.shrink_to_fit();
  positie_ = 0;
}

void TMemoryStream::LoadFromStream(TStream& bron) {
  bron.SetPosition(0);
  int64_t n = bron.Size();
  // The size must be set first, since ReadBuffer writes straight into the vector's memory.
  SetSize(n);
  positie_ = 0;
  bron.ReadBuffer(data_.data(), n);
}

void TMemoryStream::SaveToStream(TStream& doel) { doel.WriteBuffer(data_.data(), Size()); }

void TMemoryStream::LoadFromFile(const std::string& pad) {
  TFileStream bestand(pad, TFileMode::fmOpenRead);
  LoadFromStream(bestand);
}

void TMemoryStream::SaveToFile(const std::string& pad) {
  TFileStream bestand(pad, TFileMode::fmCreate);
  SaveToStream(bestand);
}

}  // namespace platform

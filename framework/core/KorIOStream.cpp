/*
 * Writes and reads tagged items in a memory stream, with an 8-byte header before each payload.
 * Reading works one header ahead: type_ and lengte_ describe the item whose payload starts at the
 * current position, and a reader that consumes or skips the payload loads the next header. Once
 * einde_ is up, ReadHeader only clears type_ and lengte_ and returns false, until First or Reset
 * lowers the flag.
 */
#include "framework/core/KorIOStream.h"

#include <cstring>
#include <exception>
#include <new>
#include <vector>

#include "framework/core/Foutmelding.h"

namespace {

std::string FoutTekst(const std::exception& e) {
  if (dynamic_cast<const std::bad_alloc*>(&e)) return "Onvoldoende geheugen";
  return e.what();
}

}  // namespace

void TKorIOStream::Reset() {
  Clear();
  type_ = 0;
  lengte_ = 0;
  einde_ = false;
}

bool TKorIOStream::WriteItem(const void* data, int32_t lengte, int32_t type) {
  type_ = type;
  lengte_ = lengte;
  try {
    unsigned char kop[8];
    // Lowest byte first, whatever the machine's own byte order: type 3 with length 4 becomes 03 00
    // 00 00 04 00 00 00. The unsigned cast keeps the shift well defined for negative values.
    for (int i = 0; i < 4; ++i) {
      kop[i] = static_cast<unsigned char>(static_cast<uint32_t>(type) >> (8 * i));
      kop[4 + i] = static_cast<unsigned char>(static_cast<uint32_t>(lengte) >> (8 * i));
    }
    WriteBuffer(kop, sizeof kop);
    if (lengte > 0) WriteBuffer(data, lengte);
    return true;
  } catch (const std::exception& e) {
    MeldFout(FoutTekst(e));
    return false;
  }
}

bool TKorIOStream::WriteString(const std::string& tekst) {
  // The limit leaves room for the closing zero, which counts in the length: "abc" is stored with
  // length 4 and an empty text with length 1.
  if (tekst.size() >= static_cast<size_t>(INT32_MAX)) {
    MeldFout("Tekst te lang voor een item");
    return false;
  }
  std::string metNul = tekst;
  metNul += '\0';
  return WriteItem(metNul.data(), static_cast<int32_t>(metNul.size()), ItemTekst);
}

bool TKorIOStream::WriteInteger(int32_t waarde) {
  unsigned char b[4];
  for (int i = 0; i < 4; ++i) b[i] = static_cast<unsigned char>(static_cast<uint32_t>(waarde) >> (8 * i));
  return WriteItem(b, 4, ItemInteger);
}

bool TKorIOStream::ReadHeader() {
  type_ = 0;
  lengte_ = 0;
  if (einde_) return false;
  try {
    unsigned char kop[8];
    // Fewer than 8 bytes left counts as the end; type_ and lengte_ are then 0.
    if (Read(kop, sizeof kop) != static_cast<int64_t>(sizeof kop)) {
      einde_ = true;
      return false;
    }
    uint32_t t = 0, l = 0;
    for (int i = 3; i >= 0; --i) {
      t = (t << 8) | kop[i];
      l = (l << 8) | kop[4 + i];
    }
    type_ = static_cast<int32_t>(t);
    lengte_ = static_cast<int32_t>(l);
    return true;
  } catch (const std::exception& e) {
    // The end flag goes up as well, so that no reading loop can go on forever.
    einde_ = true;
    MeldFout(FoutTekst(e));
    return false;
  }
}

bool TKorIOStream::First() {
  einde_ = false;
  SetPosition(0);
  return ReadHeader();
}

bool TKorIOStream::ReadData(void* buffer, int32_t grootte) {
  if (lengte_ <= 0) {
    ReadHeader();
    return false;
  }
  if (!PayloadAanwezig()) {
    // The length points past the end of the stream. Going to the end keeps payload bytes from
    // being taken for a header; the ReadHeader below then only clears type_ and lengte_.
    SetPosition(Size());
    einde_ = true;
    ReadHeader();
    return false;
  }
  if (lengte_ > grootte) {
    SlaItemOver();
    return false;
  }
  bool gelukt;
  try {
    gelukt = Read(buffer, lengte_) == lengte_;
    if (!gelukt) einde_ = true;
  } catch (const std::exception& e) {
    einde_ = true;
    MeldFout(FoutTekst(e));
    gelukt = false;
  }
  // Also runs after a failed read; einde_ is up by then, so it just clears the header fields.
  ReadHeader();
  return gelukt;
}

bool TKorIOStream::SlaItemOver() {
  if (lengte_ > 0) {
    if (PayloadAanwezig()) {
      Seek(lengte_, platform::TSeekOrigin::soCurrent);
    } else {
      SetPosition(Size());
      einde_ = true;
    }
  }
  return ReadHeader();
}

bool TKorIOStream::ReadString(std::string& tekst) {
  tekst.clear();
  if (type_ != ItemTekst) throw EStreamError(FoutGeenTekst);
  // Checked before the buffer is allocated, so a damaged length cannot ask for up to 2 GB.
  // ReadData returns before touching the null buffer in both cases, after moving on or setting the
  // end flag.
  if (lengte_ <= 0 || !PayloadAanwezig()) return ReadData(nullptr, 0);
  std::vector<char> buffer;
  try {
    buffer.assign(static_cast<size_t>(lengte_), '\0');
  } catch (const std::exception& e) {
    einde_ = true;
    MeldFout(FoutTekst(e));
    return false;
  }
  if (!ReadData(buffer.data(), static_cast<int32_t>(buffer.size()))) return false;
  // A payload without its closing zero is taken whole, never read beyond.
  const char* nul = static_cast<const char*>(std::memchr(buffer.data(), 0, buffer.size()));
  tekst.assign(buffer.data(), nul ? static_cast<size_t>(nul - buffer.data()) : buffer.size());
  return true;
}

bool TKorIOStream::ReadString40(platform::ShortString<40>& tekst) {
  std::string s;
  bool gelukt = ReadString(s);
  // Assigned on failure as well: ReadString leaves `s` empty then, so no old text remains in
  // `tekst`.
  tekst = s;
  return gelukt;
}

bool TKorIOStream::ReadChar(platform::ShortString<1>& tekst) {
  std::string s;
  bool gelukt = ReadString(s);
  tekst = s.substr(0, 1);
  return gelukt;
}

bool TKorIOStream::ReadInteger(int32_t& waarde) {
  if (type_ != ItemInteger) throw EStreamError(FoutGeenInteger);
  if (lengte_ != 4) {
    SlaItemOver();
    return false;
  }
  unsigned char b[4];
  // On failure `waarde` keeps the value the caller gave it.
  if (!ReadData(b, 4)) return false;
  waarde = static_cast<int32_t>(static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                                static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24);
  return true;
}

bool TKorIOStream::CheckRecord(int32_t grootte, int32_t type) const {
  if (type_ != type) return false;
  if (lengte_ != grootte) throw EStreamError(FoutRecordGrootte);
  return true;
}

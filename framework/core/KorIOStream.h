// TKorIOStream: a memory stream of tagged items, each a 4-byte type, a 4-byte
// payload length and the payload (type 1 a text with its closing zero, type 3 a
// 4-byte integer, other types records of the descendant). Descendants load a
// file, walk the items from First and implement WriteAll and ReadAll.
#pragma once
#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/core/ShortString.h"
#include "platform/core/Stream.h"

using platform::EStreamError;
using platform::TMemoryStream;
using platform::TStream;

class TKorIOStream : public TMemoryStream {
 public:
  static constexpr int32_t ItemTekst = 1;
  static constexpr int32_t ItemInteger = 3;

  // The texts of the stream errors it raises.
  static constexpr const char* FoutGeenTekst = "Datatype in ReadString is geen string";
  static constexpr const char* FoutGeenInteger = "Datatype in ReadInteger is geen integer";
  static constexpr const char* FoutRecordGrootte = "Grootte opgeslagen record wijkt af van grootte in te lezen record";

  // Write the descendant's whole data model into the stream, or read it back.
  virtual bool WriteAll() = 0;
  virtual bool ReadAll() = 0;

  // Empties the stream; type and length 0, end flag off.
  void Reset();

  // Writes type, length and (unless the length is 0) the payload at the
  // position. False after reporting a stream error.
  bool WriteItem(const void* data, int32_t lengte, int32_t type);
  bool WriteString(const std::string& tekst);
  bool WriteInteger(int32_t waarde);

  // Look-ahead reading: after First and after every payload read, the next
  // item's header is in ItemType/ItemLengte. A stream that ends sets the end
  // flag and every later read is false.
  bool First();
  bool ReadHeader();
  // Reads the current payload into a buffer of `grootte` bytes, then the next
  // header. False for a length of 0 or less, for a payload larger than the
  // buffer (the item is skipped) and for a short read (end flag set).
  bool ReadData(void* buffer, int32_t grootte);
  template <typename T>
  bool ReadData(T& record) {
    static_assert(std::is_trivially_copyable_v<T>);
    return ReadData(&record, static_cast<int32_t>(sizeof(T)));
  }
  // The current type-1 item, up to its first zero byte. Raises EStreamError
  // when the current item is not a text.
  bool ReadString(std::string& tekst);
  bool ReadString40(platform::ShortString<40>& tekst);
  bool ReadChar(platform::ShortString<1>& tekst);
  // The current type-3 item. Raises EStreamError when it is not an integer; an
  // integer item of another length than 4 is skipped and gives false.
  bool ReadInteger(int32_t& waarde);
  // True when the current item has this type and this length; false for
  // another type; raises EStreamError for this type with another length.
  bool CheckRecord(int32_t grootte, int32_t type) const;

  int32_t ItemType() const { return type_; }
  int32_t ItemLengte() const { return lengte_; }
  bool Einde() const { return einde_; }

 private:
  // Moves past the current payload and reads the next header.
  bool SlaItemOver();
  bool PayloadAanwezig() { return lengte_ <= Size() - Position(); }

  int32_t type_ = 0;
  int32_t lengte_ = 0;
  bool einde_ = false;
};

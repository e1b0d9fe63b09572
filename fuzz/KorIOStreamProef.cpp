/*
 * Walks the input as a tagged record stream, picking a read method by the type of each item and
 * counting what was read and refused. The counts go straight into the caller's record, so they
 * also stand when an EStreamError ends the walk early.
 */
#include "fuzz/KorIOStreamProef.h"

#include <cstring>
#include <string>

#include "framework/core/KorIOStream.h"

namespace {

// Record types the walker knows, with their sizes.
constexpr int32_t kRecordType = 100;
constexpr int32_t kRecordGrootte = 16;

class TProefStroom : public TKorIOStream {
 public:
  explicit TProefStroom(TStroomProef& proef) : proef_(proef) {}
  bool WriteAll() override { return false; }

  bool ReadAll() override {
    try {
      First();
      while (!Einde()) {
        ++proef_.rondes;
        bool gelukt;
        if (ItemType() == ItemTekst) {
          // The three text reads in turn.
          if (proef_.teksten % 3 == 0) {
            std::string s;
            gelukt = ReadString(s);
          } else if (proef_.teksten % 3 == 1) {
            platform::ShortString<40> s;
            gelukt = ReadString40(s);
          } else {
            platform::ShortString<1> s;
            gelukt = ReadChar(s);
          }
          ++proef_.teksten;
        } else if (ItemType() == ItemInteger) {
          int32_t waarde = 0;
          gelukt = ReadInteger(waarde);
          ++proef_.integers;
        } else if (CheckRecord(kRecordGrootte, kRecordType)) {
          unsigned char record[kRecordGrootte];
          gelukt = ReadData(record);
          ++proef_.records;
        } else {
          // An unknown record: read into a buffer that may be too small.
          unsigned char buffer[32];
          gelukt = ReadData(buffer, sizeof buffer);
          ++proef_.records;
        }
        // A refused read is counted and the walk goes on, so the loop ends only when such a read
        // also moves past its item.
        if (!gelukt) ++proef_.geweigerd;
      }
      return true;
    } catch (const EStreamError&) {
      proef_.fout = true;
      return false;
    }
  }

 private:
  TStroomProef& proef_;
};

}  // namespace

TStroomProef LeesStroomProef(const uint8_t* data, size_t grootte) {
  TStroomProef proef;
  TProefStroom stroom(proef);
  stroom.WriteBuffer(data, static_cast<int64_t>(grootte));
  // No rewind is needed after the write, since ReadAll begins with First.
  stroom.ReadAll();
  // Asked after either ending, so a walk stopped by an error can be told from one that reached the
  // end.
  proef.einde = stroom.Einde();
  return proef;
}

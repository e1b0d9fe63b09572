// Reads a schedule from encoded bytes with the file version set directly, as
// the body reader would with a file of that version.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "import/solmer/QebReader.h"
#include "platform/core/Stream.h"
#include "tests/support/FilerCodeerder.h"

namespace qebtest {

struct TSchemaLezer {
  TSchemaLezer(const std::string& bytes, int32_t versie) {
    stroom.Write(bytes.data(), static_cast<int64_t>(bytes.size()));
    stroom.SetPosition(0);
    lezer.BestandVersie = versie;
  }
  platform::TMemoryStream stroom;
  TQebReader lezer{stroom, 8000000};
};

// Reads the list and checks that it took every byte: the gates read exactly
// the values the file holds.
template <class Lijst>
bool LeesSchema(Lijst& lijst, const filertest::TCodeerder& c, int32_t versie) {
  TSchemaLezer l(c.bytes, versie);
  bool ok = lijst.Lees(l.lezer);
  EXPECT_EQ(l.lezer.Resterend(), 0) << "bytes left after reading at version " << versie;
  return ok;
}

}  // namespace qebtest

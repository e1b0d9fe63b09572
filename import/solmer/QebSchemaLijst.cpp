/*
 * Checks a stored row count against the rest of the stream, so that a damaged count does not lead
 * to a huge list.
 */
#include "import/solmer/QebSchemaLijst.h"

#include <algorithm>

#include "framework/core/StrTypes.h"
#include "platform/core/Stream.h"

int32_t QebLeesAantal(TQebReader& lezer, int64_t bytesPerRij) {
  int32_t n = lezer.ReadInteger();
  if (n <= 0) return 0;
  int64_t rest = lezer.Resterend();
  // Dividing avoids the large product n x bytesPerRij, and the minimum of 1 avoids dividing by
  // zero: 100 bytes left at 6 per row allow 16 rows.
  if (n > rest / std::max<int64_t>(bytesPerRij, 1))
    throw platform::EReadError("Leesfout: " + IntNaarStr(n) + " regels passen niet in de " + IntNaarStr(rest) +
                               " resterende bytes");
  return n;
}

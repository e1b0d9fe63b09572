// The rows of the client list over the store: row r shows the record that
// index entry r names, read without lock into a one-record cache when the row
// is drawn. Nothing else of the file is kept.
#pragma once
#include <cstdint>
#include <string>

#include "store/record/KadRecord.h"

class TKlantLijstBron {
 public:
  // The record of the row last read for drawing and its row (0-based).
  TKadRecord RijRecord;
  int32_t RijInBuffer = 0;
  // The record number of RijRecord (its index entry).
  int32_t RijRecNr = 0;
  // Records read since the start, for the tests and the benchmark.
  int64_t Gelezen = 0;

  // The record of the 0-based row: row 0, or another row than the one in the
  // cache, is read again without lock. I/O errors pass to the caller.
  const TKadRecord& Record(int32_t rij);
  // The cell text of the row as the grid draws it.
  std::string CelTekst(int32_t kolom, int32_t rij);
  // Empties the cache (after marked records were deleted).
  void Wis();
};

// Reads any byte string as last year's corporate-tax return file, carries it
// into this year's set and computes it, as the import does: the entry point
// of the previous-year fuzzer and of the tests that replay its seeds.
#pragma once
#include <cstddef>
#include <cstdint>

struct TQebVorigProef {
  // 0 LeesVorigJaar false, 1 true, 2 an error raised (the prechecks, the
  // carry-over, the computation's range error).
  int uitkomst = 0;
  // Faults: a failure that left either set otherwise than its reset, a
  // success with a book year that is no date, loss lists out of their shape,
  // the stream's factor or header not restored.
  bool fout = false;
};

TQebVorigProef LeesQebVorigProef(const uint8_t* data, size_t grootte);

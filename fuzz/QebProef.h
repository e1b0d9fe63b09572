// Reads any byte string as the binary filer's values, as a corporate-tax
// return file with a small body of texts, flags, amounts and director
// records, as a run of schedules and as a whole return file of this year: the entry point of the return-file fuzzer, and of the tests that
// run it over its seed files.
#pragma once
#include <cstddef>
#include <cstdint>

struct TQebProef {
  // The value decoder: values read before the end or the first read error.
  int waarden = 0;
  bool decoderFout = false;
  // The container: 0 ReadAll false, 1 true, 2 an error raised.
  int container = 0;
  int bestuurders = 0;  // director records read
  // The schedules read from the same bytes before the first read error.
  int schemas = 0;
  // Computations of the schedules read that met an amount no integer holds.
  int rekenFouten = 0;
  // The bytes as a whole return file of this year read into QebHuidig: 0 Lees
  // false, 1 true, 2 an error raised (the prechecks, the container).
  int aangifte = 0;
  // Faults: a read that consumed nothing, a stream left at another place than
  // the last value read, a buffer not emptied after a successful read, a
  // schedule read out of its normal shape, a return that failed and left the
  // variable set otherwise than its reset, one read out of its shape.
  bool fout = false;
};

TQebProef LeesQebProef(const uint8_t* data, size_t grootte);

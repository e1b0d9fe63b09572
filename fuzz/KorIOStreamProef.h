// A reader that walks any byte string as a tagged record stream the way the
// return readers do: the entry point of the stream fuzzer, and of the tests that
// run it over the fixture files.
#pragma once
#include <cstddef>
#include <cstdint>

struct TStroomProef {
  int teksten = 0;
  int integers = 0;
  int records = 0;
  int geweigerd = 0;  // reads that gave false
  int rondes = 0;     // passes of the reading loop
  bool fout = false;  // a wrong type or record size stopped the walk
  bool einde = false;
};

TStroomProef LeesStroomProef(const uint8_t* data, size_t grootte);

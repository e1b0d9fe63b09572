// Entry points of the Dravik import fuzzers and of the tests that replay their
// seeds: reading a main file, reading a companion file, and reading both and
// mapping them into a zeroed client record. Each checks the readers' promises
// and aborts when one is broken.
#pragma once
#include <cstddef>
#include <cstdint>

struct TDravProef {
  bool gelezen = false;       // ReadAll gave true
  bool gemeld = false;        // an error message was shown
  int meldingen = 0;          // the messages shown
  bool rekenfout = false;     // the mapping raised (range error, invalid operation)
  bool klantGewijzigd = false;
};

TDravProef LeesDravHoofdProef(const uint8_t* data, size_t grootte);
TDravProef LeesDravMetgezelProef(const uint8_t* data, size_t grootte);
// The input: a 4-byte little-endian length of the main file, the main file,
// then the companion file. Reads both and maps person 0 and 1 from the return
// and from the estimate, in both years, into a zeroed record.
TDravProef DravImportProef(const uint8_t* data, size_t grootte);

// The news feed from outside, run over any byte string: the entry point of
// the feed fuzzer and of the tests that run it over the seed feeds. The
// length (mod 4) chooses the keyword filter; the bytes go through the
// reader's text rule and parse (with the version detection for "quilor2022")
// and through the date conversion. Nothing may crash.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

struct TRSSProef {
  bool gelezen = false;  // the text was a feed
  int items = 0;
  int gefilterd = 0;
  std::string versie;  // the announced version
  std::string datum;   // the bytes as a date
};
TRSSProef LeesRSSProef(const uint8_t* data, size_t grootte);

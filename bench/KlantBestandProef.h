// The client file of the benchmarks: 10,000 clients (employees, entrepreneurs,
// partners, non-residents and companies) in a temporary folder under
// QUILOR_ROOT, opened as at start-up, with the best plain sequential read of
// it as the measure the passes are set against. The plain read (and the plain
// read+write of the passes that write) goes past the store: the file read in
// blocks of 1 MiB (and each block written back in place).
#pragma once
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

struct TKlantBestandProef {
  std::string map;
  double leesSeconden = 0;

  TKlantBestandProef();
  ~TKlantBestandProef();
  // A plain sequential read of the whole file.
  static void LeesAlles();
  // A plain sequential read of the whole file, each block written back in place.
  static void LeesEnSchrijfAlles();
  // The seconds of one LeesAlles: a pass measured beside it shares its load.
  static double MeetLezen();
  // The seconds of one LeesEnSchrijfAlles.
  static double MeetLezenEnSchrijven();
};

// Made at the first call, removed at the end of the run.
TKlantBestandProef& KlantBestandProef();

// Sets the counter x_lezen: seconds of one iteration against the plain read
// of the set-up, or against the plain reads measured beside the pass.
void ZetVerhouding(benchmark::State& state, double seconden);
void ZetVerhouding(benchmark::State& state, double seconden, double leesSeconden);

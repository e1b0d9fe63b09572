// The client file of the benchmarks: 10,000 clients (employees, entrepreneurs,
// partners, non-residents and companies) in a temporary folder under
// QUILOR_ROOT, opened as at start-up, with the best plain sequential read of
// it as the measure the passes are set against.
#pragma once
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

struct TKlantBestandProef {
  std::string map;
  double leesSeconden = 0;

  TKlantBestandProef();
  ~TKlantBestandProef();
  // A plain read of every record in record order.
  static void LeesAlles();
};

// Made at the first call, removed at the end of the run.
TKlantBestandProef& KlantBestandProef();

// Sets the counter x_lezen: seconds of one iteration against the plain read.
void ZetVerhouding(benchmark::State& state, double seconden);

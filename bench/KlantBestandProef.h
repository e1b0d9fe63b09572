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
  // The seconds of one LeesAlles: a pass measured beside it shares its load.
  static double MeetLezen();
};

// Made at the first call, removed at the end of the run.
TKlantBestandProef& KlantBestandProef();

// Sets the counter x_lezen: seconds of one iteration against the plain read
// of the set-up, or against the plain reads measured beside the pass.
void ZetVerhouding(benchmark::State& state, double seconden);
void ZetVerhouding(benchmark::State& state, double seconden, double leesSeconden);

// Heap accounting for the benchmarks: the binary's operator new and delete
// keep the bytes in use and the peak since the last reset.
#pragma once
#include <cstdint>

namespace heapteller {
int64_t InGebruik();
// Sets the peak to the bytes in use now.
void ZetPiekTerug();
int64_t Piek();
}  // namespace heapteller

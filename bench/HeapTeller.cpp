/*
 * Replaces the global operator new and delete so that the requested bytes of each allocation are
 * counted. Neem writes the size ahead of the block it returns and Geef steps back to read it, so
 * the two must agree on Kop. Both counters are atomic, since allocations may come from several
 * threads.
 */
#include "bench/HeapTeller.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<int64_t> nu{0};
std::atomic<int64_t> piek{0};
// Every allocation carries its size in front, in a block that keeps the alignment.
constexpr std::size_t Kop = 16;

void* Neem(std::size_t n) {
  auto* p = static_cast<unsigned char*>(std::malloc(n + Kop));
  if (!p) throw std::bad_alloc();
  *reinterpret_cast<std::size_t*>(p) = n;
  int64_t na = nu += static_cast<int64_t>(n);
  int64_t hoogste = piek.load();
  // A failed exchange reloads hoogste, so the loop ends once this total is stored or another
  // thread has stored one at least as high.
  while (na > hoogste && !piek.compare_exchange_weak(hoogste, na)) {
  }
  return p + Kop;
}

void Geef(void* q) {
  // Deleting null is legal and has no size in front to read.
  if (!q) return;
  auto* p = static_cast<unsigned char*>(q) - Kop;
  nu -= static_cast<int64_t>(*reinterpret_cast<std::size_t*>(p));
  std::free(p);
}

}  // namespace

namespace heapteller {
int64_t InGebruik() { return nu.load(); }
void ZetPiekTerug() { piek = nu.load(); }
int64_t Piek() { return piek.load(); }
}  // namespace heapteller

void* operator new(std::size_t n) { return Neem(n); }
void* operator new[](std::size_t n) { return Neem(n); }
void operator delete(void* p) noexcept { Geef(p); }
void operator delete[](void* p) noexcept { Geef(p); }
void operator delete(void* p, std::size_t) noexcept { Geef(p); }
void operator delete[](void* p, std::size_t) noexcept { Geef(p); }

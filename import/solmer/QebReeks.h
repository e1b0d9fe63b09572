// The arrays of the corporate-tax variable sets as the returns number them:
// TQebReeks<T, Laag, Hoog> holds items Laag..Hoog, and an index outside them
// raises the range error. TQebOpslag<T> is storage allocated on request.
#pragma once
#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include "platform/core/Checked.h"

template <typename T, int Laag, int Hoog>
class TQebReeks {
 public:
  static_assert(Hoog >= Laag);
  static constexpr int Eerste = Laag;
  static constexpr int Laatste = Hoog;
  static constexpr int Aantal = Hoog - Laag + 1;

  T& operator[](int i) { return items_[Plaats(i)]; }
  const T& operator[](int i) const { return items_[Plaats(i)]; }
  void Vul(const T& waarde) { items_.fill(waarde); }

 private:
  static std::size_t Plaats(int i) {
    if (i < Laag || i > Hoog) platform::RaiseRangeError();
    return static_cast<std::size_t>(i - Laag);
  }
  std::array<T, Aantal> items_{};
};

// Storage that exists from Reserveer to GeefVrij; using it outside that time
// raises platform::Exception instead of reaching memory that is not there.
template <typename T>
class TQebOpslag {
 public:
  void Reserveer() {
    if (!p_) p_ = std::make_unique<T>();
  }
  void GeefVrij() { p_.reset(); }
  bool Gereserveerd() const { return p_ != nullptr; }

  T& operator*() { return *Pointer(); }
  const T& operator*() const { return *Pointer(); }
  decltype(auto) operator[](int i) { return (*Pointer())[i]; }
  decltype(auto) operator[](int i) const {
    const T& t = *Pointer();
    return t[i];
  }

 private:
  T* Pointer() const {
    if (!p_) throw platform::Exception("Vpb-variabelen zijn niet gereserveerd");
    return p_.get();
  }
  std::unique_ptr<T> p_;
};

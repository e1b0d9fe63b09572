// TQebSchemaPlek<T>: the place of one schedule object in a corporate-tax
// variable set. Maak releases the object and makes a new one; using the place
// before it is made raises platform::Exception. The schedule class needs to be
// complete only where the object is made or used.
#pragma once
#include <memory>

#include "platform/core/Exceptions.h"

template <class T>
class TQebSchemaPlek {
 public:
  // `args` go to the constructor (a schedule that knows its variable set).
  template <class... A>
  T& Maak(A&... args) {
    p_.reset();
    p_ = Eigen(new T(args...), [](T* t) { delete t; });
    return *p_;
  }
  void GeefVrij() { p_.reset(); }
  bool Gemaakt() const { return p_ != nullptr; }

  T& operator*() const { return *Object(); }
  T* operator->() const { return Object(); }

 private:
  using Eigen = std::unique_ptr<T, void (*)(T*)>;
  T* Object() const {
    if (!p_) throw platform::Exception("Vpb-bijlage is niet aangemaakt");
    return p_.get();
  }
  Eigen p_{nullptr, nullptr};
};

/*
 * Holds the one registered window function and passes results on to it.
 */
#include "framework/Resultaten.h"

#include <utility>

namespace {
// A local static exists from its first use, so registering during program start-up works too.
TResultatenVenster& Venster() {
  static TResultatenVenster venster;
  return venster;
}
}  // namespace

void RegistreerResultatenVenster(TResultatenVenster venster) { Venster() = std::move(venster); }

void ToonResultaten(const platform::TStringList& regels, const std::string& titel) {
  if (Venster()) Venster()(regels, titel);
}

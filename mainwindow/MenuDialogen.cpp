/*
 * Keeps one opener per TMenuDialoog in a table made at first use; the enum value is the index, and
 * a later registration replaces the earlier one.
 */
#include "mainwindow/MenuDialogen.h"

#include <utility>

std::array<TMenuDialoogOpener, AantalMenuDialogen>& MenuDialogen() {
  static std::array<TMenuDialoogOpener, AantalMenuDialogen> openers;
  return openers;
}

void RegistreerMenuDialoog(TMenuDialoog dialoog, TMenuDialoogOpener opener) {
  MenuDialogen()[static_cast<size_t>(dialoog)] = std::move(opener);
}

bool MenuDialoogAanwezig(TMenuDialoog dialoog) {
  return static_cast<bool>(MenuDialogen()[static_cast<size_t>(dialoog)]);
}

void HerstelMenuDialogen() {
  for (TMenuDialoogOpener& o : MenuDialogen()) o = nullptr;
}

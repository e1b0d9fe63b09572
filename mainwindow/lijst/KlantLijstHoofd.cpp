/*
 * Each hook registry is a function-local static, built on first use, so every caller gets the same
 * object.
 */
#include "mainwindow/lijst/KlantLijstHoofd.h"

#include "framework/KorHoofdForm.h"
#include "store/clientfile/KadToegang.h"
#include "store/clientfile/UitstelBestand.h"

// Without the leading :: this method would call itself endlessly.
void IKlantLijstHoofd::SchrijfEnUnlockKlant() { ::SchrijfEnUnlockKlant(); }

IKlantLijstHoofd* KlantLijstHoofd() { return dynamic_cast<IKlantLijstHoofd*>(HoofdVenster()); }

TDravBufferRegistratie& DravBufferRegistratie() {
  static TDravBufferRegistratie registratie;
  return registratie;
}

TSchermHaken& SchermHaken() {
  static TSchermHaken haken;
  return haken;
}

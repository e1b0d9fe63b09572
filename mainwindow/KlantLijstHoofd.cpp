#include "mainwindow/KlantLijstHoofd.h"

#include "framework/KorHoofdForm.h"
#include "store/clientfile/KadToegang.h"
#include "store/clientfile/UitstelBestand.h"

void IKlantLijstHoofd::SchrijfEnUnlockKlant() {
  if (!KlantGelocked) return;
  // A refused write is reported by the store and not passed on.
  if (AantalKlantRecords > 0) SchrijfKadNaarDisk(Kad, 0, HuidigeRij + 1, true, 0);
  KlantGelocked = false;
}

IKlantLijstHoofd* KlantLijstHoofd() { return dynamic_cast<IKlantLijstHoofd*>(HoofdVenster()); }

TDravBufferRegistratie& DravBufferRegistratie() {
  static TDravBufferRegistratie registratie;
  return registratie;
}

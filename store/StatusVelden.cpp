/*
 * Derives the extension status of the client in Kad. An optional recomputation comes first, so
 * that the checks read fresh values; the numbered findings are then gathered, partly by client
 * kind, and an empty set decides the final status.
 */
#include "store/StatusVelden.h"

#include "framework/StrTypes.h"
#include "platform/Exceptions.h"
#include "store/BoekjaarControle.h"
#include "store/KadToegang.h"
#include "store/KlantToetsen.h"
#include "store/NummerControles.h"

void BepaalStatusVelden(bool herbereken, TUitstelFoutSet& fouten) {
  if (herbereken) {
    if (!BerekenVaHaak) throw platform::Exception("BerekenVa is niet beschikbaar");
    BerekenVaHaak();
  }
  // Starts at "n"; the last line turns it into "u" only when no code was added.
  Kad.UitstelFout() = "n";
  const TKadConstView k(Kad);
  if (k.KlantSoort() != "v") {
    fouten.Wis();
    if (!IsGeldigBSN(k.FiscaalNummer())) fouten.Voeg(1);
    if (k.Achternaam().empty()) fouten.Voeg(2);
  } else {
    ControleerBoekjaarUitstelVpb(k, true, fouten);
    if (!IsGeldigRSIN(k.FiscaalNummer())) fouten.Voeg(1);
    if (k.Bedrijfsnaam().empty()) fouten.Voeg(2);
  }
  if (KleineLetters(k.UitstelRegeling()) == "p") fouten.Voeg(9);
  if (!InUitstelregeling(k)) fouten.Voeg(11);
  if (!k.VoormaligeKlant().empty()) fouten.Voeg(3);
  if (k.OverigUitstel() == "a" && !HeeftMotivering(k)) fouten.Voeg(29);
  if (k.OverigUitstel() == "m" && k.Terugkoppeling().empty()) fouten.Voeg(30);
  if (fouten.Leeg()) Kad.UitstelFout() = "u";
}

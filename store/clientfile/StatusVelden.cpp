/*
 * Derives the extension and VA marks of the client in Kad. BepaalVaStatus first lets
 * BepaalStatusVelden run the VA computation and the extension checks, then sets its own two marks
 * from the result. Both work directly on the global Kad, so the client must have been read into it
 * beforehand and is not written to disk here.
 */
#include "store/clientfile/StatusVelden.h"

#include "framework/core/StrTypes.h"
#include "framework/core/Waarschuwingen.h"
#include "platform/core/Exceptions.h"
#include "store/clientfile/BoekjaarControle.h"
#include "store/clientfile/KadToegang.h"
#include "store/clientfile/KlantToetsen.h"
#include "store/tables/NummerControles.h"

void BepaalStatusVelden(bool herbereken, TUitstelFoutSet& fouten) {
  if (herbereken) {
    if (!BerekenVaHaak) throw platform::Exception("BerekenVa is niet beschikbaar");
    BerekenVaHaak();
  }
  // Starts at "n" and becomes "u" at the end only if no check added a code.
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
  // Compared in lower case, so "P" gives code 9 as well.
  if (KleineLetters(k.UitstelRegeling()) == "p") fouten.Voeg(9);
  if (!InUitstelregeling(k)) fouten.Voeg(11);
  if (!k.VoormaligeKlant().empty()) fouten.Voeg(3);
  if (k.OverigUitstel() == "a" && !HeeftMotivering(k)) fouten.Voeg(29);
  if (k.OverigUitstel() == "m" && k.Terugkoppeling().empty()) fouten.Voeg(30);
  if (fouten.Leeg()) Kad.UitstelFout() = "u";
}

void BepaalVaStatus(const TVaControles& controles) {
  TUitstelFoutSet fouten;
  BepaalStatusVelden(true, fouten);
  // Reset before the early return and before the check, so unfilled data or an exception leaves no
  // mark of an earlier run behind.
  Kad.VaIbBedrag(1185) = 0;
  Kad.VaKeuze(5044) = "";
  const bool vpb = Kad.KlantSoort() == "v";
  if (!(vpb ? VaVpbGevuld() : VaIbGevuld())) return;
  const auto& controle = vpb ? controles.ControleerVaVpb : controles.ControleerVaIbInhoud;
  if (!controle)
    throw platform::Exception(std::string(vpb ? "ControleerVaVpb" : "ControleerVaIbInhoud") + " is niet beschikbaar");
  TWarningList lijst;
  lijst.AllesGoed = true;
  controle(lijst);
  // Set only after the check has returned.
  Kad.VaIbBedrag(1185) = 1;
  Kad.VaKeuze(5044) = lijst.HeeftFout() ? "j" : "n";
}

// A second workstation for the lock tests: works on the client file in the
// folder given as its argument, one command per input line, one answer line each.
#include <iostream>
#include <sstream>
#include <string>

#include "platform/core/Files.h"
#include "platform/core/TypedFile.h"
#include "store/record/KadRecord.h"
#include "store/clientfile/KlantBackup.h"
#include "store/clientfile/LockBestanden.h"
#include "store/clientfile/UitstelBestand.h"
#include "store/clientfile/UitstelMappen.h"

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  UitstelMap = std::string(argv[1]) + "/";
  // No feedback service: messages are written to stderr and answered with
  // their cancel button.
  platform::TTypedFile exclusief(KadRecordGrootte);
  const std::string naam = UitstelBestandsnaam();
  std::string regel;
  while (std::getline(std::cin, regel)) {
    std::istringstream in(regel);
    std::string opdracht;
    in >> opdracht;
    std::string antwoord;
    if (opdracht == "open") {
      int modus = 1;
      in >> modus;
      antwoord = std::to_string(OpenUitstelBestand(modus));
    } else if (opdracht == "sluit") {
      int modus = 1;
      in >> modus;
      antwoord = std::to_string(SluitUitstelBestand(modus));
    } else if (opdracht == "lock" || opdracht == "unlock") {
      int n = 0;
      in >> n;
      antwoord = std::to_string(opdracht == "lock" ? LockRecord(naam, n) : UnlockRecord(naam, n));
    } else if (opdracht == "hele") {
      antwoord = std::to_string(LockHeleBestand(naam));
    } else if (opdracht == "heleweg") {
      antwoord = std::to_string(UnlockHeleBestand(naam));
    } else if (opdracht == "leeslock") {
      int n = 0;
      in >> n;
      bool ok = LockEnLeesUitfileRecord(n);
      antwoord = ok ? "1 " + Kad.FiscaalNummer().Str() : "0";
    } else if (opdracht == "schrijf") {
      int n = 0;
      std::string nummer;
      in >> n >> nummer;
      Kad.FiscaalNummer() = nummer;
      antwoord = SchrijfEnUnlockUitfileRecord(n) ? "1" : "0";
    } else if (opdracht == "voegtoe") {
      // voegtoe <prefix> <count>: appends that many clients numbered prefix + i.
      std::string prefix;
      int aantal = 0;
      in >> prefix >> aantal;
      int goed = 0;
      for (int i = 0; i < aantal; ++i) {
        TKadRecord r;
        r.FiscaalNummer() = prefix + std::to_string(1000 + i);
        if (SchrijfUitfileRecord(AantalKlantRecords, r)) ++goed;
      }
      antwoord = std::to_string(goed);
    } else if (opdracht == "semafoor") {
      ZetLockBestandsnamen(naam);
      antwoord = std::to_string(NeemSemafoor());
    } else if (opdracht == "semafoorweg") {
      SluitLockBestanden();
      antwoord = "0";
    } else if (opdracht == "exclusief") {
      antwoord = std::to_string(
          exclusief.Open(naam, platform::TToegang::LezenSchrijven, platform::TDeling::Exclusief));
    } else if (opdracht == "exclusiefweg") {
      antwoord = std::to_string(exclusief.Sluit());
    } else if (opdracht == "backup") {
      // backup <path>: the back-up of the open client file.
      std::string pad;
      in >> pad;
      int32_t fase = 0;
      antwoord = std::to_string(MaakBackupBestand(pad, fase));
    } else if (opdracht == "terug") {
      // terug <path>: the client file restored from that back-up.
      std::string pad;
      in >> pad;
      TUitstelBestandAlleen alleen;
      antwoord = std::to_string(ZetBackupBestandTerug(pad, alleen));
    } else if (opdracht == "kopieer") {
      std::string bron, doel;
      in >> bron >> doel;
      int fout = 0;
      antwoord = platform::KopieerBestandsInhoud(bron, doel, fout) ? "0" : std::to_string(fout);
    } else if (opdracht == "stop") {
      std::cout << "0" << std::endl;
      return 0;
    } else {
      antwoord = "?";
    }
    std::cout << antwoord << std::endl;
  }
  return 0;
}

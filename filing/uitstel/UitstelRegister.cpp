/*
 * Keeps the run numbers of the batches sent in a text file and derives the identification of the
 * next one from them. LaatsteRunnummer reads the file back by the same fixed columns in which
 * SchrijfRegister writes a line, so the two have to change together. MaakUitstelId leaves the
 * recording to SchrijfRegister, which needs the run number it gave.
 */
#include "filing/uitstel/UitstelRegister.h"

#include <cerrno>

#include "filing/sending/VerzendRec.h"
#include "filing/uitstel/UitstelRegeling.h"
#include "framework/core/Datum.h"
#include "framework/core/Foutmelding.h"
#include "framework/core/PadTeksten.h"
#include "framework/core/StrTypes.h"
#include "platform/core/Files.h"
#include "store/clientfile/KantoorGegevens.h"
#include "store/clientfile/UitstelMappen.h"

namespace {

bool AlleenCijfersTekst(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

std::string UitstelRegisterPad() {
  return platform::ZoekZonderHoofdletters(MetBackslash(UitstelMap.Str()) + UitstelRegisterNaam);
}

std::string UitstelRegisterAchtervoegsel(uint8_t soort) {
  if (soort == UitstelBatch) return " Uitstel2021";
  if (soort == AanwijspostenBatch) return " Aanwijsposten 2021";
  return {};
}

std::string ZenderBecon() { return AlleenCijfers(KantoorGegevens.ContactBecon); }

int32_t LaatsteRunnummer(uint8_t soort) {
  std::string inhoud;
  int fout = 0;
  if (!platform::LeesBestand(UitstelRegisterPad(), inhoud, fout)) return 1;
  const std::string achtervoegsel = UitstelRegisterAchtervoegsel(soort);
  const std::string becon = ZenderBecon();
  int32_t run = 1;
  size_t begin = 0;
  while (begin < inhoud.size()) {
    size_t eind = inhoud.find('\n', begin);
    if (eind == std::string::npos) eind = inhoud.size();
    std::string regel = inhoud.substr(begin, eind - begin);
    begin = eind + 1;
    if (!regel.empty() && regel.back() == '\r') regel.pop_back();
    // Columns from 0: run 0 - 2, Becon number 4 - 9, date 11 - 18, kind text from 19, as in "007
    // 123456 01052022 Uitstel2021". The length test comes first because substr throws past the
    // end.
    if (regel.size() < 19 || regel.substr(19) != achtervoegsel || regel.substr(4, 6) != becon) continue;
    const std::string nummer = regel.substr(0, 3);
    if (!AlleenCijfersTekst(nummer)) continue;
    // No stop at a hit: the last matching line decides.
    run = static_cast<int32_t>(std::stoi(nummer));
  }
  return run;
}

void MaakUitstelId(uint8_t soort, int32_t& run, std::string& id) {
  run = LaatsteRunnummer(soort);
  // 999 becomes 0, so that the numbering starts again within three digits.
  if (run > 998) run = 0;
  const TKantoorGegevens& k = KantoorGegevens;
  // The last client's fiscal number serves if all four office numbers are empty.
  std::string prefix = UitstelRegeling.LaatsteFiscaalNummer;
  for (const std::string& kandidaat :
       {Trim(k.BeconNummer), ZenderBecon(), Trim(k.KantoorNummerExtra), Trim(k.BsnOfFiUitstel)}) {
    if (kandidaat.empty()) continue;
    prefix = kandidaat;
    break;
  }
  MakeMessageId(soort == AanwijspostenBatch ? BerichtIdAanwijsposten : BerichtIdUitstel, prefix.substr(0, 6), run,
                id, "", true);
}

bool SchrijfRegister(uint8_t soort, int32_t run) {
  // Cut to six so that 6 - size cannot wrap around; a shorter number gets zeros in front, 1234
  // becoming 001234.
  const std::string becon = ZenderBecon().substr(0, 6);
  const std::string regel = IntMetVoorloopNullen(run, 3) + " " + std::string(6 - becon.size(), '0') + becon + " " +
                            Vandaag() + UitstelRegisterAchtervoegsel(soort) + "\r\n";
  const std::string pad = UitstelRegisterPad();
  int fout = 0;
  if (platform::SchrijfAchteraan(pad, regel, fout)) return true;
  MeldFout("Fout bij schrijven in het register " + pad + "\r\n" + platform::SysteemFoutTekst(fout != 0 ? fout : EIO) +
           "\r\nRunnummer " + IntNaarStr(run) + " is niet vastgelegd; het verzendbestand is wel geplaatst.");
  return false;
}

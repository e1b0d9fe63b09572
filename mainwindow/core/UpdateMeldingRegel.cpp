/*
 * Decides whether the update notice is due and reads and writes its settings key;
 * LeesUpdateMelding must run before SchrijfUpdateMelding, which writes to the section remembered
 * by the read.
 */
#include "mainwindow/core/UpdateMeldingRegel.h"

#include "framework/core/Datum.h"
#include "framework/core/ProgrammaIni.h"

namespace {
std::string& OnthoudenSectie() {
  static std::string sectie;
  return sectie;
}
}  // namespace

bool UpdateMeldingNodig(const std::string& versie, int32_t dagnummerVandaag, int32_t updateMelding) {
  // Exactly 60 days is still too early: the notice starts on day 61, 14 February 2022.
  return versie == "1.0" && dagnummerVandaag - DagNummer("15122021") > 60 && updateMelding != 0;
}

int32_t LeesUpdateMelding(const std::string& sectie) {
  OnthoudenSectie() = sectie;
  TIniHouder ini = HaalIniBestand();
  return ini->ReadInteger(sectie, "UpdateMelding", -1);
}

void SchrijfUpdateMelding(int32_t waarde) {
  TIniHouder ini = HaalIniBestand();
  ini->WriteInteger(OnthoudenSectie(), "UpdateMelding", waarde);
}

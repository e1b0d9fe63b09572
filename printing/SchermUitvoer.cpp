#include "printing/SchermUitvoer.h"

#include "framework/core/Foutmelding.h"
#include "platform/core/Exceptions.h"
#include "printing/RapportStatus.h"
#include "printing/SchermLijst.h"

namespace {

const std::string GeenPaginaBeeld = "Geen paginabeeld aanwezig";

}  // namespace

bool TSchermLijstUitvoer::Open() {
  if (!LijstModus) {
    MeldFout("Fout in OpenSchermOutput\r\n" + GeenPaginaBeeld);
    return false;
  }
  return true;
}

void TSchermLijstUitvoer::StuurRegel(const std::string&) { throw platform::Exception(GeenPaginaBeeld); }

void TSchermLijstUitvoer::EindePagina(int rest) {
  if (!LijstModus) return;
  for (int i = 0; i < rest; ++i) SchermRegels.Add("");
}

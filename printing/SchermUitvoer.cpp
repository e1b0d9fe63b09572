/*
 * Passes finished lines to a canvas that Open makes while SchermBeeld is set and Sluit drops
 * again; sending a line without that canvas raises. Outside list mode Open refuses with a message.
 */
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
  if (SchermBeeld) {
    beeld_ = std::make_unique<TCanvasUitvoer>(uvScherm);
    return beeld_->Open();
  }
  return true;
}

void TSchermLijstUitvoer::Sluit() {
  if (beeld_) beeld_->Sluit();
  beeld_.reset();
}

void TSchermLijstUitvoer::StuurRegel(const std::string& regel) {
  if (!beeld_) throw platform::Exception(GeenPaginaBeeld);
  beeld_->StuurRegel(regel);
}

void TSchermLijstUitvoer::EindePagina(int rest) {
  if (!LijstModus) return;
  // A rest of 3 adds three empty lines; 0 adds none.
  for (int i = 0; i < rest; ++i) SchermRegels.Add("");
}

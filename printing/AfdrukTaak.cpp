/*
 * Opens an output for a print job, runs the routine and closes the output again, with AfdrukBezig
 * marking the job so that a second one cannot start inside it. VoerAfdrukUit ties the steps
 * together; a caller that uses BeginAfdruk itself must call EindeAfdruk after a true result, and
 * not after false.
 */
#include "printing/AfdrukTaak.h"

#include "framework/core/StrTypes.h"
#include "platform/core/Exceptions.h"
#include "printing/PaginaMotor.h"
#include "printing/RapportStatus.h"
#include "printing/SchermLijst.h"
#include "printing/UitvoerKanaal.h"

namespace {

void StartNieuweLijst() {
  NieuweLijst = false;
  DocumentNummer = 1;
  SchermRegels.Clear();
  SchermPaginas.GeefPaginaObjectenVrij();
  SchermPaginas.Clear();
  SchermRegels.Add("");
  SchermPaginas.AddObject("", nullptr);
}

// The steps of EindeAfdruk before the output closes.
void SluitTaakAf() {
  if (!Outputopen) return;
  // The block goes first, since printing it can still put text on the page that is ended below.
  if (RegelsInBuffer > 0) PrintBlok();
  TUitvoerKanaal* kanaal = HuidigeUitvoer();
  if (kanaal && kanaal->EindePaginaBijEinde() && PaginaGevuld) EindePagina();
  kanaal = HuidigeUitvoer();
  if (kanaal) kanaal->EindeDocument();
  AantalPaginas = PaginaTeller;
}

}  // namespace

bool BeginAfdruk() {
  if (AfdrukBezig) return false;
  LeegRegelBuffer();
  if (!OpenUitvoer()) return false;
  PaginaTeller = 0;
  PaginaNummer = 0;
  if (UitvoerSoort == uvScherm && LijstModus && NieuweLijst) StartNieuweLijst();
  if (UitvoerSoort != uvScherm) LijstModus = false;
  NieuwePaginaNodig = true;
  PaginaGevuld = false;
  if (!HuidigeUitvoer()->BeginDocument()) {
    SluitUitvoer();
    return false;
  }
  GebruikteRegels = 0;
  TussenRegels = 0;
  AfdrukBezig = true;
  return true;
}

void EindeAfdruk() {
  try {
    SluitTaakAf();
  } catch (...) {
    SluitUitvoer();
    // Without this reset BeginAfdruk would refuse the next job.
    AfdrukBezig = false;
    throw;
  }
  SluitUitvoer();
  AfdrukBezig = false;
}

void VoerAfdrukUit(const std::function<void()>& routine) {
  if (!BeginAfdruk()) return;
  try {
    try {
      routine();
    } catch (const platform::EPrinter&) {
      AfdrukAfbreken();  // while the printer document still runs
      EindeAfdruk();
      throw;
    } catch (...) {
      EindeAfdruk();
      throw;
    }
    // Outside the inner try, so that an error raised while ending does not end the job a second
    // time.
    EindeAfdruk();
  } catch (const platform::EPrinter& e) {
    ToonMelding(e.what(), platform::mtError, platform::mbOKOnly, e.HelpContext);
    AfdrukBezig = false;
    throw;
  }
}

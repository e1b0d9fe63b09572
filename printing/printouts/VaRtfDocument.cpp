#include "printing/printouts/VaRtfDocument.h"

#include <exception>

#include "framework/core/PadTeksten.h"
#include "framework/core/StrTypes.h"
#include "platform/core/Exceptions.h"
#include "printing/AfdrukInstellingen.h"
#include "printing/AfdrukTaak.h"
#include "printing/PaginaMotor.h"
#include "printing/RapportStatus.h"
#include "printing/WinRtf.h"
#include "store/clientfile/UitstelMappen.h"

void PrintVerzendverslag(platform::TStringList* verslag, bool& vlag, const std::function<void()>& routine) {
  if (!verslag) throw platform::Exception("RTFprint: verzendverslag niet assigned");
  WinPrinterLees();
  WinPrinterCalc();
  ResetPaginaKop();
  UitvoerSoort = uvRtf;
  // The report goes into a document of its own: the job empties the current
  // document, which may be one the user exported and has not saved.
  const bool naarBestand = WinRtf.NaarBestand();
  WinRtf.ZetNaarBestand(false);
  TRTFDocInfo* document = WinRtf.NieuwDocument("");
  struct TOpruimen {
    TRTFDocInfo* document;
    bool naarBestand;
    ~TOpruimen() {
      WinRtf.VerwijderDocument(document);
      WinRtf.ZetNaarBestand(naarBestand);
    }
  } opruimen{document, naarBestand};
  vlag = true;
  VoerAfdrukUit(routine);
  verslag->Clear();
  verslag->AddStrings(document->Regels);
}

bool ExporteerNaarRtf(const std::string& bestand, bool& vlag, const std::function<void()>& routine) {
  WinPrinterLees();
  WinPrinterCalc();
  vlag = false;
  TRTFDocInfo* document = WinRtf.NieuwDocument(ZonderExtensie(BestandsNaam(bestand)));
  try {
    VoerAfdrukUit(routine);
  } catch (const std::exception& e) {
    ToonMelding(e.what(), platform::mtError, platform::mbOKOnly, 0);
    WinRtf.VerwijderDocument(document);
    return false;
  }
  // An output error has been reported by the engine and ended the job; a job
  // that could not start wrote nothing.
  if (AfdrukAfgebroken || (!WinRtf.NaarBestand() && document->Regels.Empty())) {
    WinRtf.VerwijderDocument(document);
    return false;
  }
  document->BestandsNaam = bestand;
  document->NietBewaard = true;
  return true;
}

std::string RtfExportBestand(const std::string& naam) { return MetBackslash(UitstelMap.Str()) + naam + ".rtf"; }

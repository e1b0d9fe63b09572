/*
 * Sends the lines one by one to a printer text channel, turning failures into a message and a
 * false result.
 */
#include "framework/PrintStrings.h"

#include "framework/core/StrTypes.h"
#include "platform/PrinterTekst.h"

bool PrintStrings(const platform::TStringList& regels) {
  try {
    platform::TPrinterTekstKanaal kanaal("Courier New", 8);
    for (const auto& r : regels.Lines()) {
      if (r.find("~~~") != std::string::npos) kanaal.Schrijf("\f\r\n");
      else kanaal.Schrijf(r + "\r\n");
    }
    // Closing stays inside the try, so an error at this point is reported too.
    kanaal.Sluit();
    return true;
  } catch (const std::exception& e) {
    ToonMelding(std::string("StrTypes.PrintStrings()") + "\r\n" + e.what(), platform::mtError,
                platform::mbOKOnly, 0);
    return false;
  }
}

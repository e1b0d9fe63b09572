/*
 * Turns a report into printable lines, appends them to the log and then shows the report in a
 * message window. ErrorMessage drives this: SchrijfInLog builds the header and body through
 * LogRegels and hands a write failure back as text, so that it can be shown with the report.
 * TLogFile sends its lines through the same LogRegels, but remembers a failure instead of
 * reporting it.
 */
#include "framework/core/Foutmelding.h"

#include <exception>

#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/PadTeksten.h"
#include "framework/core/Instellingen.h"
#include "framework/core/StrTypes.h"
#include "framework/core/Systeem.h"
#include "platform/core/Files.h"
#include "platform/core/DatumTijd.h"

namespace {

// The hook's version wins; without a main window the version comes from GeefBestandsVersie.
std::string GeefProgrammaVersie() {
  if (HoofdvensterHaken().Versienummer) return HoofdvensterHaken().Versienummer();
  return GeefBestandsVersie("");
}

// Writes one report to the log; false with the error text.
bool SchrijfInLog(const std::string& tekst, std::string& fout) {
  try {
    std::string naam = GeefLogNaam();
    std::string mapFout;
    // The result is not looked at: the append below decides whether the report counts as logged.
    platform::MaakMappen(MapVanPad(naam), mapFout);
    int nr = 0;
    if (platform::SchrijfAchteraan(naam, LogRegels(LogKop()) + LogRegels(tekst) + "\r\n", nr)) return true;
    fout = platform::SysteemFoutTekst(nr);
  } catch (const std::exception& e) {
    fout = e.what();
  }
  return false;
}

}  // namespace

std::string Tijdstempel() {
  return platform::FormatDateTime("dd-mm-yyyy hh:nn:ss", platform::Now());
}

std::string GeefLogNaam() { return GeefInstellingenMap() + GeefProgrammaNaam() + ".log"; }

std::string LogKop() { return Tijdstempel() + " " + GeefProgrammaNaam() + " " + GeefProgrammaVersie(); }

std::string LogRegels(const std::string& tekst) {
  if (tekst.empty()) return "\r\n";
  std::string uit;
  size_t i = 0;
  // The bound includes the size, so a text without a closing line feed still gives its last part;
  // after a closing one the last part is empty and dropped.
  while (i <= tekst.size()) {
    size_t j = tekst.find('\n', i);
    if (j == std::string::npos) j = tekst.size();
    std::string deel;
    // Tabs, carriage returns and bytes above "~" vanish without a replacement: "a<tab>b" becomes
    // "ab".
    for (size_t k = i; k < j; ++k)
      if (tekst[k] >= ' ' && tekst[k] <= '~') deel += tekst[k];
    size_t b = deel.find_first_not_of(' '), e = deel.find_last_not_of(' ');
    if (b != std::string::npos) uit += deel.substr(b, e - b + 1) + "\r\n";
    i = j + 1;
  }
  return uit;
}

int ErrorMessage(const std::string& tekst, platform::TMsgDlgType soort, platform::TMsgDlgButtons knoppen,
                 int helpContext, int alleenLog) {
  std::string fout;
  if (!SchrijfInLog(tekst, fout)) {
    std::string melding = "yxAlg32 - ErrorMessage()\r\n" + tekst + "\r\nFout bij schrijven Logbestand\r\n" + fout;
    // Even a log-only report is shown here, with just an OK button, as the log could not take it.
    if (alleenLog == 1) {
      ToonMelding(melding, platform::mtError, platform::mbOKOnly, helpContext);
      return platform::mrOk;
    }
    return ToonMelding(melding, soort, knoppen, helpContext);
  }
  if (alleenLog == 1) return platform::mrOk;
  return ToonMelding(tekst, soort, knoppen, helpContext);
}

int MeldFout(const std::string& tekst, bool alleenLog) {
  return ErrorMessage(tekst, platform::mtError, platform::mbOKOnly, 0, alleenLog ? 1 : 0);
}

TLogFile::TLogFile(const std::string& bestandsNaam, bool herschrijven) : naam_(bestandsNaam) {
  if (!herschrijven && platform::BestaatBestand(naam_)) return;
  int nr = 0;
  onbruikbaar_ = !platform::HerschrijfBestand(
      naam_,
      [](const std::string&, bool, std::string& nieuw) {
        nieuw.clear();
        return true;
      },
      nr);
}

TLogFile::~TLogFile() = default;

void TLogFile::SchrijfRegel(const std::string& tekst) {
  if (onbruikbaar_) return;
  int nr = 0;
  if (!platform::SchrijfAchteraan(naam_, LogRegels(tekst), nr)) onbruikbaar_ = true;
}

void SpoorMelding(const std::string&) {}

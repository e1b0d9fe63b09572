/*
 * Writes report lines to the text file UitvoerBestand through a stream that the channel owns. Open
 * sets the page layout and opens the stream, StuurRegel and EindePagina build text that goes
 * through Schrijf, and Sluit puts the file in place. The open and close helpers take the stream as
 * a parameter and keep no state of their own.
 */
#include "printing/TekstUitvoer.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ostream>

#include "framework/core/Foutmelding.h"
#include "framework/core/PadTeksten.h"
#include "framework/core/StrTypes.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Files.h"
#include "printing/RapportStatus.h"
#include "printing/RegelCodes.h"

namespace {

const std::string RegelEinde = "\r\n";
const std::string Omschrijving = "tekstbestand";

std::string Systeemfout() { return errno != 0 ? std::strerror(errno) : "onbekende fout"; }

}  // namespace

bool OpenTekstBestand(const std::string& omschrijving, platform::TTijdelijkeStroom& bestand) {
  // The path is Windows-1252 text; the file system takes its own encoding.
  const std::string pad = platform::NativePad(UitvoerBestand);
  std::error_code ec;
  // With the error code argument a failing check returns false instead of throwing; no question is
  // asked then and the open below reports the trouble.
  if (std::filesystem::exists(pad, ec)) {
    int antwoord = ToonMelding("Het " + omschrijving + " is al aanwezig: \r\n" + BestandsNaam(UitvoerBestand) +
                                   "\r\nWilt u dit bestand overschrijven? ",
                               platform::mtConfirmation, platform::mbYesNo, 0);
    if (antwoord != platform::mrYes) return false;
  }
  int fout = 0;
  if (!bestand.Open(UitvoerBestand, fout)) {
    // Systeemfout reads errno, so the stream's error number is put there first.
    errno = fout;
    MeldFout("Fout bij openen " + omschrijving + "\r\n" + UitvoerBestand + "\r\n" + Systeemfout());
    return false;
  }
  return true;
}

void SluitTekstBestand(const std::string& omschrijving, platform::TTijdelijkeStroom& bestand, bool gemeld) {
  if (!bestand.is_open()) return;
  int fout = 0;
  if (!bestand.Sluit(fout) && !gemeld)
    MeldFout("Fout bij sluiten " + omschrijving + "\r\n" + UitvoerBestand + "\r\n" + platform::SysteemFoutTekst(fout));
}

bool TTekstUitvoer::Open() {
  TekstModus = true;
  LinkerMargeTekst.clear();
  RegelsPerPagina = 60;
  TotaalTeken = '=';
  return OpenTekstBestand(Omschrijving, bestand_);
}

void TTekstUitvoer::Schrijf(const std::string& tekst) {
  // Cleared so that an older error is not reported; a failure that leaves it 0 reads as unknown.
  errno = 0;
  bestand_ << tekst;
  bestand_.flush();
  if (!bestand_) {
    // Sluit passes this on as gemeld, which keeps a failed close from giving a second message.
    schrijfFout_ = true;
    throw platform::Exception("Kon niet schrijven naar " + UitvoerBestand + ": " + Systeemfout());
  }
}

void TTekstUitvoer::StuurRegel(const std::string& regel) {
  // TekstRegel drops this code, so a line that is just a page end bypasses it.
  if (regel.size() == 1 && regel[0] == RegelCode::PaginaEinde) Schrijf(regel + RegelEinde);
  else Schrijf(TekstRegel(regel, metStijl_) + RegelEinde);
}

void TTekstUitvoer::EindePagina(int rest) {
  if (AfdrukAfgebroken) return;
  std::string vulling;
  for (int i = 0; i < rest; ++i) vulling += RegelEinde;
  if (!metStijl_) vulling += RegelCode::PaginaEinde + RegelEinde;
  Schrijf(vulling);
}

void TTekstUitvoer::Sluit() { SluitTekstBestand(Omschrijving, bestand_, schrijfFout_); }

void SchrijfInTekstBestand(const std::string& tekst) {
  auto* uitvoer = dynamic_cast<TTekstUitvoer*>(HuidigeUitvoer());
  if (!uitvoer) throw platform::Exception("Geen tekstbestand geopend");
  uitvoer->Schrijf(tekst);
}

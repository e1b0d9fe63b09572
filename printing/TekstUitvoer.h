// Text file output: kind 3 writes the plain text of every line and ends each
// page with a form feed; kind 6 keeps the italic and bold codes. Lines end
// with CR LF.
#pragma once
#include <string>

#include "platform/core/Files.h"
#include "printing/UitvoerKanaal.h"
#include "printing/VeldenRegel.h"  // TekstRegel, the line as written (kind 6 with its styles)

class TTekstUitvoer : public TUitvoerKanaal {
 public:
  explicit TTekstUitvoer(bool metStijl) : metStijl_(metStijl) {}
  // Switches plain-text layout on and creates UitvoerBestand, asking first
  // when it exists.
  bool Open() override;
  void Sluit() override;
  void StuurRegel(const std::string& regel) override;
  // Empty lines up to the page length; kind 3 then a form feed.
  void EindePagina(int rest) override;
  // Writes the text as it stands, without a line end; raises on an output error.
  void Schrijf(const std::string& tekst);

 private:
  bool metStijl_;
  bool schrijfFout_ = false;  // reported when it happened
  platform::TTijdelijkeStroom bestand_;
};

// Starts UitvoerBestand anew after asking whether an existing one may be
// overwritten; `omschrijving` names the file in the messages. It is written
// beside its place and takes it on SluitTekstBestand, so a link planted under
// the name is replaced, not written through. False when the user says No or
// the file cannot be made (reported).
bool OpenTekstBestand(const std::string& omschrijving, platform::TTijdelijkeStroom& bestand);
// Puts the file in its place; a failure is reported unless `gemeld`.
void SluitTekstBestand(const std::string& omschrijving, platform::TTijdelijkeStroom& bestand, bool gemeld);

// Writes the text as it stands into the text file of the running job (the
// records an export writes itself); raises when no text-file output is open.
void SchrijfInTekstBestand(const std::string& tekst);

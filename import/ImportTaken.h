// The three jobs of the conversion and import dialog: last year's client file
// "UitSchat.20" converted into this year's, and the clients of the sibling
// programs' Dravik and Solmer returns imported. Each job checks the choices,
// refuses while another workstation uses the client file, lets the window
// live once per record or return, shows its counters and closing message,
// lists rejected or overwritten clients and always rebuilds the list index.
// The dialog's side is reached through TImportScherm.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "store/clientfile/StatusVelden.h"

// What a job shows in the dialog; each may be empty.
struct TImportScherm {
  // The two counter labels, repainted.
  std::function<void(const std::string& regel1, const std::string& regel2)> ToonTellers;
  // The job's Stop button shown or hidden.
  std::function<void(bool zichtbaar)> ToonStop;
};

// The dialog's choices the jobs read beside the import variables.
struct TImportKeuzes {
  // Folder of last year's "UitSchat.20", ending in "/".
  std::string VorigJaarMap;
  // Folder on the drive of this year's client file, for the space check.
  std::string DoelStation;
  // 1: the standard extension date with extension, otherwise without.
  int32_t UitstelTotKeuze = 0;
  // The year choice's item index (0 last year, 1 this year).
  int32_t JaarIndex = 0;
  // The source of the VA figures (0 the return, 1 the estimate).
  int32_t VaBron = 0;
  bool AlleenNaw = false;
  // The screens' VA content checks that set the imported clients' VA marks.
  TVaControles Controles;
};

// The bytes a converted record takes in the space check.
constexpr int64_t ConversieBytesPerRecord = 43025;

// "1 Mei/Juni/Juli 2022" for keuze 1, else "1 Mei 2023".
std::string UitstelDatumTekst(int32_t keuze);
// The date question; true only for Yes.
bool BevestigUitstelDatum(int32_t keuze);

// The checks of the conversion's button, each with its message; then the
// date question. True when the conversion is to run.
bool ControleerConversie(const TImportKeuzes& keuzes);
// The checks of the Dravik and Solmer buttons (qeb chooses the Solmer
// variables and texts), then for purpose "u" the date question.
bool ControleerImport(const TImportKeuzes& keuzes, bool qeb);

// Job 0. Returns the clients converted; the rejected ones go to the results
// window. Errors raised inside pass on after the clean-up.
int32_t Converteren(const TImportKeuzes& keuzes, const TImportScherm& scherm);
// Jobs 1 and 2: one return when DravAangifteNaam / QebAangifteNaam is set,
// else every return of the chosen year's folder. Returns the clients written.
int32_t DravImporteren(const TImportKeuzes& keuzes, const TImportScherm& scherm);
int32_t QebImporteren(const TImportKeuzes& keuzes, const TImportScherm& scherm);

// "Klaar met conversie" or "Klaar met importeren", with " (afgebroken)"
// when StopVerwerking is set.
void MeldKlaar(bool conversie);

// The return files `map` + "*." + extensie, matched without regard to case,
// as names without extension in name order ignoring case.
std::vector<std::string> ZoekAangiften(const std::string& map, const std::string& extensie);

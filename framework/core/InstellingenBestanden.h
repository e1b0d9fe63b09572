// The settings-file operations of the settings-files dialog: copying values
// between settings files, pointing a settings file at the central file,
// creating the central file, and applying a new central file or settings root.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "framework/core/TressomaIni.h"
#include "platform/core/IniFile.h"
#include "platform/core/StringList.h"

inline constexpr const char* kOudNetwerkIniSleutel = "Old.TressomaNetwerk.ini";

// Writes every non-empty value of every section of `bron` into `doel` under
// the same section and key; `naSectie` runs after each section. The number of
// values written.
int KopieerInstellingen(platform::TIniFile& bron, platform::TIniFile& doel,
                        const std::function<void()>& naSectie = {});

// Points the settings file (created when missing) at the central file: a
// different non-empty old value moves to "Old.TressomaNetwerk.ini". Adds
// "Bijgewerkt: " and the name, or the error and the name, to `resultaat`;
// without a list an error is reported. True when the file was changed.
bool VerwijsNaarNetwerkIni(const std::string& bestand, const std::string& netwerkIni,
                           platform::TStringList* resultaat = nullptr);

// Creates the central file from the non-empty values of "Algemeen" and
// "Bapi" of the program settings (without the central file's own key) and
// "UNCpaden" = true. Reports its error and returns false.
bool MaakNetwerkIni(const std::string& pad, platform::TIniFile& programmaIni);

// The choices of the dialog.
struct TIniKeuze {
  std::string NetwerkIni;     // the chosen central file
  std::string OudNetwerkIni;  // the central file in use
  bool NieuwNetwerkIni = false;
  int Csidl = 28;  // the chosen settings root
};

// Whether the choice can be applied: a central file is chosen, and it is to be
// created or it exists and can be written. Shows the warning and returns false.
bool KeuzeBruikbaar(const TIniKeuze& keuze);

struct TPasToeUitkomst {
  bool gelukt = false;
  bool veranderd = false;      // another or a new central file
  bool rootVeranderd = false;  // the settings root moved
};

// Applies the choice: creates a new central file, makes it the program's
// central file (`naNieuwNetwerk` re-creates the main window's object on it),
// writes "CSIDL" into it and moves the local settings to the new root.
TPasToeUitkomst PasToe(TIniKeuze& keuze, platform::TIniFile& programmaIni,
                       const std::function<void(const std::string&)>& naNieuwNetwerk = {});

// The settings files known to the program, sorted and without duplicates: its
// own file, the settings object's own, shared and Windows-folder files, and
// the files of the existing programs named by "Programma_naam" in any section.
std::vector<std::string> BekendeInstellingenBestanden(TTressomaINI& ini);

// Points every file at the central file; the number of changed files.
int VerbindAlleProgrammas(const std::vector<std::string>& bestanden, const std::string& netwerkIni,
                          platform::TStringList& resultaat);

// "OK" of the dialog: checks the chosen central file before anything is
// written, points the program's own settings file at it, and applies the
// choice when there is one to apply; `verbindAlle` connects all known files.
struct TOkUitkomst {
  bool sluiten = false;          // close the dialog with OK
  bool programmaEinde = false;   // end the program after a change of central file or root
};
TOkUitkomst BevestigKeuze(TIniKeuze& keuze, TTressomaINI& ini, bool verbindAlle,
                          const std::function<void(const std::string&)>& naNieuwNetwerk = {});

// "Bijwerken...": copies the settings into the old-style file of the Windows
// folder with a progress display, and reports the number copied. False on an
// error (reported) or when the settings object has no such layer.
bool WerkOudInstellingenBestandBij(TTressomaINI& ini);

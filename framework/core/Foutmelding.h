// The central error report and the error log. Every report is appended to the
// log in the settings folder (a header with the moment, the program's name and
// version, the report's printable lines, an empty line) and then shown.
#pragma once
#include <string>

#include "platform/core/MsgDlgTypes.h"

// Logs the report and, unless alleenLog is 1, shows it through ToonMelding;
// returns the modal result (1 when nothing was shown). When the log cannot be
// written the report is shown all the same, with the log's error.
int ErrorMessage(const std::string& tekst, platform::TMsgDlgType soort, platform::TMsgDlgButtons knoppen,
                 int helpContext, int alleenLog);
// ErrorMessage as an error with an OK button.
int MeldFout(const std::string& tekst, bool alleenLog = false);

// The error log: the settings folder + the program name + ".log".
std::string GeefLogNaam();
// "dd-mm-yyyy hh:nn:ss" + " " + program name + " " + version.
std::string LogKop();
// Now as "dd-mm-yyyy hh:nn:ss".
std::string Tijdstempel();
// The log's form of a text: split at line feeds, every character outside " "
// to "~" removed, each part trimmed, empty parts left out, each part one line
// ending in CR LF. An empty text gives one empty line.
std::string LogRegels(const std::string& tekst);

// A text log file; after its first failure every write is skipped.
class TLogFile {
 public:
  // Rewritten when `herschrijven` or when the file does not exist, else appended to.
  TLogFile(const std::string& bestandsNaam, bool herschrijven);
  ~TLogFile();
  TLogFile(const TLogFile&) = delete;
  TLogFile& operator=(const TLogFile&) = delete;
  void SchrijfRegel(const std::string& tekst);
  bool Onbruikbaar() const { return onbruikbaar_; }

 private:
  std::string naam_;
  bool onbruikbaar_ = false;
};

// A trace entry point with no effect.
void SpoorMelding(const std::string& tekst);

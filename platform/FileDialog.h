// TOpenDialog and TSaveDialog: the platform's open-file and save-file dialogs,
// with a test hook like the message dialog's: a test queues the chosen file
// (or a cancel) and reads back the options of every dialog that was shown.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace platform {

struct TOpenDialog {
  // The original's filter form: "description|mask|description|mask...".
  std::string Filter;
  std::string DefaultExt;
  std::string InitialDir;
  std::string Title;
  // The chosen type, from 1 (set before: the one proposed).
  int FilterIndex = 1;
  // A save dialog asks before it overwrites a file.
  bool OverwritePrompt = false;
  // Several files may be chosen; Files holds them all.
  bool AllowMultiSelect = false;
  std::vector<std::string> Files;
  // The dialog's read-only box (shown unless HideReadOnly) was ticked.
  bool ReadOnlyChecked = false;
  bool HideReadOnly = false;
  bool FileMustExist = false;
  bool PathMustExist = false;
  bool ShowHelp = false;
  int HelpContext = 0;

  // Shows the dialog; true with FileName on OK. A FileName set before is
  // the name the dialog proposes.
  bool Execute();
  std::string FileName;
  // A save dialog: the file need not exist.
  bool Opslaan = false;
};

struct TSaveDialog : TOpenDialog {
  TSaveDialog() { Opslaan = true; }
};

// The folder a dialog opens in: its InitialDir when that folder exists, else
// the folder of the last file chosen in any dialog, else the user's documents.
std::string BeginMap(const TOpenDialog& dialoog);

namespace BestandDialoogTest {
// Turns the hook on: no dialog is shown; each one takes the next queued
// answer. A dialog with no answer queued calls `onverwacht` and is cancelled.
void Activeer(std::function<void(const TOpenDialog&)> onverwacht);
void Deactiveer();
// The file the user chooses; an empty text cancels.
void Antwoord(const std::string& bestand);
// Files chosen together, the type chosen (from 1; 0 keeps the proposed one)
// and the read-only box.
void AntwoordMeer(const std::vector<std::string>& bestanden, int filterIndex = 0, bool alleenLezen = false);
const std::vector<TOpenDialog>& Getoond();
int OpenAntwoorden();
void Wis();
}  // namespace BestandDialoogTest

}  // namespace platform

/*
 * Runs the open and save dialogs through QFileDialog or, with the test hook on, answers them from
 * a queue without showing a window. Both paths of Execute write the choice into the same fields
 * and remember its folder, which BeginMap can offer to the next dialog. The hook's state and the
 * remembered folder are static and shared by all dialogs, so tests must clear them to stay
 * independent.
 */
#include "platform/FileDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <deque>

#include "platform/core/Files.h"
#include "platform/core/QtEdge.h"
#include "platform/core/SpecialFolders.h"

namespace platform {
namespace {

// One queued answer. An empty list or an empty first name is a cancel, and filter 0 leaves
// FilterIndex as it was.
struct Keuze {
  std::vector<std::string> bestanden;
  int filter = 0;
  bool alleenLezen = false;
};

struct HookState {
  bool actief = false;
  std::function<void(const TOpenDialog&)> onverwacht;
  std::deque<Keuze> antwoorden;
  std::vector<TOpenDialog> getoond;
};
// The folder of the file chosen last, for the next dialog without a folder of its own.
std::string& LaatsteMap() {
  static std::string m;
  return m;
}
void OnthoudMap(const std::string& bestand) {
  // "/tmp/a.txt" stores "/tmp"; a file directly under the root leaves the remembered folder
  // unchanged.
  const size_t slash = bestand.find_last_of('/');
  if (slash != std::string::npos && slash > 0) LaatsteMap() = bestand.substr(0, slash);
}
// The window the dialog belongs to: the active one (a modal dialog's, else the main window).
QWidget* EigenaarVenster() {
  if (QWidget* m = QApplication::activeModalWidget()) return m;
  return QApplication::activeWindow();
}
HookState& Hook() {
  static HookState h;
  return h;
}

// "Description (*.ext) |*.ext|..." -> Qt's "Description (*.ext);;...".
QString QtFilter(const std::string& filter) {
  QStringList delen = QStr(filter).split('|');
  QStringList uit;
  // Takes description and mask in pairs; a last piece without a partner is dropped.
  for (int i = 0; i + 1 < delen.size(); i += 2) {
    QString omschrijving = delen[i].trimmed();
    // Qt separates masks with spaces, so "Images|*.jpg;*.png" becomes "Images (*.jpg *.png)". A
    // description that already ends in a bracket is taken to contain its mask.
    QString masker = delen[i + 1].trimmed().replace(';', ' ');
    if (!omschrijving.endsWith(')')) omschrijving += " (" + masker + ")";
    uit << omschrijving;
  }
  return uit.join(";;");
}

}  // namespace

std::string BeginMap(const TOpenDialog& dialoog) {
  for (const std::string& map : {dialoog.InitialDir, LaatsteMap()})
    if (!map.empty() && BestaatMap(map)) return map;
  return SpecialeMap(CSIDL_PERSONAL);
}

bool TOpenDialog::Execute() {
  HookState& h = Hook();
  if (h.actief) {
    // Copied before an answer is applied, so a test reads the options as the caller set them.
    h.getoond.push_back(*this);
    if (h.antwoorden.empty()) {
      if (h.onverwacht) h.onverwacht(*this);
      return false;
    }
    Keuze a = h.antwoorden.front();
    // Taken off the queue before the cancel check, so a cancel uses up its answer too.
    h.antwoorden.pop_front();
    if (a.bestanden.empty() || a.bestanden.front().empty()) return false;
    FileName = a.bestanden.front();
    OnthoudMap(FileName);
    // Without AllowMultiSelect further queued names are ignored.
    Files = AllowMultiSelect ? a.bestanden : std::vector<std::string>{FileName};
    if (a.filter > 0) FilterIndex = a.filter;
    ReadOnlyChecked = a.alleenLezen && !HideReadOnly;
    return true;
  }
  // Over its owner's window (centred there, kept above it), in the folder BeginMap gives.
  QFileDialog dlg(EigenaarVenster(), QStr(Title), QStr(BeginMap(*this)), QtFilter(Filter));
  dlg.setAcceptMode(Opslaan ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // AnyFile also accepts a name that does not exist yet, which a save dialog needs.
  if (Opslaan || !FileMustExist) dlg.setFileMode(QFileDialog::AnyFile);
  else dlg.setFileMode(AllowMultiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
  if (!FileName.empty()) dlg.selectFile(QStr(FileName));
  if (!DefaultExt.empty()) dlg.setDefaultSuffix(QStr(DefaultExt));
  const QStringList filters = QtFilter(Filter).split(";;");
  // FilterIndex counts from 1 and the list from 0. A value out of range leaves Qt's own choice in
  // place.
  if (FilterIndex >= 1 && FilterIndex <= filters.size()) dlg.selectNameFilter(filters[FilterIndex - 1]);
  // Qt's option is the negative of ours, hence the inversion.
  dlg.setOption(QFileDialog::DontConfirmOverwrite, !OverwritePrompt);
  dlg.setOption(QFileDialog::ReadOnly, HideReadOnly);
  // On a cancel the caller's fields keep their values.
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return false;
  Files.clear();
  for (const QString& f : dlg.selectedFiles()) Files.push_back(StdStr(f));
  FileName = Files.front();
  OnthoudMap(FileName);
  // The third filter has index 2 and gives 3; a filter not found has -1, gives 0 and is raised to
  // 1 below.
  FilterIndex = static_cast<int>(filters.indexOf(dlg.selectedNameFilter())) + 1;
  if (FilterIndex < 1) FilterIndex = 1;
  ReadOnlyChecked = false;
  return true;
}

namespace BestandDialoogTest {
void Activeer(std::function<void(const TOpenDialog&)> onverwacht) {
  Hook().actief = true;
  Hook().onverwacht = std::move(onverwacht);
}
void Deactiveer() {
  // Replaces the whole state, so queued answers, records and the handler go as well.
  Hook() = HookState{};
  LaatsteMap().clear();
}
void Antwoord(const std::string& bestand) { Hook().antwoorden.push_back(Keuze{{bestand}}); }
void AntwoordMeer(const std::vector<std::string>& bestanden, int filterIndex, bool alleenLezen) {
  Hook().antwoorden.push_back(Keuze{bestanden, filterIndex, alleenLezen});
}
// Refers to the live list, which later dialogs extend and Wis empties; copy it to keep it.
const std::vector<TOpenDialog>& Getoond() { return Hook().getoond; }
int OpenAntwoorden() { return static_cast<int>(Hook().antwoorden.size()); }
// Unlike Deactiveer, this leaves the hook on and its handler in place.
void Wis() {
  Hook().antwoorden.clear();
  Hook().getoond.clear();
  LaatsteMap().clear();
}
}  // namespace BestandDialoogTest

}  // namespace platform

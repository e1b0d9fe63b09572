#include "platform/FileDialog.h"

#include <QFileDialog>
#include <deque>

#include "platform/core/QtEdge.h"

namespace platform {
namespace {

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
HookState& Hook() {
  static HookState h;
  return h;
}

// "Description (*.ext) |*.ext|..." -> Qt's "Description (*.ext);;...".
QString QtFilter(const std::string& filter) {
  QStringList delen = QStr(filter).split('|');
  QStringList uit;
  for (int i = 0; i + 1 < delen.size(); i += 2) {
    QString omschrijving = delen[i].trimmed();
    QString masker = delen[i + 1].trimmed().replace(';', ' ');
    if (!omschrijving.endsWith(')')) omschrijving += " (" + masker + ")";
    uit << omschrijving;
  }
  return uit.join(";;");
}

}  // namespace

bool TOpenDialog::Execute() {
  HookState& h = Hook();
  if (h.actief) {
    h.getoond.push_back(*this);
    if (h.antwoorden.empty()) {
      if (h.onverwacht) h.onverwacht(*this);
      return false;
    }
    Keuze a = h.antwoorden.front();
    h.antwoorden.pop_front();
    if (a.bestanden.empty() || a.bestanden.front().empty()) return false;
    FileName = a.bestanden.front();
    Files = AllowMultiSelect ? a.bestanden : std::vector<std::string>{FileName};
    if (a.filter > 0) FilterIndex = a.filter;
    ReadOnlyChecked = a.alleenLezen && !HideReadOnly;
    return true;
  }
  QFileDialog dlg(nullptr, QStr(Title), QStr(InitialDir), QtFilter(Filter));
  dlg.setAcceptMode(Opslaan ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  if (Opslaan || !FileMustExist) dlg.setFileMode(QFileDialog::AnyFile);
  else dlg.setFileMode(AllowMultiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
  if (!FileName.empty()) dlg.selectFile(QStr(FileName));
  if (!DefaultExt.empty()) dlg.setDefaultSuffix(QStr(DefaultExt));
  const QStringList filters = QtFilter(Filter).split(";;");
  if (FilterIndex >= 1 && FilterIndex <= filters.size()) dlg.selectNameFilter(filters[FilterIndex - 1]);
  dlg.setOption(QFileDialog::DontConfirmOverwrite, !OverwritePrompt);
  dlg.setOption(QFileDialog::ReadOnly, HideReadOnly);
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return false;
  Files.clear();
  for (const QString& f : dlg.selectedFiles()) Files.push_back(StdStr(f));
  FileName = Files.front();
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
void Deactiveer() { Hook() = HookState{}; }
void Antwoord(const std::string& bestand) { Hook().antwoorden.push_back(Keuze{{bestand}}); }
void AntwoordMeer(const std::vector<std::string>& bestanden, int filterIndex, bool alleenLezen) {
  Hook().antwoorden.push_back(Keuze{bestanden, filterIndex, alleenLezen});
}
const std::vector<TOpenDialog>& Getoond() { return Hook().getoond; }
int OpenAntwoorden() { return static_cast<int>(Hook().antwoorden.size()); }
void Wis() {
  Hook().antwoorden.clear();
  Hook().getoond.clear();
}
}  // namespace BestandDialoogTest

}  // namespace platform

#include "platform/FileDialog.h"

#include <QFileDialog>
#include <deque>

#include "platform/core/QtEdge.h"

namespace platform {
namespace {

struct HookState {
  bool actief = false;
  std::function<void(const TOpenDialog&)> onverwacht;
  std::deque<std::string> antwoorden;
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
    std::string a = h.antwoorden.front();
    h.antwoorden.pop_front();
    if (a.empty()) return false;
    FileName = a;
    return true;
  }
  QFileDialog dlg(nullptr, QString(), QStr(InitialDir), QtFilter(Filter));
  dlg.setAcceptMode(Opslaan ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dlg.setFileMode(FileMustExist && !Opslaan ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  if (!FileName.empty()) dlg.selectFile(QStr(FileName));
  if (!DefaultExt.empty()) dlg.setDefaultSuffix(QStr(DefaultExt));
  if (!Title.empty()) dlg.setWindowTitle(QStr(Title));
  if (FilterIndex >= 1 && FilterIndex <= dlg.nameFilters().size()) dlg.selectNameFilter(dlg.nameFilters()[FilterIndex - 1]);
  dlg.setOption(QFileDialog::DontConfirmOverwrite, !OverwritePrompt);
  dlg.setOption(QFileDialog::ReadOnly, HideReadOnly);
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return false;
  FileName = StdStr(dlg.selectedFiles().first());
  return true;
}

namespace BestandDialoogTest {
void Activeer(std::function<void(const TOpenDialog&)> onverwacht) {
  Hook().actief = true;
  Hook().onverwacht = std::move(onverwacht);
}
void Deactiveer() { Hook() = HookState{}; }
void Antwoord(const std::string& bestand) { Hook().antwoorden.push_back(bestand); }
const std::vector<TOpenDialog>& Getoond() { return Hook().getoond; }
int OpenAntwoorden() { return static_cast<int>(Hook().antwoorden.size()); }
void Wis() {
  Hook().antwoorden.clear();
  Hook().getoond.clear();
}
}  // namespace BestandDialoogTest

}  // namespace platform

/*
 * Shows a modal QMessageBox built from a set of buttons and turns the clicked button into its
 * modal result. Both entry points meet in MessageDlgMetTitel, which first looks at the shared hook
 * state: while the hook is on, the call is recorded and answered from a queue, and no Qt widget is
 * made.
 */
#include "platform/MessageDlg.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <deque>

#include "platform/core/QtEdge.h"

namespace platform {
namespace {

// The set keeps one bit for each button, at the position of the button's enum value.
bool Heeft(TMsgDlgButtons s, TMsgDlgBtn b) { return (s >> b) & 1u; }

struct HookState {
  bool actief = false;
  std::function<void(const GetoondeMelding&)> onverwacht;
  std::deque<int> antwoorden;
  std::vector<GetoondeMelding> getoond;
};
HookState& Hook() {
  static HookState h;
  return h;
}

}  // namespace

std::string DialoogTitel(TMsgDlgType soort) {
  switch (soort) {
    case mtWarning: return "Waarschuwing";
    case mtError: return "Fout";
    case mtInformation: return "Informatie";
    case mtConfirmation: return "Bevestigen";
    case mtCustom: break;
  }
  return StdStr(QApplication::applicationDisplayName());
}

int MessageDlg(const std::string& tekst, TMsgDlgType soort, TMsgDlgButtons knoppen, int helpContext) {
  return MessageDlgMetTitel(tekst, "", soort, knoppen, -1, helpContext);
}

int MessageDlgMetTitel(const std::string& tekst, const std::string& titel, TMsgDlgType soort, TMsgDlgButtons knoppen,
                       int standaardKnop, int helpContext) {
  // An empty set would leave a dialog without buttons of its own, so it becomes a lone OK. The
  // hook therefore records the adjusted set too.
  if (knoppen == 0) knoppen = mbOKOnly;
  HookState& h = Hook();
  if (h.actief) {
    GetoondeMelding m{tekst, soort, knoppen, helpContext, titel, standaardKnop};
    h.getoond.push_back(m);
    if (h.antwoorden.empty()) {
      if (h.onverwacht) h.onverwacht(m);
      return KnopResultaat(AnnuleerKnop(knoppen));
    }
    int a = h.antwoorden.front();
    h.antwoorden.pop_front();
    // The queued number is returned as it is, without a check that one of the dialog's buttons
    // gives it.
    return a;
  }

  QMessageBox box;
  box.setWindowTitle(QStr(titel.empty() ? DialoogTitel(soort) : titel));
  box.setText(QStr(tekst));
  switch (soort) {
    case mtWarning: box.setIcon(QMessageBox::Warning); break;
    case mtError: box.setIcon(QMessageBox::Critical); break;
    case mtInformation: box.setIcon(QMessageBox::Information); break;
    case mtConfirmation: box.setIcon(QMessageBox::Question); break;
    case mtCustom: box.setIcon(QMessageBox::NoIcon); break;
  }
  QPushButton* standaard = nullptr;
  QPushButton* annuleer = nullptr;
  std::vector<std::pair<QPushButton*, int>> resultaten;
  for (int b = mbYes; b <= mbHelp; ++b) {
    auto knop = static_cast<TMsgDlgBtn>(b);
    if (!Heeft(knoppen, knop)) continue;
    auto* p = box.addButton(QStr(KnopTekst(knop)), QMessageBox::ActionRole);
    // The buttons share one role, so the result is found by comparing pointers after exec.
    resultaten.emplace_back(p, KnopResultaat(knop));
    // With standaardKnop at -1 the choice falls to StandaardKnop; a button that is not in the set
    // leaves `standaard` null.
    if (standaardKnop >= 0 ? b == standaardKnop : knop == StandaardKnop(knoppen)) standaard = p;
    if (knop == AnnuleerKnop(knoppen)) annuleer = p;
  }
  if (standaard) box.setDefaultButton(standaard);
  if (annuleer) box.setEscapeButton(annuleer);
  box.exec();
  QAbstractButton* gekozen = box.clickedButton();
  for (auto& [p, r] : resultaten)
    if (p == gekozen) return r;
  return annuleer ? KnopResultaat(AnnuleerKnop(knoppen)) : mrCancel;
}

namespace MeldingTest {
void Activeer(std::function<void(const GetoondeMelding&)> onverwacht) {
  Hook().actief = true;
  Hook().onverwacht = std::move(onverwacht);
}
// Assigning a new state also drops the callback, the queued answers and the recorded dialogs.
void Deactiveer() { Hook() = HookState{}; }
bool Actief() { return Hook().actief; }
void Antwoord(int r) { Hook().antwoorden.push_back(r); }
const std::vector<GetoondeMelding>& Getoond() { return Hook().getoond; }
int OpenAntwoorden() { return static_cast<int>(Hook().antwoorden.size()); }
void Wis() {
  Hook().antwoorden.clear();
  Hook().getoond.clear();
}
}  // namespace MeldingTest

}  // namespace platform

/*
 * Builds a modal choice window in code, runs it and returns the picked index. MaakKeuzeUitTekst
 * has Opties split the text into lines, adds one radio button per line and sizes the window to
 * their number, so the result is the line's position in the text.
 */
#include "framework/KeuzeDialoog.h"

#include <vector>

#include "platform/Forms.h"
#include "platform/MessageDlg.h"
#include "platform/RadioGroup.h"
#include "platform/StdCtrls.h"

namespace {

std::vector<std::string> Opties(const std::string& tekst) {
  std::vector<std::string> lijst;
  std::string regel;
  for (size_t i = 0; i < tekst.size(); ++i) {
    char c = tekst[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < tekst.size() && tekst[i + 1] == '\n') ++i;
      // Empty lines in the middle count as options: "A\r\n\r\nB" gives three, with B at index 2.
      lijst.push_back(regel);
      regel.clear();
    } else {
      regel += c;
    }
  }
  // Text after the last line break still counts; a closing line break adds no empty option.
  if (!regel.empty()) lijst.push_back(regel);
  return lijst;
}

}  // namespace

int MaakKeuzeUitTekst(const std::string& titel, const std::string& vraag, const std::string& opties, int standaard) {
  const std::vector<std::string> lijst = Opties(opties);
  auto* form = platform::Create<platform::TForm>(nullptr);
  form->SetCaption(titel);
  // Three options give 24 * 3 + 30 = 102, a window 212 high and buttons at 152.
  const int hoogte = 24 * static_cast<int>(lijst.size()) + 30;
  form->SetBounds(0, 0, 420, hoogte + 110);
  auto* label = platform::Create<platform::TLabel>(form);
  label->SetParent(form);
  label->SetBounds(10, 10, 400, 20);
  label->SetCaption(vraag);
  auto* groep = platform::Create<platform::TRadioGroup>(form);
  groep->SetName("Keuze");
  groep->SetParent(form);
  groep->SetBounds(10, 36, 400, hoogte);
  for (const std::string& o : lijst) groep->Items().Add(o);
  if (standaard >= 0 && standaard < static_cast<int>(lijst.size())) groep->SetItemIndex(standaard);
  auto* ok = platform::Create<platform::TButton>(form);
  ok->SetParent(form);
  ok->SetBounds(230, hoogte + 50, 85, 25);
  ok->SetCaption("OK");
  ok->SetDefault(true);
  ok->ModalResult = platform::mrOk;
  auto* annuleer = platform::Create<platform::TButton>(form);
  annuleer->SetParent(form);
  annuleer->SetBounds(325, hoogte + 50, 85, 25);
  annuleer->SetCaption("Annuleren");
  annuleer->Cancel = true;
  annuleer->ModalResult = platform::mrCancel;
  // The index is read before Free, because the group was created with the form as its owner.
  const int resultaat = form->ShowModal() == platform::mrOk ? groep->ItemIndex() : -1;
  form->Free();
  return resultaat;
}

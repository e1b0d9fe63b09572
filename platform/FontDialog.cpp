/*
 * Shows a modal form with a list of typefaces and a list of sizes and stores the choice in font_.
 * The form's constructor only creates and places the controls; Execute fills the lists, preselects
 * the current font, shows the form and reads the selections back. font_ changes only after OK, and
 * the form is freed last because the lists are read from it.
 */
#include "platform/FontDialog.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/MsgDlgTypes.h"

namespace platform {

namespace {

// Used for comparing only, so the list keeps each name's own spelling. The unsigned char parameter
// matters because tolower is undefined for negative values other than EOF.
std::string Klein(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

}  // namespace

TFontDialoogForm::TFontDialoogForm(TComponent* owner) : TForm(owner) {
  SetName("FontDialog");
  SetCaption("Lettertype");
  SetBorderStyle(bsDialog);
  SetBounds(0, 0, 360, 300);
  Position = poScreenCenter;
  auto* label = Create<TLabel>(this);
  label->SetParent(this);
  label->SetBounds(10, 8, 200, 18);
  label->SetCaption("Lettertype:");
  Namen = Create<TListBox>(this);
  Namen->SetParent(this);
  Namen->SetBounds(10, 28, 240, 220);
  auto* maat = Create<TLabel>(this);
  maat->SetParent(this);
  maat->SetBounds(260, 8, 90, 18);
  maat->SetCaption("Grootte:");
  Grootten = Create<TListBox>(this);
  Grootten->SetParent(this);
  Grootten->SetBounds(260, 28, 90, 220);
  bbOk = Create<TButton>(this);
  bbOk->SetParent(this);
  bbOk->SetBounds(170, 260, 85, 25);
  bbOk->SetCaption("OK");
  bbOk->SetDefault(true);
  // Execute compares ShowModal's result with this value; any other result leaves the font alone.
  bbOk->ModalResult = mrOk;
  bbAnnuleer = Create<TButton>(this);
  bbAnnuleer->SetParent(this);
  bbAnnuleer->SetBounds(265, 260, 85, 25);
  bbAnnuleer->SetCaption("Annuleren");
  bbAnnuleer->Cancel = true;
  bbAnnuleer->ModalResult = mrCancel;
}

// Selects the first match regardless of case. Without a match the selection stays as it was.
bool TFontDialoogForm::KiesNaam(const std::string& naam) {
  for (int i = 0; i < Namen->Count(); ++i)
    if (Klein(Namen->Items()[i]) == Klein(naam)) {
      Namen->SetItemIndex(i);
      return true;
    }
  return false;
}

bool TFontDialog::Execute() {
  auto* form = Create<TFontDialoogForm>(nullptr);
  std::vector<std::string> namen = LettertypeFamilies();
  // Sorting must come first, since unique removes only neighbours. Both compare through Klein, so
  // "Arial" and "arial" end up side by side and one remains.
  std::sort(namen.begin(), namen.end(), [](const std::string& a, const std::string& b) { return Klein(a) < Klein(b); });
  namen.erase(std::unique(namen.begin(), namen.end(),
                          [](const std::string& a, const std::string& b) { return Klein(a) == Klein(b); }),
              namen.end());
  // The proposed face stays offered also where it is not installed.
  if (!font_.Name().empty() &&
      std::none_of(namen.begin(), namen.end(), [&](const std::string& n) { return Klein(n) == Klein(font_.Name()); }))
    namen.insert(namen.begin(), font_.Name());
  for (const std::string& n : namen) form->Namen->Items().Add(n);
  // Selects by row, so the list must be filled before this call.
  form->KiesNaam(font_.Name());

  std::vector<int> maten;
  // The limits count only when the option is set and they form a valid range: 8 and 12 offer 8, 9,
  // 10, 11 and 12. Otherwise the fixed list is used.
  if ((Options & fdLimitSize) && MinFontSize > 0 && MaxFontSize >= MinFontSize) {
    for (int m = MinFontSize; m <= MaxFontSize; ++m) maten.push_back(m);
  } else {
    maten = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
  }
  for (int m : maten) {
    form->Grootten->Items().Add(std::to_string(m));
    // The size just added is the last row, hence Count() - 1.
    if (m == font_.Size()) form->Grootten->SetItemIndex(form->Grootten->Count() - 1);
  }
  // A size that is not offered, such as 13 with the fixed list, selects no row above; the first
  // row is then proposed.
  if (form->Grootten->ItemIndex() < 0) form->Grootten->SetItemIndex(0);

  const bool ok = form->ShowModal() == mrOk;
  if (ok) {
    if (int i = form->Namen->ItemIndex(); i >= 0) font_.SetName(form->Namen->Items()[i]);
    // The rows were made with std::to_string, so std::stoi can read them back.
    if (int i = form->Grootten->ItemIndex(); i >= 0) font_.SetSize(std::stoi(form->Grootten->Items()[i]));
  }
  // Comes after the reads above, because the form owns both list boxes.
  form->Free();
  return ok;
}

}  // namespace platform

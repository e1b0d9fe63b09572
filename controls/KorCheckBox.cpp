#include "controls/KorCheckBox.h"

#include "controls/KorFocus.h"
#include "framework/KleurSchema.h"
#include "framework/VarList.h"

using namespace platform;

TKorCheckBox::TKorCheckBox(TComponent* owner) : TCustomCheckBox(owner) { SetBounds(0, 0, 100, 18); }

void TKorCheckBox::SetWaarde(const TWaardeRec& waarde) {
  switch (waarde.Soort) {
    case val1KarStr:
    case valJN: SetChecked(waarde.Tekst.Str() == "j"); break;
    case valInt: SetChecked(waarde.Int != 0); break;
    default: break;
  }
  soort_ = waarde.Soort;
}

void TKorCheckBox::GetWaarde(TWaardeRec& waarde) {
  waarde = TWaardeRec();
  waarde.Soort = soort_;
  if (soort_ == val1KarStr || soort_ == valJN) waarde.Tekst = Checked() ? "j" : "";
  else if (soort_ == valInt) waarde.Int = Checked() ? 1 : 0;
}

void TKorCheckBox::SetEnabled(bool aan) {
  if (alleenLezen_) return;
  eigenEnabled_ = aan;
  TCustomCheckBox::SetEnabled(aan);
}

void TKorCheckBox::ZetAlleenLezen(bool aan) {
  if (negeer_) return;
  alleenLezen_ = aan;
  TCustomCheckBox::SetEnabled(aan ? false : eigenEnabled_);
}

void TKorCheckBox::SetNegeerAlleenLezen(bool aan) {
  if (aan) ZetAlleenLezen(false);
  negeer_ = aan;
}

void TKorCheckBox::SetStaatOpKorVlak(bool aan) {
  if (aan == opVlak_) return;
  opVlak_ = aan;
  SetParentColor(!aan);
  if (aan) SetColor(KleurVlak);
}

void TKorCheckBox::Toggle() {
  TCustomCheckBox::Toggle();
  ControlGewijzigd(itemNr_, this);
}

void TKorCheckBox::ZetDoorGebruiker(bool aan) {
  if (aan == Checked()) return;
  SetChecked(aan);
  ControlGewijzigd(itemNr_, this);
}

void TKorCheckBox::DoEnter() {
  FocusRichting = FocusGeen;
  MeldFocusAanHost(this);
  TCustomCheckBox::DoEnter();
}

void TKorCheckBox::DoExit() {
  TCustomCheckBox::DoExit();
  Invalidate();
}

void TKorCheckBox::KeyPress(char& key) {
  auto c = static_cast<unsigned char>(key);
  if (key == 'J' || key == 'j') ZetDoorGebruiker(true);
  else if (key == 'N' || key == 'n') ZetDoorGebruiker(false);
  else if (!(c <= 32 || key == '~' || c >= 127)) Toggle();
  TCustomCheckBox::KeyPress(key);
}

void TKorCheckBox::KeyDown(uint16_t& key, TShiftState shift) {
  if (key == VK_BACK || key == VK_DELETE) ZetDoorGebruiker(false);
  TCustomCheckBox::KeyDown(key, shift);
}

void TKorCheckBox::WndProc(TMessage& m) {
  // The keys of the box itself, before the platform handles them.
  if (m.Msg == CM_CHILDKEY && m.LParam == reinterpret_cast<LPARAM>(this)) {
    TShiftState shift = HuidigeShiftState();
    switch (m.WParam) {
      case VK_TAB: FocusRichting = shift & ssShift ? FocusAchteruit : FocusVooruit; break;
      case VK_RETURN: VerlaatControl(this, FocusVooruit); break;
      case VK_LEFT:
      case VK_UP: FocusRichting = FocusAchteruit; break;
      case VK_RIGHT:
      case VK_DOWN: FocusRichting = FocusVooruit; break;
      default: break;
    }
  }
  TCustomCheckBox::WndProc(m);
}

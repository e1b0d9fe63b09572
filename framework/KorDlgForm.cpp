#include "framework/KorDlgForm.h"

#include <algorithm>

#include "platform/StdCtrls.h"

#include "framework/GebondenControls.h"
#include "framework/HoofdFormSchaal.h"
#include "framework/JaarTokens.h"
#include "framework/SchermAfdruk.h"
#include "framework/SchermHulp.h"
#include "framework/VarList.h"
#include "platform/Application.h"
#include "platform/Grids.h"
#include "platform/StdCtrls.h"

TKorForm* HoofdForm = nullptr;

IDialoogHoofdvenster* HoofdvensterDialogen() { return dynamic_cast<IDialoogHoofdvenster*>(HoofdForm); }

namespace {

int MulDiv(int a, int m, int d) {
  long long p = static_cast<long long>(a) * m;
  long long r = (p >= 0 ? p + d / 2 : p - d / 2) / d;
  return static_cast<int>(r);
}

// The hourglass until the end of the scope.
struct Zandloper {
  Zandloper() { platform::Screen().SetCursor(platform::crHourGlass); }
  ~Zandloper() { platform::Screen().SetCursor(platform::crDefault); }
};

}  // namespace

void SchaalControls(platform::TWinControl& control, int m, int d) {
  if (m == d || d == 0) return;
  const int cb = control.ClientWidth(), ch = control.ClientHeight();
  for (int i = 0; i < control.ControlCount(); ++i) {
    platform::TControl* c = control.Controls(i);
    // The distances to the right and bottom edges that its anchors keep, as
    // they are before anything of the child changes.
    const int rechts = cb - (c->Left() + c->Width()), onder = ch - (c->Top() + c->Height());
    // Each control scales what it has (a grid its rows and columns, sizing
    // itself to them; the page header its fonts).
    c->ChangeScale(m, d);
    const bool grid = dynamic_cast<platform::TCustomGrid*>(c) != nullptr;
    // A control anchored at the right or bottom keeps its scaled distance to
    // that edge of the parent as the parent is now; the parent's own later
    // resize then moves it along.
    const platform::TAnchors a = c->Anchors();
    if (c->Align() == platform::alNone && (a & (platform::akRight | platform::akBottom))) {
      int l = c->Left(), t = c->Top(), w = c->Width(), h = c->Height();
      if (a & platform::akRight) {
        if (a & platform::akLeft) w = std::max(0, cb - MulDiv(rechts, m, d) - l);
        else l = cb - MulDiv(rechts, m, d) - w;
      }
      if (a & platform::akBottom) {
        if (a & platform::akTop) h = std::max(0, ch - MulDiv(onder, m, d) - t);
        else t = ch - MulDiv(onder, m, d) - h;
      }
      c->SetBounds(l, t, w, h);
    }
    if (grid) continue;
    // A label sized to its text keeps its text's width: font sizes are whole
    // points, so the scaled width would cut the text.
    if (auto* label = dynamic_cast<platform::TCustomLabel*>(c)) label->AdjustBounds();
    // Parts a control lays out itself (a radio group's buttons, for its new
    // font) are its own.
    if (c->IsWindowed() && !static_cast<platform::TWinControl*>(c)->SchiktEigenKinderen())
      SchaalControls(static_cast<platform::TWinControl&>(*c), m, d);
  }
}

// ---- TKorChildForm --------------------------------------------------------------------

void TKorChildForm::InitFormSoort() { hostForm_ = false; }

void TKorChildForm::Loaded() {
  TKorBasisForm::Loaded();
  SetVisible(false);
  Position = platform::poDefault;
  SetBorderIcons(0);
  SetBorderStyle(platform::bsNone);
  // The window is a child window of the binding host, at 0, 0.
  if (auto* host = dynamic_cast<platform::TWinControl*>(HuidigKorForm); host && host != this) {
    SetParent(host);
    SetBounds(0, 0, Width(), Height());
  }
}

void TKorChildForm::PasInHouder(platform::TControl* houder, int hoogte, int breedte) {
  houder_ = houder;
  int x = 0, y = 0;
  for (platform::TControl* c = houder; c && c != HuidigKorForm; c = c->Parent()) {
    x += c->Left();
    y += c->Top();
  }
  SetBounds(x, y, breedte, hoogte);
}

// ---- TKorDlgForm ----------------------------------------------------------------------

void TKorDlgForm::InitFormSoort() { hostForm_ = false; }

void TKorDlgForm::Loaded() {
  TKorBasisForm::Loaded();
  VervangJaarTokensInControls(this);
}

void TKorDlgForm::NaLaden() {
  TKorBasisForm::NaLaden();
  // Centred over the window it is opened from (the screen without one).
  Position = platform::poOwnerFormCenter;
  PasAanHoofdForm();
  SetParentColor(true);
}

void SchaalNaarHoofdForm(platform::TCustomForm& form) {
  IDialoogHoofdvenster* h = HoofdvensterDialogen();
  if (!h) return;
  const int grootte = h->FontGrootte();
  if (grootte == 9 || grootte <= 0) return;
  form.SetBounds(form.Left(), form.Top(), MulDiv(form.Width(), grootte, 9), MulDiv(form.Height(), grootte, 9));
  form.Font().SetSize(MulDiv(form.Font().Size(), grootte, 9));
  SchaalControls(form, grootte, 9);
}

void TKorDlgForm::PasAanHoofdForm() {
  // Without a main window (a dialog before start-up or in a tool) nothing is adapted.
  IDialoogHoofdvenster* h = HoofdvensterDialogen();
  if (!h) return;
  SchaalNaarHoofdForm(*this);
  h->ZetKleurEnFont(*this);
}

int TKorDlgForm::SchaalMaat(int n) const {
  IDialoogHoofdvenster* h = HoofdvensterDialogen();
  const int grootte = h ? h->FontGrootte() : 9;
  return grootte != 9 && grootte > 0 ? MulDiv(n, grootte, 9) : n;
}

void TKorDlgForm::ZetGestart(TKorForm* ouder, bool modaal, void* data) {
  correctGestart_ = true;
  modaal_ = modaal;
  ouder_ = ouder;
  SetData(data);
}

bool TKorDlgForm::MagKindStarten() {
  if (!InvoerOk()) return false;
  if (kind_) {
    DebugMelding("Er wordt een dialoog opgestart \r\nterwijl een andere dialoog aktief is ");
    return false;
  }
  return true;
}

int TKorDlgForm::DoeModaleDialoogMet(const Maker& maak, const Zetter& zet, void* data) {
  if (!MagKindStarten()) return 0;
  TKorDlgForm* d = nullptr;
  {
    Zandloper zandloper;
    d = maak(this);
    zet(d);
    d->ZetGestart(this, true, data);
  }
  struct Opruimen {
    TKorDlgForm*& d;
    const Zetter& zet;
    bool& starten;
    ~Opruimen() {
      starten = false;
      zet(nullptr);
      platform::FreeAndNil(d);
    }
  } opruimen{d, zet, kindStarten_};
  kindStarten_ = true;
  int resultaat = d->ShowModal();
  platform::Application().ProcessMessages();
  return resultaat;
}

bool TKorDlgForm::ActiveerDialoogMet(TKorDlgForm* huidig, const Maker& maak, const Zetter& zet, bool modaal,
                                     void* data) {
  if (!MagKindStarten()) return false;
  TKorDlgForm* d = huidig;
  if (!d) {
    Zandloper zandloper;
    d = maak(HoofdForm);
    zet(d);
  }
  d->ZetGestart(this, modaal, data);
  kindStarten_ = true;
  if (modaal) {
    struct Klaar {
      bool& starten;
      ~Klaar() { starten = false; }
    } klaar{kindStarten_};
    d->ShowModal();
  } else {
    d->Show();
  }
  return true;
}

bool TKorDlgForm::InvoerOk() {
  if (auto* grid = dynamic_cast<IGebondenGrid*>(ActiveControl())) {
    grid->VerwerkCelInvoer();
    return InvoerGeldig;
  }
  return true;
}

bool TKorDlgForm::SluitKindDialogen() {
  if (!InvoerOk()) return false;
  if (kind_ && !kind_->SluitKindDialogen()) return false;
  kind_ = nullptr;
  // A dialog in its modal run ends only by its own closing, after which its
  // starter releases it: hidden it would stay open unseen. An activation of a
  // window below it (the window manager's, between two dialogs, or its own
  // message's) leaves it open.
  if (IsModal()) return false;
  if (VerbergBijSluitenKinderen) Hide();
  return true;
}

void TKorDlgForm::ActiveerKeten(bool viaActivate) {
  if (!correctGestart_)
    DebugMelding("Dialoog is niet correct opgestart; Gebruik Activeerdialoog of DoeModaleDialoog");
  kindStarten_ = false;
  if (kind_ && !kind_->SluitKindDialogen()) return;
  kind_ = nullptr;
  try {
    MeldBijOuders();
    if (viaActivate) TKorBasisForm::Activate();
    if (HoofdForm && ParentColor()) SetColor(HoofdForm->Color());
  } catch (...) {
    initzelfstandig();
    throw;
  }
  initzelfstandig();
}

void TKorDlgForm::MeldBijOuders() {
  TKorDlgForm* loper = this;
  while (loper && loper->ouder_) {
    TKorForm* ouder = loper->ouder_;
    if (auto* dlg = dynamic_cast<TKorDlgForm*>(ouder)) {
      dlg->kind_ = loper;
      dlg->kindStarten_ = false;
      loper = dlg;
    } else if (auto* hoofd = dynamic_cast<IDialoogHoofdvenster*>(ouder)) {
      hoofd->RegistreerActieveDialoog(loper);
      return;
    } else {
      DebugMelding("Onbekend dialoogType");
      return;
    }
  }
}

void TKorDlgForm::DoShow() {
  if (IDialoogHoofdvenster* h = HoofdvensterDialogen()) h->BijTonenDialoog(modaal_);
  TKorBasisForm::DoShow();
}

void TKorDlgForm::Activate() { ActiveerKeten(true); }

void TKorDlgForm::Deactivate() {
  if (Destroying() || !InvoerOk()) return;
  TKorBasisForm::Deactivate();
  // A parent that is starting this child is not re-activated by losing the
  // activation to it.
  if (!modaal_ || kind_ || kindStarten_) return;
  if (auto* dlg = dynamic_cast<TKorDlgForm*>(ouder_)) dlg->ActiveerKeten(false);
  else if (auto* hoofd = dynamic_cast<IDialoogHoofdvenster*>(ouder_)) hoofd->HeractiveerNaDialoog();
}

bool TKorDlgForm::CloseQuery() {
  bool mag = TKorBasisForm::CloseQuery() && InvoerOk();
  if (mag && ouder_ && dynamic_cast<IDialoogHoofdvenster*>(ouder_))
    platform::PostMessage(ouder_->Handle(), WM_NADIALOOG, 0, 0);
  return mag;
}

void TKorDlgForm::VerwerkWijziging() {
  if (Active()) DataGewijzigd();
  else if (kind_) kind_->VerwerkWijziging();
}

void TKorDlgForm::Escape() {
  if (InvoerOk()) Close();
}

void TKorDlgForm::WndProc(platform::TMessage& m) {
  if (m.Msg == platform::CM_CHILDKEY) {
    auto key = static_cast<uint16_t>(m.WParam);
    platform::TShiftState shift = platform::HuidigeShiftState();
    if (key == platform::VK_ESCAPE) Escape();
    else if (key == platform::VK_F5 && (shift & platform::ssShift)) ShiftF5();
    if (Destroying()) return;
  }
  TKorBasisForm::WndProc(m);
}

void TKorDlgForm::KeyDown(uint16_t& key, platform::TShiftState shift) {
  using namespace platform;
  if (key == VK_F12 && (shift & ssAlt)) {
    AfdrukScherm(this);
  } else if ((shift & (ssShift | ssAlt | ssCtrl)) == 0) {
    if (key == VK_F1) {
      ToonHelp();
    } else if (key == VK_F5 && HoofdForm) {
      VerwerkActieveControl();
      if (IDialoogHoofdvenster* h = HoofdvensterDialogen()) h->Rekenmachine();
    }
  }
  TKorBasisForm::KeyDown(key, shift);
}

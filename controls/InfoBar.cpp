/*
 * Shows a row of labels and lays two message panels over them. The panels are always there: a text
 * stretches a panel over the bar's client area and an empty text shrinks it to width 0, so the
 * labels keep their captions and reappear by themselves. SetAantal makes the labels and so has to
 * come before setInfoTekst. Herschik spreads them, and runs again after a resize or a change of
 * the left margin.
 */
#include "controls/InfoBar.h"

#include "framework/KorBasis.h"
#include "platform/ControlBouw.h"

using namespace platform;

namespace {

// The background a message text reads on: dark grey under a light text, white under a dark one.
TColor AchtergrondVoor(TColor tekst) {
  // Weighs red, green and blue, low byte first, by 299, 587 and 114 thousandths: white gives 255
  // and gets dark grey, pure blue gives 114 * 255 / 1000 = 29 and gets white.
  const int32_t rgb = ColorToRGB(tekst);
  const int helderheid = (299 * (rgb & 0xFF) + 587 * ((rgb >> 8) & 0xFF) + 114 * ((rgb >> 16) & 0xFF)) / 1000;
  return helderheid > 128 ? RGB(64, 64, 64) : clWhite;
}

}  // namespace

TInfoPanel::TInfoPanel(TComponent* owner) : TCustomPanel(owner) {
  // A second bar of the same owner keeps its name free for the caller.
  if (!owner || !owner->FindComponent("InfoPanel")) SetName("InfoPanel");
  SetAlign(alBottom);
  SetBevelInner(bvNone);
  SetBevelOuter(bvNone);
  SetCaption("");
  SetColor(clWhite);
}

TInfoLabel::TInfoLabel(TComponent* owner) : TNewLabel(owner) {
  auto* bar = dynamic_cast<TInfoBar*>(owner);
  if (!bar) throw EInvalidCast("Ongeldige typeconversie: de eigenaar van een TInfoLabel is geen TInfoBar");
  SetParent(bar);
}

TInfoLabel* TLblList::GetItem(int index) const {
  if (index < 0 || index >= Count())
    throw EListError("Lijstindex valt buiten de grenzen (" + std::to_string(index) + ")");
  return labels_[static_cast<size_t>(index)];
}

// Both panels start with width 0, so the names used as captions stay unseen, and in the white that
// the colour fields start with, so the colour setters can return early when white is set first.
TInfoBar::TInfoBar(TComponent* owner) : TInfoPanel(owner) {
  auto maak = [this](const std::string& naam) {
    auto* p = Plaats<TPanel>(this, naam);
    p->SetAlign(alNone);
    p->SetBounds(0, 0, 0, Height());
    p->SetCaption(naam);
    p->SetVisible(true);
    p->Font().SetColor(clWhite);
    p->SetColor(AchtergrondVoor(clWhite));
    return p;
  };
  speciaalPanel_ = maak("Speciaal");
  meldingPanel_ = maak("Melding");
}

void TInfoBar::Loaded() {
  TInfoPanel::Loaded();
  meldingPanel_->Font().SetStyle(meldingPanel_->Font().Style() | fsBold);
}

void TInfoBar::SetAantal(int n) {
  if (n != aantal_) {
    for (TInfoLabel* l : labels_.labels_) l->Free();
    labels_.labels_.clear();
    for (int i = 0; i < n; ++i) {
      auto* l = Create<TInfoLabel>(this);
      l->SetName("List" + std::to_string(i));
      l->SetTop(labelTop_);
      l->SetLeft(labelLeft_);
      l->SetCaption("");
      labels_.labels_.push_back(l);
    }
    // The message panels stay on top of the new labels.
    speciaalPanel_->BringToFront();
    // Brought forward last, so that Melding covers Speciaal when both are set.
    meldingPanel_->BringToFront();
    Herschik();
  }
  aantal_ = n;
}

void TInfoBar::SetLabelLeft(int x) {
  if (x == labelLeft_) return;
  labelLeft_ = x;
  Herschik();
}

void TInfoBar::SetLabelTop(int y) {
  if (y == labelTop_) return;
  for (TInfoLabel* l : labels_.labels_) l->SetTop(y);
  labelTop_ = y;
}

void TInfoBar::Resize() {
  TInfoPanel::Resize();
  Herschik();
}

// With width 605, a left margin of 5 and three labels a slot is 200 wide, so the labels come at 5,
// 205 and 405. Without labels it returns before it would divide by zero.
void TInfoBar::Herschik() {
  int n = labels_.Count();
  if (n == 0) return;
  int w = (Width() - labelLeft_) / n;
  for (int i = 0; i < n; ++i) labels_.labels_[static_cast<size_t>(i)]->SetLeft(labelLeft_ + i * w);
}

void TInfoBar::setInfoTekst(int nr, const std::string& tekst) {
  // A negative number is refused like one beyond the last label.
  if (nr < 0 || nr >= labels_.Count()) {
    DebugMelding("InfoBar: Foute setInfoTekst aanroep, nr. " + std::to_string(nr));
    return;
  }
  labels_.GetItem(nr)->SetCaption(tekst);
  Invalidate();
}

void TInfoBar::ZetBericht(TPanel* paneel, const std::string& tekst) {
  if (!tekst.empty()) {
    paneel->SetAlign(alClient);
    paneel->SetCaption(tekst);
  } else {
    paneel->SetAlign(alNone);
    paneel->SetWidth(0);
  }
}

// The panel is touched only when the text differs, but a repaint is asked for either way.
void TInfoBar::SetMelding(const std::string& tekst) {
  if (tekst != melding_) {
    ZetBericht(meldingPanel_, tekst);
    melding_ = tekst;
  }
  Invalidate();
}

void TInfoBar::SetSpeciaal(const std::string& tekst) {
  if (tekst != speciaal_) {
    ZetBericht(speciaalPanel_, tekst);
    speciaal_ = tekst;
  }
  Invalidate();
}

void TInfoBar::SetMeldingKleur(TColor kleur) {
  if (kleur == meldingKleur_) return;
  meldingKleur_ = kleur;
  meldingPanel_->Font().SetColor(kleur);
  meldingPanel_->SetColor(AchtergrondVoor(kleur));
}

void TInfoBar::SetSpeciaalKleur(TColor kleur) {
  if (kleur == speciaalKleur_) return;
  speciaalKleur_ = kleur;
  speciaalPanel_->Font().SetColor(kleur);
  speciaalPanel_->SetColor(AchtergrondVoor(kleur));
}

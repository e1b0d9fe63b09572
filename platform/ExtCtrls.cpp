/*
 * Draws a bitmap control and a splitter bar on the canvas of a graphic control. The image's
 * setters store their value and ask for a repaint, and a picture change may also resize the
 * control. The splitter notes where a left-button drag starts and acts only on release, when
 * ZetControlBreedte limits the width, realigns the parent and fires OnMoved.
 */
#include "platform/ExtCtrls.h"

#include <algorithm>

namespace platform {

TImage::TImage(TComponent* owner) : TGraphicControl(owner), beeld_(std::make_unique<TBitmap>()) {
  SetBounds(0, 0, 105, 105);
}

TImage::~TImage() = default;

void TImage::SetPicture(const TBitmap& b) {
  beeld_->Assign(b);
  PictureGewijzigd();
}

void TImage::PictureGewijzigd() {
  // An empty picture leaves the bounds alone, so the control does not shrink to nothing.
  if (autoSize_ && !beeld_->Empty()) SetBounds(Left(), Top(), beeld_->Width(), beeld_->Height());
  Invalidate();
}

void TImage::SetTransparent(bool t) {
  transparant_ = t;
  Invalidate();
}

void TImage::SetCenter(bool c) {
  midden_ = c;
  Invalidate();
}

void TImage::SetAutoSize(bool a) {
  autoSize_ = a;
  PictureGewijzigd();
}

void TImage::Paint() {
  if (beeld_->Empty()) return;
  // The offset is negative for a picture wider than the control: width 100 and picture 140 give
  // -20, which shows its middle part.
  int x = midden_ ? (Width() - beeld_->Width()) / 2 : 0;
  int y = midden_ ? (Height() - beeld_->Height()) / 2 : 0;
  if (transparant_) Canvas().Draw(x, y, *beeld_, beeld_->Pixel(0, beeld_->Height() - 1));
  else Canvas().Draw(x, y, *beeld_);
}

TSplitter::TSplitter(TComponent* owner) : TGraphicControl(owner) {
  SetBounds(0, 0, 8, 100);
  SetCursor(crHSplit);
}

void TSplitter::SetControl(TControl* c) {
  if (control_ == c) return;
  if (control_) control_->RemoveFreeNotification(this);
  control_ = c;
  if (control_) control_->FreeNotification(this);
}

void TSplitter::Notification(TComponent* component, TOperation operatie) {
  TGraphicControl::Notification(component, operatie);
  // The control is not owned, so the pointer is cleared when that control goes away.
  if (operatie == opRemove && component == control_) control_ = nullptr;
}

void TSplitter::ZetControlBreedte(int breedte) {
  if (!control_) return;
  int hoogste = breedte;
  // With a client width of 500, a bar of 8 and MinSize 30 the widest result is 462.
  if (Parent()) hoogste = Parent()->ClientWidth() - Width() - MinSize;
  // The outer max lets MinSize win when the parent is too narrow for both limits.
  const int nieuw = std::max(MinSize, std::min(breedte, hoogste));
  if (nieuw == control_->Width()) return;
  control_->SetWidth(nieuw);
  if (Parent()) Parent()->AlignControls();
  if (OnMoved) OnMoved(this);
}

void TSplitter::MouseDown(TMouseButton knop, TShiftState shift, int x, int y) {
  TGraphicControl::MouseDown(knop, shift, x, y);
  if (knop != mbLeft) return;
  slepen_ = true;
  startX_ = x;
}

void TSplitter::MouseUp(TMouseButton knop, TShiftState shift, int x, int y) {
  TGraphicControl::MouseUp(knop, shift, x, y);
  if (knop != mbLeft || !slepen_) return;
  slepen_ = false;
  // Only the distance counts: pressed at 3 and released at 45, a width of 200 becomes 242.
  if (control_ && x != startX_) ZetControlBreedte(control_->Width() + x - startX_);
}

void TSplitter::MouseEnter() {
  TGraphicControl::MouseEnter();
  // Paint picks its colours by muisIn_, so entering and leaving both need a repaint.
  Invalidate();
}

void TSplitter::MouseLeave() {
  TGraphicControl::MouseLeave();
  Invalidate();
}

void TSplitter::Paint() {
  TCanvas& c = Canvas();
  c.Brush().Color = Color();
  c.FillRect(ClientRect());
  if (HotZone.Stijl != THotZoneStijl::MediaPlayer || Height() < 24) return;
  // The grip is at most 80 high and centred: a height of 200 puts it from 60 to 140.
  const int hoogte = std::min(Height() - 4, 80);
  const TRect zone = Rect(0, (Height() - hoogte) / 2, Width(), (Height() - hoogte) / 2 + hoogte);
  c.Brush().Color = muisIn_ ? HotZone.ShadowHighlightStartColor : HotZone.ShadowStartColor;
  c.FillRect(zone);
  c.Brush().Color = HotZone.LightColor;
  c.FillRect(Rect(zone.Left + 1, zone.Top + 1, zone.Left + 2, zone.Bottom - 1));
  c.Brush().Color = HotZone.BorderColor;
  c.FrameRect(zone);
  // The arrow points left: the tree list gets narrower.
  const int midden = (zone.Top + zone.Bottom) / 2;
  const TColor pijl = muisIn_ ? HotZone.ArrowHighlightColor : HotZone.ArrowColor;
  c.Pen().Color = pijl;
  c.Brush().Color = pijl;
  const int x = std::max(1, Width() / 2 - 1);
  c.Polygon({Point(x - 2, midden), Point(x + 1, midden - 3), Point(x + 1, midden + 3)});
}

}  // namespace platform

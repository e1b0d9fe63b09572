// The picture control of the original class library (a graphic control that
// shows a bitmap, optionally with its bottom-left pixel's colour left out) and
// the splitter the main frame resizes its tree list with.
#pragma once
#include <memory>

#include "platform/Controls.h"
#include "platform/Graphics.h"

namespace platform {

class TImage : public TGraphicControl {
 public:
  explicit TImage(TComponent* owner);
  ~TImage() override;
  // The picture; call PictureGewijzigd after drawing on it.
  TBitmap& Picture() { return *beeld_; }
  void SetPicture(const TBitmap& b);
  void PictureGewijzigd();
  bool Transparent() const { return transparant_; }
  void SetTransparent(bool t);
  bool Center() const { return midden_; }
  void SetCenter(bool c);
  // With AutoSize the control takes the picture's size.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool a);

 protected:
  void Paint() override;

 private:
  std::unique_ptr<TBitmap> beeld_;
  bool transparant_ = false, midden_ = false, autoSize_ = false;
};

// The hot zone of a splitter: a grip in its middle drawn in the media-player
// style (a bordered strip with an arrow), or none.
enum class THotZoneStijl { Geen, MediaPlayer };
struct TSplitterHotZone {
  THotZoneStijl Stijl = THotZoneStijl::MediaPlayer;
  TColor ArrowColor = clBlack;
  TColor ArrowHighlightColor = clBlue;
  TColor BorderColor = clGray;
  TColor LightColor = clWhite;
  TColor ShadowHighlightStartColor = clBtnFace;
  TColor ShadowStartColor = clSilver;
};

// A vertical bar between a control on its left and the rest: dragging it with
// the mouse makes that control wider or narrower (applied when the button is
// released), never below MinSize and never so wide that less than MinSize
// is left beside it; OnMoved follows each move.
class TSplitter : public TGraphicControl {
 public:
  explicit TSplitter(TComponent* owner);
  // The control the splitter sizes; not owned.
  TControl* Control() const { return control_; }
  void SetControl(TControl* c);
  int MinSize = 30;
  TSplitterHotZone HotZone;
  TNotifyEvent OnMoved;
  // Gives the control this width within the limits; OnMoved when it changed.
  void ZetControlBreedte(int breedte);
  void Notification(TComponent* component, TOperation operatie) override;

 protected:
  void MouseDown(TMouseButton knop, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton knop, TShiftState shift, int x, int y) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void Paint() override;

 private:
  TControl* control_ = nullptr;
  int startX_ = 0;
  bool slepen_ = false;
};

}  // namespace platform

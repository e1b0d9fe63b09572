// The picture control of the original class library: a graphic control that
// shows a bitmap, optionally with its bottom-left pixel's colour left out.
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

}  // namespace platform

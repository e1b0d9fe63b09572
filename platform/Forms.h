// Top-level windows (forms). The window itself is a Qt widget kept behind the
// class, so the system's code never sees Qt.
#pragma once
#include <memory>
#include <string>

namespace platform {

class TForm {
 public:
  TForm();
  virtual ~TForm();
  TForm(const TForm&) = delete;
  TForm& operator=(const TForm&) = delete;

  void SetCaption(const std::string& caption);
  std::string Caption() const;
  void SetBounds(int left, int top, int width, int height);
  int Width() const;
  int Height() const;
  void Show();
  void Hide();
  bool Visible() const;
  void Close();

  // The Qt widget behind the form, for the platform's own use.
  void* Handle() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform

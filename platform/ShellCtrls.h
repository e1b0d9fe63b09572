// The shell folder tree that the folder dialog stands on (windowing): the
// folders of the file system from "/" down, the chosen one opened and marked.
// Links to folders are shown as folders but never walked into by the program.
#pragma once
#include <string>

#include "platform/Controls.h"

namespace platform {

class TShellTreeView : public TWinControl {
 public:
  explicit TShellTreeView(TComponent* owner);
  ~TShellTreeView() override;
  // The chosen folder without trailing "/" ("/" for the root); empty when none.
  const std::string& Path() const { return pad_; }
  // Opens the tree down to the folder and marks it; an empty path clears the
  // choice. Runs no OnChange.
  void SetPath(const std::string& pad);
  bool ShowHidden() const { return verborgen_; }
  void SetShowHidden(bool v);
  // The user chose another folder.
  TNotifyEvent OnChange;

 private:
  struct Model;
  Model* model_ = nullptr;
  std::string pad_;
  bool verborgen_ = false;
  bool zetten_ = false;
};

}  // namespace platform

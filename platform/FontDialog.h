// TFontDialog: the platform's font dialog, a modal form (named "FontDialog",
// reached by the modal test hook) with the installed faces in a list and the
// sizes allowed beside it. With fdLimitSize the sizes run from MinFontSize to
// MaxFontSize; equal limits leave the user the face alone.
#pragma once
#include <cstdint>

#include "platform/Forms.h"
#include "platform/Graphics.h"
#include "platform/StdCtrls.h"

namespace platform {

using TFontDialogOptions = uint8_t;
// Faces of the Western character set only, no simulated faces, sizes within
// the limits, no choice of style.
constexpr TFontDialogOptions fdAnsiOnly = 1, fdNoSimulations = 2, fdLimitSize = 4, fdNoStyleSel = 8;

class TFontDialog : public TComponent {
 public:
  explicit TFontDialog(TComponent* owner) : TComponent(owner) {}
  // The font proposed and, after OK, chosen (face and size; the style is kept).
  TFont& Font() { return font_; }
  TFontDialogOptions Options = 0;
  int MinFontSize = 0;
  int MaxFontSize = 0;
  // Shows the dialog; true on OK with Font set.
  bool Execute();

 private:
  TFont font_;
};

// The dialog's form while it is shown, for the modal test hook.
class TFontDialoogForm : public TForm {
 public:
  explicit TFontDialoogForm(TComponent* owner);
  TListBox* Namen = nullptr;
  TListBox* Grootten = nullptr;
  TButton* bbOk = nullptr;
  TButton* bbAnnuleer = nullptr;
  // Chooses the face by name (without regard to case); false when it is not listed.
  bool KiesNaam(const std::string& naam);
};

}  // namespace platform

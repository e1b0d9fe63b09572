// The in-cell editor of the system's grids: an edit control on the current
// cell whose every change goes to the cell at once, that hands movement keys to
// its grid, offers clipboard and undo requests to the grid first and opens the
// calculator when an arithmetic operator is typed in a numeric column.
#pragma once
#include <functional>
#include <string>

#include "platform/Grids.h"

class TKorCustomGrid;
class TKorInplaceEdit;

// Opens the calculator for the editor: started with the operator character and
// the first operand, its paste target the grid's window, shown modally; true
// when it closed with OK. The calculator form fills it in.
using TRekenmachineOpener =
    std::function<bool(TKorInplaceEdit& editor, char operatorTeken, const std::string& eersteOperand)>;
extern TRekenmachineOpener RekenmachineOpener;

class TKorInplaceEdit : public platform::TInplaceEdit {
 public:
  explicit TKorInplaceEdit(platform::TComponent* owner);
  TKorCustomGrid* KorGrid() const;

  // The calculator with the operator and the trimmed text; on OK the editor is
  // emptied and the result is true.
  bool OpenRekenmachine(char operatorTeken, const std::string& tekst);

  void WndProc(platform::TMessage& bericht) override;
  void BoundsChanged() override;

 protected:
  void Change() override;
  void KeyDown(uint16_t& key, platform::TShiftState shift) override;
  void KeyPress(char& key) override;
  void WMSetFocus() override;

 private:
  bool LinkerKant() const;
  bool RechterKant() const;
};

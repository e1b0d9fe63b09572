// The in-cell editor of the system's grids: an edit control on the current
// cell whose every change goes to the cell at once, that hands movement keys to
// its grid, offers clipboard and undo requests to the grid first and opens the
// calculator when an arithmetic operator is typed in a numeric column.
#pragma once
#include <string>

#include "platform/Grids.h"

class TKorCustomGrid;

class TKorInplaceEdit : public platform::TInplaceEdit {
 public:
  explicit TKorInplaceEdit(platform::TComponent* owner);
  TKorCustomGrid* KorGrid() const;

  // The calculator (registered with the form bases), owned by the editor's
  // form, pasting into the grid, started with the operator and the trimmed
  // text; true on OK, when an operator started it the editor is emptied.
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

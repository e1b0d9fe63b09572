// The total line under a column of a column grid: a horizontal line with an
// arithmetic sign at its left end.
#pragma once
#include <cstdint>

#include "platform/Controls.h"

class TKolomGrid;

enum TStreepStyle { ssGeen, ssPlus, ssMin, ssMaal, ssDeel };

class TKorLijn : public platform::TGraphicControl {
 public:
  explicit TKorLijn(platform::TComponent* owner);

  // The pen colour; a change repaints.
  void SetColor(platform::TColor kleur) override;

  TKolomGrid* KolomGrid() const { return grid_; }
  // nullptr also sets KolomNr to -1.
  void SetKolomGrid(TKolomGrid* grid);
  int32_t KolomNr() const { return kolomNr_; }
  void SetKolomNr(int32_t nr) { kolomNr_ = nr; }

  TStreepStyle Style() const { return style_; }
  void SetStyle(TStreepStyle s);
  // Double thickness: the control is 8 pixels high instead of 7.
  bool Vet() const { return vet_; }
  void SetVet(bool v);

  // Reads false; writing any value aligns the line under its column: the
  // column number is kept within the grid's columns, a line just under the
  // grid snaps to its bottom, and the grid lays itself out again. Without a
  // grid nothing happens; an error forgets the grid.
  bool Adjust() const { return false; }
  void SetAdjust(bool);

  // The height is always that of the sign box.
  void SetBounds(int left, int top, int width, int height) override;
  void Loaded() override;
  void Notification(platform::TComponent* component, platform::TOperation operatie) override;

  // The height of the line and of its sign box.
  int Hoogte() const { return vet_ ? 8 : 7; }

 protected:
  void Paint() override;

 private:
  TKolomGrid* grid_ = nullptr;
  int32_t kolomNr_ = -1;
  TStreepStyle style_ = ssPlus;
  bool vet_ = false;
};

// The multi-line label: several lines with a spacing that grows with the font,
// sized to its widest line.
#pragma once
#include <string>

#include "controls/KorLabel.h"
#include "platform/core/StringList.h"

class TKorCustomEtiket : public TKorCustomLabel, public IJaarTokenTeksten {
 public:
  explicit TKorCustomEtiket(platform::TComponent* owner);

  const platform::TStringList& Lines() const { return regels_; }
  // Copies the lines and lays the label out again.
  void SetLines(const platform::TStringList& regels);
  int LineSpacing() const { return regelAfstand_; }
  void SetLineSpacing(int n);
  // Always 0; writing stores 0.
  int TekstHoogte() const { return 0; }
  void SetTekstHoogte(int) {}
  // Always reads false; writing lays the label out again.
  bool BestFit() const { return false; }
  void SetBestFit(bool) { HerschikRegels(); }
  // Every line may hold year tokens.
  void VervangTeksten(const std::function<std::string(const std::string&)>& vervang) override;

  // The gap in pixels between two lines: the font size / 9, times 2 when
  // above 1 and times 1.4 otherwise, times LineSpacing, rounded (a half to even).
  int Tussenruimte() const;
  int RegelHoogte() const { return regelHoogte_; }

  void PasOpmaakToe(TLabelOpmaak opmaak, int grootte, const std::string& fontNaam) override;
  // Width of the widest line; height of the lines with the gaps between them;
  // the left edge keeps the alignment.
  void AdjustBounds() override;

 protected:
  void Paint() override;
  // Measures the line height in the font (on a parent only).
  void MeetRegelHoogte();

 private:
  // Clears the caption, adjusts the bounds and repaints.
  void HerschikRegels();
  platform::TStringList regels_;
  int regelAfstand_ = 2;
  int regelHoogte_ = 16;
};

class TKorEtiket : public TKorCustomEtiket {
 public:
  explicit TKorEtiket(platform::TComponent* owner) : TKorCustomEtiket(owner) {}
};

// The status band at the bottom of the main window's frame: information texts
// side by side in equal slots (numbered from 0), and two message texts,
// Melding and Speciaal, that cover the whole band while set (Melding on top).
#pragma once
#include <string>
#include <vector>

#include "controls/KorLabel.h"
#include "framework/GebondenControls.h"
#include "platform/StdCtrls.h"

// The panel base of the bar: aligned to the bottom, no bevels, white.
class TInfoPanel : public platform::TCustomPanel {
 public:
  explicit TInfoPanel(platform::TComponent* owner);
};

class TInfoBar;

// One information text of a bar; its owner must be a TInfoBar (EInvalidCast
// otherwise), which is also its parent.
class TInfoLabel : public TNewLabel {
 public:
  explicit TInfoLabel(platform::TComponent* owner);
};

// The bar's information labels in number order.
class TLblList {
 public:
  int Count() const { return static_cast<int>(labels_.size()); }
  // EListError outside 0 .. Count - 1.
  TInfoLabel* GetItem(int index) const;

 private:
  friend class TInfoBar;
  std::vector<TInfoLabel*> labels_;
};

class TInfoBar : public TInfoPanel, public IInfoMelding {
 public:
  explicit TInfoBar(platform::TComponent* owner);
  void ZetMelding(const std::string& tekst) override { SetMelding(tekst); }
  void ZetSpeciaal(const std::string& tekst) override { SetSpeciaal(tekst); }

  int Aantal() const { return aantal_; }
  // Another number replaces the labels by new empty ones named "List0" ...
  // and lays them out again.
  void SetAantal(int n);
  int LabelLeft() const { return labelLeft_; }
  void SetLabelLeft(int x);
  int LabelTop() const { return labelTop_; }
  void SetLabelTop(int y);

  // Label nr's caption; a number outside the labels changes nothing and goes
  // to the trace.
  void setInfoTekst(int nr, const std::string& tekst);
  const std::string& Melding() const { return melding_; }
  // A text covers the bar with the Melding panel; an empty text uncovers it.
  void SetMelding(const std::string& tekst);
  const std::string& Speciaal() const { return speciaal_; }
  void SetSpeciaal(const std::string& tekst);
  platform::TColor MeldingKleur() const { return meldingKleur_; }
  void SetMeldingKleur(platform::TColor kleur);
  platform::TColor SpeciaalKleur() const { return speciaalKleur_; }
  void SetSpeciaalKleur(platform::TColor kleur);

  const TLblList& Labels() const { return labels_; }
  platform::TPanel* MeldingPanel() const { return meldingPanel_; }
  platform::TPanel* SpeciaalPanel() const { return speciaalPanel_; }

  // The Melding panel's font becomes bold.
  void Loaded() override;

 protected:
  void Resize() override;

 private:
  void Herschik();
  static void ZetBericht(platform::TPanel* paneel, const std::string& tekst);
  int aantal_ = 0;
  int labelLeft_ = 5;
  int labelTop_ = -2;
  std::string melding_, speciaal_;
  platform::TColor meldingKleur_ = platform::clWhite, speciaalKleur_ = platform::clWhite;
  TLblList labels_;
  platform::TPanel* speciaalPanel_ = nullptr;
  platform::TPanel* meldingPanel_ = nullptr;
};

// The band at the top of the main window's frame: a caption box with the
// client's name, the clickable breadcrumb path of the page shown and a row of
// tabs along the bottom edge; with TabSetOnly the tabs alone. The boxes are
// plain objects the header measures, places, paints and hit-tests itself.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/GebondenControls.h"
#include "platform/Graphics.h"
#include "platform/StdCtrls.h"
#include "platform/core/StringList.h"

class TKorHeader;

// A box of the header: its text (CR LF splits it into two lines), its address
// (a tab's name, the path a breadcrumb part leads to; empty for none), place,
// margins and measured size.
class TCustBox {
 public:
  explicit TCustBox(TKorHeader* header);
  virtual ~TCustBox() = default;
  TCustBox(const TCustBox&) = delete;
  TCustBox& operator=(const TCustBox&) = delete;

  std::string Tekst;
  std::string Adres;
  int Left = 0;
  int Top = 4;
  int HMarge = 8;
  int VMarge = 4;
  int Width = 0;
  int Height = 0;

  platform::TRect Rechthoek() const { return platform::Bounds(Left, Top, Width, Height); }
  // The rectangle clicks count in: 2 pixels less at top and bottom.
  bool Raakt(int x, int y) const;
  // Sets the font, then width and height from the text.
  void BerekenMaat();
  // ZetFont, TekenAchtergrond, TekenTekst.
  void Teken();

 protected:
  virtual void TekenAchtergrond() {}
  virtual void TekenTekst();
  virtual void ZetFont() {}
  virtual int MaatBreedte(int tekstBreedte) const = 0;
  TKorHeader* header_;
  platform::TCanvas& canvas_;
};

class TCaptionBox : public TCustBox {
 public:
  using TCustBox::TCustBox;

 protected:
  void ZetFont() override;
  int MaatBreedte(int tekstBreedte) const override;
};

class TKruimelBox : public TCustBox {
 public:
  using TCustBox::TCustBox;
  bool Opgelicht = false;

 protected:
  void ZetFont() override;
  int MaatBreedte(int tekstBreedte) const override;
};

class TTabBox : public TCustBox {
 public:
  using TCustBox::TCustBox;
  bool Ingeschakeld = true;
  bool Geselecteerd = false;

 protected:
  void TekenAchtergrond() override;
  void ZetFont() override;
  int MaatBreedte(int tekstBreedte) const override;
};

using TGetStrProc = std::function<void(const std::string& s)>;
using TCheckAdressProc = std::function<bool(const std::string& adres, int& tocNr)>;

class TKorHeader : public platform::TCustomPanel, public IPaginaKop {
 public:
  explicit TKorHeader(platform::TComponent* owner);
  ~TKorHeader() override;

  // The main window's side.
  void ZetTabs(const platform::TStringList* lijst) override { SetTabs(lijst); }
  void ZetActieveTab(const std::string& tab) override { SetActiveTab(tab); }
  void ZetKruimelpad(const std::string& pad) override { SetKruimelpad(pad); }
  void KoppelGebeurtenissen(std::function<void(const std::string& tab)> tabKlik,
                            std::function<void(const std::string& adres)> kruimelKlik,
                            std::function<bool(const std::string& adres, int& tocNr)> adresCheck) override {
    OnTabClick = std::move(tabKlik);
    OnKruimelClick = std::move(kruimelKlik);
    OnCheckAdress = std::move(adresCheck);
  }

  // The caption box takes the text and is measured again.
  void SetCaption(const std::string& tekst) override;

  const std::string& Kruimelpad() const { return kruimelpad_; }
  // Parts separated by "\"; each part but the first and the last leads to its
  // path. A blank path only removes the old parts.
  void SetKruimelpad(const std::string& pad);

  const platform::TStringList& Tabs() const { return tabs_; }
  // Copies the lines (nullptr keeps the list) and rebuilds the tabs: one per
  // line, named by the trimmed line, selected when the line equals ActiveTab.
  void SetTabs(const platform::TStringList* lijst);
  uint16_t TabIndex() const { return tabIndex_; }
  // Beyond the last tab nothing; a disabled tab changes only TabIndex; an
  // enabled one becomes the only selected tab and the ActiveTab.
  void SetTabIndex(uint16_t index);
  const std::string& ActiveTab() const { return activeTab_; }
  // Selects the first tab whose trimmed lower-case text equals the value's.
  void SetActiveTab(const std::string& waarde);
  // Every tab is enabled unless its trimmed lower-case text is in the list;
  // nullptr enables all. The caller's list is rewritten in place to its
  // trimmed lower-case lines.
  void ZetTabsUitgeschakeld(platform::TStringList* lijst);

  platform::TColor ColorHigh() const { return kleurHoog_; }
  // A dark colour also makes the breadcrumb font white.
  void SetColorHigh(platform::TColor kleur);
  platform::TColor ColorLow() const { return kleurLaag_; }
  // With a light ColorHigh also makes the caption font black.
  void SetColorLow(platform::TColor kleur);
  platform::TColor ColorTab() const { return kleurTab_; }
  void SetColorTab(platform::TColor kleur) { Zet(kleurTab_, kleur); }
  platform::TColor ColorTabTekst() const { return tabFont_.Color(); }
  // The colour of the normal and the selected tab font.
  void SetColorTabTekst(platform::TColor kleur);
  platform::TColor ColorTabGrijsTekst() const { return tabUitFont_.Color(); }
  void SetColorTabGrijsTekst(platform::TColor kleur) { tabUitFont_.SetColor(kleur); }
  platform::TColor ColorKruimelHigh() const { return kleurKruimelHoog_; }
  void SetColorKruimelHigh(platform::TColor kleur) { Zet(kleurKruimelHoog_, kleur); }
  platform::TColor ColorTabSelected() const { return kleurTabGekozen_; }
  void SetColorTabSelected(platform::TColor kleur) { Zet(kleurTabGekozen_, kleur); }
  platform::TColor ColorTabDisabled() const { return kleurTabUit_; }
  void SetColorTabDisabled(platform::TColor kleur) { Zet(kleurTabUit_, kleur); }
  platform::TColor EdgeColor() const { return kleurRand_; }
  void SetEdgeColor(platform::TColor kleur) { Zet(kleurRand_, kleur); }

  int VertMargin() const { return vertMarge_; }
  // Every tab takes the margin.
  void SetVertMargin(int marge);
  int TopInflation() const { return topInflatie_; }
  void SetTopInflation(int n);
  bool TabSetOnly() const { return alleenTabs_; }
  void SetTabSetOnly(bool aan);

  TGetStrProc OnTabClick;
  TGetStrProc OnKruimelClick;
  TCheckAdressProc OnCheckAdress;

  // The font size scaled by m / d; all five fonts take it; then the bounds.
  void ChangeScale(int m, int d) override;

  // The boxes, as measured and placed at the last layout.
  const TCaptionBox& CaptionBox() const { return *captionBox_; }
  const std::vector<std::unique_ptr<TKruimelBox>>& KruimelBoxen() const { return kruimels_; }
  const std::vector<std::unique_ptr<TTabBox>>& TabBoxen() const { return tabBoxen_; }
  // Measures and places the boxes (before each paint).
  void Layout();

  platform::TFont& CaptionFont() { return captionFont_; }
  platform::TFont& KruimelFont() { return kruimelFont_; }
  platform::TFont& TabFont() { return tabFont_; }
  platform::TFont& TabGekozenFont() { return tabGekozenFont_; }
  platform::TFont& TabUitFont() { return tabUitFont_; }
  platform::TCanvas& Doek() { return Canvas(); }

 protected:
  void Paint() override;
  void MouseMove(platform::TShiftState shift, int x, int y) override;
  void MouseUp(platform::TMouseButton knop, platform::TShiftState shift, int x, int y) override;

 private:
  void Zet(platform::TColor& veld, platform::TColor kleur);
  void BouwTabs();
  // True when the screen has 8 bits per pixel or less: plain fills.
  static bool WeinigKleuren();
  std::string kruimelpad_;
  platform::TStringList tabs_;
  uint16_t tabIndex_ = 0;
  std::string activeTab_;
  platform::TColor kleurHoog_ = 16755455, kleurLaag_ = 8388736, kleurTab_ = 15329769,
                   kleurKruimelHoog_ = platform::clBlue, kleurTabGekozen_ = platform::clWhite,
                   kleurTabUit_ = 12632256, kleurRand_ = 8421504;
  int vertMarge_ = 4;
  int topInflatie_ = 3;
  bool alleenTabs_ = false;
  platform::TFont captionFont_, kruimelFont_, tabFont_, tabGekozenFont_, tabUitFont_;
  uint8_t fontGrootte_ = 9;
  std::unique_ptr<TCaptionBox> captionBox_;
  std::vector<std::unique_ptr<TKruimelBox>> kruimels_;
  std::vector<std::unique_ptr<TTabBox>> tabBoxen_;
};

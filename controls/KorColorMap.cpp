/*
 * Turns a stored scheme letter into the colours of the menu and tool bar. Setting the letter
 * recomputes the map at once, and the bars are updated after the last colour is assigned. The
 * comparison is exact, so a lower-case "z" gives the standard map.
 */
#include "controls/KorColorMap.h"

using namespace platform;

void TKorColorMap::SetKleurschema(const std::string& letter) {
  // Stored first, because UpdateColors reads the letter from schema_.
  schema_ = letter;
  UpdateColors();
}

void TKorColorMap::UpdateColors() {
  // The inherited colours come first, so that the assignments below override them.
  TCustomActionBarColorMap::UpdateColors();
  if (schema_ == "Z") {
    Color = MenuColor = clBlack;
    FontColor = clWhite;
    BtnSelectedColor = cl3DDkShadow;
    BtnSelectedFont = clBlack;
    DisabledColor = cl3DDkShadow;
    DisabledFontColor = clGrayText;
    DisabledFontShadow = clBlack;
    FrameTopLeftInner = FrameBottomRightInner = clBlack;
    FrameTopLeftOuter = FrameBottomRightOuter = cl3DDkShadow;
    HighlightColor = UnusedColor = clBlack;
    HotColor = clDefault;
    HotFontColor = clWhite;
    SelectedColor = cl3DDkShadow;
    SelectedFontColor = clBlack;
    ShadowColor = clBlack;
  } else {
    Color = clBtnFace;
    MenuColor = clWindow;
    FontColor = clWindowText;
    // BtnFrameColor is set in this branch only; the dark map keeps what the inherited call left.
    BtnFrameColor = 13003057;
    BtnSelectedColor = clBtnFace;
    BtnSelectedFont = clWindowText;
    DisabledColor = 8421504;
    DisabledFontColor = clGrayText;
    DisabledFontShadow = clBtnHighlight;
    FrameTopLeftInner = FrameBottomRightInner = clWhite;
    FrameTopLeftOuter = FrameBottomRightOuter = 8029834;
    HighlightColor = UnusedColor = GetHighLightColor(clBtnFace, 15);
    HotColor = HotFontColor = clDefault;
    SelectedColor = 15717318;
    SelectedFontColor = clBlack;
    ShadowColor = cl3DDkShadow;
  }
  BalkenBijwerken();
}

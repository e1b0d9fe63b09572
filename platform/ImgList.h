// Image lists: numbered pictures of one size, drawn onto a canvas with an
// optional transparent colour per picture.
#pragma once
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Classes.h"
#include "platform/Graphics.h"

namespace platform {

class TCustomImageList : public TComponent {
 public:
  explicit TCustomImageList(TComponent* owner) : TComponent(owner) {}
  ~TCustomImageList() override;

  int Width() const { return breedte_; }
  int Height() const { return hoogte_; }
  // A new size empties the list.
  void SetSize(int breedte, int hoogte);
  int Count() const { return static_cast<int>(beelden_.size()); }
  // Adds a copy of the picture, cut or padded to the list's size; when drawn,
  // its pixels of the colour `transparant` are left out (clNone: none).
  // Returns the picture's index.
  // `hoog`, when given, is the same picture at a higher scale, drawn on
  // surfaces of a pixel ratio above 1.
  int AddMasked(const TBitmap& beeld, TColor transparant, const TBitmap* hoog = nullptr);
  int Add(const TBitmap& beeld) { return AddMasked(beeld, clNone); }
  void Clear() { beelden_.clear(); }
  // Draws picture `index` at (x, y); nothing for an index outside the list.
  void Draw(TCanvas& canvas, int x, int y, int index) const;
  // Copies picture `index` into the bitmap (the list's size, the transparent
  // pixels in that colour); false for an index outside the list. `hoog` gets
  // the picture at its higher scale (empty when it has none).
  bool GetBitmap(int index, TBitmap& doel, TBitmap* hoog = nullptr) const;
  // The transparent colour of picture `index` (clNone when it has none).
  TColor Transparant(int index) const;

 private:
  struct Beeld {
    std::unique_ptr<TBitmap> bitmap;
    TColor transparant = clNone;
    std::unique_ptr<TBitmap> hoog;
  };
  int breedte_ = 16, hoogte_ = 16;
  std::vector<Beeld> beelden_;
};

class TImageList : public TCustomImageList {
 public:
  explicit TImageList(TComponent* owner) : TCustomImageList(owner) {}
};

// A picture of the desktop's icon theme (freedesktop names; the theme
// "Adwaita" where the desktop's has no such icon): the first of the names
// found, drawn at the size of `doel` on the colour `transparant`. A pixel at
// least half opaque keeps its colour (a pixel of the transparent colour itself
// is moved off it by one step), every other pixel becomes transparent. False,
// and `doel` unchanged, when no theme has any of the names.
bool ThemaPictogram(std::initializer_list<const char*> namen, TBitmap& doel, TColor transparant);

// Tests: icons are looked for only in the themes under `map`, theme `thema`
// first; an empty map restores the desktop's themes.
void ZetPictogramThema(const std::string& map, const std::string& thema);

}  // namespace platform

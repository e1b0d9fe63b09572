// The image module: the shared image lists of the system's controls (warning
// icons by level, button glyphs, client types, extension statuses). One
// instance lives from program start to the end.
#pragma once
#include "platform/core/Classes.h"
#include "platform/ImgList.h"

class TdmKorImages : public platform::TComponent {
 public:
  explicit TdmKorImages(platform::TComponent* owner);
  // Image n is the icon of warning level n (0 to 10).
  platform::TImageList* imlWaarschuwingen;
  // The glyphs of the picture buttons, by the indices of their glyph kinds.
  platform::TImageList* imlButtonGlyphs;
  // The client types "p", "d", "o", "v", "b", in that order.
  platform::TImageList* imlKlantTypen;
  platform::TImageList* imlEkaStatussen;
};

// The one instance; nullptr outside MaakKorImages .. VrijKorImages.
extern TdmKorImages* dmKorImages;
void MaakKorImages();
void VrijKorImages();

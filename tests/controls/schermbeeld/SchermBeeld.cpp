// Renders the demo form to PNG files, one per scale, so the controls can be
// looked at together: schermbeeld <folder> [scale ...] (default 1 and 1.5).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "controls/KorImages.h"
#include "platform/Application.h"
#include "platform/Graphics.h"
#include "platform/Simulatie.h"
#include "tests/controls/DemoFormulier.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "gebruik: schermbeeld <map> [schaal ...]\n");
    return 2;
  }
  std::string map = argv[1];
  std::vector<double> schalen;
  for (int i = 2; i < argc; ++i) schalen.push_back(std::atof(argv[i]));
  if (schalen.empty()) schalen = {1.0, 1.5};
  platform::Application().Initialize(argc, argv);
  MaakKorImages();
  testcontrols::DemoFormulier demo;
  demo.Toon();
  // Tab onto the first button so its focus cue shows.
  demo.berekenen->SetFocus();
  demo.partner->SetFocus();
  platform::Simulatie::Toets(platform::VK_TAB);
  platform::Application().ProcessAlleBerichten();
  int fouten = 0;
  for (double s : schalen) {
    platform::TBitmap beeld(demo.form->Width(), demo.form->Height(), s);
    demo.form->PaintTo(beeld.Canvas(), 0, 0);
    char naam[32];
    std::snprintf(naam, sizeof naam, "demo-%.2g.png", s);
    std::string pad = map + "/" + naam;
    if (beeld.SaveToFile(pad)) std::printf("%s\n", pad.c_str());
    else ++fouten;
  }
  VrijKorImages();
  return fouten == 0 ? 0 : 1;
}

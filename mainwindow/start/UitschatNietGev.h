// The prompt shown at start-up when the client file is not in its folder:
// look for it elsewhere ("Opzoeken") or make a new, empty file there
// ("Nieuw bestand").
#pragma once
#include <string>

#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class TfrmUitschatNietGev : public platform::TForm {
 public:
  explicit TfrmUitschatNietGev(platform::TComponent* owner);

  platform::TLabel* lblKop = nullptr;
  platform::TLabel* lblDirNaam_a = nullptr;
  platform::TLabel* lblDirNaam_b = nullptr;
  platform::TButton* btnOpzoeken = nullptr;
  platform::TButton* btnNieuw = nullptr;

  // The folder, set by the caller before the prompt is shown.
  std::string Map;
  // "Zoeken" after "Opzoeken"; empty after "Nieuw bestand" or another close.
  std::string Antwoord;

 protected:
  void DoShow() override;
};

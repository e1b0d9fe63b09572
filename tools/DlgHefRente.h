// The heffingsrente calculator "Heffingsrente berekening": the amount, the
// start date and the assessment date, the rate table in three grids (the
// history read-only, the current period with only its end date open, four
// free rows), the total, and the printout or its preview. The table is read
// from "Hef2022" in the client-file folder when the dialog builds and saved
// there when it closes.
#pragma once
#include <string>

#include "controls/KolomGrid.h"
#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "framework/KorDlgForm.h"
#include "platform/StdCtrls.h"

class TdlgHefRente : public TKorDlgForm {
 public:
  explicit TdlgHefRente(platform::TComponent* owner);

  platform::TGroupBox *gbAanslag, *gbVanDat, *gbTotDat;
  TKolomGrid *kgAanslag, *kgVanDat, *kgTotDat;
  TKolomGrid* HefGrid;         // periods 1 to 58
  TKolomGrid* kgPartVarGrid;   // period 59
  TKolomGrid* kgVarGrid;       // periods 60 to 63
  TKolomGrid* kgTotaal;
  TNewLabel *lblTotaal, *lblHefOpslagDirectory;
  TNewLabel *lblBelastingrente1, *lblBelastingrente2, *lblBelastingrente3;
  TKorBitBtn *btnAfdrukken, *btnAfdrukVrbld, *bbSluiten, *bbHelp;

  // The table file: the client-file folder + "Hef2022".
  const std::string& Bestand() const { return bestand_; }

  void btnAfdrukkenClick();
  void btnAfdrukVrbldClick();
  void bbHelpClick();
  // When the dialog may close: the cell being edited is committed and the
  // table saved (a write error is not caught here).
  bool CloseQuery() override;

 protected:
  // The current client written back and released; the file name; the table
  // to be built at the first binding.
  void initialiseer(void* data) override;
  // The built-in table (once), the file over it, then the bindings; an error
  // of the bindings is logged and the built-in table restored.
  void VulVarList() override;
  void Bereken() override;
  void BepaalHelpOnderwerp() override;

 private:
  std::string bestand_;
  bool teBouwen_ = false;
};

// The warnings window: a warning list in a check list, the warnings of the
// page on view first, each with a link to its page. In mode 0 "Doorgaan" is
// enabled only when the list is all clear; in mode 1 only "Sluiten" shows.
#pragma once
#include "controls/KorCheckList.h"
#include "framework/KorDlgForm.h"
#include "framework/core/Waarschuwingen.h"
#include "platform/StdCtrls.h"

class TdlgWaarschuwingen : public TKorDlgForm {
 public:
  explicit TdlgWaarschuwingen(platform::TComponent* owner);

  TKorCheckList* KorCheckList1 = nullptr;
  platform::TPanel* pOnder = nullptr;
  platform::TButton* sbPrint = nullptr;
  platform::TButton* bbTerug = nullptr;
  platform::TButton* bbOk = nullptr;
  platform::TButton* bbCancel = nullptr;
  platform::TButton* bbHelp = nullptr;

  // A link was clicked: a negative number searches the contents for the page
  // name, another goes to that entry; the window closes with Cancel.
  void LinkGeklikt(int32_t nummer, const std::string& paginaNaam);
  // Height to the list's content within the work area, centred vertically.
  void PasHoogteAan();
  void Afdrukken();

  void VerwerkWijziging() override {}

 protected:
  void initialiseer(void* data) override;
  void Resize() override;

 private:
  TWarningList* lijst_ = nullptr;
  bool aanpassen_ = false;
};

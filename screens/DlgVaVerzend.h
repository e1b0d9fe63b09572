// The send dialog "Va aanvraag of herziening verzenden" of the current client
// Kad: the office and contact data that go with every message, the warnings
// of the pre-send checks, the printout, and "Verzendbestand maken", which
// places the VA IB, VA VPB or allowance messages in the sending module's
// outbox (filing/berichten/VaVerzenden.h) and sets the client's send status
// in Kad. The client screens open it with ToonVaVerzendDialoog.
#pragma once
#include <cstdint>
#include <string>

#include "controls/KolomGrid.h"
#include "controls/KorCheckBox.h"
#include "controls/KorCheckList.h"
#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "controls/KorPanel.h"
#include "framework/KorDlgForm.h"

// The send kinds, the dialog's data.
enum : int32_t { VerzendSoortVaIb = 0, VerzendSoortVaVpb = 1, VerzendSoortToeslag = 2 };

class TdlgVaVerzend : public TKorDlgForm {
 public:
  explicit TdlgVaVerzend(platform::TComponent* owner);

  // Office panel.
  TKorPanel* pnlKantoorGegs = nullptr;
  TNewLabel *lblKantoorNaam = nullptr, *lblAdres = nullptr, *lblKantoorStraatNrToev = nullptr,
            *lblPostplaats = nullptr, *lblKantoorMakerToon = nullptr, *lblKantoorMaker = nullptr,
            *lblVoorTussenAchternaam = nullptr, *lblKontaktTelef = nullptr, *lblContactTelefoon = nullptr,
            *lblDigipoort = nullptr;
  TKolomGrid *kgBeconKantoor = nullptr, *kgBeconVerzend = nullptr;
  TNewLabel *lblKantoorBeconCheck = nullptr, *lblMakerBeconCheck = nullptr;
  TNewLabel *lblSter1 = nullptr, *lblSter2 = nullptr;
  TKorBitBtn* bbUitInstHuidiGebr = nullptr;
  TKorCheckBox* cbxZonderBecon = nullptr;
  // Sending.
  TKorBitBtn* sbVaMaken = nullptr;
  TKorCheckBox* cbxStartZendra = nullptr;
  TNewLabel* lblWatGebeurt = nullptr;
  // Printing.
  TKorPanel* pnlNAWVoorblad = nullptr;
  TKorCheckBox* cbxMetVoorBlad = nullptr;
  TKolomGrid *kgVanBoven = nullptr, *kgVanLinks = nullptr;
  TKorCheckBox* cbxVerzendDatPrinten = nullptr;
  TKorCheckBox* cbxRtf = nullptr;
  TKorBitBtn *bbPrint = nullptr, *bbSluiten = nullptr, *bbHelp = nullptr;
  // Warnings.
  TKorPanel* pTop = nullptr;
  TNewLabel* Lwaarschuwingen = nullptr;
  TKorSpeedButton* sbPrint = nullptr;
  TKorCheckList* KorCheckList1 = nullptr;

  // The kind and its captions.
  void ZetVerzendSoort(int32_t soort);
  int32_t VerzendSoort() const { return soort_; }
  // Refills the warnings of the kind; "Verzendbestand maken" and the module
  // box are enabled exactly when none of level 9 is among them.
  void VulFouten();
  // A warning's link: a negative index searches the contents for the text,
  // another goes to that entry; the dialog closes with Cancel.
  void KorCheckList1HyperLinkCall(int32_t index, const std::string& hyperlink);
  // "Verzendbestand maken". An error the VA IB builder raises passes on to
  // the caller's error boundary; the cover-sheet choice is restored first.
  void sbVaMakenClick();
  void bbPrintClick();
  void bbUitInstHuidiGebrClick();
  void cbxZonderBeconClick();
  void cbxVerzendDatPrintenClick();
  void bbHelpClick();
  // The cell colour of the office Becon grid.
  void KleurBeconKantoorCel(platform::TObject* sender, int kol, int rij, platform::TColor& kleur);
  // True while the contact's Becon number is the office's, copied in for the
  // time the dialog is open.
  bool ContactBeconGeleend() const { return beconGeleend_; }

  void initialiseer(void* data) override;
  void VulVarList() override;
  bool CloseQuery() override;

 protected:
  void Bereken() override;
  void BepaalHelpOnderwerp() override;
  void ToonHelp() override { bbHelpClick(); }

 private:
  void VulKantoorLabels();
  void* data_ = nullptr;
  int32_t soort_ = VerzendSoortVaIb;
  bool beconGeleend_ = false;
};

// Opens the send dialog modally for the current client Kad with the send kind
// (VerzendSoortVaIb, VerzendSoortVaVpb or VerzendSoortToeslag; for the
// allowances ToeslagSoort set first) over the main window, or on its own
// without one. The modal result; 0 when the current page may not be left.
int ToonVaVerzendDialoog(int32_t verzendSoort);

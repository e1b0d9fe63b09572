// The client screen "VA IB": a private client's provisional income-tax
// assessment on fourteen pages laid out from their binding tables. Each page
// binds only its own controls, runs the VA computation when it is refreshed,
// shows and enables its controls by the rules of the record, and carries the
// send button; the "=" buttons open the detail dialogs, "Verzend/Print..."
// the send dialog.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "screens/KlantSchermBasis.h"
#include "screens/VaIbPagina.h"

class TKorNb;
class TCalcLabel;
class TNewLabel;
class TKorBitBtn;
class TKorSpeedButton;
namespace platform {
class TPanel;
}

class TsubFrmGegIB : public TKlantSchermBasis {
 public:
  explicit TsubFrmGegIB(platform::TComponent* owner);
  ~TsubFrmGegIB() override;

  // ---- Controls ----
  platform::TPanel* pnlBoven = nullptr;
  TCalcLabel* clRecNoIB = nullptr;
  TNewLabel* lblTypeKlant = nullptr;
  TNewLabel* lblNaam = nullptr;
  TKorNb* nbVA_IB = nullptr;
  TKorBitBtn* bbVerzendVaVtVol = nullptr;  // moves onto the page shown
  // Page 0.
  TNewLabel* lblVaJaar = nullptr;  // "VA ###+"
  TNewLabel* LVaVtAntwVol = nullptr;
  TKorBitBtn* bbDELverzenddatVol = nullptr;
  TNewLabel* lblAanvragerTekst = nullptr;
  TNewLabel* lblGekozenTelNummer = nullptr;
  TNewLabel* lblVerstuurBankRekToeli = nullptr;
  TNewLabel* lblBerekening = nullptr;
  // Pages 0 and 1, and on later pages beside the send button.
  TNewLabel* lblVolgJaar_CM = nullptr;
  TNewLabel* L_VolgJaar = nullptr;
  // Page 1.
  TNewLabel* NlPartnersituatie = nullptr;
  TKorBitBtn* bbVol_GegsPartner = nullptr;
  // Page 5 and 7.
  TKorSpeedButton* sbVol_CalcBelasting = nullptr;
  TKorSpeedButton* sbHKVolgJaar = nullptr;
  // "Belastingplan...": the tax-plan calculator over the client's box-1 figures.
  TKorBitBtn* bbBelastingplan = nullptr;
  TNewLabel* lblOp1_1 = nullptr;
  TNewLabel* lblSomHefKort = nullptr;
  TNewLabel* lblLeeftijdKind = nullptr;
  TNewLabel* lblCombiKort = nullptr;
  TNewLabel* lblAlleenOuder = nullptr;
  TNewLabel* lblJongGehand = nullptr;
  TNewLabel* lblPartnerBelast = nullptr;
  // Page 10.
  TNewLabel* lblDagenAowAnw = nullptr;
  TNewLabel* lblDagenWlzZvw = nullptr;

  // The page's layout and controls (0 to 13).
  TVaIbPagina& Pagina(int pagina) const { return *paginas_.at(static_cast<size_t>(pagina)); }

  // ---- The page base's and the framework's operations ----
  void VulVarList() override;
  void Bereken() override;
  void ZetZichtbaarheid() override;
  void GeefTabNaam(std::string& tekst) override { tekst = "Voorlopige aangifte"; }

  // ---- Handlers ----
  void bbVerzendVaVtVolClick();
  // Clears a send status after the confirmation.
  void bbDELverzenddatVolClick();
  void lblAanvragerTekstClick();
  void bbVol_GegsPartnerClick();
  void GelijkKnopClick(const TVaIbBinding& binding, TKorBitBtn& knop);

  // The top panel's texts, the rules of every page and the main window's
  // caption.
  void VernieuwAfgeleid() override;

 protected:
  void VoorStart() override;
  void NaStart() override;

 private:
  void ZetRegels(int pagina);
  void ZetKeuzeStijl(int pagina, const char* control);
  void PlaatsVerzendKnop(int pagina);
  // " VA 2022" above the page's amounts or beside the send button.
  void PlaatsVolgJaar(int pagina);
  // The light-blue cells of the bank account and of the healthcare grids.
  void CelKleur(platform::TObject* grid, int kol, int rij, platform::TColor& kleur);

  std::array<std::unique_ptr<TVaIbPagina>, VaIbPaginas> paginas_;
  int32_t recordNr_ = 0;
};

// The colour of the light-blue cells.
constexpr platform::TColor VaIbLichtblauw = static_cast<platform::TColor>(0xFFDDBB);

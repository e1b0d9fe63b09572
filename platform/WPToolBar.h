// The word-processing pack's tool bar and ruler: the bar's buttons and lists
// work on the editor it is bound to; the ruler shows centimetres over the
// editor's page width.
#pragma once
#include <string>
#include <vector>

#include "platform/Controls.h"
#include "platform/Graphics.h"
#include "platform/StdCtrls.h"

namespace platform {

class TSpeedButton;
class TComboBox;
class TWPRichText;

// Which buttons a bar holds.
enum TWPToolBarSoort { wptOpmaak, wptBewerken, wptExtra };

class TWPToolBar : public TPanel {
 public:
  TWPToolBar(TComponent* owner, TWPToolBarSoort soort);
  TWPRichText* Editor() const { return editor_; }
  void SetEditor(TWPRichText* editor);
  // The bar's buttons and lists, in order (their hints name them).
  const std::vector<TControl*>& Knoppen() const { return knoppen_; }
  TControl* KnopMetHint(const std::string& hint) const;
  TComboBox* FontNamen = nullptr;
  TComboBox* FontGrootten = nullptr;
  // The extra bar's colour lists: paragraph, text and text background.
  TComboBox *ParKleuren = nullptr, *FontKleuren = nullptr, *AchtergrondKleuren = nullptr;
  // The lists follow the editor's font at the cursor.
  void Volg();
  void SetEnabled(bool aan) override;

 private:
  TSpeedButton* Knop(const std::string& tekst, const std::string& hint, void (TWPToolBar::*actie)());
  TComboBox* KleurLijst(const std::string& hint, void (TWPRichText::*zet)(TColor));
  void Vet();
  void Cursief();
  void Onderstreept();
  void Doorgestreept();
  void Links();
  void Midden();
  void Rechts();
  void Uitvullen();
  void Kopieer();
  void Knip();
  void Plak();
  void AllesSelecteren();
  void Zoek();
  void Vervang();
  void ZoomUit();
  void ZoomIn();
  void Superschrift();
  void Subschrift();
  void VorigePagina();
  void VolgendePagina();
  void VerbergSelectie();
  void NieuweTabel();
  void RijInvoegen();
  void RijVerwijderen();
  void RijSelecteren();
  void KolomSelecteren();
  void Opsomming();
  void Nummering();
  void NiveauDieper();
  void NiveauHoger();
  TWPRichText* editor_ = nullptr;
  std::vector<TControl*> knoppen_;
  int x_ = 2;
};

class TWPRuler : public TCustomControl {
 public:
  explicit TWPRuler(TComponent* owner);
  TWPRichText* Editor = nullptr;

 protected:
  void Paint() override;
};

}  // namespace platform

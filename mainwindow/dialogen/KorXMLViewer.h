// The XML viewer: an XML file (a message in the sending module's send folder)
// shown modally as a tree of elements with their values and, for XBRL
// instances, their context and unit and the elements' Dutch labels; search,
// back and forward through the selected rows, copying and saving.
#pragma once
#include <string>
#include <vector>

#include "filing/xbrl/XmlBoom.h"
#include "platform/Buttons.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "platform/StdCtrls.h"
#include "platform/TreeList.h"
#include "platform/FileDialog.h"
#include "platform/core/StringList.h"

class TXMLViewer : public platform::TForm {
 public:
  explicit TXMLViewer(platform::TComponent* owner);

  platform::TPanel* pnlStatus = nullptr;
  platform::TPanel* StatusPanel1 = nullptr;
  platform::TPanel* StatusPanel2 = nullptr;
  platform::TPanel* pnlKnoppen = nullptr;
  platform::TSpeedButton* sbSluiten = nullptr;
  platform::TSpeedButton* sbOpslaan = nullptr;
  platform::TSpeedButton* sbUitklappen = nullptr;
  platform::TSpeedButton* sbMenu = nullptr;
  platform::TSpeedButton* sbVorige = nullptr;
  platform::TSpeedButton* sbVolgende = nullptr;
  platform::TSpeedButton* sbMoeder = nullptr;
  platform::TSpeedButton* sbKind = nullptr;
  platform::TEdit* edZoek = nullptr;
  platform::TSpeedButton* sbZoeken = nullptr;
  platform::TCheckBox* cbOmhoog = nullptr;
  platform::TCheckBox* cbHeelWoord = nullptr;
  platform::TCheckBox* cbGelijkLettertypen = nullptr;
  platform::TTreeList* tlXML = nullptr;
  platform::TPopupMenu* pmXML = nullptr;
  platform::TMenuItem *miBlijftUitgeklapt = nullptr, *miGeheelUitklappen = nullptr, *miGeheelInklappen = nullptr,
                      *miOnderdelenUitklappen = nullptr, *miOnderdelenInklappen = nullptr, *miMoeder = nullptr,
                      *miKind = nullptr, *miKopieXPath = nullptr, *miKopieWaarde = nullptr, *miKopieNaam = nullptr;
  platform::TSaveDialog SaveDialog;

  // False when the file does not exist; otherwise ShowXML of its lines.
  bool ShowXMLFile(const std::string& bestand);
  // Parses the lines, fills the tree and shows the viewer modally; true when
  // it was shown (invalid XML and a failed walk are reported, nothing shown).
  bool ShowXML(const platform::TStringList& regels);
  void SetXBRL(bool aan);
  bool XBRL() const { return boom_.XBRL; }
  void SetKeepOpen(bool aan);
  bool KeepOpen() const { return keepOpen_; }

  // The row of the tree for a row of the content, and back.
  platform::TTreeListNode* Knoop(int rij) const { return knopen_.at(static_cast<size_t>(rij)); }
  int RijVan(const platform::TTreeListNode* knoop) const { return knoop ? knoop->AbsoluteIndex() : -1; }
  const TXmlBoom& Boom() const { return boom_; }
  const std::vector<int>& Historie() const { return historie_; }
  int HistoriePositie() const { return positie_; }
  bool AllesUitgeklapt() const { return allesUit_; }

  void LocateNode(platform::TTreeListNode* knoop);
  void Vorige();
  void Volgende();
  void Moeder();
  void TerugNaarKind();
  void Zoek();
  void WisselKeepOpen();
  void WisselAllesUitklappen();
  void OnderdelenUitklappen();
  void OnderdelenInklappen();
  void KopieNaam();
  void KopieWaarde();
  void KopieXPath();
  void Opslaan();
  void ZetKnoppen();

 protected:
  void DoShow() override;
  void KeyDown(uint16_t& key, platform::TShiftState shift) override;
  void KeyUp(uint16_t& key, platform::TShiftState shift) override;
  bool DoMouseWheel(platform::TShiftState shift, int delta, platform::TPoint muis) override;

 private:
  bool Toon(const platform::TStringList& regels, std::string inhoud);
  void SelectieGewijzigd(platform::TTreeListNode* knoop);
  void Uitgeklapt(platform::TTreeListNode* knoop);
  void KleurOnder(platform::TTreeListNode* knoop, platform::TColor kleur);
  TXmlBoom boom_;
  std::vector<platform::TTreeListNode*> knopen_;
  std::string inhoud_;  // the text as loaded, written unchanged on saving
  std::vector<int> historie_;
  int positie_ = -1;
  bool navigeren_ = false;
  bool keepOpen_ = false;
  bool allesUit_ = false;
  bool bezig_ = false;  // a whole tree opens: no siblings are closed
  platform::TTreeListNode* gekleurd_ = nullptr;
};

// Shows the file in a new viewer with keep open on, in XBRL mode when the
// upper-cased name contains ".XBRL"; the viewer is released when it closes.
// False when the file does not exist or was not shown.
bool ToonXmlBestand(platform::TComponent* eigenaar, const std::string& bestand);

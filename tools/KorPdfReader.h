// TPDFReaderDlg: the window that shows an almanac's scrambled PDF data file,
// unscrambled into memory, in the PDF viewer control: the outline as a
// contents tree, search, zoom, the scroll and select tools, page history,
// copying with the rights notice and printing. One window serves all almanacs.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Buttons.h"
#include "platform/ExtCtrls.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "platform/PdfViewer.h"
#include "platform/StdCtrls.h"
#include "platform/TreeView.h"
#include "tools/core/KorScrambler.h"
#include "tools/core/KtlBestand.h"

// The publisher named in the rights notice of copied text.
constexpr const char* TarvokUitgever = "Pellion Uitgevers";
constexpr const char* StandaardTarvokTitel = "Pellion Tarvok";

class TPDFReaderDlg : public platform::TForm, public IPdfLezer {
 public:
  explicit TPDFReaderDlg(platform::TComponent* owner);
  void BeforeDestruction() override;

  // IPdfLezer.
  bool HeeftDocument(const std::string& code) override;
  bool ToonDocument(const std::string& code, const std::string& bestemming) override;

  // Loads the data file when it is not the one loaded (false when it does not
  // read or is no PDF the viewer opens: a message and nothing shown), then
  // goes to the named destination.
  bool LaadEnGa(const std::string& dataBestand, const std::string& bestemming);
  void VulInhoud();
  void Zoeken();
  void VorigScherm();
  void VolgendScherm();
  void Uitzoomen();
  void Inzoomen();
  void NormaalZoom();
  void ZetTool(int tool);
  void KopieerTekst();
  void GroterLetter();
  void KleinerLetter();
  void Afdrukken();
  void TekenKleurverloop();

  // Trimmed; tab, line feed, vertical tab and carriage return become spaces,
  // the dash 0x96 becomes '-'.
  static std::string SchoneTitel(const std::string& titel);
  // The title colour of an almanac code.
  static platform::TColor TitelKleur(const std::string& code);

  // The viewer control; nullptr before the first showing.
  platform::TPdfViewer* Viewer() const { return viewer_; }
  const std::string& GeladenBestand() const { return geladen_; }
  int32_t ZoomProcent() const { return zoom_; }
  const std::vector<int>& Historie() const { return historie_; }
  int HistorieIndex() const { return historieIndex_; }
  const std::vector<std::string>& Titels() const { return titels_; }
  const std::string& Code() const { return code_; }

  platform::TPanel* pTitle = nullptr;
  platform::TImage* Image1 = nullptr;
  platform::TPanel* pButtons = nullptr;
  platform::TSpeedButton *sbBefore = nullptr, *sbNext = nullptr, *sbUitzoomen = nullptr, *sbInzoomen = nullptr,
                         *sbNormaal = nullptr, *sbScroll = nullptr, *sbTextSelect = nullptr,
                         *sbAfdrukken = nullptr, *sbZoeken = nullptr;
  platform::TPanel* pLinks = nullptr;
  platform::TPanel* pZoeken = nullptr;
  platform::TEdit* edZoeken = nullptr;
  platform::TTreeView* tvInhoud = nullptr;
  platform::TPanel* pViewer = nullptr;
  platform::TPanel* pStatus = nullptr;
  platform::TPopupMenu* pmViewer = nullptr;
  platform::TMenuItem *miScrollen = nullptr, *miSelecteren = nullptr, *miKopie = nullptr;
  platform::TPopupMenu* pmInhoud = nullptr;

 protected:
  void DoShow() override;
  void KeyDown(uint16_t& key, platform::TShiftState shift) override;

 private:
  void MaakViewer();
  void PaginaGewijzigd();
  void ZetHistorieKnoppen();
  void InhoudGekozen(platform::TTreeNode* knoop);
  void SchikZoekveld();

  platform::TPdfViewer* viewer_ = nullptr;
  TKorScrambler scrambler_;
  std::string code_, bestemming_, titel_, dataBestand_;
  std::string geladen_;
  int32_t zoom_ = 100;
  std::string laatsteZoek_;
  std::vector<int> historie_;
  int historieIndex_ = -1;
  std::vector<std::string> titels_;
  bool bezig_ = true;
  bool bewegen_ = false;
  bool zoekt_ = false;
};

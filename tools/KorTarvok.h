// TKorTarvok: the almanac link of the main frame. At its creation it finds the
// installed almanacs (the link files "*.ktl" of the program folder and newer
// ones in the almanacs' own folders) and which of them has a PDF; its topic
// dialog lists the topics of the screen at hand (TarvokOnderwerp) and opens
// the chosen one online or in the PDF reader. The almanacs' own link
// libraries, the desktop almanac program and the external viewer are Windows
// programs: every almanac counts as one without them.
#pragma once
#include <string>

#include "framework/core/Naslag.h"
#include "platform/core/Classes.h"
#include "tools/core/TarvokZoeken.h"

class TPDFReaderDlg;
class TTarvokSelectDlg;

class TKorTarvok : public platform::TComponent, public TKorTarvokKoppeling {
 public:
  // `programmaPad` gives the program key and the program folder (the running
  // program's by default).
  explicit TKorTarvok(platform::TComponent* owner, const std::string& programmaPad = std::string());
  void AfterConstruction() override;
  void BeforeDestruction() override;
  void Notification(platform::TComponent* component, platform::TOperation operatie) override;

  int32_t Aantal() override { return static_cast<int32_t>(lijst_.size()); }
  // The topic dialog for TarvokOnderwerp, non-modal over the active dialog
  // or the main window; nothing without a main window or while it is shown.
  void ToonOnderwerpen() override;

  // Discovery: the link files, the newer link files and the readers.
  void LeesAlles();

  const TAlmanakLijst& Almanakken() const { return lijst_; }
  const std::string& ProgrammaSleutel() const { return sleutel_; }
  TPDFReaderDlg* PdfLezer() const { return pdf_; }
  TTarvokSelectDlg* Dialoog() const { return dialoog_; }
  // Any almanac has a PDF.
  bool HeeftPdf() const;

  // Fired with the component when the topic dialog hides.
  platform::TNotifyEvent onHideDialog;

 private:
  std::string programmaPad_;
  std::string sleutel_;
  TAlmanakLijst lijst_;
  TPDFReaderDlg* pdf_ = nullptr;
  TTarvokSelectDlg* dialoog_ = nullptr;
};

// Fills the framework's maker of the almanac link (start-up).
void InstalleerTarvok();

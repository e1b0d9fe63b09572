// The news dialog: the passing items of the news feed, title and date, one
// line each; the chosen line's http or https link opens in the browser, any
// other link is shown as text only. And the news-feed reader of the main
// window, which shows this dialog (InstalleerRSSReader).
#pragma once
#include <string>
#include <vector>

#include "platform/Forms.h"
#include "platform/StdCtrls.h"
#include "platform/StringGrid.h"
#include "platform/Timer.h"
#include "tools/core/RSSLezen.h"

// The list of the dialog: a wheel turn moves the chosen line by one.
class TRSSLijst : public platform::TStringGrid {
 public:
  explicit TRSSLijst(platform::TComponent* owner);

 protected:
  bool DoMouseWheel(platform::TShiftState shift, int delta, platform::TPoint muis) override;
};

class TRSSReaderDlg : public platform::TForm {
 public:
  explicit TRSSReaderDlg(platform::TComponent* owner);

  TRSSLijst* LV1 = nullptr;
  platform::TPanel* StatusBar1 = nullptr;
  platform::TPanel* pKnoppen = nullptr;
  platform::TButton* bLeesVerder = nullptr;
  platform::TButton* bSluiten = nullptr;
  platform::TTimer* FocusTimer = nullptr;

  // The passing items, one line each; shown modally when there is a line.
  void ToonBerichten(const std::vector<TRSSData>& items);
  // The items of the lines, in order.
  const std::vector<TRSSData>& Regels() const { return regels_; }
  // The chosen line's link in the browser, when it is an http or https address.
  void LeesVerder();
  void KiesRegel(int regel);

 protected:
  void DoShow() override;

 private:
  std::vector<TRSSData> regels_;
};

// The framework's hook MaakRssLezer := a reader that shows this dialog and
// hands its worker's messages to the user-interface thread.
void InstalleerRSSReader();

// The folder dialog "Selecteer opslaggebied": a folder tree with the chosen
// folder in an edit, the earlier chosen folders (section "Directories",
// newest first, at most 10) and an optional default. A folder typed that does
// not exist may be created on OK.
#pragma once
#include <string>
#include <vector>

#include "platform/Forms.h"
#include "platform/ShellCtrls.h"
#include "platform/StdCtrls.h"
#include "platform/Timer.h"

class TDirDlg : public platform::TForm {
 public:
  explicit TDirDlg(platform::TComponent* owner);

  platform::TLabel* LDirectory = nullptr;
  platform::TEdit* ESelectedDir = nullptr;
  platform::TShellTreeView* cxShellTreeView1 = nullptr;
  platform::TLabel* LHist = nullptr;
  platform::TListBox* lbHist = nullptr;
  platform::TButton* btnStandaardwaarde = nullptr;
  platform::TButton* OKBtn = nullptr;
  platform::TButton* CancelBtn = nullptr;
  platform::TTimer* Timer = nullptr;

  // The default folder (shown as a button when given) and the start folder.
  void ZetStandaard(const std::string& map);
  // Moves the dialog to the folder (trimmed; empty clears the choice; a text
  // that names no storage folder changes nothing).
  void SetDirectory(const std::string& tekst);
  // The chosen folder in stored form, without trailing "/"; empty when none.
  const std::string& Gekozen() const { return gekozen_; }
  // The earlier folders, stored forms, newest first.
  const std::vector<std::string>& Historie() const { return historie_; }
  // One tick of the timer: the edit's text is taken as the folder.
  void Tik();
  bool CloseQuery() override;

 protected:
  void DoShow() override;
  void DoClose(platform::TCloseAction& actie) override;

 private:
  void ToonHistorie();
  void BovenaanHistorie(const std::string& map);
  void BewaarHistorie();
  std::string gekozen_, standaard_;
  std::vector<std::string> historie_;
  bool bezig_ = false;
};

// Asks for a folder: true with `map` set to the chosen folder (stored form)
// on OK; false otherwise. A default that is no existing folder is left out.
bool VraagDir(const std::string& titel, std::string& map, const std::string& standaard);

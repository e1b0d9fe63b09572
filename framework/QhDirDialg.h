// The folder dialog "Selecteer opslaggebied" that looks for a data file: a
// drive box and folder list, the file found in the listed folder, and a
// breadth-first search for it below that folder.
#pragma once
#include <string>

#include "platform/FileCtrl.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"
#include "platform/StringGrid.h"

class TqhDirDlg : public platform::TForm {
 public:
  explicit TqhDirDlg(platform::TComponent* owner);

  platform::TLabel* lblDrive = nullptr;
  platform::TDriveComboBox* DriveCombo = nullptr;
  platform::TLabel* lblDirectory = nullptr;
  platform::TDirectoryListBox* DirListBox = nullptr;
  platform::TLabel* lblOpslaggebied = nullptr;
  platform::TLabel* lblSelectie = nullptr;
  platform::TButton* BtnZoek = nullptr;
  platform::TButton* btnStop = nullptr;
  platform::TPanel* pnlZoeken = nullptr;
  platform::TLabel* lblZoekenInTxt = nullptr;
  platform::TLabel* lblGevonden = nullptr;
  platform::TLabel* lblAangetroffen = nullptr;
  platform::TStringGrid* sgGevonden = nullptr;
  platform::TButton* OKBtn = nullptr;
  platform::TButton* CancelBtn = nullptr;

  // The data file (or mask) to look for; set by the caller.
  std::string ZoekBestand;
  // The chosen folder with a trailing "/"; read by the caller after OK.
  std::string GekozenMap;

  void ZetMap(const std::string& map);
  // "Zoek" and "Stop".
  void Zoek();
  void Stop();
  // The rows found: file name and folder.
  int AantalGevonden() const { return gevonden_; }

 protected:
  void DoShow() override;

 private:
  void MapGewijzigd();
  void LeegGrid();
  void VoegToe(const std::string& naam, const std::string& map);
  void Kies(const std::string& map);
  int gevonden_ = 0;
  bool stop_ = false;
};

// The storage-area search: looks breadth-first over the chosen drive for the
// folders that hold a file matching the pattern, stoppable, and offers the
// found folders to choose from and to print. The found folders are kept for
// the next showing.
#pragma once
#include <string>
#include <vector>

#include "controls/KorListBox.h"
#include "controls/KorMappen.h"
#include "platform/Forms.h"
#include "platform/RadioGroup.h"
#include "platform/StdCtrls.h"

class TfrmZoekDirs : public platform::TForm {
 public:
  explicit TfrmZoekDirs(platform::TComponent* owner);

  TKorDriveCombo* zkDrive = nullptr;
  platform::TRadioGroup* rgPrograms = nullptr;
  TKorListBox* DirListBox = nullptr;
  platform::TLabel* LGevonden = nullptr;
  platform::TButton* bbZoek = nullptr;
  platform::TButton* bbStop = nullptr;
  platform::TButton* bbOk = nullptr;
  platform::TButton* bbPrint = nullptr;
  platform::TButton* bbCancel = nullptr;

  // What is searched, named in the texts; set by the caller.
  std::string ZoekOmschrijving;
  // The file name or pattern to look for; hides the program choice.
  void ZetZoekBestand(const std::string& naam);
  // The selected folder; empty when none is selected.
  void GeefGekozenMap(std::string& map) const;

  void StartZoeken();
  void StopZoeken() { stop_ = true; }
  void Kies();
  void Afdrukken();
  bool Bezig() const { return bezig_; }

 protected:
  void DoShow() override;
  void Activate() override;

 private:
  void ZetStandaard(platform::TButton* knop);
  std::string zoekBestand_;
  std::string patroon_, omschrijving_;
  std::vector<std::string> extensies_;
  bool stop_ = false;
  bool bezig_ = false;
};

// The folders of the last search (kept while the program runs).
std::vector<std::string>& GevondenOpslaggebieden();

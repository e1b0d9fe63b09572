// The folder list whose single click opens a folder, and the drive combo that
// tells the user when a drive is not ready and goes back to where it was.
#pragma once
#include <string>

#include "platform/FileCtrl.h"

class TKorDirectoryListBox : public platform::TDirectoryListBox {
 public:
  explicit TKorDirectoryListBox(platform::TComponent* owner) : platform::TDirectoryListBox(owner) {}
  // A single click makes the entry the current folder.
  void Click() override;
};

class TKorDriveCombo : public platform::TDriveComboBox {
 public:
  explicit TKorDriveCombo(platform::TComponent* owner)
      : platform::TDriveComboBox(owner), onthouden_(ItemIndex()) {}
  // The message for a drive that is not ready; empty: "Station " + the drive + ": is niet gereed".
  std::string YourMessage;
  // Switches the current folder to the chosen drive; a drive that is not
  // ready gets the message, the previous folder and the previous choice back.
  void Click() override;

 protected:
  // Remembers the choice (at first the drive of the current folder).
  void Change() override;

 private:
  int onthouden_;
};

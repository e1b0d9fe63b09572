// The folder list box and the drive combo box of the original class library.
// A drive is a mount point here (Drives.h). Choosing a folder makes it the
// process's current folder, as the original did.
#pragma once
#include <string>

#include "platform/StdCtrls.h"

namespace platform {

// The folders from the root down to the current one, then its subfolders
// (sorted without regard to case). A double click opens the chosen entry.
class TDirectoryListBox : public TCustomListBox {
 public:
  explicit TDirectoryListBox(TComponent* owner);
  const std::string& Directory() const { return map_; }
  // Makes the folder the current folder and lists it; raises Exception with
  // the system's error text when it cannot be entered.
  void SetDirectory(const std::string& map);
  // The mount point of the listed folder; setting it lists its root.
  std::string Drive() const;
  void SetDrive(const std::string& station);
  // The folder an entry stands for.
  std::string GetItemPath(int index) const;
  // Opens the chosen entry.
  void OpenCurrent();
  void DblClick() override;
  TNotifyEvent OnChange;

 protected:
  virtual void Change();

 private:
  std::string map_;
  int diepte_ = 0;
};

// The mounted drives; choosing one sets Drive (and lists its root in the
// linked folder list). Setting Drive from code runs no Change.
class TDriveComboBox : public TCustomComboBox {
 public:
  explicit TDriveComboBox(TComponent* owner);
  const std::string& Drive() const { return station_; }
  void SetDrive(const std::string& station);
  TDirectoryListBox* DirList = nullptr;
  // Fills the list from the mount table again.
  void BuildList();

 protected:
  void Select() override;

 private:
  std::string station_;
};

}  // namespace platform

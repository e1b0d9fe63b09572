/*
 * Fills a folder list and a drive list and ties them to the process's current folder. SetDirectory
 * does the central work: it changes the current folder, then rebuilds the list from the path's
 * parts followed by the subfolders, with diepte_ marking the border between them. Opening an entry
 * leads back to it, and so does a drive chosen in the combo box, by way of the linked DirList.
 */
#include "platform/FileCtrl.h"

#include <algorithm>

#include "platform/core/Drives.h"
#include "platform/core/Files.h"

namespace platform {

namespace {

// Folds ASCII letters only; the bytes of other UTF-8 characters stay as they are.
std::string Klein(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return s;
}

// The parts of an absolute path: "/" and then each folder name.
std::vector<std::string> Delen(const std::string& pad) {
  std::vector<std::string> d{"/"};
  // Starts after the leading slash. Empty names are dropped, so "/a//b/" gives "/", "a" and "b".
  size_t p = 1;
  while (p < pad.size()) {
    size_t e = pad.find('/', p);
    std::string naam = pad.substr(p, e == std::string::npos ? std::string::npos : e - p);
    if (!naam.empty()) d.push_back(naam);
    if (e == std::string::npos) break;
    p = e + 1;
  }
  return d;
}

}  // namespace

TDirectoryListBox::TDirectoryListBox(TComponent* owner) : TCustomListBox(owner) {
  std::string huidig = HuidigeMap();
  if (!huidig.empty()) {
    // Set beforehand so that SetDirectory sees no difference and does not run Change during
    // construction.
    map_ = huidig;
    SetDirectory(huidig);
  }
}

void TDirectoryListBox::SetDirectory(const std::string& map) {
  int fout = 0;
  // Thrown before any member or list entry changes, so the old listing stays valid.
  if (!ZetHuidigeMap(map, fout)) throw Exception(SysteemFoutTekst(fout));
  std::string nieuw = HuidigeMap();
  bool anders = nieuw != map_;
  map_ = nieuw;
  std::vector<std::string> regels = Delen(map_);
  // The row of the current folder: "/a/b" has three parts, so 2.
  diepte_ = static_cast<int>(regels.size()) - 1;
  std::vector<TMapItem> items;
  std::vector<std::string> kinderen;
  // When the folder cannot be read, the list shows just the path's parts.
  if (LeesMap(map_, items, fout))
    for (const TMapItem& i : items)
      if (i.map) kinderen.push_back(i.naam);
  std::sort(kinderen.begin(), kinderen.end(),
            [](const std::string& a, const std::string& b) { return Klein(a) < Klein(b); });
  regels.insert(regels.end(), kinderen.begin(), kinderen.end());
  Items().Assign(regels);
  SetItemIndex(diepte_);
  if (anders) Change();
}

std::string TDirectoryListBox::Drive() const { return StationVan(map_); }

void TDirectoryListBox::SetDrive(const std::string& station) { SetDirectory(station); }

std::string TDirectoryListBox::GetItemPath(int index) const {
  if (index < 0 || index >= Count()) return std::string();
  // Rows past diepte_ are subfolders. The root counts as empty here, which avoids a double slash.
  if (index > diepte_) return (map_ == "/" ? std::string() : map_) + "/" + Items()[index];
  std::string pad;
  // Row 0 is "/" itself and adds nothing, so it ends as an empty path and returns "/".
  for (int i = 1; i <= index; ++i) pad += "/" + Items()[i];
  return pad.empty() ? "/" : pad;
}

void TDirectoryListBox::OpenCurrent() {
  if (ItemIndex() >= 0) SetDirectory(GetItemPath(ItemIndex()));
}

void TDirectoryListBox::DblClick() {
  OpenCurrent();
  TCustomListBox::DblClick();
}

void TDirectoryListBox::Change() {
  if (OnChange) OnChange(this);
}

TDriveComboBox::TDriveComboBox(TComponent* owner) : TCustomComboBox(owner) {
  SetTekstAlleenLezen(true);
  BuildList();
  std::string huidig = StationVan(HuidigeMap());
  station_ = huidig;
  SetItemIndex(Items().IndexOf(huidig));
}

void TDriveComboBox::BuildList() {
  std::vector<std::string> regels;
  // Without a readable mount table the root is still offered.
  try {
    for (const TStation& s : Stations()) regels.push_back(s.map);
  } catch (const Exception&) {
    regels.push_back("/");
  }
  Items().Assign(regels);
  SetItemIndex(Items().IndexOf(station_));
}

void TDriveComboBox::SetDrive(const std::string& station) {
  // Choosing the same drive again does not send the folder list back to its root.
  if (station == station_) return;
  station_ = station;
  SetItemIndex(Items().IndexOf(station));
  if (DirList) DirList->SetDrive(station);
}

void TDriveComboBox::Select() {
  // Runs before the base class's Select, so code called from there finds the new drive already
  // set.
  if (ItemIndex() >= 0) SetDrive(Items()[ItemIndex()]);
  TCustomComboBox::Select();
}

}  // namespace platform

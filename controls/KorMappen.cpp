/*
 * Opens folders on one click and switches drives with a way back if the switch fails.
 */
#include "controls/KorMappen.h"

#include "framework/core/StrTypes.h"
#include "platform/core/Drives.h"
#include "platform/core/Files.h"
#include "platform/Forms.h"

using namespace platform;

void TKorDirectoryListBox::Click() {
  OpenCurrent();
  TDirectoryListBox::Click();
}

void TKorDriveCombo::Change() {
  onthouden_ = ItemIndex();
  TDriveComboBox::Change();
}

void TKorDriveCombo::Click() {
  if (ItemIndex() >= 0) {
    std::string station = Items()[ItemIndex()];
    // Saved before the switch, because a failed attempt is undone with it.
    std::string vorige = HuidigeMap();
    TCursor cursor = Screen().Cursor();
    Screen().SetCursor(crHourGlass);
    int fout = 0;
    // The type test comes first, so a drive without a root is not switched to at all.
    bool gereed = StationsTypeVan(station) != DRIVE_NO_ROOT_DIR && ZetHuidigeMap(station, fout);
    Screen().SetCursor(cursor);
    if (!gereed) {
      ToonMelding(YourMessage.empty() ? "Station " + station + ": is niet gereed" : YourMessage, mtWarning,
                  Knoppen({mbOK}), 0);
      ZetHuidigeMap(vorige, fout);
      // Returns to the choice stored at the last Change; the base Click then runs with that
      // choice.
      SetItemIndex(onthouden_);
    }
  }
  TDriveComboBox::Click();
}

// The warning list that the checks before sending fill and that the send
// dialogs and the warnings dialog show: entries with a level (2 information,
// 7 unusual situation, 8 warning, 9 error), a text and where to jump to.
#pragma once
#include <cstdint>
#include <string>

#include "framework/core/KorLijsten.h"

// One entry of a warning list.
class TWaarschuwing : public platform::TObject {
 public:
  int32_t Niveau = 0;          // 2, 7, 8 or 9; also the picture index in the warning images
  std::string Tekst;           // the message
  int32_t TocNr = -1;          // entry of the main window's table of contents to jump to; -1 none
  std::string PaginaNaam;      // page to jump to when not found in the table of contents
  int32_t ItemNr = 0;          // the bound field the entry concerns; 0 none
  uint8_t Markeren = 0;        // 1 for entries copied from the main window's page warnings
  std::string HelpOnderwerp;   // help topic behind a more-information link; may be empty
};

// Warning entry levels.
constexpr int32_t NiveauInformatie = 2;
constexpr int32_t NiveauOngebruikelijk = 7;
constexpr int32_t NiveauWaarschuwing = 8;
constexpr int32_t NiveauFout = 9;

// A list that owns its entries. The warnings dialog offers "Doorgaan" and
// "Annuleren" in mode 0 and only "Sluiten" in mode 1, and enables "Doorgaan"
// only while AllesGoed is set: the list's creator sets it before filling and
// any level-9 entry clears it.
class TWarningList : public TKorObjectList {
 public:
  uint8_t Modus = 0;
  bool AllesGoed = false;

  // Appends a new entry; a level-9 entry clears AllesGoed. Returns the entry.
  TWaarschuwing* VoegToe(int32_t niveau, const std::string& tekst, int32_t tocNr = -1,
                         const std::string& paginaNaam = "", int32_t itemNr = 0, uint8_t markeren = 0,
                         const std::string& helpOnderwerp = "");
  // The entry at the index; raises the list's index error outside 0 to Count - 1.
  TWaarschuwing* GetWaarschuwing(int index) const;
  // Releases all entries and empties the list.
  void Wis() { Clear(); }
  // True when some entry has level 9.
  bool HeeftFout() const;
};

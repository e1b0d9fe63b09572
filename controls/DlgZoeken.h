// The search over the table of contents: each change of the search text finds
// the entries holding all its words and queues the result; a 100 ms timer
// shows the newest queued result, so fast typing repaints the list once. The
// choice is taken from the list on display.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "controls/KorListBox.h"
#include "framework/KorDlgForm.h"
#include "framework/Toc.h"
#include "platform/StdCtrls.h"
#include "platform/Timer.h"

// The search record, kept by the caller between searches.
struct TzoekenRec {
  TTocList* Lijst = nullptr;      // the contents to search
  TTocRec* Gevonden = nullptr;    // out: the chosen entry; nullptr when none
  std::string ZoekTekst;          // kept between searches
  int32_t GekozenIndex = -1;      // out: the index chosen in the result list
};

class TdlgZoeken : public TKorDlgForm {
 public:
  explicit TdlgZoeken(platform::TComponent* owner);

  platform::TEdit* SearchKey1 = nullptr;
  TKorListBox* KorListBox1 = nullptr;
  platform::TButton* bbOk = nullptr;
  platform::TButton* bbAnnuleer = nullptr;
  platform::TButton* bbHelp = nullptr;
  platform::TTimer* Timer1 = nullptr;

  // The timer's step: the newest queued result on display, the queue emptied.
  void ToonWachtrij();
  // "OK" or a double click: the selected entry of the list on display.
  void Kies();
  int AantalInWachtrij() const { return static_cast<int>(wachtrij_.size()); }
  const std::vector<TTocRec*>& Getoond() const { return getoond_; }

  void VerwerkWijziging() override {}

 protected:
  void initialiseer(void* data) override;
  void DoClose(platform::TCloseAction& actie) override;

 private:
  void ZoekTekstGewijzigd();
  TzoekenRec* rec_ = nullptr;
  std::vector<std::vector<TTocRec*>> wachtrij_;
  std::vector<TTocRec*> getoond_;
};

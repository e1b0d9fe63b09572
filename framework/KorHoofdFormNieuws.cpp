// The main window's news feed: starting the reader, its result handed to the
// user-interface thread, and the news timer that shows the news dialog.
#include "framework/KorHoofdForm.h"
#include "framework/core/Naslag.h"
#include "framework/core/StrTypes.h"
#include "platform/Application.h"
#include "platform/core/Shell.h"

namespace {

// Removes the first occurrence, without regard to case, and keeps the rest as written. PositieVan
// counts from 1 and gives less than 1 for not found. For "Veltra" in "Mijn Veltra 5" the position
// is 6: the first 5 characters stay, and the text goes on from offset 11.
std::string ZonderEerste(const std::string& deel, const std::string& tekst) {
  int pos = PositieVan(HoofdLetters(deel), HoofdLetters(tekst));
  if (pos < 1) return tekst;
  return tekst.substr(0, static_cast<size_t>(pos - 1)) + tekst.substr(static_cast<size_t>(pos - 1) + deel.size());
}

}  // namespace

void TKorHoofdForm::GeefProgrammaNamen(std::string& namen) {
  namen.clear();
  if (TTressomaINI* ini = IniBestandObject()) namen = ini->pc_DisplayNaam;
  // Each word is removed at most once, from what the previous round left. What remains of the
  // display name becomes the first item of the semicolon-separated list.
  for (const char* deel : {"Tressoma", "Pellion desktop", "Veltra", "Database"}) namen = ZonderEerste(deel, namen);
  namen += ";" + Toepassing + ";" + "Zendra" + ";" + "Zendra";
}

// With checking, the title last stored by OnRSSResultaat goes along. Mode 0 then prevents showing,
// and mode 2 adds the program names as a filter. Without checking, the reader starts with an empty
// title whatever the mode is.
void TKorHoofdForm::ShowRSSProductService(bool tonen, bool controleren) {
  LogOpstart("TKorHoofdForm.ShowRSSProductService");
  if (!RssLezer) return;
  std::string titel;
  if (!controleren) {
    RssLezer->Start(tonen, false, titel);
  } else {
    if (tonen && RssModus == 0) return;
    titel = IniBestand().ReadString(IniBestand().pc_SectieNaam, "RSS Titel", "");
    if (RssModus == 2) {
      std::string namen;
      GeefProgrammaNamen(namen);
      RssLezer->StartMetFilter(tonen, controleren, titel, namen);
    } else {
      RssLezer->Start(tonen, controleren, titel);
    }
  }
  // Kept for OnRSSTimer, which names and opens this address when the connection fails.
  RssAdres = RssLezer->FeedAdres();
}

void TKorHoofdForm::ShowRSSProductServicePlus(bool tonen, bool controleren, const std::string& productNaam) {
  LogOpstart("TKorHoofdForm.ShowRSSProductServicePlus");
  if (!RssLezer) return;
  std::string titel, filter;
  if (controleren) {
    if (tonen && RssModus == 0) return;
    titel = IniBestand().ReadString(IniBestand().pc_SectieNaam, "RSS Titel", "");
    if (RssModus == 2) GeefProgrammaNamen(filter);
  }
  // Unlike ShowRSSProductService this uses one call for all modes: the filter stays empty except
  // when checking in mode 2.
  RssLezer->StartMetProduct(tonen, controleren, titel, filter, productNaam);
  RssAdres = RssLezer->FeedAdres();
}

void TKorHoofdForm::OnRSSResultaat(const std::string& titel, uint8_t code) {
  // The reader's thread: the title, the timer's tag and the timer, in that
  // order, on the user-interface thread; nothing once the window is gone.
  platform::QueueNaarHoofdThread([doel = rssDoel_, titel, code] {
    // Read only when the queued work runs, because the window can disappear between queueing and
    // running. The lambda holds its own copies of rssDoel_ and the title, and does not use this.
    TKorHoofdForm* h = doel ? doel->load() : nullptr;
    if (!h) return;
    // An empty title is not stored, so the last known one stays in place for the next check.
    if ((code == 2 || code == 3) && !titel.empty())
      if (TTressomaINI* ini = h->IniBestandObject()) ini->WriteString(ini->pc_SectieNaam, "RSS Titel", titel);
    if (!h->RssTimer) return;
    h->RssTimer->Tag = code;
    h->RssTimer->SetEnabled(true);
  });
}

void TKorHoofdForm::OnRSSTimer(platform::TObject*) {
  // Leaves the timer running, so the news is put off to a later tick while a modal window is open
  // or the reader is still busy.
  if (vernietigen_ || platform::ModaalVensterOpen() || (RssLezer && RssLezer->Bezig())) return;
  // From here on the timer works once per result; OnRSSResultaat switches it on again.
  RssTimer->SetEnabled(false);
  const auto tag = RssTimer->Tag;
  if (RssStop || tag == 0) return;
  if (tag >= 1 && tag <= 3) {
    if (RssLezer) RssLezer->ToonBerichten(this, tag == 1 ? std::string() : std::string("RSS Productservice"));
  } else if (tag == 4) {
    ToonMelding("Kan geen verbinding leggen met " + RssAdres + " tbv de RSS-berichten.", platform::mtInformation,
                platform::mbOKOnly, 0);
    platform::OpenMetOpener(RssAdres, false);
  }
}

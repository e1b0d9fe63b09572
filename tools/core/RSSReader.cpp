/*
 * Every start variant ends in StartMetProduct, which stores the request in plain members and
 * launches Werk on a thread. While bezig_ is set a new start is refused, so the worker uses those
 * members without a lock. Werk downloads the feed and passes the text to VerwerkResultaat, which
 * fills the items, picks the code and calls the owner. Only the announced version has a mutex,
 * since it can be asked for during a download.
 */
#include "tools/core/RSSReader.h"

#include <exception>

#include "framework/core/Foutmelding.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/StrTypes.h"
#include "framework/core/TressomaIni.h"
#include "platform/core/Download.h"

TRSSReader::TRSSReader(const std::atomic<bool>* stop, TResultaat resultaat)
    : stop_(stop), resultaat_(std::move(resultaat)) {}

TRSSReader::~TRSSReader() {
  // Set before the join: the download gets Gestopt as its stop test, so a running worker can leave
  // early.
  eigenStop_ = true;
  WachtOpWerker();
}

void TRSSReader::WachtOpWerker() {
  if (werker_.joinable()) werker_.join();
}

bool TRSSReader::Start(bool tonen, bool controleren, const std::string& titel) {
  return StartMetProduct(tonen, controleren, titel, "", "");
}

bool TRSSReader::StartMetFilter(bool tonen, bool controleren, const std::string& titel, const std::string& filter) {
  return StartMetProduct(tonen, controleren, titel, filter, "");
}

bool TRSSReader::StartMetProduct(bool /*tonen*/, bool controleren, const std::string& titel,
                                 const std::string& filter, const std::string& product) {
  // The worker shares the item list: one download at a time.
  if (bezig_) return false;
  // A finished worker has cleared bezig_ but its thread object stays joinable, and assigning a new
  // thread over a joinable one calls std::terminate.
  WachtOpWerker();
  controleren_ = controleren;
  laatsteTitel_ = titel;
  filter_ = filter;
  product_ = KleineLetters(Trim(product));
  std::string host = StandaardHost;
  if (TTressomaINI* ini = HoofdvensterHaken().IniBestand ? HoofdvensterHaken().IniBestand() : nullptr)
    host = Trim(ini->ReadString(ini->pc_SectieNaam, HostSleutel, StandaardHost));
  if (host.empty()) host = StandaardHost;
  adres_ = Schema + host + "/feed";
  // Set before the thread exists, because Werk clears it at its end; set afterwards, it could
  // overwrite that and leave the reader busy for good.
  bezig_ = true;
  try {
    werker_ = std::thread([this] { Werk(); });
  } catch (const std::exception& e) {
    bezig_ = false;
    MeldFout(std::string("Fout bij ophalen RSS: ") + e.what());
    return false;
  }
  return true;
}

void TRSSReader::Werk() {
  try {
    if (!Gestopt()) {
      std::string bytes, reden;
      bool gelukt = platform::HaalUrlOp(adres_, TijdslimietMs, [this] { return Gestopt(); }, bytes, reden);
      // A checking start keeps a failed download quiet. Either way the empty text goes on to
      // VerwerkResultaat, so the owner still gets its callback.
      if (!gelukt && !Gestopt() && !controleren_)
        Meld("DownloadRSS() \r\n" + reden + " \r\ntbv de RSS van " + adres_, false);
      if (!Gestopt()) VerwerkResultaat(gelukt ? RSSTekst(bytes) : std::string());
    }
  } catch (const std::exception& e) {
    Meld(std::string("Fout bij ophalen RSS: ") + e.what(), false);
  }
  bezig_ = false;
}

void TRSSReader::VerwerkResultaat(const std::string& tekst) {
  if (Gestopt()) return;
  uint8_t code = 0;
  try {
    items_.clear();
    // LeesRSS works on a copy of the known version, so parsing does not hold the lock.
    std::string versie = AangekondigdeVersie(), fout;
    if (!LeesRSS(tekst, filter_, product_, items_, versie, fout) && !tekst.empty())
      Meld("LeesRSS: " + fout, true);
    {
      std::lock_guard<std::mutex> slot(versieSlot_);
      aangekondigd_ = versie;
    }
    if (!items_.empty()) code = controleren_ ? 3 : 2;
    // In a check the first item with Gefilterd set decides: a title equal to the last known one
    // turns code 3 back into 0, another title becomes the last known one.
    if (controleren_)
      for (const TRSSData& d : items_) {
        if (!d.Gefilterd) continue;
        if (d.Titel == laatsteTitel_) code = 0;
        laatsteTitel_ = d.Titel;
        break;
      }
  } catch (const std::exception& e) {
    Meld(std::string("Fout bij ophalen RSS: ") + e.what(), false);
  }
  if (resultaat_) resultaat_(laatsteTitel_, code);
}

// The versions are compared as text, character by character.
bool TRSSReader::IsNieuwsteVersie(const std::string& versie) const { return AangekondigdeVersie() <= versie; }

std::string TRSSReader::AangekondigdeVersie() const {
  std::lock_guard<std::mutex> slot(versieSlot_);
  return aangekondigd_;
}

std::string TRSSReader::FeedAdres() const { return adres_; }

void TRSSReader::Meld(const std::string& tekst, bool alleenLog) {
  // The text is captured by copy, since NaarHoofdThread may run the lambda after this call has
  // returned.
  auto melding = [tekst, alleenLog] { MeldFout(tekst, alleenLog); };
  if (NaarHoofdThread) NaarHoofdThread(melding);
  else melding();
}

// The news-feed reader: a start downloads the feed at "https://" + host +
// "/feed" (the host a setting) on a worker thread, parses it, filters its
// items, notes a version announcement and reports a code to the owner's
// callback on that thread. The owner's stop flag ends it at any point; once
// it is set no callback happens.
#pragma once
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "framework/core/Naslag.h"
#include "tools/core/RSSLezen.h"

class TRSSReader : public TKorRSSLezer {
 public:
  static constexpr const char* HostSleutel = "RSS Host";
  static constexpr const char* StandaardHost = "www.quilor.nl";

  // `stop` and `resultaat` outlive the reader.
  TRSSReader(const std::atomic<bool>* stop, TResultaat resultaat);
  // Ends a running download and joins the worker; no callback after it.
  ~TRSSReader() override;
  TRSSReader(const TRSSReader&) = delete;
  TRSSReader& operator=(const TRSSReader&) = delete;

  bool Start(bool tonen, bool controleren, const std::string& titel) override;
  bool StartMetFilter(bool tonen, bool controleren, const std::string& titel, const std::string& filter) override;
  bool StartMetProduct(bool tonen, bool controleren, const std::string& titel, const std::string& filter,
                       const std::string& product) override;
  bool IsNieuwsteVersie(const std::string& versie) const override;
  bool Bezig() const override { return bezig_; }
  std::string FeedAdres() const override;
  // Nothing without a window; the windowing side shows the dialog.
  void ToonBerichten(platform::TComponent* /*eigenaar*/, const std::string& /*caption*/) override {}

  // The items of the last download; read only while no worker runs.
  const std::vector<TRSSData>& Items() const { return items_; }
  std::string AangekondigdeVersie() const;
  // The result processing of the worker over the feed's text.
  void VerwerkResultaat(const std::string& tekst);
  // Waits for a running worker to end.
  void WachtOpWerker();

  // How the worker's messages reach the user-interface thread; without it
  // they are shown on the worker's thread.
  std::function<void(std::function<void()>)> NaarHoofdThread;
  // The scheme of the feed's address (the tests' server speaks plain http).
  std::string Schema = "https://";
  int TijdslimietMs = 30000;

 private:
  bool Gestopt() const { return (stop_ && *stop_) || eigenStop_; }
  void Meld(const std::string& tekst, bool alleenLog);
  void Werk();

  const std::atomic<bool>* stop_;
  TResultaat resultaat_;
  std::atomic<bool> bezig_{false};
  std::atomic<bool> eigenStop_{false};
  std::thread werker_;
  bool controleren_ = false;
  std::string laatsteTitel_;
  std::string filter_;
  std::string product_;
  std::string adres_;
  mutable std::mutex versieSlot_;
  std::string aangekondigd_;
  std::vector<TRSSData> items_;
};

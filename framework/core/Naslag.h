// What the main frame uses of the reference links above the framework: the
// almanac link and the update and e-mail-alert component. The tools make
// them (HoofdvensterHaken().MaakTarvok, MaakUpdate) as components of the
// owner they are given, which releases them; without a maker the frame has
// neither and its actions for them stay hidden. The main window owns the
// news-feed reader the tools make (MaakRssLezer).
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace platform {
class TComponent;
}

// The almanac link: the topics of the installed almanacs for the screen at hand.
class TKorTarvokKoppeling {
 public:
  static constexpr const char* StandaardServerPath = "Z:\\Tarvok link server";
  static constexpr const char* StandaardXMLInhoudName = "inhoud7.xml";

  virtual ~TKorTarvokKoppeling() = default;

  bool OfferColor = true;
  bool ShowName = true;
  bool OfferOmp = true;
  bool OfferTaxoria = true;
  bool CanShowAll = true;
  int32_t MaxLength = 0;
  std::string ServerPath = StandaardServerPath;
  std::string XMLInhoudName = StandaardXMLInhoudName;

  // An empty text restores the default.
  void SetServerPath(const std::string& pad) { ServerPath = pad.empty() ? StandaardServerPath : pad; }
  void SetXMLInhoudName(const std::string& naam) {
    XMLInhoudName = naam.empty() ? StandaardXMLInhoudName : naam;
  }

  // The number of almanacs found (0 or less: none).
  virtual int32_t Aantal() = 0;
  // The topic dialog for the current search topic.
  virtual void ToonOnderwerpen() = 0;
};

// The settings key (program section) and default address of the product site.
inline constexpr const char* kSleutelProductSite = "Productsite";
inline constexpr const char* kProductSiteStandaard = "https://www.quilor.example/";

// The update and e-mail-alert component: pages on the maker's website.
class TKorUpdateKoppeling {
 public:
  virtual ~TKorUpdateKoppeling() = default;

  int32_t ProdID = 0;
  bool Enabled = true;
  int32_t ModuleID = 0;

  virtual const std::string& Website() const = 0;
  // An empty or blank address restores the default site.
  virtual void SetWebsite(const std::string& adres) = 0;
  virtual void OpenWebsite() = 0;
  virtual void OpenTaxoriaSite() = 0;
  virtual void ToonUpdateCheck() = 0;
  virtual void ToonEmailAlert() = 0;
};

// The news-feed reader: each start downloads the feed on a worker thread,
// which hands the result to the callback (on that thread) unless the stop
// flag was set by then. A start while a worker runs is refused (false).
class TKorRSSLezer {
 public:
  // The title of the newest passing item (codes 2, 3) and the code: 0 nothing
  // to show, 2 items to show, 3 check mode with a new first passing title.
  using TResultaat = std::function<void(const std::string& titel, uint8_t code)>;

  // Releasing the reader ends a running download and joins its worker.
  virtual ~TKorRSSLezer() = default;

  // `titel` is the title of the last item seen. Without check mode a start
  // that cannot download shows why.
  virtual bool Start(bool tonen, bool controleren, const std::string& titel) = 0;
  // `filter`: keyword codes separated by ";" ("" or "Alles": every item).
  virtual bool StartMetFilter(bool tonen, bool controleren, const std::string& titel, const std::string& filter) = 0;
  virtual bool StartMetProduct(bool tonen, bool controleren, const std::string& titel, const std::string& filter,
                               const std::string& product) = 0;
  // True unless the feed announced a version above `versie` (compared as texts).
  virtual bool IsNieuwsteVersie(const std::string& versie) const = 0;
  // A worker runs (download, parse and callback).
  virtual bool Bezig() const = 0;
  // The feed's address, set by the last start.
  virtual std::string FeedAdres() const = 0;
  // The news dialog owned by `eigenaar` with the passing items of the last
  // download, modally when there is one; released when it closes. An empty
  // caption keeps the dialog's own.
  virtual void ToonBerichten(platform::TComponent* eigenaar, const std::string& caption) = 0;
};

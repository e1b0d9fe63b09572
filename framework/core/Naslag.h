// What the main frame uses of the reference links above the framework: the
// almanac link and the update and e-mail-alert component. The tools make
// them (HoofdvensterHaken().MaakTarvok, MaakUpdate) as components of the
// owner they are given, which releases them; without a maker the frame has
// neither and its actions for them stay hidden.
#pragma once
#include <cstdint>
#include <string>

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

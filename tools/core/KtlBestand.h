// The almanac editions and their topics, as the link files ("*.ktl") of the
// installed almanacs list them: one TKTLInfo per edition with its topics, and
// the reader of the link file's binary values (the platform filer's tags).
// Opening a topic online or in the PDF reader also lives here; the PDF
// reader itself is a window and is reached through IPdfLezer.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TKTLInfo;

// One topic of an almanac.
struct TKtlRecord {
  int32_t Index = 0;  // its position in the file
  bool Vlag = false;  // read, not used
  std::string Titel;
  std::string Kwalificatie;
  std::string DocumentNaam;
  std::string Query;
  std::string OmpVerwijzing;  // reference for the desktop almanac program
  // One keyword per program name of its almanac, in their order.
  std::vector<std::string> Trefwoorden;
  TKTLInfo* Eigenaar = nullptr;

  // The almanac's document prefix followed by the document name.
  std::string DocumentVerwijzing() const;
};

// The PDF reader as the almanacs use it (the reader window implements it).
class IPdfLezer {
 public:
  virtual ~IPdfLezer() = default;
  // The almanac of this code has a PDF data file.
  virtual bool HeeftDocument(const std::string& code) = 0;
  // Shows the almanac's PDF at the named destination; false when it cannot.
  virtual bool ToonDocument(const std::string& code, const std::string& bestemming) = 0;
};

// The modes of TKTLInfo::Toon.
enum : int32_t { tmLokaal = 0, tmOmp = 2, tmOnline = 3 };

// One almanac edition.
class TKTLInfo {
 public:
  std::string Pad;  // the link file in use
  uint32_t Kleur = 0;  // list colour (a platform colour value)
  std::string Editie;
  std::string Naam;
  std::string Code;
  std::string DocumentPrefix;
  // The readers found for it. The external viewer and the desktop almanac
  // program are Windows programs: their flags stay off here.
  bool HeeftPdf = false;
  bool HeeftViewer = false;
  std::string SchaduwBestand;
  bool HeeftOmp = false;
  std::string OmpBestand;
  std::vector<std::string> ProgrammaNamen;
  std::vector<std::unique_ptr<TKtlRecord>> Onderwerpen;
  IPdfLezer* PdfLezer = nullptr;  // shared, not owned

  // Reads the link file at `pad` (which becomes the one in use).
  bool LeesBestand(const std::string& pad);
  // Opens one topic: online (tmOnline) in the browser, tmLokaal in the PDF
  // reader; true. Raises platform::Exception with the two errors of the
  // online address. The desktop program (tmOmp) is never available here.
  bool Toon(const TKtlRecord& record, int32_t modus);
};

// Reads info.Pad: the almanac's topics replace those it had. True only for a
// file with the magic "KTL2" whose values all read; a file with another magic,
// a wrong tag or cut short leaves the almanac without topics. Never raises.
bool LeesKtlBestand(TKTLInfo& info);

// The magic of the link files this reader knows.
constexpr const char* KtlMagic = "KTL2";

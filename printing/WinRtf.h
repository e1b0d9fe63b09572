// The RTF writer: report lines become RTF paragraphs with tab stops, written
// line by line into the open output file or into the current document of the
// writer's document list. The list holds the generated documents, which can
// be loaded, saved and handed over together to the desktop's word processor.
#pragma once
#include <array>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/StringList.h"
#include "printing/AfdrukInstellingen.h"

// The editor control that shows a document (the document window's); releasing
// it releases the control.
class TRtfEditor {
 public:
  virtual ~TRtfEditor() = default;
  virtual void ZetAlleenLezen(bool aan) = 0;
};

// Every whole control word `\van` (followed by a digit, a delimiter or the end
// of the line) becomes `\naar`; escaped backslashes and longer words such as
// \cbpat are left alone.
void WisselMarkeringCodes(platform::TStringList& regels, const std::string& van, const std::string& naar);

// One generated document.
class TRTFDocInfo {
 public:
  bool KopOpPagina1 = true;
  std::string Naam;
  std::string BestandsNaam;
  bool NietBewaard = true;
  std::unique_ptr<TRtfEditor> Editor;
  platform::TStringList Regels;

  bool AlleenLezen() const { return alleenLezen_; }
  // Turning it on also marks the document unsaved; the editor follows.
  void ZetAlleenLezen(bool aan);
  // Loads the file's lines with the highlight codes as \cb; reports a file
  // that cannot be read and then keeps no file name.
  bool LaadBestand(const std::string& bestand);
  // Saves the lines with \cb as \highlight to BestandsNaam; reports an error
  // and then gives the lines back their \cb form.
  bool BewaarBestand();

 private:
  bool alleenLezen_ = false;
};

// One entry of the field table: a field of the line or a code's control words.
struct TTabInfo {
  bool Leeg = false;
  bool Code = false;
  std::string Tekst;      // the field text as RTF
  int TabPositie = 0;
  int Begin = 0;          // 0-based columns without the left margin
  int Eind = 0;
  uint8_t Uitlijning = 0; // 0 left, 1 right, 2 centre, 3 no tab
  bool Gearceerd = false;
  std::string Deel;
  std::string TabStops;
  int Extra = 0;          // characters the escapes add to Tekst
};

class TWinRtf {
 public:
  static constexpr int MaxVelden = 65;

  TWinRtf();
  ~TWinRtf();
  TWinRtf(const TWinRtf&) = delete;
  TWinRtf& operator=(const TWinRtf&) = delete;

  // File output (the open output file) or in-memory output (the current document).
  void ZetNaarBestand(bool aan) { naarBestand_ = aan; }
  bool NaarBestand() const { return naarBestand_; }

  // The document list: a new one at the end; the last one (an unnamed one made
  // first when the list is empty).
  TRTFDocInfo* NieuwDocument(const std::string& naam);
  TRTFDocInfo* HuidigDocument();
  int AantalDocumenten() const { return static_cast<int>(documenten_.size()); }
  TRTFDocInfo& Document(int index);
  // Takes the document out of the list and releases it.
  void VerwijderDocument(TRTFDocInfo* document);
  void VerwijderDocumenten();
  // Releases the unnamed documents without lines; true when any remains.
  bool VerwijderLegeDocumenten();
  // In-memory output: the list gets the current document's lines.
  void KopieerDocument(platform::TStringList& lijst);

  // Starts a document: the font, colour and page set-up lines. With file
  // output the lines go to `bestand`. Errors are raised.
  bool OpenDocument(std::ostream* bestand);
  // The output file is closed: nothing goes to it any more.
  void SluitBestand();
  void SchrijfRegel(const std::string& tekst);

  // A report line as one paragraph (a spacer line as the spacer paragraph),
  // walked by PrintVeldenRegel into the calls below.
  void SchrijfRapportRegel(const std::string& regel);
  void BeginRegel(const std::string& regel);
  // Columns of the report grid; alignment 0 left, 1 right, 2 centre, 3 fill.
  // Beyond 65 fields and codes a range error is raised.
  void VoegVeldToe(const std::string& tekst, bool gearceerd, int uitlijning, int eind, int begin);
  void VoegCodeToe(char code);
  void SchrijfVeldenRegel();
  void SchrijfTussenRegel();
  void NieuwePagina();
  // The header group with the page-number field for the first "###" of a line.
  void SchrijfPaginaKop(const std::string* regels, int aantal, int bovenMarge);
  void SluitDocument();
  void SchrijfPaginaInstelling();
  // A run of en dashes in Times New Roman.
  std::string StreepjesTekst(int aantal) const;

  void NeemInstellingenOver(const TAfdrukInstellingen& instellingen) { instellingen_ = instellingen; }
  const TAfdrukInstellingen& Instellingen() const { return instellingen_; }
  void KleinerLettertype();
  void GroterLettertype();

  int AantalVelden() const { return aantalVelden_; }
  const TTabInfo& Veld(int index) const;

  // Saves every document for the word processor and opens those written in
  // it; modes: 0 asks before overwriting, 1 and 3 overwrite, 2 read-only
  // copies in the documents folder. True when the program started.
  bool OpenInTekstverwerker(int modus);
  bool BewaarVoorTekstverwerker(int modus, TRTFDocInfo& document);
  // The folder of the read-only copies: the temporary folder.
  std::string DocumentMap() const;

 private:
  std::string Grootte(int punten) const;
  TTabInfo& NieuwVeld();

  bool naarBestand_ = true;
  std::string documentMap_;
  bool paragraaf_ = true;
  bool documentOpen_ = false;
  bool kopRegel_ = false;        // header lines are being converted
  bool paginaVeldOpen_ = false;  // the line's page-number field is still to come
  std::ostream* bestand_ = nullptr;
  TAfdrukInstellingen instellingen_{};
  std::string huidigeRegel_;
  std::array<TTabInfo, MaxVelden> velden_;
  int aantalVelden_ = 0;
  std::vector<std::unique_ptr<TRTFDocInfo>> documenten_;
};

// The writer of the whole run.
extern TWinRtf WinRtf;

// The page-number field that replaces "###" in header lines.
extern const char* const RtfPaginaVeld;

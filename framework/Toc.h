// The table of contents: one entry per subform and per page, which every
// subform contributes and the main window combines into its own list, the
// breadcrumb and the back and forward history.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct TTocRec {
  std::string Titel;         // the subform's name (underscores as blanks) or the page name
  std::string Sleutel;       // key text; empty unless a page form fills it
  int32_t Niveau = 0;        // 1 subform, 2 page, 3 to 5 deeper entries
  int32_t Pagina = -1;       // page index in the subform; -1 for the subform's own entry
  int32_t SubFormIndex = 0;  // the subform's index among the registered names
  int32_t Item = 0;          // focus position to start on; 0 none
  int32_t PaginaNiveau = 0;  // highest level of the page's own warnings; 10: the page does not apply
  int32_t ItemNiveau = 0;    // highest level of the page's item warnings
  std::string Adres;         // the page's address
  std::string Extra;
  std::string Pad;           // "\" + subform caption + "\" + page caption ...; empty for Pagina < 0
  int32_t ExtraGetal = 0;
  TTocRec* Kopie = nullptr;  // this entry's copy in the list that owns it
};

// A list of entries. The copies VoegToe makes belong to the list (a subform's
// own list); entries added by Add or Insert are references (the main window's
// lists) and stay their owner's.
class TTocList {
 public:
  TTocList() = default;
  TTocList(const TTocList&) = delete;
  TTocList& operator=(const TTocList&) = delete;

  int Count() const { return static_cast<int>(items_.size()); }
  // The entry at the index; nullptr outside the list.
  TTocRec* GetTocRec(int index) const;
  // Appends a copy of `rec`, owned by the list, stores the copy's
  // address in rec.Kopie and answers rec.
  TTocRec& VoegToe(TTocRec& rec);
  // Appends or inserts a reference.
  void Add(TTocRec* rec) { items_.push_back(rec); }
  void Insert(int index, TTocRec* rec);
  void Delete(int index);
  int IndexOf(const TTocRec* rec) const;
  void Clear();

 private:
  std::vector<TTocRec*> items_;
  std::vector<std::unique_ptr<TTocRec>> kopieen_;
};

// The first entry whose path (ZoekTocOpPad) or key text (ZoekTocOpSleutel)
// contains the text, case-sensitive: true and its index; false and the
// list's count when none.
bool ZoekTocOpPad(const TTocList& lijst, const std::string& tekst, int32_t& index);
bool ZoekTocOpSleutel(const TTocList& lijst, const std::string& tekst, int32_t& index);

// The entries in which every word of the text (cut at blanks, lower-cased over
// all Windows-1252 letters) occurs in the lower-cased caption, key text or
// address, in list order; nothing for a text of blanks only.
void ZoekTocWoorden(const TTocList& lijst, const std::string& tekst, std::vector<TTocRec*>& gevonden);
// Windows-1252 lower case of every letter, accented ones included.
std::string KleineLetters1252(const std::string& tekst);

// The back and forward history over entries of the contents: the back list
// newest first with at most 25 entries, the forward list newest first with at
// most 20. A step back or forward is taken first and undone when going to its
// entry fails, so the history stays in step with the page shown.
class TTocGeschiedenis {
 public:
  static constexpr int MaxTerug = 25;
  static constexpr int MaxVerder = 20;
  TTocGeschiedenis(TTocList& terug, TTocList& verder) : terug_(terug), verder_(verder) {}

  // A page became current: at the front of the back list unless it is there already.
  void Bezocht(TTocRec* rec);
  // Steps back: the current entry moves to the forward list; the entry to go
  // to, or nullptr (nothing changed) with fewer than two back entries.
  TTocRec* BeginTerug();
  // Steps forward: the entry to go to, taken off the forward list; nullptr when empty.
  TTocRec* BeginVerder();
  // The last step failed: the lists as they were before it.
  void Herstel();

 private:
  TTocList& terug_;
  TTocList& verder_;
  enum class Stap { Geen, Terug, Verder } stap_ = Stap::Geen;
  TTocRec* verplaatst_ = nullptr;
  TTocRec* afgekapt_ = nullptr;
};

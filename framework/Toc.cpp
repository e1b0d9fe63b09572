/*
 * Keeps lists of contents entries, searches them and maintains the back and forward history. A
 * TTocList holds plain pointers in order, next to a separate store of the copies it owns, so owned
 * and borrowed entries can stand in one list. TTocGeschiedenis moves pointers between two lists of
 * its caller: a Begin call takes the step, after which either Bezocht records the page reached or
 * Herstel undoes the step.
 */
#include "framework/Toc.h"

#include <algorithm>
#include <sstream>

TTocRec* TTocList::GetTocRec(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return items_[static_cast<size_t>(index)];
}

TTocRec& TTocList::VoegToe(TTocRec& rec) {
  // Each copy has its own allocation, so its address stays valid while the vectors grow.
  kopieen_.push_back(std::make_unique<TTocRec>(rec));
  TTocRec* kopie = kopieen_.back().get();
  kopie->Kopie = kopie;
  items_.push_back(kopie);
  rec.Kopie = kopie;
  return rec;
}

void TTocList::Insert(int index, TTocRec* rec) {
  // A negative index inserts at the front, one past the end appends.
  index = std::clamp(index, 0, Count());
  items_.insert(items_.begin() + index, rec);
}

void TTocList::Delete(int index) {
  if (index < 0 || index >= Count()) return;
  // Only the pointer leaves the list; a copy made by VoegToe lives on until Clear or the list's
  // end.
  items_.erase(items_.begin() + index);
}

int TTocList::IndexOf(const TTocRec* rec) const {
  auto it = std::find(items_.begin(), items_.end(), rec);
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void TTocList::Clear() {
  items_.clear();
  kopieen_.clear();
}

namespace {

// The member pointer selects the field to search. An empty text matches the first entry that is
// not null.
bool ZoekOp(const TTocList& lijst, const std::string& tekst, int32_t& index, std::string TTocRec::*veld) {
  for (int i = 0; i < lijst.Count(); ++i)
    if (const TTocRec* r = lijst.GetTocRec(i); r && (r->*veld).find(tekst) != std::string::npos) {
      index = i;
      return true;
    }
  index = lijst.Count();
  return false;
}

}  // namespace

bool ZoekTocOpPad(const TTocList& lijst, const std::string& tekst, int32_t& index) {
  return ZoekOp(lijst, tekst, index, &TTocRec::Pad);
}

bool ZoekTocOpSleutel(const TTocList& lijst, const std::string& tekst, int32_t& index) {
  return ZoekOp(lijst, tekst, index, &TTocRec::Sleutel);
}

std::string KleineLetters1252(const std::string& tekst) {
  std::string s = tekst;
  for (char& c : s) {
    auto u = static_cast<unsigned char>(c);
    // Capitals lie 0x20 below their small letters, so 0xC9 becomes 0xE9; 0xD7 is the
    // multiplication sign and stays. The letters between 0x80 and 0x9F need their own steps.
    if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7)) u = static_cast<unsigned char>(u + 0x20);
    else if (u == 0x8A || u == 0x8C || u == 0x8E) u = static_cast<unsigned char>(u + 0x10);
    else if (u == 0x9F) u = 0xFF;
    c = static_cast<char>(u);
  }
  return s;
}

void ZoekTocWoorden(const TTocList& lijst, const std::string& tekst, std::vector<TTocRec*>& gevonden) {
  gevonden.clear();
  std::vector<std::string> woorden;
  std::istringstream in(KleineLetters1252(tekst));
  for (std::string w; std::getline(in, w, ' ');)
    if (!w.empty()) woorden.push_back(w);
  if (woorden.empty()) return;
  for (int i = 0; i < lijst.Count(); ++i) {
    TTocRec* r = lijst.GetTocRec(i);
    if (!r) continue;
    const std::string titel = KleineLetters1252(r->Titel), sleutel = KleineLetters1252(r->Sleutel),
                      adres = KleineLetters1252(r->Adres);
    // The words may be spread over the fields, one in the caption and another in the address.
    bool alle = std::all_of(woorden.begin(), woorden.end(), [&](const std::string& w) {
      return titel.find(w) != std::string::npos || sleutel.find(w) != std::string::npos ||
             adres.find(w) != std::string::npos;
    });
    if (alle) gevonden.push_back(r);
  }
}

void TTocGeschiedenis::Bezocht(TTocRec* rec) {
  if (!rec) return;
  // After BeginTerug the target is already in front, so reporting it as visited adds no duplicate.
  if (terug_.Count() > 0 && terug_.GetTocRec(0) == rec) return;
  terug_.Insert(0, rec);
  while (terug_.Count() > MaxTerug) terug_.Delete(terug_.Count() - 1);
}

TTocRec* TTocGeschiedenis::BeginTerug() {
  stap_ = Stap::Geen;
  if (terug_.Count() < 2) return nullptr;
  verplaatst_ = terug_.GetTocRec(0);
  // With 20 forward entries the insertion pushes out the last one; it is remembered so that
  // Herstel can put it back.
  afgekapt_ = verder_.Count() >= MaxVerder ? verder_.GetTocRec(verder_.Count() - 1) : nullptr;
  verder_.Insert(0, verplaatst_);
  while (verder_.Count() > MaxVerder) verder_.Delete(verder_.Count() - 1);
  terug_.Delete(0);
  stap_ = Stap::Terug;
  return terug_.GetTocRec(0);
}

TTocRec* TTocGeschiedenis::BeginVerder() {
  stap_ = Stap::Geen;
  if (verder_.Count() == 0) return nullptr;
  verplaatst_ = verder_.GetTocRec(0);
  verder_.Delete(0);
  stap_ = Stap::Verder;
  // The entry is not put on the back list here; that is left to Bezocht once the page is current.
  return verplaatst_;
}

void TTocGeschiedenis::Herstel() {
  if (stap_ == Stap::Terug) {
    verder_.Delete(0);
    if (afgekapt_) verder_.Add(afgekapt_);
    terug_.Insert(0, verplaatst_);
  } else if (stap_ == Stap::Verder) {
    verder_.Insert(0, verplaatst_);
  }
  // A second Herstel for the same step then does nothing.
  stap_ = Stap::Geen;
}

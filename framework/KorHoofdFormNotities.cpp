// The main window's page notes with their notes file, the page marks, and the
// page warnings that colour the contents and the shared warning button.
#include <algorithm>
#include <exception>
#include <stdexcept>

#include "framework/KorHoofdForm.h"
#include "framework/KorSubForm.h"
#include "framework/core/Editie.h"
#include "framework/core/Foutmelding.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/KorIOStream.h"
#include "framework/core/StrTypes.h"
#include "platform/core/Files.h"

namespace {

// The line that closes a note's block.
const std::string BlokEinde(1, '\f');

std::string MetSpaties(std::string s) {
  std::replace(s.begin(), s.end(), '_', ' ');
  return s;
}

// The created subform whose registered name is `naam`, underscores read as blanks.
TKorSubForm* SubFormMetNaam(const TKorHoofdForm& h, const std::string& naam) {
  const std::string gezocht = HoofdLetters(MetSpaties(naam));
  for (const auto& [n, sub] : h.SubForms)
    if (sub && HoofdLetters(MetSpaties(n)) == gezocht) return sub;
  return nullptr;
}

// Uses the last two characters of the edition year: "2031" gives the extension ".X31Q" behind the
// current file name. A year text of two characters or fewer is used whole.
std::string NotitieBestandsNaam() {
  std::string jaar = EditieJaarTekst.size() > 2 ? EditieJaarTekst.substr(EditieJaarTekst.size() - 2) : EditieJaarTekst;
  return HuidigBestand + ".X" + jaar + "Q";
}

}  // namespace

// ---- The notes file ----------------------------------------------------------------------

void TKorHoofdForm::NotitieBestandsRegels(platform::TStringList& regels) {
  // Each note becomes a block: subform name, page name, the note's lines and a line with only a
  // form feed. VoorzieVanNotities reads the same layout, so the two must change together.
  regels.Clear();
  platform::TStringList notitie;
  for (const auto& [naam, sub] : SubForms) {
    if (!sub) continue;
    for (int32_t p = 0; p < sub->AantalPaginas(); ++p) {
      if (!sub->GeefPaginaNotitie(p, notitie)) continue;
      regels.Add(MetSpaties(naam));
      regels.Add(sub->PaginaLijst()[p]);
      // A form feed in a note line would end the block early.
      for (std::string r : notitie.Lines()) {
        r.erase(std::remove(r.begin(), r.end(), '\f'), r.end());
        regels.Add(r);
      }
      regels.Add(BlokEinde);
    }
  }
  // These are blocks not yet handed to a subform, for instance because it has not been created.
  // Adding them here keeps them in the file when it is saved.
  regels.AddStrings(NotitieRegels);
}

void TKorHoofdForm::OpenNotities() {
  if (!NotitiesAan()) return;
  NotitieBestand = NotitieBestandsNaam();
  // Cleared before the file is looked at, so that waiting notes of the previous file do not end up
  // with the next one. The lines read below stay here until VoorzieVanNotities hands them out.
  NotitieRegels.Clear();
  if (HuidigBestand.empty()) return;
  try {
    if (!platform::BestaatBestand(NotitieBestand)) return;
    std::string inhoud;
    int fout = 0;
    if (!platform::LeesBestand(NotitieBestand, inhoud, fout)) throw std::runtime_error(platform::SysteemFoutTekst(fout));
    NotitieRegels.SetText(inhoud);
  } catch (const std::exception& e) {
    MeldFout(std::string("OpenNotities: ") + e.what());
  }
}

void TKorHoofdForm::SchrijfNotities() {
  if (!NotitiesAan()) return;
  NotitieBestand = NotitieBestandsNaam();
  if (HuidigBestand.empty()) return;
  try {
    platform::TStringList regels;
    NotitieBestandsRegels(regels);
    int fout = 0;
    if (!platform::VervangBestand(NotitieBestand, regels.Text(), fout))
      throw std::runtime_error(platform::SysteemFoutTekst(fout));
  } catch (const std::exception& e) {
    // A failed save is shown to the user, whereas OpenNotities passes a failed read to MeldFout.
    ErrorMessage(std::string("Fout bij opslaan notities:\n\r") + e.what(), platform::mtError, platform::mbOKOnly, 0, 0);
  }
}

// Writes neither a count nor an end mark. LeesNotitiesUitStream reads on as long as the next item
// is text, so whatever follows the notes in the stream must start with another kind of item.
void TKorHoofdForm::SchrijfNotitiesNaarStream(TKorIOStream& stream) {
  platform::TStringList regels;
  NotitieBestandsRegels(regels);
  for (const std::string& r : regels.Lines())
    if (!stream.WriteString(r)) return;
}

void TKorHoofdForm::LeesNotitiesUitStream(TKorIOStream& stream) {
  NotitieRegels.Clear();
  std::string regel;
  while (stream.ItemType() == TKorIOStream::ItemTekst) {
    if (!stream.ReadString(regel)) break;
    NotitieRegels.Add(regel);
  }
}

// Moves waiting blocks from NotitieRegels to the pages they belong to; an empty name means all
// subforms. Blocks for other subforms, or for ones not yet created, stay waiting, which is why
// CreateSubForm calls this again for each new subform.
void TKorHoofdForm::VoorzieVanNotities(const std::string& subformNaam) {
  int i = 0;
  try {
    while (i < NotitieRegels.Count()) {
      const std::string naam = NotitieRegels[i];
      TKorSubForm* sub = SubFormMetNaam(*this, naam);
      // A block that is not for now is stepped over up to and including its form feed, so that i
      // is again at the start of a block.
      if (!sub || (!subformNaam.empty() && HoofdLetters(MetSpaties(subformNaam)) != HoofdLetters(MetSpaties(naam)))) {
        while (i < NotitieRegels.Count() && NotitieRegels[i] != BlokEinde) ++i;
        ++i;
        continue;
      }
      // After a Delete the next line has moved to position i, so i is not raised in this part.
      NotitieRegels.Delete(i);
      int32_t pagina = -1;
      if (i < NotitieRegels.Count()) {
        const std::string sleutel = NotitieRegels[i];
        pagina = sub->PaginaLijst().IndexOf(sleutel);
        // The page line is first taken as a page name and, if there is no such name, as a page
        // index counted from 0. Anything else gives -1, and then no page receives the note.
        if (pagina < 0 && !ProbeerStrNaarInt(Trim(sleutel), pagina)) pagina = -1;
        NotitieRegels.Delete(i);
      }
      platform::TStringList notitie;
      while (i < NotitieRegels.Count() && NotitieRegels[i] != BlokEinde) {
        notitie.Add(NotitieRegels[i]);
        NotitieRegels.Delete(i);
      }
      // The last block may lack its form feed, so there may be nothing left to delete.
      if (i < NotitieRegels.Count()) NotitieRegels.Delete(i);
      if (pagina >= 0 && pagina < sub->AantalPaginas()) sub->KoppelPaginaNotitie(pagina, notitie);
    }
  } catch (const std::exception& e) {
    MeldFout(std::string("Fout in VoorzieVanNotities: \r\n") + e.what());
  }
}

void TKorHoofdForm::WisNotities() {
  for (const auto& [naam, sub] : SubForms)
    if (sub) sub->WisPaginaNotities();
  // The waiting blocks must go as well, or the next save would write them back to the file.
  NotitieRegels.Clear();
}

// ---- The note of a page ------------------------------------------------------------------

void TKorHoofdForm::Notitie() {
  // Pending input is processed first; if that fails the note editor does not open.
  if (!NotitieKnop || !HuidigeSubForm || !HuidigeSubForm->VerwerkInvoer()) return;
  std::string pagina;
  HuidigeSubForm->GeefPaginaNaam(pagina);
  if (HoofdvensterHaken().BewerkNotitie)
    HoofdvensterHaken().BewerkNotitie(UitgebreideNotities() != 0, MetSpaties(HuidigeSubForm->Name()), pagina);
  // Tested again because the editor ran in between and the current subform may have changed.
  if (HuidigeSubForm) HuidigeSubForm->initzelfstandig();
}

bool TKorHoofdForm::GeefNotitieOpNaam(const std::string& subformNaam, const std::string& paginaNaam,
                                      platform::TStringList& regels) {
  regels.Clear();
  TKorSubForm* sub = SubFormMetNaam(*this, subformNaam);
  return sub && sub->GeefPaginaNotitieOpNaam(paginaNaam, regels);
}

void TKorHoofdForm::NotitieHint(std::string& tekst, bool& heeftNotitie) {
  tekst.clear();
  heeftNotitie = false;
  if (!HuidigeSubForm) return;
  platform::TStringList regels;
  heeftNotitie = HuidigeSubForm->GeefPaginaNotitie(HuidigeSubForm->HuidigePagina(), regels);
  tekst = regels.Text();
}

bool TKorHoofdForm::HeeftZichtbaarTeken(const std::string& tekst) {
  // The cast makes bytes from 128 up count as visible. Where char is signed, a byte of 0xE9 would
  // otherwise be -23 and fall below 32.
  return std::any_of(tekst.begin(), tekst.end(), [](char c) { return static_cast<unsigned char>(c) > 32; });
}

// ---- Page marks ------------------------------------------------------------------------

bool TKorHoofdForm::GeefPaginaMarkering(int32_t tocIndex, int32_t& niveau, std::string& tekst) {
  // Both results are emptied first, so a caller that gets false has level 0 and no text.
  niveau = 0;
  tekst.clear();
  for (int i = 0; i < PaginaMarkeringen->Count(); ++i) {
    TWaarschuwing* m = PaginaMarkeringen->GetWaarschuwing(i);
    if (m->TocNr != tocIndex) continue;
    niveau = m->Niveau;
    tekst = m->Tekst;
    return true;
  }
  return false;
}

bool TKorHoofdForm::GeefPaginaMarkeringOpNaam(const std::string& subformNaam, const std::string& paginaNaam,
                                              int32_t& niveau, std::string& tekst) {
  niveau = 0;
  tekst.clear();
  TKorSubForm* sub = SubFormMetNaam(*this, subformNaam);
  // In this mode the name may carry the other year. With AangifteJaarTekst "2030" and
  // EditieJaarTekst "2031", "Formulier 2030" is tried again as "Formulier 2031"; only the first
  // occurrence is replaced.
  if (!sub && GeefBestandsModus() && BevatTekst(AangifteJaarTekst, subformNaam)) {
    std::string ander = subformNaam;
    ander.replace(ander.find(AangifteJaarTekst), AangifteJaarTekst.size(), EditieJaarTekst);
    sub = SubFormMetNaam(*this, ander);
  }
  if (!sub) return false;
  int32_t pagina = sub->PaginaLijst().IndexOf(paginaNaam);
  if (pagina < 0) return false;
  for (int i = TocLijst->Count() - 1; i >= 0; --i) {
    TTocRec* r = TocLijst->GetTocRec(i);
    // Page numbers repeat between subforms, so the entry must also be in this subform's own
    // contents. The loop runs from the end, so the last entry for the page decides.
    if (r->Pagina == pagina && sub->EigenToc().IndexOf(r) >= 0) return GeefPaginaMarkering(i, niveau, tekst);
  }
  return false;
}

void TKorHoofdForm::ZetPaginaMarkering(int32_t niveau, const std::string& tekst) {
  // Old marks of this entry go first, so it keeps at most one and level 0 amounts to removing it.
  // Counting down keeps the remaining indexes right after a Delete.
  for (int i = PaginaMarkeringen->Count() - 1; i >= 0; --i)
    if (PaginaMarkeringen->GetWaarschuwing(i)->TocNr == HuidigeToc) PaginaMarkeringen->Delete(i);
  if (niveau != 0) PaginaMarkeringen->VoegToe(niveau, tekst, HuidigeToc);
}

// ---- Page warnings ---------------------------------------------------------------------

void TKorHoofdForm::Verversen() {
  // The order matters. VerwerkWaarschuwingen can only raise levels, so the list and all levels
  // must be emptied first, and it must run after the warnings and marks have been gathered.
  PaginaWaarschuwingen->Wis();
  for (int i = 0; i < TocLijst->Count(); ++i) {
    TocLijst->GetTocRec(i)->PaginaNiveau = 0;
    TocLijst->GetTocRec(i)->ItemNiveau = 0;
  }
  VerzamelWaarschuwingen();
  if (HuidigeSubForm) HuidigeSubForm->Ververs();
  // The marks have their own list, which the clearing above leaves alone, so they are added to the
  // warnings anew at each refresh.
  for (int i = 0; i < PaginaMarkeringen->Count(); ++i) {
    TWaarschuwing* m = PaginaMarkeringen->GetWaarschuwing(i);
    PaginaWaarschuwingen->VoegToe(m->Niveau, m->Tekst, m->TocNr);
  }
  VerwerkWaarschuwingen();
  Gebeurtenis(0, 0);
}

void TKorHoofdForm::VerwerkWaarschuwingen() {
  for (int i = 0; i < PaginaWaarschuwingen->Count(); ++i) {
    TWaarschuwing* w = PaginaWaarschuwingen->GetWaarschuwing(i);
    TTocRec* r = w->TocNr >= 0 ? TocLijst->GetTocRec(w->TocNr) : nullptr;
    if (!r) continue;
    // Item number 0 stands for the page itself; any other number counts towards the item level.
    // The highest warning wins: 3, 7 and 5 for one page give 7.
    int32_t& niveau = w->ItemNr != 0 ? r->ItemNiveau : r->PaginaNiveau;
    niveau = std::max(niveau, w->Niveau);
  }
  if (!HuidigeSubForm) return;
  // The current subform's own entries are the ones in the contents.
  TTocList& eigen = HuidigeSubForm->EigenToc();
  for (int i = 0; i < eigen.Count(); ++i) {
    TTocRec* r = eigen.GetTocRec(i);
    // Set after the maximum, so it replaces any level that the warnings gave this page.
    if (r->Pagina >= 0 && !HuidigeSubForm->PaginaGeldig(r->Pagina)) r->PaginaNiveau = 10;
  }
}

void TKorHoofdForm::GeefWaarschuwingTekst(int32_t itemNr, std::string& tekst) {
  tekst.clear();
  for (int i = 0; i < PaginaWaarschuwingen->Count(); ++i) {
    TWaarschuwing* w = PaginaWaarschuwingen->GetWaarschuwing(i);
    if (w->TocNr != HuidigeToc || w->ItemNr != itemNr) continue;
    if (!tekst.empty()) tekst += "\r\n";
    tekst += w->Tekst;
  }
}

// There is one button for all pages, so it is first moved to the page of the current subform and
// then shown or hidden according to the level.
void TKorHoofdForm::ToonWaarschuwingKnop(int32_t itemNr) {
  if (!WaarschuwingKnop) return;
  if (HuidigeSubForm) {
    platform::TWinControl* pagina = HuidigeSubForm->GeefPaginaHouder();
    WaarschuwingKnop->SetParent(pagina);
    // Inside the page it now lies on.
    const int rechts = pagina->ClientWidth() - WaarschuwingKnop->Width();
    // The page may be narrower than the previous one. With a page of 300 and a button of 40, a
    // left of 280 becomes 260; on a page narrower than the button it becomes 0.
    if (WaarschuwingKnop->Left() > rechts) WaarschuwingKnop->SetLeft(std::max(0, rechts));
  }
  TTocRec* r = TocLijst->GetTocRec(HuidigeToc);
  int32_t niveau = !r ? 0 : itemNr != 0 ? r->ItemNiveau : r->PaginaNiveau;
  // Levels 0 to 5 do not show the button, and a missing contents entry counts as 0.
  if (niveau < 6) {
    WaarschuwingKnop->SetVisible(false);
    return;
  }
  // The level and text are passed on before the button appears, so it does not show with those of
  // the previous page.
  if (OpWaarschuwingKnop) {
    std::string tekst;
    GeefWaarschuwingTekst(itemNr, tekst);
    OpWaarschuwingKnop(niveau, tekst);
  }
  WaarschuwingKnop->SetVisible(true);
}

void TKorHoofdForm::Gebeurtenis(int32_t a, int32_t b) {
  if (OpGebeurtenis) OpGebeurtenis(a, b);
}

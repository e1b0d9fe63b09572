/*
 * Builds and queries the warning list; entries are created here and handed to the list that owns
 * them.
 */
#include "framework/core/Waarschuwingen.h"

TWaarschuwing* TWarningList::VoegToe(int32_t niveau, const std::string& tekst, int32_t tocNr,
                                     const std::string& paginaNaam, int32_t itemNr, uint8_t markeren,
                                     const std::string& helpOnderwerp) {
  auto* w = new TWaarschuwing;
  w->Niveau = niveau;
  w->Tekst = tekst;
  w->TocNr = tocNr;
  w->PaginaNaam = paginaNaam;
  w->ItemNr = itemNr;
  w->Markeren = markeren;
  w->HelpOnderwerp = helpOnderwerp;
  Add(w);
  // The flag is only ever cleared here, so it does not follow a level changed later through the
  // returned pointer; HeeftFout reads the current levels.
  if (niveau == NiveauFout) AllesGoed = false;
  return w;
}

TWaarschuwing* TWarningList::GetWaarschuwing(int index) const { return static_cast<TWaarschuwing*>(Get(index)); }

bool TWarningList::HeeftFout() const {
  for (int i = 0; i < Count(); ++i)
    if (GetWaarschuwing(i)->Niveau == NiveauFout) return true;
  return false;
}

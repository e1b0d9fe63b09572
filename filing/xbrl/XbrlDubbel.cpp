/*
 * Finds repeated tuples by parsing the message text and comparing the serialized markup of their
 * occurrences. LoadEnCheck goes through Load, which stores the root, and then Check, which works
 * on any root it is given. Check first collects the tuples that occur more than once, so that the
 * progress total is known before the comparing starts. Findings are added to Meldingen, which is
 * not emptied here; that is left to the caller.
 */
#include "filing/xbrl/XbrlDubbel.h"

#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "framework/core/StrTypes.h"
#include "framework/core/Terugkoppeling.h"
#include "framework/core/VoortgangsWeergave.h"
#include "platform/core/Exceptions.h"

namespace {

bool DoetMee(const TXbrlRecord& r) { return r.MaxOccurs > 1 && r.Children > 0; }

}  // namespace

bool TXbrlDubbelCust::Load(const std::string& instantie) {
  // The old root goes first, so a failed parse cannot leave an earlier message behind for Check.
  root_ = platform::TDOMNode();
  loadFout_.clear();
  platform::TDOMDocument doc;
  if (!doc.loadXML(instantie) || doc.parseError().errorCode != 0) {
    loadFout_ = doc.parseError().reason;
    return false;
  }
  root_ = doc.documentElement();
  return true;
}

bool TXbrlDubbelCust::LoadEnCheck(const std::string& instantie, std::span<const TXbrlRecord> tabel, int aantal) {
  if (!Load(instantie)) {
    Meldingen.Add("Check op dubbele tuples: het bericht is geen geldige XML (" + loadFout_ + ").");
    return false;
  }
  return Check(root_, tabel, aantal);
}

bool TXbrlDubbelCust::Check(const platform::TDOMNode& root, std::span<const TXbrlRecord> tabel, int aantal) {
  if (aantal < 0 || static_cast<size_t>(aantal) > tabel.size())
    throw platform::ERangeError("Check op dubbele tuples: " + IntNaarStr(aantal) + " records buiten de tabel van " +
                                IntNaarStr(static_cast<int64_t>(tabel.size())));
  if (root.IsNull()) {
    Meldingen.Add("Check op dubbele tuples: er is geen bericht geladen.");
    return false;
  }
  const std::span<const TXbrlRecord> records = tabel.first(static_cast<size_t>(aantal));

  // First pass: the occurrences of every repeating tuple, and their total.
  std::vector<std::pair<const TXbrlRecord*, platform::TDOMNodeList>> herhaald;
  int totaal = 0;
  for (const TXbrlRecord& r : records) {
    if (!DoetMee(r)) continue;
    platform::TDOMNodeList lijst = root.getElementsByTagName(std::string(r.Name));
    if (lijst.length() <= 1) continue;
    totaal += lijst.length();
    herhaald.emplace_back(&r, std::move(lijst));
  }

  // Second pass: an occurrence repeats one before it when both markup and the
  // text of the parent are equal.
  int positie = 0;
  std::optional<TLopendeVoortgang> voortgang;
  // Only a caller that can stop the check is shown its run.
  if (totaal > 0 && OnStop) voortgang.emplace("Check op dubbele tuples", totaal);
  for (const auto& [record, lijst] : herhaald) {
    // The set is new for each record. The parent text in the key keeps equal lines under parents
    // with different text apart: the same line under parents "A12" and "B12" is no repeat.
    std::set<std::pair<std::string, std::string>> gezien;  // markup, parent text
    for (int j = 0; j < lijst.length(); ++j) {
      // The stop question comes at j = 0, 10, 20 and so on, so 12 occurrences ask twice, the first
      // time before any comparison.
      if (j % 10 == 0) {
        positie += 10;
        if (voortgang) ZetVoortgang(positie);
        if (OnStop && OnStop()) {
          Meldingen.Add("Check op dubbele tuples is gestopt.");
          return false;
        }
      }
      platform::TDOMNode n = lijst.item(j);
      std::string markup = n.xml();
      std::string tekst = n.text();
      std::string ouderTekst = n.parentNode().text();
      HoudVensterLevend();
      if (!gezien.emplace(std::move(markup), std::move(ouderTekst)).second) {
        Meldingen.Add("Meerdere regels met dezelfde inhoud (" + tekst + ") in " + std::string(record->Label));
        // One message per tuple is enough: with contents X, Y, X, X the third occurrence is
        // reported and the fourth is not read.
        break;
      }
    }
  }
  return true;
}

/*
 * Saves the bytes as a link file, lets the almanac search find it in its folder and builds topic
 * lines for each program name it holds.
 */
#include <string>

#include "fuzz/BestandsProeven.h"
#include "fuzz/ProefMap.h"
#include "tools/core/TarvokOnderwerpen.h"

TKtlProef LeesKtlProef(const uint8_t* data, size_t grootte) {
  TKtlProef proef;
  const std::string map = ProefMap("ktl");
  SchrijfProefBestand(map + "proef.ktl", data, grootte);
  TAlmanakLijst lijst;
  ZoekLinkBestanden(map, lijst);
  for (auto& a : lijst) {
    proef.gelezen = proef.gelezen || !a.Info->Onderwerpen.empty() || !a.Info->ProgrammaNamen.empty();
    proef.onderwerpen += static_cast<int>(a.Info->Onderwerpen.size());
    // Without a program name no lines are built and regels stays 0.
    for (const auto& programma : a.Info->ProgrammaNamen) {
      proef.regels += static_cast<int>(BouwOnderwerpen(lijst, "*", programma, false, 8).size());
      // Both lists are tested because front() on an empty one is undefined.
      if (!a.Info->Onderwerpen.empty() && !a.Info->Onderwerpen.front()->Trefwoorden.empty())
        proef.regels += static_cast<int>(
            BouwOnderwerpen(lijst, a.Info->Onderwerpen.front()->Trefwoorden.front(), programma, false, 0).size());
    }
  }
  return proef;
}

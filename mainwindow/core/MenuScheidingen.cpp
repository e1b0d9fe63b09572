/*
 * Decides in a single pass which menu rows stay visible, showing a separator provisionally and
 * hiding it again when no visible item follows.
 */
#include "mainwindow/core/MenuScheidingen.h"

#include <cstddef>

std::vector<bool> OpgeruimdeZichtbaarheid(const std::vector<TMenuRegel>& regels) {
  std::vector<bool> zichtbaar(regels.size(), false);
  // The position of a visible separator not yet followed by a visible item.
  int openScheiding = -1;
  bool ietsErvoor = false;
  for (std::size_t i = 0; i < regels.size(); ++i) {
    if (!regels[i].Zichtbaar) continue;
    if (!regels[i].Scheiding) {
      zichtbaar[i] = true;
      ietsErvoor = true;
      openScheiding = -1;
    } else if (ietsErvoor && openScheiding < 0) {
      zichtbaar[i] = true;
      openScheiding = static_cast<int>(i);
    }
  }
  if (openScheiding >= 0) zichtbaar[static_cast<std::size_t>(openScheiding)] = false;
  return zichtbaar;
}

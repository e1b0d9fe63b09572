/*
 * Computes a tree row's warning level: own 3, closed, with children 6, 10, 7 gives 7.
 */
#include "mainwindow/core/HoogsteNiveau.h"

int32_t HoogsteNiveau(int32_t eigen, bool ingeklapt, const std::vector<int32_t>& kinderen) {
  int32_t niveau = eigen >= 5 ? eigen : 0;
  if (!ingeklapt) return niveau;
  for (int32_t k : kinderen)
    if (k > 4 && k > niveau && k != 10) niveau = k;
  return niveau;
}

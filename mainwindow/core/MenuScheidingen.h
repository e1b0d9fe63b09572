// The separators of a menu after the visibility changes of start-up: among the
// visible items no separator comes first, last or right after another one.
#pragma once
#include <vector>

struct TMenuRegel {
  bool Scheiding = false;  // a separator ("-")
  bool Zichtbaar = true;
};

// The visibility of every item once the superfluous separators are hidden:
// of two separators that meet (over hidden items) the later one goes.
std::vector<bool> OpgeruimdeZichtbaarheid(const std::vector<TMenuRegel>& regels);

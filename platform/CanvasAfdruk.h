// A print canvas that draws on a platform canvas (a bitmap's), so the print
// engine's screen output can draw a page image.
#pragma once
#include <memory>

#include "platform/Graphics.h"
#include "platform/core/Printers.h"

namespace platform {

// The canvas stays the caller's; the result must not outlive it.
std::unique_ptr<TAfdrukCanvas> MaakAfdrukCanvas(TCanvas& canvas);

}  // namespace platform

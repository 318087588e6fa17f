// The screen the main window is placed on, behind one small interface: the primary screen in the
// program, a screen of known size and resolution in the tests. Placement keeps positions in twips
// and converts them at the screen's logical resolution (ui/dialogs/window_placement.h).
#pragma once

#include "ui/dialogs/window_placement.h"

class ScreenGeometry {
 public:
  virtual ~ScreenGeometry() = default;
  virtual window_placement::ScreenMetrics Metrics() const = 0;
};

class QtScreenGeometry : public ScreenGeometry {
 public:
  // The primary screen; on a platform without one, an empty area at 96 pixels per inch.
  window_placement::ScreenMetrics Metrics() const override;
};

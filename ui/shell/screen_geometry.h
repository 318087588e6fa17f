// The screen a window is placed on, behind one small interface (the primary screen in the program,
// a fixed size in tests), and twips: window positions are kept in twips (1/1440 inch) and converted
// to pixels at the screen's logical DPI, so that a stored position means the same place on a screen
// with larger text.
#pragma once

#include <QRect>

class ScreenGeometry {
 public:
  virtual ~ScreenGeometry() = default;
  virtual QRect Geometry() const = 0;      // the whole screen, pixels
  virtual double LogicalDpiX() const = 0;  // pixels per inch, horizontal
  virtual double LogicalDpiY() const = 0;  // pixels per inch, vertical
};

class QtScreenGeometry : public ScreenGeometry {
 public:
  QRect Geometry() const override;
  double LogicalDpiX() const override;
  double LogicalDpiY() const override;
};

inline constexpr double kTwipsPerInch = 1440;

double PixelsToTwips(double pixels, double dpi);
int TwipsToPixels(double twips, double dpi);  // nearest whole pixel

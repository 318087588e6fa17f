// Page setup: the toolbar's printer command edits the two print margins kept in the settings file
// (section "Printer", "MarginTop(mm)" and "MarginLeft(mm)" in whole millimetres) through the
// platform's page-setup dialog, which works in hundredths of a millimetre. The stored margins only
// pre-fill this dialog the next time. The dialog sits behind one small interface, so the tests
// answer it without a window.
#pragma once

#include <string>

class QWidget;

// Page-setup flags: use the given margins, margins in hundredths of a millimetre, no printer
// choice.
inline constexpr long kPsdMargins = 2;
inline constexpr long kPsdInHundredthsOfMillimeters = 8;
inline constexpr long kPsdDisablePrinter = 32;

// The request and the answer of one page-setup dialog; margins in hundredths of a millimetre.
class CPageSetupDialog {
 public:
  long Flags = 0;
  long MarginLeft = 0, MarginRight = 0, MarginTop = 0, MarginBottom = 0;
  long MarginMinLeft = 0, MarginMinTop = 0, MarginMinRight = 0, MarginMinBottom = 0;
};

class PageSetupPlatform {
 public:
  virtual ~PageSetupPlatform() = default;
  // Shows the dialog modal to owner, pre-filled from request; true when the user confirmed it, the
  // margins then holding what was confirmed. False (request unchanged) on Cancel.
  virtual bool Show(QWidget* owner, CPageSetupDialog& request) = 0;
};

// The program's: Qt's page-setup dialog on a printer of the platform.
class QtPageSetup : public PageSetupPlatform {
 public:
  bool Show(QWidget* owner, CPageSetupDialog& request) override;
};

// A stored margin in whole millimetres, read from the settings file: 0 when missing, not a number,
// negative, or too large to be handed to the dialog in hundredths of a millimetre.
long StoredMarginMm(const std::string& iniFile, const std::string& key);
// A margin in hundredths of a millimetre as stored: whole millimetres, halves away from zero
// (445 → "4", 450 → "5").
std::string MarginText(long hundredthsMm);

// The page-setup command: the dialog pre-filled with the stored top and left margins; on OK both
// are stored (the bottom and right margins are not kept); on Cancel nothing is written.
void RunPageSetup(PageSetupPlatform& platform, QWidget* owner, const std::string& iniFile);

// Page setup: the toolbar's printer command edits the page the print viewer prints on through the
// platform's page-setup dialog, which works in hundredths of a millimetre. The top and left print
// margins are kept in the settings file (section "Printer", "MarginTop(mm)" and "MarginLeft(mm)" in
// whole millimetres) and pre-fill the dialog the next time; the printer, the paper and both margins
// are also kept for the viewer in the per-user work folder (print/printer_settings.h), whose
// printing starts from them. The dialog sits behind one small interface, so the tests answer it
// without a window.
#pragma once

#include <string>

class MessageBoxes;
class PageSetupPlatform;
class QComboBox;
class QPageSetupDialog;
class QPrinter;
class QWidget;

// Page-setup flags (the platform's values): use the given margins; margins in thousandths of an
// inch, or in hundredths of a millimetre; no printer choice.
inline constexpr long kPsdMargins = 2;
inline constexpr long kPsdInThousandthsOfInches = 4;
inline constexpr long kPsdInHundredthsOfMillimeters = 8;
inline constexpr long kPsdDisablePrinter = 32;
// The flags the dialog is given: never those of hook procedures and dialog templates (8192,
// 32768 and every bit above 16384).
inline constexpr long kPsdFlagsShown = 0x5FFF;

// Run-time errors of the dialog.
inline constexpr int kErrPrinter = 482;  // the printer cannot be used

// The request and the answer of one page-setup dialog. Sizes as a printer's device mode gives
// them: paper in tenths of a millimetre (the sheet upright), orientation 1 portrait, 2 landscape;
// margins in the unit the flags select.
class CPageSetupDialog {
 public:
  short Copies = 0;               // copies; kept as set, the dialog offers none
  long Flags = 0;                 // kPsd… flags
  QWidget* hWndParent = nullptr;  // owner of the dialog
  long Orientation = 0;           // 1 portrait, 2 landscape; 0 leaves the printer's
  long PaperLength = 0;           // 0 leaves the printer's paper
  long PaperWidth = 0;
  long PrintScale = 0;  // per cent
  bool Color = false;   // colour printing
  long Duplex = 0;      // 1 one-sided, 2 both sides along the long edge, 3 along the short edge
  bool Collate = false;
  long YResolution = 0;    // dots per inch
  long TTOption = 0;       // how fonts are sent to the printer; kept as set
  std::string DeviceName;  // answer only: the printer the dialog was set up for
  long MarginLeft = 0, MarginRight = 0, MarginTop = 0, MarginBottom = 0;
  long MarginMinLeft = 0, MarginMinTop = 0, MarginMinRight = 0, MarginMinBottom = 0;
  long PrintQuality = 0;  // dots per inch

  // Shows the dialog through platform, modal to hWndParent, pre-filled from the properties (the
  // margins when the flags say so, the paper and orientation when given). True when the user
  // confirmed it: every property but Copies, Flags, hWndParent and TTOption then holds the answer.
  // False on Cancel, the properties unchanged; false too on a failure, after the message box
  // "Error: <number>. <description>" titled "Show".
  bool Show(PageSetupPlatform& platform, MessageBoxes& messages);
};

// Why the dialog could not be shown.
struct PageSetupFailure {
  int Number = 0;
  std::string Description;
};

enum class PageSetupAnswer { Confirmed, Cancelled, Failed };

class PageSetupPlatform {
 public:
  virtual ~PageSetupPlatform() = default;
  // Shows the dialog for request (its flags already those the dialog is given). Confirmed: request
  // holds the answer. Cancelled: request unchanged. Failed: failure says why.
  virtual PageSetupAnswer Show(CPageSetupDialog& request, PageSetupFailure& failure) = 0;
};

// The program's: Qt's page-setup dialog on a printer of the platform, with the printer choice
// above it.
class QtPageSetup : public PageSetupPlatform {
 public:
  PageSetupAnswer Show(CPageSetupDialog& request, PageSetupFailure& failure) override;
};

// The steps of QtPageSetup: sets printer up from request (paper, orientation, and the margins when
// the flags say so); false with the failure when the printer cannot be used.
bool PreparePrinter(QPrinter& printer, const CPageSetupDialog& request, PageSetupFailure& failure);
// The printer choice added above the dialog's own controls (cboPrinter), disabled by
// kPsdDisablePrinter.
QComboBox* AddPrinterChoice(QPageSetupDialog& dialog, const QPrinter& printer, long flags);
// What printer is set up for, into answer (margins in the unit of answer's flags).
void ReadPageSetup(const QPrinter& printer, CPageSetupDialog& answer);

// A stored margin in whole millimetres, read from the settings file: 0 when missing, not a number,
// negative, or too large to be handed to the dialog in hundredths of a millimetre.
long StoredMarginMm(const std::string& iniFile, const std::string& key);
// A margin in hundredths of a millimetre in whole millimetres, halves away from zero (445 → 4,
// 450 → 5), and as stored ("4", "5").
long MarginMm(long hundredthsMm);
std::string MarginText(long hundredthsMm);

// The page-setup command: the dialog pre-filled with the stored top and left margins and the
// viewer's paper; on OK the printer, paper and margins are kept for the viewer in userDataFolder
// (one file, replaced whole) and then both margins stored (the bottom and right margins are not
// kept); on Cancel or a failure of the dialog nothing is written. A page the viewer's file cannot
// take is not kept at all, the margins neither; either failure is said in a message ("ﾍﾟｰｼﾞの
// 設定") naming the file and why. Where settings are not kept (no folder, ""), nothing is
// written, and nothing said again.
void RunPageSetup(PageSetupPlatform& platform, MessageBoxes& messages, QWidget* owner,
                  const std::string& iniFile, const std::string& userDataFolder);

// The page setup the print viewer prints with: the printer and the paper confirmed in the program's
// page setup, and its two print margins. The program keeps it in the per-user work folder that it
// hands the viewer (/INI=), in the settings file kPrinterSettingsFileName, section "Printer"; the
// viewer's print dialog starts from it and the sheets are placed on the paper by its margins.
// Paper sizes are in tenths of a millimetre, as a printer states them (the sheet held upright),
// margins in whole millimetres. A value a hand-edited file holds beyond its bounds reads as its
// default, so that a damaged file never makes the viewer print off the paper or not at all.
#pragma once

#include <string>

inline constexpr char kPrinterSettingsFileName[] = "Paxolet.INI";

inline constexpr long kPortrait = 1;  // orientation codes of a printer's device mode
inline constexpr long kLandscape = 2;
// Paper sizes a printer can hold, tenths of a millimetre: from 1 cm to 2 m a side.
inline constexpr long kMinPaperTenthsMm = 100;
inline constexpr long kMaxPaperTenthsMm = 20000;
// Margins read, mm: none is wider than the largest paper.
inline constexpr long kMaxPrintMarginMm = kMaxPaperTenthsMm / 10;

struct PrinterSettings {
  std::string DeviceName;  // the printer; "" for the system's default printer
  long Orientation = kPortrait;
  long PaperWidth = 2100;  // A4, tenths of a millimetre
  long PaperLength = 2970;
  long MarginTop = 0;   // mm from the paper's top edge to the sheet's
  long MarginLeft = 0;  // mm from the paper's left edge to the sheet's

  bool operator==(const PrinterSettings&) const = default;
};

// The settings kept in folder; the defaults (the default printer, A4 upright, no margins) for a
// missing file or key, for a value beyond its bounds and for no folder ("").
PrinterSettings ReadPrinterSettings(const std::string& folder);

// Keeps settings in folder for the viewer, the file replaced whole or not written at all: the
// viewer never finds half of one paper and half of another. False when nothing was written, with
// why in `error` when given: kErrInvalidCall for a printer name code page 932 cannot hold, else
// the number the settings file could not be saved with (SettingsStore::Save; kErrPathNotFound for
// no folder, "").
bool WritePrinterSettings(const std::string& folder, const PrinterSettings& settings,
                          int* error = nullptr);

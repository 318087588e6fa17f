#include "print/printer_settings.h"

#include <string>

#include "core/run_time_error.h"
#include "core/settings_file.h"

namespace {

constexpr char kSection[] = "Printer";
constexpr char kDeviceNameKey[] = "DeviceName";
constexpr char kOrientationKey[] = "Orientation";
constexpr char kPaperWidthKey[] = "PaperWidth";
constexpr char kPaperLengthKey[] = "PaperLength";
constexpr char kMarginTopKey[] = "MarginTop(mm)";
constexpr char kMarginLeftKey[] = "MarginLeft(mm)";

// The settings file in folder; none ("") for no folder: nothing is kept.
std::string FileIn(const std::string& folder) {
  return folder.empty() ? "" : folder + "/" + kPrinterSettingsFileName;
}

// The key's whole number when it lies in [minimum, maximum]; otherwise fallback.
long Bounded(const SettingsStore& file, const char* key, long minimum, long maximum,
             long fallback) {
  if (file.GetValueString(kSection, key).empty()) return fallback;
  const long value = file.GetValueLong(kSection, key);
  return value >= minimum && value <= maximum ? value : fallback;
}

}  // namespace

PrinterSettings ReadPrinterSettings(const std::string& folder) {
  // Read once: every value from the same file, as it was written whole.
  const SettingsStore file(FileIn(folder));
  PrinterSettings s;
  s.DeviceName = file.GetValueString(kSection, kDeviceNameKey);
  s.Orientation = Bounded(file, kOrientationKey, kPortrait, kLandscape, s.Orientation);
  // Width and length are one paper: one of them beyond its bounds makes the paper A4 again.
  const long width = Bounded(file, kPaperWidthKey, kMinPaperTenthsMm, kMaxPaperTenthsMm, 0);
  const long length = Bounded(file, kPaperLengthKey, kMinPaperTenthsMm, kMaxPaperTenthsMm, 0);
  if (width > 0 && length > 0) {
    s.PaperWidth = width;
    s.PaperLength = length;
  }
  s.MarginTop = Bounded(file, kMarginTopKey, 0, kMaxPrintMarginMm, s.MarginTop);
  s.MarginLeft = Bounded(file, kMarginLeftKey, 0, kMaxPrintMarginMm, s.MarginLeft);
  return s;
}

bool WritePrinterSettings(const std::string& folder, const PrinterSettings& settings, int* error) {
  SettingsStore file(FileIn(folder));
  const struct {
    const char* key;
    std::string value;
  } keys[] = {
      {kDeviceNameKey, settings.DeviceName},
      {kOrientationKey, std::to_string(settings.Orientation)},
      {kPaperWidthKey, std::to_string(settings.PaperWidth)},
      {kPaperLengthKey, std::to_string(settings.PaperLength)},
      {kMarginTopKey, std::to_string(settings.MarginTop)},
      {kMarginLeftKey, std::to_string(settings.MarginLeft)},
  };
  int failure = 0;
  for (const auto& k : keys) {
    if (!file.SetValueString(kSection, k.key, k.value)) {
      // Only the printer's name can hold what the file cannot; an unreadable file is never set.
      failure = file.Unreadable() ? kErrPathAccess : kErrInvalidCall;
      break;
    }
  }
  // One file replaced whole, or nothing written.
  if (failure == 0) file.Save(failure);
  if (error) *error = failure;
  return failure == 0;
}

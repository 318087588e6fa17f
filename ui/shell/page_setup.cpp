#include "ui/shell/page_setup.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrinter>
#include <climits>
#include <cmath>

#include "core/settings_file.h"

namespace {

constexpr char kSection[] = "Printer";
constexpr char kTopKey[] = "MarginTop(mm)";
constexpr char kLeftKey[] = "MarginLeft(mm)";
constexpr long kHundredthsPerMm = 100;

}  // namespace

long StoredMarginMm(const std::string& iniFile, const std::string& key) {
  const long mm = CPrivateProfile::GetValueLong(iniFile, kSection, key);
  // A hand-edited value the dialog cannot take pre-fills no margin rather than a wrapped one.
  if (mm < 0 || mm > INT_MAX / kHundredthsPerMm) return 0;
  return mm;
}

std::string MarginText(long hundredthsMm) {
  // Integer arithmetic: 445 / 100 must give 4 and 450 give 5 exactly, halves away from zero.
  const long magnitude = (std::labs(hundredthsMm) + kHundredthsPerMm / 2) / kHundredthsPerMm;
  return std::to_string(hundredthsMm < 0 ? -magnitude : magnitude);
}

void RunPageSetup(PageSetupPlatform& platform, QWidget* owner, const std::string& iniFile) {
  CPageSetupDialog dialog;
  dialog.Flags = kPsdMargins | kPsdInHundredthsOfMillimeters | kPsdDisablePrinter;
  dialog.MarginTop = StoredMarginMm(iniFile, kTopKey) * kHundredthsPerMm;
  dialog.MarginLeft = StoredMarginMm(iniFile, kLeftKey) * kHundredthsPerMm;
  if (!platform.Show(owner, dialog)) return;
  CPrivateProfile::SetValueString(iniFile, kSection, kTopKey, MarginText(dialog.MarginTop));
  CPrivateProfile::SetValueString(iniFile, kSection, kLeftKey, MarginText(dialog.MarginLeft));
}

bool QtPageSetup::Show(QWidget* owner, CPageSetupDialog& request) {
  QPrinter printer;
  const double toMm = 1.0 / kHundredthsPerMm;
  printer.setPageMargins(QMarginsF(request.MarginLeft * toMm, request.MarginTop * toMm,
                                   request.MarginRight * toMm, request.MarginBottom * toMm),
                         QPageLayout::Millimeter);
  QPageSetupDialog dialog(&printer, owner);
  if (dialog.exec() != QDialog::Accepted) return false;
  const QMarginsF mm = printer.pageLayout().margins(QPageLayout::Millimeter);
  const auto hundredths = [](double v) { return std::lround(v * kHundredthsPerMm); };
  request.MarginLeft = hundredths(mm.left());
  request.MarginTop = hundredths(mm.top());
  request.MarginRight = hundredths(mm.right());
  request.MarginBottom = hundredths(mm.bottom());
  return true;
}

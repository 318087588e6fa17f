/*
 * Carries a page setup from the stored values through the dialog and back. RunPageSetup fills a
 * request from the settings file and the viewer's kept page; CPageSetupDialog::Show hands a copy
 * to the platform, which applies it to a QPrinter, runs Qt's dialog on that printer and reads the
 * printer back into the request. The request's flags fix the margin unit in both directions. Only
 * a confirmed answer is written, first to the viewer's file and then to the settings file.
 */
#include "ui/shell/page_setup.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSizeF>
#include <climits>
#include <cmath>
#include <exception>
#include <new>

#include "core/run_time_error.h"
#include "core/settings_file.h"
#include "print/printer_settings.h"
#include "ui/shell/file_messages.h"
#include "ui/shell/message_boxes.h"

namespace {

// RunPageSetup reads and writes the margins under these same names; with a changed one, margins
// stored earlier are no longer found.
constexpr char kSection[] = "Printer";
constexpr char kTopKey[] = "MarginTop(mm)";
constexpr char kLeftKey[] = "MarginLeft(mm)";
constexpr long kHundredthsPerMm = 100;
constexpr double kMmPerInch = 25.4;
constexpr char kPageSetupTitle[] = "ﾍﾟｰｼﾞの設定";

// A page setup that could not be kept: what was not kept, the file, the error number and why.
void ShowSaveFailure(MessageBoxes& messages, QWidget* owner, const std::string& what,
                     const std::string& file, int error, const std::string& reason) {
  messages.Show(owner, MessageIcon::Critical, MessageButtons::Ok, kPageSetupTitle,
                what + "\n" + file + "\n（ｴﾗｰｺｰﾄﾞ ： " + std::to_string(error) + "）" + reason);
}

// Millimetres per unit of the margins the flags select.
double MmPerMarginUnit(long flags) {
  // The inch flag wins when both unit flags are set, and with neither the unit is a hundredth of a
  // millimetre. One unit is thus 0.0254 mm or 0.01 mm.
  if (flags & kPsdInThousandthsOfInches) return kMmPerInch / 1000;
  return 1.0 / kHundredthsPerMm;
}

}  // namespace

bool CPageSetupDialog::Show(PageSetupPlatform& platform, MessageBoxes& messages) {
  // The platform works on a copy, so Cancel or a failure leaves this object as it was, even if the
  // copy was partly filled in.
  CPageSetupDialog request = *this;
  request.Flags = Flags & kPsdFlagsShown;
  PageSetupFailure failure;
  // Starting from Failed sends a caught exception down the same path as a reported failure, since
  // the assignment below then never happens.
  PageSetupAnswer answer = PageSetupAnswer::Failed;
  try {
    answer = platform.Show(request, failure);
  } catch (const std::bad_alloc&) {
    failure = {kErrOutOfMemory, "メモリが足りません。"};
  } catch (const std::exception& e) {
    failure = {kErrInternal, e.what()};
  }
  switch (answer) {
    case PageSetupAnswer::Confirmed:
      break;
    case PageSetupAnswer::Cancelled:
      return false;
    case PageSetupAnswer::Failed:
      messages.Show(hWndParent, MessageIcon::Critical, MessageButtons::Ok, "Show",
                    "Error: " + std::to_string(failure.Number) + ". " + failure.Description);
      return false;
  }
  // The answer, but for what the dialog is not asked about.
  const short copies = Copies;
  // Flags has to come from this object because the copy holds the masked value.
  const long flags = Flags;
  QWidget* const owner = hWndParent;
  const long ttOption = TTOption;
  *this = request;
  Copies = copies;
  Flags = flags;
  hWndParent = owner;
  TTOption = ttOption;
  return true;
}

bool PreparePrinter(QPrinter& printer, const CPageSetupDialog& request, PageSetupFailure& failure) {
  if (!printer.isValid()) {
    failure = {kErrPrinter, "プリンタを使用できません。"};
    return false;
  }
  // Both sides must be given, or the printer's paper stays. Tenths become millimetres, 2100 by
  // 2970 giving 210 by 297 mm, with the sheet upright and the orientation set separately below.
  if (request.PaperWidth > 0 && request.PaperLength > 0) {
    printer.setPageSize(QPageSize(QSizeF(request.PaperWidth / 10.0, request.PaperLength / 10.0),
                                  QPageSize::Millimeter));
  }
  if (request.Orientation == kPortrait || request.Orientation == kLandscape) {
    printer.setPageOrientation(request.Orientation == kLandscape ? QPageLayout::Landscape
                                                                 : QPageLayout::Portrait);
  }
  // Set after paper and orientation, since Qt checks margins against the page layout in force. In
  // hundredths, 2500 becomes 25 mm.
  if (request.Flags & kPsdMargins) {
    const double mm = MmPerMarginUnit(request.Flags);
    // Margins the paper cannot take leave the printer's own: the dialog shows what it can.
    printer.setPageMargins(QMarginsF(request.MarginLeft * mm, request.MarginTop * mm,
                                     request.MarginRight * mm, request.MarginBottom * mm),
                           QPageLayout::Millimeter);
  }
  return true;
}

QComboBox* AddPrinterChoice(QPageSetupDialog& dialog, const QPrinter& printer, long flags) {
  auto* choice = new QComboBox(&dialog);
  choice->setObjectName("cboPrinter");
  const QStringList printers = QPrinterInfo::availablePrinterNames();
  if (printers.isEmpty()) {
    // The entry's empty data tells QtPageSetup::Show that there is no printer to switch to.
    choice->addItem(QStringLiteral("（プリンタがありません）"), QString());
  } else {
    for (const QString& name : printers) choice->addItem(name, name);
    const int current = choice->findData(printer.printerName());
    if (current >= 0) choice->setCurrentIndex(current);
  }
  choice->setEnabled((flags & kPsdDisablePrinter) == 0 && !printers.isEmpty());
  auto* label = new QLabel(QStringLiteral("プリンタ名(&N):"), &dialog);
  label->setBuddy(choice);
  auto* row = new QHBoxLayout;
  row->addWidget(label);
  row->addWidget(choice, 1);
  if (auto* layout = qobject_cast<QBoxLayout*>(dialog.layout())) layout->insertLayout(0, row);
  return choice;
}

void ReadPageSetup(const QPrinter& printer, CPageSetupDialog& answer) {
  const QPageLayout layout = printer.pageLayout();
  answer.Orientation = layout.orientation() == QPageLayout::Landscape ? kLandscape : kPortrait;
  // QPageSize gives the size whatever the layout's orientation, so a landscape page keeps its
  // upright width and length as the request expects.
  const QSizeF paper = layout.pageSize().size(QPageSize::Millimeter);
  answer.PaperWidth = std::lround(paper.width() * 10);
  answer.PaperLength = std::lround(paper.height() * 10);
  answer.PrintScale = 100;
  answer.Color = printer.colorMode() == QPrinter::Color;
  switch (printer.duplex()) {
    case QPrinter::DuplexNone:
      answer.Duplex = 1;
      break;
    case QPrinter::DuplexShortSide:
      answer.Duplex = 3;
      break;
    default:
      answer.Duplex = 2;
      break;
  }
  answer.Collate = printer.collateCopies();
  answer.YResolution = printer.resolution();
  answer.PrintQuality = printer.resolution();
  answer.DeviceName = printer.printerName().toStdString();
  const QMarginsF mm = layout.margins(QPageLayout::Millimeter);
  // answer.Flags must hold the unit before this call. Rounding absorbs the inexact division: 12.7
  // mm reads as 1270 in hundredths of a millimetre and as 500 in thousandths of an inch.
  const double perUnit = MmPerMarginUnit(answer.Flags);
  const auto units = [perUnit](double v) { return std::lround(v / perUnit); };
  answer.MarginLeft = units(mm.left());
  answer.MarginTop = units(mm.top());
  answer.MarginRight = units(mm.right());
  answer.MarginBottom = units(mm.bottom());
}

PageSetupAnswer QtPageSetup::Show(CPageSetupDialog& request, PageSetupFailure& failure) {
  QPrinter printer;
  if (!PreparePrinter(printer, request, failure)) return PageSetupAnswer::Failed;
  QPageSetupDialog dialog(&printer, request.hWndParent);
  QComboBox* choice = AddPrinterChoice(dialog, printer, request.Flags);
  // Nothing has changed request up to here, as Cancelled requires.
  if (dialog.exec() != QDialog::Accepted) return PageSetupAnswer::Cancelled;
  const QString chosen = choice->currentData().toString();
  // A choice disabled by kPsdDisablePrinter, as RunPageSetup asks, is shown but never switches the
  // printer.
  if (choice->isEnabled() && !chosen.isEmpty() && chosen != printer.printerName()) {
    const QPageLayout layout = printer.pageLayout();  // what the dialog set, on the chosen printer
    printer.setPrinterName(chosen);
    printer.setPageLayout(layout);
  }
  // Read after any switch, so that DeviceName names the printer chosen.
  ReadPageSetup(printer, request);
  return PageSetupAnswer::Confirmed;
}

// With a 32-bit int the largest value accepted is 21474836 mm, which becomes 2147483600 hundredths
// and still fits an int.
long StoredMarginMm(const std::string& iniFile, const std::string& key) {
  const long mm = CPrivateProfile::GetValueLong(iniFile, kSection, key);
  // A hand-edited value the dialog cannot take pre-fills no margin rather than a wrapped one.
  if (mm < 0 || mm > INT_MAX / kHundredthsPerMm) return 0;
  return mm;
}

long MarginMm(long hundredthsMm) {
  // Integer arithmetic: 445 / 100 must give 4 and 450 give 5 exactly, halves away from zero.
  const long magnitude = (std::labs(hundredthsMm) + kHundredthsPerMm / 2) / kHundredthsPerMm;
  // The sign returns after the magnitude is rounded, so -450 gives -5 just as 450 gives (450 + 50)
  // / 100 = 5.
  return hundredthsMm < 0 ? -magnitude : magnitude;
}

std::string MarginText(long hundredthsMm) { return std::to_string(MarginMm(hundredthsMm)); }

void RunPageSetup(PageSetupPlatform& platform, MessageBoxes& messages, QWidget* owner,
                  const std::string& iniFile, const std::string& userDataFolder) {
  const PrinterSettings kept = ReadPrinterSettings(userDataFolder);
  CPageSetupDialog dialog;
  dialog.Flags = kPsdMargins | kPsdInHundredthsOfMillimeters | kPsdDisablePrinter;
  dialog.hWndParent = owner;
  // Whole millimetres go in as hundredths, 25 as 2500. The right and bottom margins are not stored
  // and go in as 0.
  dialog.MarginTop = StoredMarginMm(iniFile, kTopKey) * kHundredthsPerMm;
  dialog.MarginLeft = StoredMarginMm(iniFile, kLeftKey) * kHundredthsPerMm;
  // The paper the viewer prints on, so that OK without a change keeps it.
  dialog.Orientation = kept.Orientation;
  dialog.PaperWidth = kept.PaperWidth;
  dialog.PaperLength = kept.PaperLength;
  if (!dialog.Show(platform, messages)) return;
  // Settings that are not kept: the program said so at its start.
  if (userDataFolder.empty() || iniFile.empty()) return;
  PrinterSettings forViewer;
  forViewer.DeviceName = dialog.DeviceName;
  forViewer.Orientation = dialog.Orientation;
  forViewer.PaperWidth = dialog.PaperWidth;
  forViewer.PaperLength = dialog.PaperLength;
  // The texts stored below use the same rounding, so both files get equal margins: 1270 becomes 13
  // in each.
  forViewer.MarginTop = MarginMm(dialog.MarginTop);
  forViewer.MarginLeft = MarginMm(dialog.MarginLeft);
  // The viewer's page first: when it cannot be kept, nothing of this setup is, and the user is
  // told that printing stays as it was.
  int error = 0;
  if (!WritePrinterSettings(userDataFolder, forViewer, &error)) {
    // This error gets its own reason because the printer name is at fault, not the writing of the
    // file.
    const std::string reason = error == kErrInvalidCall
                                   ? "ﾌﾟﾘﾝﾀ名「" + dialog.DeviceName +
                                         "」にｺｰﾄﾞﾍﾟｰｼﾞ932（ｼﾌﾄJIS）で表せない文字があります。"
                                   : WriteErrorReason(error);
    ShowSaveFailure(messages, owner,
                    "ﾍﾟｰｼﾞの設定を保存できませんでした。印刷は前の用紙と余白のまま行われます。",
                    userDataFolder + "/" + kPrinterSettingsFileName, error, reason);
    return;
  }
  SettingsStore settings(iniFile);
  settings.SetValueString(kSection, kTopKey, MarginText(dialog.MarginTop));
  settings.SetValueString(kSection, kLeftKey, MarginText(dialog.MarginLeft));
  // The viewer's file is already written here, so a failure leaves the new page in force for
  // printing and only the margins pre-filled next time are the old ones.
  if (!settings.Save(error)) {
    ShowSaveFailure(
        messages, owner,
        "余白を設定ﾌｧｲﾙに保存できませんでした。次回のﾍﾟｰｼﾞの設定には前の余白が表示されます。",
        iniFile, error, WriteErrorReason(error));
  }
}

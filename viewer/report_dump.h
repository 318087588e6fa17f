// The report as text, for use without a display and for tests: its pages, headings (without their
// markers), text lines and figures as resolved, with the page and drawing sizes in mm, each page
// closed by the page numbers printed at the foot of its sheets, then everything that could not be
// read.
#pragma once

#include <string>
#include <vector>

struct ReportDocument;
struct Sheet;

std::string DumpReport(const ReportDocument& document, const std::vector<Sheet>& sheets);

// Runs the viewer's output modes in the test process and keeps what they said.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "core/win32_api.h"
#include "viewer/command_line.h"
#include "viewer/viewer_run.h"

struct ViewerResult {
  int status = 0;
  std::string out;  // standard output
  std::string err;  // standard error
};

// The viewer on args (without the program name), style tables from styleFolder.
inline ViewerResult RunViewer(const std::vector<std::string>& args,
                              const std::string& styleFolder = Win32API::ExeFolder()) {
  std::ostringstream out, err;
  const ViewerOptions options = ParseCommandLine(args);
  const int status = RunOutputMode(options, ReadReportBeforeToolkit(options, styleFolder), out, err);
  return {status, out.str(), err.str()};
}

// The folder of this run's temporary print, figure and page files: "<program>-run-<process id>" in
// the user's temporary folder, made at start and handed to everything that makes temporary files
// (through TMPDIR, which the print viewer inherits too). It is the user's alone for the program's
// life: a real folder (no link) owned by the user and closed to everyone else (0700), checked again
// before each report run and made anew, privately, when it is gone or no longer the one made. The
// report's page files name their figure files by full path in code page 932, so the folder is
// made only where that path can be written in it.
//
// A running copy holds a lock on the file "run.lock" in its folder (an advisory lock, held until
// the process ends, crash or not), and that lock, not a process number, tells a running copy's
// folder from one a crashed run left behind: a copy started in another process-id namespace
// shares the temporary folder but not the numbers. At start the folders of this user's ended runs
// are removed, and at exit this run's own.
#pragma once

#include <string>
#include <vector>

#include "core/text_file.h"

// The folder a report run makes its files in, made ready before each run.
class ReportFolder {
 public:
  virtual ~ReportFolder() = default;
  // Makes the folder ready for one more report run: true when the run's files can be made in it;
  // false with the one message to show (the folder and the system's reason) when none can.
  virtual bool Prepare(std::string& message) = 0;
};

class RunTemporaryFolder : public ReportFolder {
 public:
  // Removes the folders of this user's ended runs of programName, then makes this run's folder in
  // the first temporary folder that serves ($TMPDIR when set, /tmp, /var/tmp) and points TMPDIR at
  // it. When none serves, Path() is "" and Prepare says why.
  explicit RunTemporaryFolder(const std::string& programName);
  // The same, trying the temporary folders `bases` in this order.
  RunTemporaryFolder(const std::string& programName, std::vector<std::string> bases);
  // Removes this run's folder with everything in it, when it is still the one made.
  ~RunTemporaryFolder() override;
  RunTemporaryFolder(const RunTemporaryFolder&) = delete;
  RunTemporaryFolder& operator=(const RunTemporaryFolder&) = delete;

  // "" when no folder could be made.
  const std::string& Path() const { return path_; }

  // Checks that Path() is still this run's own folder (the one made, owned by the user, closed to
  // others) and can be written; makes a new one, and points TMPDIR at it, when it is gone, was
  // replaced or opened to others. False with the message when no folder can be had or written.
  bool Prepare(std::string& message) override;

 private:
  // Makes a new folder in the first base that serves; false with each base's reason in `reasons`.
  bool Make(std::string& reasons);
  // Whether path_ still names the folder made, the user's and closed to others.
  bool StillOwn() const;
  // Lets go of the folder made (it is removed when it is still the one made).
  void Release();

  std::string prefix_;  // "<program>-run-"
  std::vector<std::string> bases_;
  std::string path_;
  FileIdentity made_;  // the folder made, known again by its identity
  int lock_ = -1;      // its lock file, open and locked for as long as the folder is this run's
};

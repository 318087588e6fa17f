// The folder of this run's temporary print, figure and page files: "<program>-run-<process id>" in
// the user's temporary folder, made at start and held by its descriptor from that moment: every
// report run makes, joins, reads and removes its files through that descriptor, never through the
// folder's name, so that a folder another hand puts at the name is never written into. It is the
// user's alone for the program's life: a real folder (no link) owned by the user and closed to
// everyone else (0700), checked again before each report run; when the name no longer reaches it
// (gone, replaced) or it was opened to others, the name is left alone and a new private folder is
// made. Everything it made goes at exit, through the descriptors.
//
// The report's page files, and the print viewer's command line, name the files by full path: the
// viewer, another program, reads them by name. So the folder is made only where that path can be
// written in code page 932 and read back as itself, and only where no other user can change what
// the path names: each folder on the way (links resolved) is the user's or the system's, and
// writable by others only with the sticky bit, as /tmp is. Only the user and the system's
// administrator can then put another folder at the name, and the windows check the name once more
// right before they hand a path to the viewer.
//
// A running copy holds a lock on the file "run.lock" in its folder (an advisory lock, held until
// the process ends, crash or not), and that lock, not a process number, tells a running copy's
// folder from one a crashed run left behind: a copy started in another process-id namespace
// shares the temporary folder but not the numbers. At start the folders of this user's ended runs
// are removed, and at exit this run's own.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/held_folder.h"

// The folder a report run makes its files in, made ready before each run.
class ReportFolder {
 public:
  virtual ~ReportFolder() = default;
  // Makes the folder ready for one more report run: the folder, held, in which the run's files
  // can be made; null with the one message to show (the folder and the system's reason) when none
  // can.
  virtual std::shared_ptr<const HeldFolder> Prepare(std::string& message) = 0;
};

class RunTemporaryFolder : public ReportFolder {
 public:
  // Removes the folders of this user's ended runs of programName, then makes this run's folder in
  // the first temporary folder that serves ($TMPDIR when set, /tmp, /var/tmp) and points TMPDIR at
  // it. When none serves, Path() is "" and Prepare says why.
  explicit RunTemporaryFolder(const std::string& programName);
  // The same, trying the temporary folders `bases` in this order.
  RunTemporaryFolder(const std::string& programName, std::vector<std::string> bases);
  // Removes every folder this run made, with everything in it, through their descriptors; a
  // folder's name is removed only where it still names that folder.
  ~RunTemporaryFolder() override;
  RunTemporaryFolder(const RunTemporaryFolder&) = delete;
  RunTemporaryFolder& operator=(const RunTemporaryFolder&) = delete;

  // The path of this run's folder; "" when no folder could be made.
  const std::string& Path() const;

  // Checks that Path() still names this run's own folder (the one made and held, a real folder,
  // owned by the user, closed to others) and that files can be made in it; when it is gone, was
  // replaced or opened to others, leaves the name alone and makes a new folder, and points TMPDIR
  // at it. The folder held; null with the message when no folder can be had or written.
  std::shared_ptr<const HeldFolder> Prepare(std::string& message) override;

 private:
  // A folder this run made: held by its descriptor, its lock file open and locked.
  struct Made {
    std::shared_ptr<HeldFolder> Folder;
    int Lock = -1;
  };

  // Makes a new folder in the first base that serves; false with each base's reason in `reasons`.
  bool Make(std::string& reasons);
  // Whether Path() still names the folder made, the user's and closed to others.
  bool StillOwn() const;

  std::string prefix_;  // "<program>-run-"
  std::vector<std::string> bases_;
  // Every folder this run made, its own one last; a folder let go stays held until exit, as a
  // window or the viewer may still have files in it.
  std::vector<Made> made_;
  bool current_ = false;  // made_.back() is this run's folder (not let go)
};

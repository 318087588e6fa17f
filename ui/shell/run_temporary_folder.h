// The folder of this run's temporary print, figure and page files: "<program>-run-<process id>"
// in the user's temporary folder, made at start and handed to everything that makes temporary
// files (through TMPDIR, which the print viewer inherits too). Files a run left behind when it
// crashed are told from those of a copy still running by the folder's process id: at start the
// folders of this user's runs that no longer run are removed, and at exit this run's own.
#pragma once

#include <string>

class RunTemporaryFolder {
 public:
  // Removes the folders of this user's ended runs of programName, then makes this run's folder
  // and points TMPDIR at it. When it cannot be made, temporary files go where they went before.
  explicit RunTemporaryFolder(const std::string& programName);
  // Removes this run's folder with everything in it.
  ~RunTemporaryFolder();
  RunTemporaryFolder(const RunTemporaryFolder&) = delete;
  RunTemporaryFolder& operator=(const RunTemporaryFolder&) = delete;

  // "" when the folder could not be made.
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

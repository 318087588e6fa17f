// A folder held by its descriptor from the moment it is made or opened: every file in it is made,
// renamed, read and removed relative to that descriptor (openat, renameat, unlinkat, never through
// a link at the file's name), so that whatever another hand later puts at the folder's name
// (another folder, a link) is never written into nor read from. The name is kept only for what
// must name the files to another program (a page file, the print viewer), which first asks whether
// the name still reaches this folder. Files are named inside the folder by their own name (no
// "/"); the paths handed out are the folder's path, "/" and that name.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "core/text_file.h"
#include "core/win32_api.h"

class HeldFolder {
 public:
  // Opens the folder path names; null, errno telling why, when there is no folder there or it
  // cannot be opened.
  static std::shared_ptr<HeldFolder> Open(const std::string& path);
  // Takes over `descriptor`, an open folder the system now names `path`; closed with the object.
  HeldFolder(int descriptor, std::string path);
  ~HeldFolder();
  HeldFolder(const HeldFolder&) = delete;
  HeldFolder& operator=(const HeldFolder&) = delete;

  const std::string& Path() const { return path_; }
  int Descriptor() const { return fd_; }
  const FileIdentity& Identity() const { return identity_; }
  // The path another program is handed for the file `name` in this folder.
  std::string PathOf(std::string_view name) const;
  // The name in this folder of a path PathOf gave; "" for a path that lies elsewhere.
  std::string NameOf(std::string_view path) const;

  // Whether Path() still names this very folder (not another folder put in its place), so that a
  // program handed PathOf(name) reads this folder's file.
  bool NamedByPath() const;
  // Whether the folder is the user's alone: owned by the user and closed to everyone else.
  bool Private() const;

  // Whether files can be made here now: one is made and removed again. 0 when they can, else the
  // system's error number (errno).
  int ProbeWritable() const;
  // A new, empty file "<prefix><random letters><suffix>" (0600) left open for appending: the
  // caller owns Descriptor and writes through it. Throws RunTimeError kErrInvalidCall, what()
  // "<folder>: <the system's reason>", when no file can be made here.
  Win32API::OpenTempFile NewOpenFile(const std::string& prefix, const std::string& suffix) const;
  // A new file as NewOpenFile holding `bytes`, written through the descriptor that made it and
  // closed; its path. When it cannot be written whole it is removed and RunTimeError kErrDiskFull
  // thrown; kErrInvalidCall as NewOpenFile.
  std::string NewFileWith(const std::string& prefix, const std::string& suffix,
                          std::string_view bytes) const;
  // ReadFileMade of the file `name` in this folder.
  int ReadFileMade(std::string_view name, const FileIdentity& made, std::size_t maxBytes,
                   std::string& bytes) const;
  // Replaces the file `name` by one holding `bytes`: written as a new file (0600) beside it and
  // renamed over whatever stands at the name (a link is replaced, never followed). 0 when done,
  // else the system's error number (errno); the new file is then removed and `name` left as it
  // was.
  int ReplaceFile(std::string_view name, std::string_view bytes) const;
  // Removes the file `name`; false when there is none or it cannot be removed.
  bool RemoveFile(std::string_view name) const;
  // Removes everything in the folder, folders inside it too; false when something stayed.
  bool RemoveContents() const;

 private:
  int fd_;
  std::string path_;
  FileIdentity identity_;
};

// Removes everything in the folder open as `folder` (a descriptor, not closed), folders inside it
// too, never following a link; false when something stayed.
bool RemoveFolderContents(int folder);

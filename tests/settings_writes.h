// Counts how often a settings file is written while it lives: every save replaces the file by
// renaming a new one over it, which the folder reports (inotify) as a file moved in under that
// name. Linux only, as the program.
#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

class SettingsWrites {
 public:
  explicit SettingsWrites(const std::string& settingsFile)
      : name_(std::filesystem::path(settingsFile).filename().string()),
        fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    const std::string folder = std::filesystem::path(settingsFile).parent_path().string();
    if (fd_ >= 0) inotify_add_watch(fd_, folder.c_str(), IN_MOVED_TO | IN_CLOSE_WRITE);
  }
  ~SettingsWrites() {
    if (fd_ >= 0) close(fd_);
  }
  SettingsWrites(const SettingsWrites&) = delete;
  SettingsWrites& operator=(const SettingsWrites&) = delete;

  bool Watching() const { return fd_ >= 0; }

  // The writes of the file since the last call (or since the watch began).
  int Count() {
    int count = 0;
    alignas(inotify_event) char buffer[4096];
    while (true) {
      const ssize_t n = read(fd_, buffer, sizeof buffer);
      if (n <= 0) break;
      for (ssize_t at = 0; at < n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        if (event->len > 0 && name_ == event->name) ++count;
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return count;
  }

 private:
  std::string name_;
  int fd_;
};

// Paths that are not regular files, for the tests of the file readers: a FIFO, a folder, a sparse
// file of any size (made at once, occupying no disk), and a guard that frees a reader stuck
// opening a FIFO, so that a reader that waits makes its test fail instead of hanging it.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

// A folder of the test's own holding "fifo", "folder" and sparse files; removed with it.
class SpecialFiles {
 public:
  explicit SpecialFiles(const std::string& folder) : folder_(folder) {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ + "/folder");
    ::mkfifo(Fifo().c_str(), 0600);
  }
  ~SpecialFiles() { std::filesystem::remove_all(folder_); }
  SpecialFiles(const SpecialFiles&) = delete;
  SpecialFiles& operator=(const SpecialFiles&) = delete;

  std::string Fifo() const { return folder_ + "/fifo"; }
  std::string Folder() const { return folder_ + "/folder"; }
  // A file of `bytes` bytes, all zero, none of them written.
  std::string Sparse(const std::string& name, std::uintmax_t bytes) const {
    const std::string path = folder_ + "/" + name;
    {
      std::FILE* f = std::fopen(path.c_str(), "wb");
      if (f) std::fclose(f);
    }
    std::filesystem::resize_file(path, bytes);
    return path;
  }

 private:
  std::string folder_;
};

// From `after` on until it is destroyed, opens the FIFO at path for writing now and then: that
// succeeds only while a reader waits in its open, and lets that open return.
class FifoRelease {
 public:
  FifoRelease(const std::string& path, std::chrono::milliseconds after)
      : thread_([this, path, after] {
          std::unique_lock<std::mutex> lock(mutex_);
          if (stopped_.wait_for(lock, after, [this] { return stop_; })) return;
          while (!stop_) {
            const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
            stopped_.wait_for(lock, std::chrono::milliseconds(20), [this] { return stop_; });
          }
        }) {}
  ~FifoRelease() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    stopped_.notify_all();
    thread_.join();
  }
  FifoRelease(const FifoRelease&) = delete;
  FifoRelease& operator=(const FifoRelease&) = delete;

 private:
  std::mutex mutex_;
  std::condition_variable stopped_;
  bool stop_ = false;
  std::thread thread_;  // last: it starts once the members it uses exist
};

// Another local user for the tests that need one ("nobody", uid 65534): what that user does runs in
// a process of its own, as a second user of the machine would act. Only root can become another
// user; the tests skip with a reason otherwise.
#pragma once

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

inline constexpr uid_t kOtherUser = 65534;

inline bool CanActAsOtherUser() { return ::geteuid() == 0; }

// Runs `act` in a child process as the other user; what it returns comes back as the child's
// output. False when the child could not become that user or did not end normally.
inline bool AsOtherUser(const std::function<std::string()>& act, std::string& output) {
  int pipe[2];
  if (::pipe(pipe) != 0) return false;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe[0]);
    if (::setgroups(0, nullptr) != 0 || ::setgid(kOtherUser) != 0 || ::setuid(kOtherUser) != 0) {
      ::_exit(2);
    }
    const std::string said = act();
    for (std::size_t done = 0; done < said.size();) {
      const ssize_t n = ::write(pipe[1], said.data() + done, said.size() - done);
      if (n <= 0) ::_exit(3);
      done += static_cast<std::size_t>(n);
    }
    ::_exit(0);
  }
  ::close(pipe[1]);
  output.clear();
  char buffer[4096];
  for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;) {
    output.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(pipe[0]);
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

inline bool AsOtherUser(const std::function<void()>& act) {
  std::string ignored;
  return AsOtherUser(
      [&act] {
        act();
        return std::string();
      },
      ignored);
}

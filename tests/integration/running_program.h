#pragma once
// A program the test starts and talks to while it runs (a server, a second client).

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace integration {

// One run of a program with its own environment, its stdout and stderr read as they come;
// killed (SIGKILL) with the object.
class RunningProgram {
 public:
  RunningProgram(const std::string& program, const std::vector<std::string>& args, const std::vector<std::string>& env) {
    int out[2];
    if (::pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, out[1], 2);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    std::vector<std::string> argvText{program};
    argvText.insert(argvText.end(), args.begin(), args.end());
    std::vector<char*> argv, envp;
    for (std::string& a : argvText) argv.push_back(a.data());
    argv.push_back(nullptr);
    m_env = env;
    for (std::string& e : m_env) envp.push_back(e.data());
    envp.push_back(nullptr);
    if (posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) m_pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    m_out = out[0];
  }
  ~RunningProgram() {
    Kill();
    if (m_out >= 0) ::close(m_out);
  }

  // Reads until a line starts with `prefix` (its rest returned) or the program ends.
  std::optional<std::string> LineAfter(const std::string& prefix) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (;;) {
      for (size_t at = 0; (at = m_text.find(prefix, at)) != std::string::npos; ++at) {
        if (at != 0 && m_text[at - 1] != '\n') continue;
        const size_t eol = m_text.find('\n', at);
        if (eol != std::string::npos) return m_text.substr(at + prefix.size(), eol - at - prefix.size());
      }
      if (!ReadSome(end)) return std::nullopt;
    }
  }
  // Reads until its output holds `what`; false when it does not within the time.
  bool WaitFor(const std::string& what) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (m_text.find(what) == std::string::npos) {
      if (!ReadSome(end)) return false;
    }
    return true;
  }
  // The program's exit status once it ends by itself within the time; none otherwise.
  std::optional<int> ExitStatus() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (ReadSome(end)) {
    }
    int status = 0;
    if (m_pid < 0 || ::waitpid(m_pid, &status, 0) != m_pid) return std::nullopt;
    m_pid = -1;
    return WIFEXITED(status) ? std::optional<int>(WEXITSTATUS(status)) : std::nullopt;
  }
  void Kill() {
    if (m_pid <= 0) return;
    ::kill(m_pid, SIGKILL);
    ::waitpid(m_pid, nullptr, 0);
    m_pid = -1;
  }
  // Everything it wrote so far.
  const std::string& text() const { return m_text; }

 private:
  bool ReadSome(std::chrono::steady_clock::time_point end) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    if (m_out < 0 || left.count() <= 0) return false;
    pollfd p{m_out, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
    char buffer[4096];
    const ssize_t n = ::read(m_out, buffer, sizeof buffer);
    if (n <= 0) return false;
    m_text.append(buffer, static_cast<size_t>(n));
    return true;
  }

  pid_t m_pid = -1;
  int m_out = -1;
  std::vector<std::string> m_env;
  std::string m_text;
};

}  // namespace integration

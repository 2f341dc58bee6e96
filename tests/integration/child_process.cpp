#include "child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace integration {

namespace {

// Starts `program` with stdin empty and stdout and stderr on pipes (read ends in `out` and
// `err`), in this process's environment or, when `env` holds any, in that one alone; its
// pid, or -1 when it could not start.
pid_t Spawn(const std::string& program, const std::vector<std::string>& args, int& out, int& err,
            const std::vector<std::string>& env = {}) {
  int out_pipe[2], err_pipe[2];
  if (pipe(out_pipe) != 0) return -1;
  if (pipe(err_pipe) != 0) {
    close(out_pipe[0]);
    close(out_pipe[1]);
    return -1;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out_pipe[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err_pipe[1], 2);
  for (int fd : {out_pipe[0], out_pipe[1], err_pipe[0], err_pipe[1]}) posix_spawn_file_actions_addclose(&actions, fd);

  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  pid_t pid = -1;
  const int spawned =
      posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), env.empty() ? environ : envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(out_pipe[1]);
  close(err_pipe[1]);
  if (spawned != 0) {
    close(out_pipe[0]);
    close(err_pipe[0]);
    return -1;
  }
  out = out_pipe[0];
  err = err_pipe[0];
  return pid;
}

// Reads what the pipes hold within `millis` into the sinks; closes and marks (-1) the ones
// that ended. How many are still open.
int ReadPipes(pollfd (&fds)[2], std::string* (&sinks)[2], int millis) {
  if (poll(fds, 2, millis) > 0) {
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || (fds[i].revents & (POLLIN | POLLHUP)) == 0) continue;
      char buffer[4096];
      const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<size_t>(n));
      } else {
        close(fds[i].fd);
        fds[i].fd = -1;
      }
    }
  }
  return (fds[0].fd >= 0) + (fds[1].fd >= 0);
}

}  // namespace

ChildResult RunChild(const std::string& program, const std::vector<std::string>& args,
                     std::chrono::milliseconds deadline) {
  ChildResult result;
  int out = -1, err = -1;
  const pid_t pid = Spawn(program, args, out, err);
  if (pid < 0) return result;

  // Both pipes are read as the child writes, so a full pipe never stalls it.
  const auto end = std::chrono::steady_clock::now() + deadline;
  pollfd fds[2] = {{out, POLLIN, 0}, {err, POLLIN, 0}};
  std::string* sinks[2] = {&result.out, &result.err};
  for (int open_pipes = 2; open_pipes > 0;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    open_pipes = ReadPipes(fds, sinks, static_cast<int>(left.count()));
  }
  for (const pollfd& p : fds) {
    if (p.fd >= 0) close(p.fd);
  }
  int status = 0;
  // The pipes close when the child exits; it gets until the deadline to do so.
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() >= end) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return result;
    }
    usleep(10'000);
  }
  result.exited = WIFEXITED(status);
  if (result.exited) result.status = WEXITSTATUS(status);
  return result;
}

// In the body: the pipes' members are set by their own initialisers before it runs.
LiveChild::LiveChild(const std::string& program, const std::vector<std::string>& args,
                     const std::vector<std::string>& env) {
  m_pid = Spawn(program, args, m_outFd, m_errFd, env);
}

LiveChild::~LiveChild() {
  if (m_pid > 0 && !m_reaped) {
    kill(m_pid, SIGKILL);
    waitpid(m_pid, nullptr, 0);
  }
  for (const int fd : {m_outFd, m_errFd}) {
    if (fd >= 0) close(fd);
  }
}

bool LiveChild::Pump(int millis) {
  pollfd fds[2] = {{m_outFd, POLLIN, 0}, {m_errFd, POLLIN, 0}};
  std::string* sinks[2] = {&m_out, &m_err};
  const int open_pipes = ReadPipes(fds, sinks, millis);
  m_outFd = fds[0].fd;
  m_errFd = fds[1].fd;
  return open_pipes > 0;
}

bool LiveChild::WaitFor(const std::string& sink, const std::string& text, std::chrono::milliseconds deadline) {
  const auto end = std::chrono::steady_clock::now() + deadline;
  while (sink.find(text) == std::string::npos) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    if (left.count() <= 0 || !Pump(static_cast<int>(std::min<long long>(left.count(), 100)))) break;
  }
  return sink.find(text) != std::string::npos;
}

bool LiveChild::WaitForOut(const std::string& text, std::chrono::milliseconds deadline) {
  return WaitFor(m_out, text, deadline);
}

bool LiveChild::WaitForErr(const std::string& text, std::chrono::milliseconds deadline) {
  return WaitFor(m_err, text, deadline);
}

std::optional<int> LiveChild::WaitForExit(std::chrono::milliseconds deadline) { return StopWith(0, deadline); }

std::optional<int> LiveChild::StopWith(int signal, std::chrono::milliseconds deadline) {
  if (m_pid <= 0 || m_reaped) return std::nullopt;
  const auto end = std::chrono::steady_clock::now() + deadline;
  kill(m_pid, signal);
  int status = 0;
  while (waitpid(m_pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() >= end) {
      // Killed now, so what the test does next never meets it still running.
      kill(m_pid, SIGKILL);
      waitpid(m_pid, nullptr, 0);
      m_reaped = true;
      return std::nullopt;
    }
    // Its output is read meanwhile, so a full pipe never holds up its exit.
    if (!Pump(5)) usleep(5'000);
  }
  m_reaped = true;
  // What it wrote last; its pipes close with it.
  for (int i = 0; i < 1000 && Pump(10); ++i) {
  }
  if (!WIFEXITED(status)) return std::nullopt;
  return WEXITSTATUS(status);
}

}  // namespace integration

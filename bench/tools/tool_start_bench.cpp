// SPDX-License-Identifier: GPL-3.0-or-later
// tolvan-tool convert as a whole process, paired with GNU units doing the
// same conversion and with a C program that only prints a number: each runs
// N times, the three taking turns (the order rotates every round), and the
// medians of the wall time from spawn to exit and of the CPU time, and the
// peak resident memory, are printed with their ratios. --variant adds a
// second build of the tool to the rounds, to compare two builds. The tool
// run is the stripped copy the build makes beside its own, as the package
// installs it (the unstripped one takes about 6% longer to start).
//   tool_start_bench [--runs N] [--tool PATH] [--units PATH] [--variant PATH]
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Program {
  const char* name;
  std::vector<std::string> argv;
  std::vector<double> ms;   // wall time, spawn to exit
  std::vector<double> cpu;  // user and system time of the process
  std::vector<long> rssKb;  // peak resident memory of the program itself
};

// Runs the program once with its output to `out` (a descriptor, or -1 for
// /dev/null); false when it could not be run or failed.
bool RunOnce(Program& p, int out, bool record) {
  std::vector<char*> argv;
  for (auto& a : p.argv) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (out >= 0) {
    posix_spawn_file_actions_adddup2(&actions, out, 1);
  } else {
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  }
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  timespec t0{}, t1{};
  clock_gettime(CLOCK_MONOTONIC, &t0);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return false;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return false;
  clock_gettime(CLOCK_MONOTONIC, &t1);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
  if (record) {
    p.ms.push_back((t1.tv_sec - t0.tv_sec) * 1e3 + (t1.tv_nsec - t0.tv_nsec) / 1e6);
    p.cpu.push_back((usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                    (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3);
  }
  return true;
}

// The peak resident memory (VmHWM) of one run, read as the program exits.
// The rusage figure would not do: it counts the memory of the process
// before its exec too, which is this benchmark's.
long PeakKb(Program& p) {
  std::vector<char*> argv;
  for (auto& a : p.argv) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  long peak = -1;
  int status = 0;
  waitpid(pid, &status, 0);  // stopped at its exec
  ptrace(PTRACE_SETOPTIONS, pid, nullptr, reinterpret_cast<void*>(PTRACE_O_TRACEEXIT));
  ptrace(PTRACE_CONT, pid, nullptr, nullptr);
  while (waitpid(pid, &status, 0) == pid && !WIFEXITED(status) && !WIFSIGNALED(status)) {
    int signal = 0;
    if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
      FILE* f = std::fopen(("/proc/" + std::to_string(pid) + "/status").c_str(), "r");
      char line[256];
      while (f && std::fgets(line, sizeof line, f)) {
        if (!std::strncmp(line, "VmHWM:", 6)) peak = std::atol(line + 6);
      }
      if (f) std::fclose(f);
    } else if (WIFSTOPPED(status)) {
      signal = WSTOPSIG(status);
    }
    ptrace(PTRACE_CONT, pid, nullptr, reinterpret_cast<void*>(long(signal)));
  }
  return peak;
}

// What the program prints, for checking that each does the conversion.
std::string Output(Program& p) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  const bool ran = RunOnce(p, fds[1], false);
  close(fds[1]);
  std::string text;
  char buf[256];
  ssize_t n;
  while ((n = read(fds[0], buf, sizeof buf)) > 0) text.append(buf, size_t(n));
  close(fds[0]);
  return ran ? text : "(failed)";
}

template <typename T>
T Quantile(std::vector<T> v, double q) {
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, size_t(q * double(v.size())))];
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 300;
  std::string tool = TOLVAN_TOOL;
  std::string units = "/usr/bin/units";
  std::string variant;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--runs")) runs = std::max(1, std::atoi(argv[i + 1]));
    if (!std::strcmp(argv[i], "--tool")) tool = argv[i + 1];
    if (!std::strcmp(argv[i], "--units")) units = argv[i + 1];
    if (!std::strcmp(argv[i], "--variant")) variant = argv[i + 1];
  }
  // A home of its own: no settings file, and the data file beside the tool.
  char home[] = "/tmp/tool_start_bench.XXXXXX";
  if (!mkdtemp(home)) return 1;
  setenv("HOME", home, 1);
  unsetenv("XDG_CONFIG_HOME");
  unsetenv("XDG_DATA_HOME");

  std::vector<Program> programs = {
      {"tolvan-tool convert",
       {tool, "convert", "--plain", "Distance", "1", "Mile", "Kilometre"},
       {},
       {},
       {}},
      {"GNU units", {units, "-t", "1 mile", "km"}, {}, {}, {}},
      {"C print-a-number", {PRINT_NUMBER}, {}, {}, {}},
  };
  if (!variant.empty()) {
    programs.push_back({"variant convert",
                        {variant, "convert", "--plain", "Distance", "1", "Mile", "Kilometre"},
                        {},
                        {},
                        {}});
  }
  for (Program& p : programs) {
    std::string out = Output(p);
    while (!out.empty() && out.back() == '\n') out.pop_back();
    std::printf("%-22s prints %s\n", p.name, out.c_str());
  }
  for (int warm = 0; warm < 20; ++warm) {
    for (Program& p : programs) {
      RunOnce(p, -1, false);
      p.rssKb.push_back(PeakKb(p));
    }
  }
  for (int round = 0; round < runs; ++round) {
    for (size_t k = 0; k < programs.size(); ++k) {
      Program& p = programs[(k + size_t(round)) % programs.size()];
      if (!RunOnce(p, -1, true)) {
        std::fprintf(stderr, "%s failed\n", p.name);
        return 1;
      }
    }
  }
  std::printf("%d runs each, alternating\n", runs);
  std::printf("%-22s %9s %9s %9s %9s %12s\n", "", "p10 ms", "median ms", "p90 ms", "CPU ms",
              "peak RSS KB");
  for (Program& p : programs) {
    std::printf("%-22s %9.3f %9.3f %9.3f %9.3f %12ld\n", p.name, Quantile(p.ms, 0.1),
                Quantile(p.ms, 0.5), Quantile(p.ms, 0.9), Quantile(p.cpu, 0.5),
                *std::max_element(p.rssKb.begin(), p.rssKb.end()));
  }
  const double toolMs = Quantile(programs[0].ms, 0.5);
  const double toolCpu = Quantile(programs[0].cpu, 0.5);
  std::printf("median wall time: tolvan-tool / GNU units %.2fx, / C print-a-number %.2fx\n",
              toolMs / Quantile(programs[1].ms, 0.5), toolMs / Quantile(programs[2].ms, 0.5));
  std::printf("median CPU time:  tolvan-tool / GNU units %.2fx, / C print-a-number %.2fx\n",
              toolCpu / Quantile(programs[1].cpu, 0.5), toolCpu / Quantile(programs[2].cpu, 0.5));
  std::filesystem::remove_all(home);
  return 0;
}

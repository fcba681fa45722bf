// SPDX-License-Identifier: GPL-3.0-or-later
// tolvan started as a user starts it: --help and --version answer without a
// window, and a start without any display says so plainly and exits 1.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

struct ProcessResult {
  int status = -1;
  std::string output;  // standard output and standard error together
};

ProcessResult RunProgram(const std::string& arguments, const std::string& environment = "") {
  const std::string command = "env " + environment + " '" TOLVAN_PROGRAM "' " + arguments + " 2>&1";
  ProcessResult run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[512];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}

TEST(CommandLine, VersionAndHelpPrintWithoutAWindow) {
  // No display at all: they must not try to open one.
  const std::string noDisplay = "-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM";
  const ProcessResult version = RunProgram("--version", noDisplay);
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.output, "tolvan " TOLVAN_VERSION "\n");
  for (const char* option : {"--help", "-h"}) {
    const ProcessResult help = RunProgram(option, noDisplay);
    EXPECT_EQ(help.status, 0) << option;
    EXPECT_EQ(help.output.rfind("Usage: tolvan [--help] [--version]\n", 0), 0u) << help.output;
    EXPECT_NE(help.output.find("--version"), std::string::npos);
  }
}

TEST(CommandLine, NoDisplaySaysSoAndExitsOne) {
  // A private runtime folder, so no other copy's single-instance lock counts.
  const ProcessResult run = RunProgram("",
                                       "-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "
                                       "XDG_RUNTIME_DIR=/nonexistent-tolvan-test");
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("no graphical session could be opened"), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("xvfb-run -a tolvan"), std::string::npos);
  EXPECT_EQ(run.output.find("Reinstalling the application"), std::string::npos) << run.output;
}

}  // namespace

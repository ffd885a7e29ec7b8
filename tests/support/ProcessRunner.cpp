/*
 * Forks a child, joins its standard output and error into one pipe, drains that pipe and then
 * collects the exit status. Around this sit a temporary directory that lives as long as its object
 * and helpers that read and write whole files. Two more functions give the paths of the game
 * binary and its assets.
 */
#include "support/ProcessRunner.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

ProcessResult runProcess(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnvironment,
                         const std::string& workingDirectory) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) throw std::runtime_error("pipe failed");
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    dup2(pipeFds[1], STDOUT_FILENO);
    dup2(pipeFds[1], STDERR_FILENO);
    close(pipeFds[0]);
    close(pipeFds[1]);
    const int devNull = open("/dev/null", O_RDONLY);
    if (devNull >= 0) dup2(devNull, STDIN_FILENO);
    // The directory changes before execv, so a relative argv[0] is resolved against
    // workingDirectory; execv does not search PATH.
    if (!workingDirectory.empty() && chdir(workingDirectory.c_str()) != 0) _exit(127);
    for (const std::string& assignment : extraEnvironment) putenv(const_cast<char*>(assignment.c_str()));
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    // Reached only when execv fails. _exit skips the exit handlers and stdio buffers inherited
    // from the parent.
    _exit(127);
  }
  // While the parent holds a write end, read never reports end of file.
  close(pipeFds[1]);
  ProcessResult result;
  char buffer[4096];
  // Draining comes before waitpid, since a child blocked on a full pipe would never exit.
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) result.output.append(buffer, static_cast<size_t>(n));
  close(pipeFds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  // Death by signal 9 gives 137.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

TemporaryDirectory::TemporaryDirectory() {
  std::string pattern = (fs::temp_directory_path() / "pelliwig-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
  std::error_code error;
  fs::remove_all(path_, error);
}

std::string readTextFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeTextFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

std::string gameBinary() { return std::string(PELLIWIG_BUILD_DIR) + "/desktop/pelliwig"; }

std::string assetsDirectory() {
  const char* assets = std::getenv("PELLIWIG_ASSETS");
  return assets ? assets : std::string(PELLIWIG_BUILD_DIR) + "/assets";
}

#pragma once

#include <string>
#include <vector>

// Runs a program to completion and collects what it printed.
struct ProcessResult {
  int exitCode = -1;
  std::string output;  // standard output and standard error together
};

ProcessResult runProcess(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnvironment = {},
                         const std::string& workingDirectory = "");

// A fresh empty directory under the system's temporary directory, removed on destruction.
class TemporaryDirectory {
 public:
  TemporaryDirectory();
  ~TemporaryDirectory();
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

std::string readTextFile(const std::string& path);
void writeTextFile(const std::string& path, const std::string& text);
// The built game binary and generated assets, from the environment CTest sets.
std::string gameBinary();
std::string assetsDirectory();

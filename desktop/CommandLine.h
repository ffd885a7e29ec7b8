#pragma once

#include <string>

// What the desktop binary was asked to do.
struct CommandLine {
  bool headless = false;
  std::string scriptPath;   // play this script (headless, or in the window)
  std::string assetsDir;    // empty: the generated placeholder pack
  std::string dataDir;      // empty: the per-user data directory
  std::string recordPath;   // write the window's input as a headless script
  int width = 0;            // drawing surface in pixels; 0: the front-end's default
  int height = 0;
  bool seeded = false;
  unsigned seed = 0;
  bool promoHostSet = false;
  std::string promoHost;    // HOST[:PORT] of the cross-promotion service; empty: none
  enum class Renderer { Cpu, Gles };
  Renderer renderer = Renderer::Cpu;  // the CPU renderer is the faster one on a desktop
  bool help = false;
  std::string error;        // set when the arguments are wrong
};

CommandLine parseCommandLine(int argc, char** argv);
const char* commandLineUsage();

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
  bool monkey = false;      // play the game with random input (headless)
  unsigned monkeySeed = 0;
  long monkeyEvents = 1000;
  std::string monkeyScript; // where the monkey's events go; empty: monkey-SEED.script
  enum class Renderer { Cpu, Gles };
  Renderer renderer = Renderer::Cpu;  // the CPU renderer is the faster one on a desktop
  bool help = false;
  std::string error;        // set when the arguments are wrong
};

CommandLine parseCommandLine(int argc, char** argv);
// What each option does and its default.
std::string commandLineHelp();

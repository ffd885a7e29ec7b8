/*
 * Turns the program's arguments into a CommandLine, or into a message saying what is wrong with
 * them. One option list serves both parsing and the help text. CLI11 writes straight into the
 * result or into raw strings; a second pass then converts those strings and checks how the options
 * fit together. Help and errors come back as fields, so the caller has to look at both before
 * using the rest.
 */
#include "desktop/CommandLine.h"

#include <CLI/CLI.hpp>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "common/PromoService.h"

namespace {

// Values that are checked after parsing, so that each wrong one gets its own plain message.
struct RawValues {
  std::string size;
  // This default and the one for monkeyEvents are valid texts, so checkValues converts them
  // without asking whether the option was given.
  std::string renderer = "cpu";
  std::string monkeySeed;
  std::string monkeyEvents = "1000";
};

// The first character must be a digit because strtoull would skip spaces and accept a sign,
// turning "-1" into a huge number. Trailing text, overflow and values above largest are refused:
// "12a" stops at the a, and a monkey seed of 4294967296 is one too many. The value may be
// overwritten even when this returns false.
bool parseWhole(const std::string& text, unsigned long long largest, unsigned long long& value) {
  if (text.empty() || text[0] < '0' || text[0] > '9') return false;
  char* end = nullptr;
  errno = 0;
  value = std::strtoull(text.c_str(), &end, 10);
  return errno == 0 && *end == '\0' && value <= largest;
}

bool parseSize(const std::string& text, int& width, int& height) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  char* end = nullptr;
  const long w = std::strtol(text.c_str(), &end, 10);
  if (end != text.c_str() + x) return false;
  const long h = std::strtol(text.c_str() + x + 1, &end, 10);
  // A missing number reads as 0 and falls below 16, and strtol clamps an overflowing one far above
  // 8192, so both are refused here. The outputs are written only once both sides pass.
  if (*end != '\0' || w < 16 || h < 16 || w > 8192 || h > 8192) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

// An asset root is a folder, a zip archive, or a folder inside one ("app.apk!assets/").
bool assetRootExists(const std::string& root) {
  std::error_code error;
  // Without a "!" the whole text is checked; with one, only the archive before it is, not the
  // folder inside.
  return std::filesystem::exists(root.substr(0, root.find('!')), error);
}

// CLI11 keeps references to the fields of line and raw and fills them during parse, so both must
// still exist then. default_str changes only what the help shows; the real defaults are the
// members' initial values or are chosen later by the caller.
void describeOptions(CLI::App& app, CommandLine& line, RawValues& raw) {
  app.add_flag("--headless", line.headless, "play --script on a virtual clock, without a window or sound");
  app.add_option("--script", line.scriptPath, "play this script (headless, or in the window); none: play with mouse and keyboard")
      ->type_name("FILE")
      ->default_str("none");
  app.add_option("--assets", line.assetsDir, "the asset pack: a folder, a zip archive, or ARCHIVE!FOLDER; by default the generated pack beside the build")
      ->type_name("DIR")
      ->default_str("build/assets");
  app.add_option("--data-dir", line.dataDir, "where the game keeps its saved data; $XDG_DATA_HOME/pelliwig when that is set")
      ->type_name("DIR")
      ->default_str("~/.local/share/pelliwig");
  app.add_option("--size", raw.size, "drawing surface in pixels, 16 to 8192 each way; 320x480 headless")
      ->type_name("WxH")
      ->default_str("400x600");
  app.add_option("--record", line.recordPath, "write what is done in the window as a headless script")
      ->type_name("FILE")
      ->default_str("none");
  app.add_option("--seed", line.seed, "seed the game's random numbers, so a run can be repeated")
      ->type_name("N")
      ->default_str("random");
  app.add_option("--promo-host", line.promoHost, "the cross-promotion service; empty asks none; by default the build's setting")
      ->type_name("HOST[:PORT]")
      ->default_str("PELLIWIG_PROMO_HOST");
  app.add_option("--renderer", raw.renderer, "draw on the CPU or through OpenGL ES 2")
      ->type_name("cpu|gles")
      ->default_str("cpu");
  app.add_option("--monkey", raw.monkeySeed, "play the game headless with random input from this seed")
      ->type_name("SEED")
      ->default_str("off");
  app.add_option("--events", raw.monkeyEvents, "how many random events the monkey plays")
      ->type_name("N")
      ->default_str("1000");
  app.add_option("--monkey-script", line.monkeyScript, "keep the monkey's events as a script in this file; by default they go after a good run")
      ->type_name("FILE")
      ->default_str("monkey-SEED.script");
}

// Returns at the first complaint, leaving line partly filled; an empty text means that everything
// passed.
std::string checkValues(const CLI::App& app, CommandLine& line, const RawValues& raw) {
  unsigned long long number = 0;
  if (app.count("--size") && !parseSize(raw.size, line.width, line.height))
    return "--size wants WIDTHxHEIGHT in pixels, for example 640x960";
  line.seeded = app.count("--seed") > 0;
  if (app.count("--monkey")) {
    if (!parseWhole(raw.monkeySeed, 0xffffffffULL, number)) return "--monkey wants a whole number";
    line.monkey = true;
    line.monkeySeed = static_cast<unsigned>(number);
  }
  if (!parseWhole(raw.monkeyEvents, 1000000000000ULL, number)) return "--events wants a whole number";
  line.monkeyEvents = static_cast<long>(number);
  if (raw.renderer != "cpu" && raw.renderer != "gles") return "--renderer wants cpu or gles";
  line.renderer = raw.renderer == "gles" ? CommandLine::Renderer::Gles : CommandLine::Renderer::Cpu;
  // Lets the caller tell an empty address, meaning no service, from an option left out, which
  // keeps the build's address.
  line.promoHostSet = app.count("--promo-host") > 0;
  if (!line.promoHost.empty() && !isValidServiceHost(line.promoHost))
    return "--promo-host wants HOST or HOST:PORT (a host name or an IPv4 address), for example 127.0.0.1:8080";
  if (line.headless && line.scriptPath.empty()) return "--headless needs --script FILE";
  std::error_code error;
  if (!line.scriptPath.empty() && !std::filesystem::is_regular_file(line.scriptPath, error))
    return "--script: no such file \"" + line.scriptPath + "\"";
  if (!line.assetsDir.empty() && !assetRootExists(line.assetsDir))
    return "--assets: no such folder or archive \"" + line.assetsDir + "\"";
  return {};
}

}  // namespace

std::string commandLineHelp() {
  CLI::App app{"Pelliwig: the game on the desktop, in a window or headless on a script.", "pelliwig"};
  CommandLine line;
  RawValues raw;
  describeOptions(app, line, raw);
  return app.help();
}

CommandLine parseCommandLine(int argc, char** argv) {
  CLI::App app{"Pelliwig", "pelliwig"};
  CommandLine line;
  RawValues raw;
  describeOptions(app, line, raw);
  // CallForHelp derives from ParseError, so its handler has to come first; otherwise --help would
  // be reported as an error.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    line.help = true;
    return line;
  } catch (const CLI::ParseError& error) {
    line.error = error.what();
    return line;
  }
  line.error = checkValues(app, line, raw);
  return line;
}

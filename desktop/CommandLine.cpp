#include "desktop/CommandLine.h"

#include <cstdlib>
#include <cstring>

#include "app/PromoService.h"

namespace {

bool parseSize(const std::string& text, int& width, int& height) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  char* end = nullptr;
  const long w = std::strtol(text.c_str(), &end, 10);
  if (end != text.c_str() + x) return false;
  const long h = std::strtol(text.c_str() + x + 1, &end, 10);
  if (*end != '\0' || w < 16 || h < 16 || w > 8192 || h > 8192) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

}  // namespace

const char* commandLineUsage() {
  return "usage: pelliwig [--headless] [--script FILE] [--assets DIR] [--data-dir DIR]\n"
         "                [--size WIDTHxHEIGHT] [--record FILE] [--seed N]\n"
         "                [--promo-host HOST[:PORT]] [--renderer cpu|gles]\n";
}

CommandLine parseCommandLine(int argc, char** argv) {
  CommandLine line;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto next = [&](std::string& into) {
      if (i + 1 >= argc) {
        line.error = arg + " needs a value";
        return false;
      }
      into = argv[++i];
      return true;
    };
    std::string value;
    if (arg == "--headless") {
      line.headless = true;
    } else if (arg == "--help" || arg == "-h") {
      line.help = true;
    } else if (arg == "--script") {
      if (!next(line.scriptPath)) return line;
    } else if (arg == "--assets") {
      if (!next(line.assetsDir)) return line;
    } else if (arg == "--data-dir") {
      if (!next(line.dataDir)) return line;
    } else if (arg == "--record") {
      if (!next(line.recordPath)) return line;
    } else if (arg == "--size") {
      if (!next(value)) return line;
      if (!parseSize(value, line.width, line.height)) {
        line.error = "--size wants WIDTHxHEIGHT in pixels, for example 640x960";
        return line;
      }
    } else if (arg == "--seed") {
      if (!next(value)) return line;
      char* end = nullptr;
      line.seed = static_cast<unsigned>(std::strtoul(value.c_str(), &end, 10));
      if (value.empty() || *end != '\0') {
        line.error = "--seed wants a whole number";
        return line;
      }
      line.seeded = true;
    } else if (arg == "--renderer") {
      if (!next(value)) return line;
      if (value != "cpu" && value != "gles") {
        line.error = "--renderer wants cpu or gles";
        return line;
      }
      line.renderer = value == "gles" ? CommandLine::Renderer::Gles : CommandLine::Renderer::Cpu;
    } else if (arg == "--promo-host") {
      if (!next(line.promoHost)) return line;
      if (!line.promoHost.empty() && !isValidServiceHost(line.promoHost)) {
        line.error = "--promo-host wants HOST or HOST:PORT (a host name or an IPv4 address), for example 127.0.0.1:8080";
        return line;
      }
      line.promoHostSet = true;
    } else {
      line.error = "unknown argument \"" + arg + "\"";
      return line;
    }
  }
  if (line.headless && line.scriptPath.empty()) line.error = "--headless needs --script FILE";
  return line;
}

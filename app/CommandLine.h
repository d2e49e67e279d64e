#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    bool help = false;
    long frames = -1;  // run until quit when negative
    std::string dataDir;
    std::string screenshot;  // PNG of the last frame; empty for none
    std::string locale;      // empty keeps the saved choice
    bool checkData = false;
    std::string server;  // http(s)://HOST:PORT of a game-backend server; empty runs the service in the game
    std::string ca;      // a CA file for a server with a private certificate
    bool cheat = false;  // developer builds: the cheat panel over the field
};

// Parses the command line; on a bad argument returns none and sets error.
std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
const char* Usage();

}  // namespace app

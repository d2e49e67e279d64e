/*
 * Turns the program's arguments into an Options value in one pass from left to right. An argument
 * is either a switch that sets a bool or an option that takes the argument after it as its value.
 * The first bad argument ends the parse with a message in error and no Options, so a caller gets
 * no half-filled result.
 */
#include "CommandLine.h"

#include <charconv>
#include <map>
#include <string_view>

namespace app {
namespace {

// Accepts text that is a non-negative decimal number from end to end. "120" gives 120; "" and
// "abc" fail in from_chars, a number too large for long fails with an out-of-range code, "12x"
// stops before end, and "-5" parses but fails the sign test.
bool ParseCount(const std::string& text, long& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && value >= 0;
}

}  // namespace

const char* Usage() {
    return "Usage: idle-hero [options]\n"
           "  --headless        run with no window on a virtual clock\n"
           "  --frames N        stop after N frames\n"
           "  --data-dir DIR    keep settings, saves and logs in DIR\n"
           "  --screenshot FILE save the last frame as a PNG (works headless)\n"
           "  --locale CODE     show the game in this language (en, ko, zh-hans, zh-hant, ja, es, de, th)\n"
           "  --check-data      load and check every design table, then exit\n"
           "  --server URL      play against idle-hero-server at http://127.0.0.1:PORT or https://HOST:PORT\n"
           "  --ca FILE         trust this CA file for the server's certificate\n"
#ifdef IDLE_DEVELOPER_PANEL
           "  --cheat           open the developer cheat panel over the field\n"
#endif
           "  --help            show this text\n";
}

std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
    Options options;
    // Each option name maps to the Options member it sets, so a new switch needs a row here and no
    // new branch below.
    const std::map<std::string_view, bool Options::*> switches{
        {"--headless", &Options::headless}, {"--help", &Options::help}, {"-h", &Options::help},
        {"--check-data", &Options::checkData},
#ifdef IDLE_DEVELOPER_PANEL
        {"--cheat", &Options::cheat},
#endif
    };
    const std::map<std::string_view, std::string Options::*> texts{
        {"--data-dir", &Options::dataDir}, {"--screenshot", &Options::screenshot}, {"--locale", &Options::locale},
        {"--server", &Options::server},     {"--ca", &Options::ca}};
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (auto on = switches.find(arg); on != switches.end()) {
            options.*(on->second) = true;
            continue;
        }
        const bool takesValue = texts.count(arg) || arg == "--frames";
        if (!takesValue) {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            error = arg + " needs a value";
            return std::nullopt;
        }
        // The next argument is taken as it stands, even if it looks like an option: "--locale
        // --help" sets the locale to "--help". The increment keeps the loop from reading it again,
        // and a repeated option overwrites its earlier value.
        const std::string& value = args[++i];
        if (auto text = texts.find(arg); text != texts.end()) {
            options.*(text->second) = value;
        } else if (!ParseCount(value, options.frames)) {
            error = "--frames needs a whole number, not '" + value + "'";
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace app

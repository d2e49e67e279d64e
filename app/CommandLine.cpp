#include "CommandLine.h"

#include <charconv>

namespace app {
namespace {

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
           "  --help            show this text\n";
}

std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--frames") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            if (!ParseCount(*v, options.frames)) {
                error = "--frames needs a whole number, not '" + *v + "'";
                return std::nullopt;
            }
        } else if (arg == "--data-dir") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            options.dataDir = *v;
        } else if (arg == "--screenshot") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            options.screenshot = *v;
        } else {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace app

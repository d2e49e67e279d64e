#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// Lines go to standard error as "[I] text" and, once a file is open, to that file with a
// timestamp. Safe to call from any thread.
class Log {
public:
    // Receives every line that passes the minimum level, without prefix. Called under the log's
    // lock, so it must not log itself.
    using Sink = std::function<void(LogLevel level, const std::string& text)>;

    template <typename... Parts>
    static void Info(const Parts&... parts) { Write(LogLevel::Info, parts...); }
    template <typename... Parts>
    static void Warning(const Parts&... parts) { Write(LogLevel::Warning, parts...); }
    template <typename... Parts>
    static void Error(const Parts&... parts) { Write(LogLevel::Error, parts...); }

    template <typename... Parts>
    static void Write(LogLevel level, const Parts&... parts) {
        if (!IsEnabled(level)) return;
        std::ostringstream text;
        (text << ... << parts);
        WriteLine(level, text.str());
    }
    static void WriteLine(LogLevel level, const std::string& text);

    static bool IsEnabled(LogLevel level);
    static void SetMinimumLevel(LogLevel level);
    static LogLevel MinimumLevel();

    // Appends to the file from now on; false (and an error on standard error) when it cannot be opened.
    // With keepPrevious above 0 the file starts afresh and the last runs' files are kept as
    // "<file>.1" (the latest) to "<file>.<keepPrevious>". The file is its owner's only.
    static bool OpenFile(const std::filesystem::path& path, int keepPrevious = 0);
    static void CloseFile();

    // Null removes the sink; returns the one it replaces.
    static Sink SetSink(Sink sink);
};

// Collects the lines logged while it lives, for tests; restores the previous sink on destruction.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> Lines() const;
    // How many lines at the level contain the fragment.
    int Count(LogLevel level, std::string_view fragment) const;

private:
    Log::Sink previous_;
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
};

}  // namespace engine

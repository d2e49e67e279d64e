#include "engine/Log.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>
#include <thread>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::atomic<LogLevel> minimum{LogLevel::Info};
    std::ofstream file;
    Log::Sink sink;
    // Removes the run's dropped-out file; it ends before the file is closed or rotated again.
    std::thread remover;
};

// Never destroyed, so objects torn down at exit can still log.
LogState& State() {
    static LogState* state = new LogState;
    return *state;
}

// Local time with milliseconds, e.g. "2024-05-01 12:34:56.789".
std::string Timestamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    std::snprintf(text + length, sizeof text - length, ".%03d", static_cast<int>(millis));
    return text;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "[I]";
        case LogLevel::Warning: return "[W]";
        case LogLevel::Error: return "[E]";
    }
    return "[?]";
}

std::filesystem::path Numbered(const std::filesystem::path& path, int n) {
    std::filesystem::path result = path;
    result += ".";
    result += std::to_string(n);
    return result;
}

void AwaitRemover(LogState& state) {
    if (state.remover.joinable()) state.remover.join();
}

// Shifts file.1 .. file.(keep-1) up by one and file to file.1; the oldest drops out. Freeing a
// file's blocks can take milliseconds (a disk that trims them at once), so the oldest is set
// aside and removed on a thread while the run goes on.
void RotateFiles(LogState& state, const std::filesystem::path& path, int keep) {
    std::error_code ignored;
    std::filesystem::path dropped = path;
    dropped += ".dropped";
    std::filesystem::rename(Numbered(path, keep), dropped, ignored);
    for (int n = keep - 1; n >= 1; --n) std::filesystem::rename(Numbered(path, n), Numbered(path, n + 1), ignored);
    std::filesystem::rename(path, Numbered(path, 1), ignored);
    if (!std::filesystem::exists(dropped, ignored)) return;
    state.remover = std::thread([dropped = std::move(dropped)] {
        std::error_code unused;
        std::filesystem::remove(dropped, unused);
    });
}

}  // namespace

void Log::WriteLine(LogLevel level, const std::string& text) {
    if (!IsEnabled(level)) return;
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    // One failed write (a full disk, a closed pipe) must not silence every later line.
    std::cerr.clear();
    // Each line goes out in one write, not one per piece.
    const std::string line = std::string(Prefix(level)) + ' ' + text + '\n';
    std::cerr.write(line.data(), static_cast<std::streamsize>(line.size()));
    if (state.file.is_open()) {
        state.file.clear();
        const std::string stamped = Timestamp() + ' ' + line;
        state.file.write(stamped.data(), static_cast<std::streamsize>(stamped.size()));
        state.file.flush();
    }
    if (state.sink) state.sink(level, text);
}

bool Log::IsEnabled(LogLevel level) { return level >= State().minimum.load(); }

void Log::SetMinimumLevel(LogLevel level) { State().minimum = level; }

LogLevel Log::MinimumLevel() { return State().minimum; }

bool Log::OpenFile(const std::filesystem::path& path, int keepPrevious) {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    state.file.close();
    state.file.clear();
    AwaitRemover(state);
    if (keepPrevious > 0) RotateFiles(state, path, keepPrevious);
    state.file.open(path, std::ios::out | std::ios::app);
    std::error_code code;
    // The log may name the player's account.
    if (state.file) std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, code);
    if (!state.file) {
        state.file.close();
        std::cerr << Prefix(LogLevel::Error) << " Cannot open the log file " << path << '\n';
        return false;
    }
    return true;
}

void Log::CloseFile() {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    state.file.close();
    AwaitRemover(state);
}

Log::Sink Log::SetSink(Sink sink) {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    std::swap(state.sink, sink);
    return sink;
}

LogCapture::LogCapture() {
    previous_ = Log::SetSink([this](LogLevel level, const std::string& text) {
        const std::lock_guard lock(mutex_);
        lines_.push_back({level, text});
    });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(previous_)); }

std::vector<LogCapture::Line> LogCapture::Lines() const {
    const std::lock_guard lock(mutex_);
    return lines_;
}

int LogCapture::Count(LogLevel level, std::string_view fragment) const {
    const std::lock_guard lock(mutex_);
    int count = 0;
    for (const Line& line : lines_) {
        if (line.level == level && line.text.find(fragment) != std::string::npos) ++count;
    }
    return count;
}

}  // namespace engine

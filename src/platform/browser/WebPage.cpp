/*
 * Hands a web address to the desktop's browser by starting xdg-open as a separate process. Open
 * passes the address through IsOpenableUrl first, then spawns the program and leaves a detached
 * thread to wait for it. A true result means only that the program started, not that a page
 * appeared.
 */
#include "platform/browser/WebPage.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

#include "engine/Log.h"

extern char** environ;

namespace platform::browser {

bool IsOpenableUrl(std::string_view url) {
    constexpr std::string_view kScheme = "https://";
    // An address that is just the scheme has no host; this check also keeps the comparison and
    // rest.front() within the text.
    if (url.size() <= kScheme.size()) return false;
    const bool https = std::equal(kScheme.begin(), kScheme.end(), url.begin(),
                                  [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    if (!https) return false;
    const std::string_view rest = url.substr(kScheme.size());
    if (rest.front() == '/' || rest.front() == '@' || rest.front() == ':') return false;
    return std::none_of(rest.begin(), rest.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7f || c == '\\';
    });
}

bool XdgOpenPages::Open(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        engine::Log::Warning("Browser: refused to open a page that is not a plain https address");
        return false;
    }
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        engine::Log::Warning("Browser: xdg-open could not be started: ", std::strerror(error));
        return false;
    }
    // Reaped off the main thread: the browser's launcher may take its time.
    std::thread([pid] {
        int status = 0;
        // Without this wait the finished child would stay a zombie while this process runs.
        waitpid(pid, &status, 0);
    }).detach();
    engine::Log::Info("Browser: opened ", url);
    return true;
}

}  // namespace platform::browser

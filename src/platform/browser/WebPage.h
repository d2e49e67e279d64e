#pragma once

#include <string>
#include <string_view>

namespace platform::browser {

// Opens a web page in the device's browser.
class IWebPages {
public:
    virtual ~IWebPages() = default;
    // False when the address is refused or the browser could not be started.
    virtual bool Open(const std::string& url) = 0;
};

// An address a page may be opened at: https, a host, and nothing a program's argument list or a
// terminal could take for something else (blanks, control characters).
bool IsOpenableUrl(std::string_view url);

// The desktop's browser through xdg-open, started with the address as its one argument (never
// through a shell); addresses that are not openable are refused and logged.
class XdgOpenPages final : public IWebPages {
public:
    bool Open(const std::string& url) override;
};

}  // namespace platform::browser

#pragma once

#include <string>
#include <vector>

#include "platform/browser/WebPage.h"

namespace Managers::test {

// A browser that keeps every address it was asked to open.
class RecordingBrowser final : public platform::browser::IWebPages {
public:
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

}  // namespace Managers::test

#pragma once

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class TemplateLibrary;

// Reads and parses the given templates' files, and the templates they nest, on a thread of its
// own while it lives, and hands each to the library's cache, so that a later load finds it parsed.
// A load that comes first reads for itself, as without it. A path with no file is left to the
// load, which reports it or builds it from the screen's names, so the log is the same.
class TemplateReadAhead {
public:
    TemplateReadAhead(TemplateLibrary& library, std::vector<std::string> paths);
    // Lets the worker finish the template it is on.
    ~TemplateReadAhead();
    TemplateReadAhead(const TemplateReadAhead&) = delete;
    TemplateReadAhead& operator=(const TemplateReadAhead&) = delete;

    // Waits until every read is done (for tests).
    void Wait();

private:
    void Run(std::vector<std::string> paths);

    TemplateLibrary& library_;
    std::atomic<bool> stop_{false};
    std::thread worker_;
};

}  // namespace engine

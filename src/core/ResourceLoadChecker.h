#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Routine.h"

namespace UIs::Utils {

// Behind the login screen's loading bar, once everything is loaded: makes every screen
// template once and every list-row template as often as a screen shows it at once, releasing
// each at once, so the templates are loaded and the row pools filled before the field starts.
// One template a frame, so the bar keeps drawing; then the login screen finishes loading.
class ResourceLoadChecker : public std::enable_shared_from_this<ResourceLoadChecker> {
public:
    ResourceLoadChecker();

    // Counts the steps and starts the loading; the routine keeps the checker alive to its end.
    void StartLoad();

    int totalCount() const { return totalCount_; }
    int loadCount() const { return loadCount_; }
    const std::vector<std::string>& popups() const { return popups_; }
    const std::vector<std::string>& scenesUIs() const { return scenesUIs_; }
    const std::vector<std::pair<std::string, int>>& items() const { return items_; }
    // The templates' logical paths, in the order the loading makes them.
    std::vector<std::string> TemplatePaths() const;

private:
    static engine::Routine Load(std::shared_ptr<ResourceLoadChecker> self);
    // Makes and releases one template, then reports the progress.
    void LoadOne(const std::string& path, int count);

    std::vector<std::string> popups_;
    std::vector<std::string> scenesUIs_;
    // In the order given: each row template with the number of instances to make.
    std::vector<std::pair<std::string, int>> items_;
    int totalCount_ = 0;
    int loadCount_ = 0;
};

}  // namespace UIs::Utils

#pragma once

#include <functional>

#include "core/Singleton.h"

namespace Data {

// Counts the table builds of the login: 1 settings table, 109 design tables, 22 user tables
// and one last step of the user-data load. At zero everything is loaded and the preloading of
// screens starts, once.
class DbLoadChecker : public Utils::Singleton<DbLoadChecker> {
public:
    static constexpr int kSteps = 133;

    DbLoadChecker() = default;

    // Counts one step off and logs the count.
    void Check();

    bool IsAllLoaded() const { return isAllLoaded_; }
    // The steps still expected.
    int check() const { return check_; }

    // Starts the count over, for another start-up in the same process; the starter stays.
    void Reset() {
        check_ = kSteps;
        isAllLoaded_ = false;
    }

    // Runs when the count reaches zero; filled by the start-up code, which owns the preloader.
    void SetPreloadStarter(std::function<void()> startPreload) { startPreload_ = std::move(startPreload); }

private:
    int check_ = kSteps;
    bool isAllLoaded_ = false;
    std::function<void()> startPreload_;
};

}  // namespace Data

#pragma once

#include <functional>
#include <vector>

#include "core/SaveTrigger.h"

namespace CoreTest {

// Stands in for the local save while it lives: notes every save's reason, in order.
class SaveRecorder final : public ISaveTrigger {
public:
    SaveRecorder() { SaveTrigger().Install(*this); }
    ~SaveRecorder() override { SaveTrigger().Uninstall(); }
    SaveRecorder(const SaveRecorder&) = delete;
    SaveRecorder& operator=(const SaveRecorder&) = delete;

    void ForceSave(FORCESAVE reason) override {
        reasons.push_back(reason);
        if (onSave) onSave(reason);
    }

    std::vector<FORCESAVE> reasons;
    // Runs after each save is noted, for a test that records it among other calls.
    std::function<void(FORCESAVE)> onSave;
};

}  // namespace CoreTest

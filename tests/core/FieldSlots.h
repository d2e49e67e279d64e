#pragma once

#include <functional>

#include "core/GameOverType.h"
#include "core/TimeAwayHooks.h"
#include "platform/time/TimeSpan.h"

namespace CoreTest {

// Stands in for the battle field and the HUD while it lives: each call runs the function a test
// set for it; unset, the field is set up, on the stage ladder, and nothing is shown.
class FieldSlots final : public Managers::Base::IFieldRun, public Managers::Base::IAbsenceScreens {
public:
    FieldSlots() {
        Managers::Base::FieldRun().Install(*this);
        Managers::Base::AbsenceScreens().Install(*this);
    }
    ~FieldSlots() override {
        Managers::Base::FieldRun().Uninstall();
        Managers::Base::AbsenceScreens().Uninstall();
    }
    FieldSlots(const FieldSlots&) = delete;
    FieldSlots& operator=(const FieldSlots&) = delete;

    bool IsInit() const override { return !isFieldInit || isFieldInit(); }
    Data::FieldType CurField() const override { return curField ? curField() : Data::FieldType{}; }
    void GameOver(Utils::GameOverType reason, int delay, Data::FieldType previous) override {
        if (gameOver) gameOver(reason, delay, previous);
    }
    void RemoveTrainingStage() override {
        if (removeTrainingStage) removeTrainingStage();
    }
    void ShowOfflineReward(platform::TimeSpan away) override {
        if (showOfflineReward) showOfflineReward(away);
    }

    std::function<bool()> isFieldInit;
    std::function<Data::FieldType()> curField;
    std::function<void(Utils::GameOverType, int, Data::FieldType)> gameOver;
    std::function<void()> removeTrainingStage;
    std::function<void(platform::TimeSpan)> showOfflineReward;
};

}  // namespace CoreTest

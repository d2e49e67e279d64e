#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/EventsManager.h"
#include "core/IBackgroundChecker.h"
#include "core/ScreenDeclaration.h"
#include "engine/Scheduler.h"
#include "ui/world/dungeon/UI_DungeonEntrance.h"

namespace UIs {

// What the entrances of the three grounds share: no stages to choose and no sweep; the
// dungeon's name, the player's record, the time left to the next reset and the ground's skill
// preset. Enter closes every popup, counts 3, 2, 1 and then starts the run; "B_RewardInfo" opens
// the list of level rewards. The base's ticket line and watcher are not used: a ground has no
// tickets to show.
class UI_DungeonGround : public UI_DungeonEntrance, public Utils::IBackgroundChecker {
public:
    static constexpr const char* kRewardInfo = "B_RewardInfo";
    static constexpr const char* kRewardInfoPath = "Panel/B_RewardInfo";
    static constexpr int kCountFrom = 3;
    using Bindings = BaseBindings;

    // The ground entrances' template children: the backdrop, the five preset buttons, the reward
    // information button.
    template <class Ground>
    static engine::ScreenDecl DeclareGround();

    bool Init() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetFieldType(Data::FieldType fieldType, bool isForceRefresh) override;
    void EnterStage(engine::ui::PointerEventData& eventData) override;
    void ClearStage() override {}
    void WhenBackFromBackground(platform::TimeSpan away, platform::DateTime now) override;

protected:
    // The text that shows the record, and the record's text.
    virtual Texts RecordText() const = 0;
    virtual std::string Record() const = 0;
    // The fields whose changes redraw the record.
    virtual std::vector<Utils::WatchedField> RecordFields() = 0;
    // The run that Enter starts, and what the count-down runs at its end.
    virtual Data::FieldType RunField() const { return fieldType_; }
    virtual std::function<void()> CountDone() const;
    virtual void OpenRewardInfo() = 0;

private:
    static engine::ScreenDecl WithGroundChildren(engine::ScreenDecl decl);
    void WhenRecordChanged();
    void RestartCountdown();

    std::unique_ptr<Utils::EventsManager> recordEventHandler_;
    engine::RoutineHandle resetTimeRoutine_;
};

template <class Ground>
engine::ScreenDecl UI_DungeonGround::DeclareGround() {
    return WithGroundChildren(UIBases::DeclareScreen<Ground>(Managers::Base::UIManager::kPopupFolder));
}

}  // namespace UIs

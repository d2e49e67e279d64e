#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/EventsManager.h"
#include "core/UI_Base.h"
#include "data/DbLock.h"
#include "engine/Object.h"

namespace engine::ui {
class Image;
}

namespace UIs {

// A watcher of the values that can open the lock, calling handler on the frame after a change;
// one that never calls it for a lock without such values.
std::unique_ptr<Utils::EventsManager> WatchLock(engine::Component& owner, const Data::DbLock& lock,
                                                std::function<void()> handler);

// Gates a control behind a feature lock. While the lock is closed the control is greyed, shows
// its lock mark and a tap only tells how to open it; once the lock opens, at Set or later while
// the screen lives, the control is restored, every pointer action bound to it goes, the owner's
// whenUnlocked binds its real action, and the widget removes itself (with a toast naming the
// feature when the opening happened after Set).
class UI_Locked : public UIBases::UI_Base {
public:
    static constexpr int kStageText = 200030;
    static constexpr int kPromotionText = 200029;
    static constexpr int kGuideQuestText = 200031;
    static constexpr int kBibleLevelText = 200035;
    static constexpr int kGuildLevelText = 210578;
    static constexpr int kUpdateText = 210203;
    // Guide quest ids count from this one: quest 10005 is the fourth.
    static constexpr int kFirstGuideQuest = 10001;

    // Called once while the owner builds its screen, before it binds any action of the control.
    // image and unlockObj may be null; lockObj and whenUnlocked are required
    // (std::invalid_argument otherwise).
    void Set(Data::LockType lockType, engine::ui::Image* image, engine::GameObject* lockObj,
             engine::GameObject* unlockObj, std::function<void()> whenUnlocked);
    // Unlocks when the lock has opened; nothing while it is closed.
    void CheckLocked();
    // How to open the lock, as a toast.
    void ShowLockToast() const;
    // The text of that toast; NotDefinedLockConditionException for an unknown condition.
    static std::string LockText(const Data::DbLock& lock);

private:
    bool IsLocked() const;
    void ShowLocked(bool locked) const;

    Data::DbLock lock_;
    engine::Handle<engine::ui::Image> image_;
    engine::Handle<engine::GameObject> lockObj_;
    engine::Handle<engine::GameObject> unlockObj_;
    std::function<void()> whenUnlocked_;
    // Only while the lock was closed at Set.
    std::unique_ptr<Utils::EventsManager> lockEventsManager_;
};

}  // namespace UIs

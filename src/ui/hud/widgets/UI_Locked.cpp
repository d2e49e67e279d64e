/*
 * Holds a control in its locked look until the level controller reports the lock open, then hands
 * it to the owner. Set either unlocks at once or binds the explaining tap and starts a watcher,
 * whose handler is CheckLocked. Both ways to open pass through CheckLocked, and the presence of
 * lockEventsManager_ tells it which one it was.
 */
#include "ui/hud/widgets/UI_Locked.h"

#include <stdexcept>
#include <utility>

#include "core/Define.h"
#include "core/Extension.h"
#include "core/LocalString.h"
#include "core/TextFormat.h"
#include "data/DbPromotion.h"
#include "data/NotDefinedExceptions.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "rules/DesignRow.h"
#include "rules/LevelController.h"
#include "ui/hud/notices/UI_Toast.h"

namespace UIs {
namespace {

using Utils::LocalString;

std::string WithNumber(int textId, int number) {
    return Utils::FormatText(LocalString::Get(textId), std::to_string(number));
}

}  // namespace

std::unique_ptr<Utils::EventsManager> WatchLock(engine::Component& owner, const Data::DbLock& lock,
                                                std::function<void()> handler) {
    Utils::EventsManager::Config config;
    config.handler = std::move(handler);
    config.updatedField = Controller::LevelController::I().GetUpdatedFieldForLock(lock);
    return std::make_unique<Utils::EventsManager>(&owner, std::move(config));
}

void UI_Locked::Set(Data::LockType lockType, engine::ui::Image* image, engine::GameObject* lockObj,
                    engine::GameObject* unlockObj, std::function<void()> whenUnlocked) {
    if (!lockObj || !whenUnlocked) throw std::invalid_argument("UI_Locked needs a lock mark and an unlock action");
    lock_ = Controller::DesignRow<Data::DbLock>(lockType);
    image_ = engine::Handle<engine::ui::Image>(image);
    lockObj_ = engine::Handle<engine::GameObject>(lockObj);
    unlockObj_ = engine::Handle<engine::GameObject>(unlockObj);
    whenUnlocked_ = std::move(whenUnlocked);
    if (!IsLocked()) {
        // No watcher exists yet, so this unlocks without a toast and the widget removes itself.
        CheckLocked();
        return;
    }
    ShowLocked(true);
    // The tap holds a handle because the binding sits on the control's object, which can outlive
    // this widget.
    Utils::Extension::BindEvent(
        &gameObject(), [] { return true; },
        [self = engine::Handle<UI_Locked>(this)](engine::ui::PointerEventData&) {
            if (self) self->ShowLockToast();
        });
    lockEventsManager_ = WatchLock(*this, lock_, [this] { CheckLocked(); });
}

void UI_Locked::CheckLocked() {
    if (IsLocked()) return;
    ShowLocked(false);
    // Stops further changes from running whenUnlocked_ again. The manager is disposed but not
    // reset, since this may be running inside its handler and the pointer still decides about the
    // toast below.
    if (lockEventsManager_) lockEventsManager_->Dispose();
    // Has to come before whenUnlocked_, or it would also remove the action the owner binds there.
    Utils::Extension::UnbindEvent(&gameObject());
    whenUnlocked_();
    if (lockEventsManager_) ShowToast(lock_.NameId);
    // Last, because the steps above still use the widget's members.
    engine::GameObject::Destroy(this);
}

void UI_Locked::ShowLockToast() const { ShowToast(LockText(lock_)); }

std::string UI_Locked::LockText(const Data::DbLock& lock) {
    using enum Data::LockConditionType;
    switch (lock.Condition) {
        case Stage: return WithNumber(kStageText, lock.Goal);
        // Goal is here the key of a promotion row, so the text shows that row's name instead of a
        // number.
        case Promotion: {
            const Data::DbPromotion& promotion = Controller::DesignRow<Data::DbPromotion>(lock.Goal);
            return Utils::FormatText(LocalString::Get(kPromotionText), LocalString::Get(promotion.NameId));
        }
        case GuideQuest: return WithNumber(kGuideQuestText, lock.Goal - kFirstGuideQuest);
        case BibleLevel: return WithNumber(kBibleLevelText, lock.Goal);
        case GuildLevel: return WithNumber(kGuildLevelText, lock.Goal);
        case Update: return Utils::FormatText(LocalString::Get(kUpdateText));
        // A condition without a text fails loudly rather than showing an empty toast.
        default: throw Exceptions::NotDefinedLockConditionException(lock.Condition);
    }
}

bool UI_Locked::IsLocked() const { return Controller::LevelController::I().CheckIsLocked(lock_); }

// The lock mark and the unlocked object are switched in opposition, so one shows while the other
// hides; absent parts are skipped.
void UI_Locked::ShowLocked(bool locked) const {
    if (image_) image_->material = Define::GetUIMaterial(locked);
    if (lockObj_) lockObj_->SetActive(locked);
    if (unlockObj_) unlockObj_->SetActive(!locked);
}

}  // namespace UIs

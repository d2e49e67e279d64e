/*
 * Covers a stat row until its unlock condition holds. Set either opens the row at once or starts
 * watching the fields the condition depends on; a change there runs CheckLocked, which calls
 * Unlock when the condition is met. Unlock hides the cover, stops watching the condition and the
 * language, and hands control back through the callback.
 */
#include "ui/hero/character/UI_StatLocked.h"

#include <utility>

#include "core/LocalString.h"
#include "core/ScreenDeclaration.h"
#include "core/TextFormat.h"
#include "core/UIManager.h"
#include "data/IDbStatCondition.h"
#include "engine/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Text.h"
#include "rules/LevelController.h"
#include "ui/hero/character/UI_Stat_Item.h"
#include "ui/hud/widgets/UI_Locked.h"

namespace UIs {

engine::ScreenDecl UI_StatLocked::Declaration() {
    engine::ScreenDecl decl;
    decl.className = Managers::Base::UIManager::ClassName(typeid(UI_StatLocked));
    // The cover has no template of its own: it borrows the stat row's and points at the lock
    // object inside it.
    decl.templatePath = UIBases::DeclareScreen<UI_Stat_Item>(Managers::Base::UIManager::kSubItemFolder).templatePath;
    decl.objectPath = UI_Stat_Item::kLock;
    decl.children = {engine::Child<engine::ui::Text>(kGoal)};
    return decl;
}

bool UI_StatLocked::IsLocked() const {
    // Without a stat this is false, which would count as unlocked, so Set stores stat_ before
    // asking.
    return stat_ && Controller::LevelController::I().CheckIsLocked(stat_->GetCondition(), stat_->GetGoal());
}

void UI_StatLocked::Set(const Data::IDbStatCondition& stat, std::function<void()> whenUnlocked) {
    stat_ = &stat;
    whenUnlocked_ = std::move(whenUnlocked);
    // The callback can therefore run before Set returns, and the caller must have its own state
    // ready by then.
    if (!IsLocked()) {
        Unlock();
        return;
    }
    Utils::EventsManager::Config config;
    config.handler = [this] { CheckLocked(); };
    config.updatedField = Controller::LevelController::I().GetUpdatedFieldForLock(stat.GetCondition());
    lockEventsManager_ = std::make_unique<Utils::EventsManager>(this, std::move(config));
    OnLanguageChanged();
    if (engine::Localization::HasCurrent()) {
        languageWatch_ =
            engine::Localization::Current().SubscribeLocaleChanged([this](const std::string&) { OnLanguageChanged(); });
    }
}

void UI_StatLocked::CheckLocked() {
    if (!IsLocked()) Unlock();
}

void UI_StatLocked::Unlock() {
    gameObject().SetActive(false);
    // There is no manager yet when Set found the condition already met.
    if (lockEventsManager_) lockEventsManager_->Dispose();
    languageWatch_ = {};
    if (auto* locked = gameObject().GetComponent<UI_Locked>()) engine::GameObject::Destroy(locked);
    // Runs last: the row's own refresh may touch the cover's object.
    if (auto unlocked = std::exchange(whenUnlocked_, {})) unlocked();
}

void UI_StatLocked::OnLanguageChanged() {
    engine::GameObject* goal = gameObject().FindChild(kGoal);
    auto* text = goal ? goal->GetComponent<engine::ui::Text>() : nullptr;
    if (text && stat_) {
        // The goal number is inserted into the localized sentence, so the whole text is rebuilt
        // for a new language.
        text->text =
            Utils::FormatText(Utils::LocalString::Get(stat_->GetDescriptionId()), std::to_string(stat_->GetGoal()));
    }
}

}  // namespace UIs

/*
 * Keeps the level tab's header in step with the hero's data and runs its level-up button. Init
 * binds the children, hooks the button and makes three watchers, each tied to one drawing method:
 * experience with level, level points, and the level-up badge. Enabling reconnects these watchers
 * and disabling disposes them. A press goes to the level controller, which changes the data; the
 * texts are redrawn through the watchers, not by the click handler.
 */
#include "ui/hero/character/UI_Level.h"

#include <algorithm>
#include <utility>

#include "core/Define.h"
#include "core/Extension.h"
#include "core/LocalString.h"
#include "core/RepeatingScale.h"
#include "core/SaveTrigger.h"
#include "core/ScreenDeclaration.h"
#include "core/TextFormat.h"
#include "core/UIManager.h"
#include "engine/Engine.h"
#include "engine/Tween.h"
#include "engine/ui/RectTransform.h"
#include "rules/BadgeController.h"
#include "rules/CurrencyController.h"
#include "rules/LevelController.h"
#include "ui/hero/character/CharacterTexts.h"
#include "ui/hero/character/UI_Character.h"
#include "userdata/DbUserBadge.h"
#include "userdata/DbUserLevel.h"

namespace UIs {
namespace {

using namespace CharacterTexts;

// One flag answers for the click condition, the badge, the button's material and the end of a
// hold, so the four agree. The experience itself is not compared here.
bool ExpFull() { return Controller::BadgeController::Data().LevelUp.Value(); }

// The fields are handed over by address, so whatever owns them must outlive the watcher.
std::unique_ptr<Utils::EventsManager> Watch(engine::Component* owner, std::function<void()> handler,
                                            std::vector<Utils::WatchedField> fields) {
    Utils::EventsManager::Config config;
    config.handler = std::move(handler);
    config.updatedField = std::move(fields);
    return std::make_unique<Utils::EventsManager>(owner, std::move(config));
}

}  // namespace

engine::ScreenDecl UI_Level::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_Level>(Managers::Base::UIManager::kPopupFolder);
    // The header has no template of its own: it is the object at kLevel inside the character
    // popup's template, so the popup's path replaces the one derived from this class.
    decl.templatePath = UIBases::DeclareScreen<UI_Character>(Managers::Base::UIManager::kPopupFolder).templatePath;
    decl.objectPath = UI_Character::kLevel;
    // The shine is not in the bound enums; it is found by path at each use, and so is declared by
    // path here.
    decl.children = {engine::Child<engine::ui::Image>(kShine)};
    return decl;
}

bool UI_Level::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    Utils::Extension::GetOrAddComponent<Features::RepeatingScale>(*Get<engine::GameObject>(GameObjects::IMG_Badge));
    engine::GameObject& button = Get<engine::ui::Image>(Images::B_LevelUp)->gameObject();
    // ExpFull is passed as a function, not as its result, so the condition can be asked again at a
    // press instead of being fixed at Init.
    Utils::Extension::BindEvent(
        &button, ExpFull, [this](engine::ui::PointerEventData&) { OnLevelUpButtonClicked(); },
        Utils::UIEffectType::Bounce, false, Utils::UIEvent::LongClick);
    // Kept so that OnLevelUpButtonClicked can end a hold that is still running.
    longClickBtn_ = engine::Handle<UIBases::UI_EventHandler>(button.GetComponent<UIBases::UI_EventHandler>());
    if (engine::GameObject* shine = gameObject().FindChild(kShine)) shine->SetActive(false);
    Data::DbUserLevel& level = Controller::LevelController::Data();
    expEventsManager_ = Watch(this, [this] { WhenExpChanged(); }, {&level.Exp, &level.Level});
    levelPointEventsManager_ =
        Watch(this, [this] { WhenLevelPointChanged(); },
              {&Controller::CurrencyController::I().GetEtcModel(Data::CurrencyType::LevelPoint)});
    badgeEventsManager_ = Watch(this, [this] { WhenBadgeChanged(); }, {&Controller::BadgeController::Data().LevelUp});
    // Drawn once by hand, so the header shows the current values without waiting for a first
    // change.
    WhenExpChanged();
    WhenLevelPointChanged();
    WhenBadgeChanged();
    return true;
}

void UI_Level::OnEnable() {
    UI_Base::OnEnable();
    // The watchers are null until Init has made them, hence the test on each.
    for (auto* watcher : {expEventsManager_.get(), levelPointEventsManager_.get(), badgeEventsManager_.get()}) {
        if (watcher) watcher->Reconnect(true);
    }
}

void UI_Level::OnDisable() {
    // Dispose leaves the objects in place, so OnEnable can reconnect the same three.
    for (auto* watcher : {expEventsManager_.get(), levelPointEventsManager_.get(), badgeEventsManager_.get()}) {
        if (watcher) watcher->Dispose();
    }
    UI_Base::OnDisable();
}

void UI_Level::WhenExpChanged() {
    // Capped because the ratio is also the bar's horizontal scale: 1.5 would stretch the bar to
    // one and a half times its length. A ratio of 0.42 gives 42 percent and a scale of 0.42.
    const float ratio = std::min(Controller::LevelController::I().ExpPerNeed(), 1.f);
    Get<engine::ui::Text>(Texts::T_Level)->text = LevelText(Controller::LevelController::Data().Level.Value());
    Get<engine::ui::Text>(Texts::T_ExpPercentage)->text = FormatByForm(ratio, "P0");
    Get<engine::GameObject>(GameObjects::IMG_Exp)->transform().localScale = {ratio, 1, 1};
}

void UI_Level::WhenLevelPointChanged() {
    Get<engine::ui::Text>(Texts::T_LevelPoint)->text = Utils::FormatText(
        Utils::LocalString::Get(kLevelPointText),
        std::to_string(Controller::CurrencyController::I().GetEtcModel(Data::CurrencyType::LevelPoint).Value()));
}

void UI_Level::WhenBadgeChanged() {
    const bool on = ExpFull();
    Get<engine::GameObject>(GameObjects::IMG_Badge)->SetActive(on);
    Get<engine::GameObject>(GameObjects::IMG_Exp100Icon)->SetActive(on);
    // The argument is inverted: true asks for the look of a button that cannot be used.
    Get<engine::ui::Image>(Images::B_LevelUp)->material = Define::GetUIMaterial(!on);
}

void UI_Level::OnLevelUpButtonClicked() {
    Data::DbUserLevel& row = Controller::LevelController::Data();
    // Success is judged by the level having moved: 7 before and 8 after brings feedback and a
    // save, 7 and 7 brings neither.
    const std::int32_t before = row.Level.Value();
    Controller::LevelController::I().LevelUp();
    // The level-up refuses itself when the experience is short: no feedback and no save then.
    if (row.Level.Value() != before) {
        PlayUpgradeFeedback(Get<engine::GameObject>(GameObjects::EffectPosition), Managers::Base::SFXType::UI_LevelUp);
        PlayShine();
        SaveTrigger().Call(&ISaveTrigger::ForceSave, FORCESAVE::LEVEL_UP);
    }
    // Checked after a refused attempt too. While the flag stays up the hold goes on, so one hold
    // can gain several levels.
    if (!ExpFull() && longClickBtn_) longClickBtn_->StopLongClick();
}

void UI_Level::PlayShine() {
    engine::GameObject* shine = gameObject().FindChild(kShine);
    if (!shine) return;
    engine::TweenManager& tweens = engine::Engine::Current().tweens();
    // A hold can level up again within the sweep's 0.4 seconds. Without this, the old and new
    // sweeps would both write the same x, and the old one's end would hide the shine early.
    tweens.KillTarget(shine);
    // The path is measured on the parent and centred on it: a width of 300 runs from -150 to 150.
    const float width = engine::ui::RectTransform::Of(*shine->parent()).size().x;
    shine->SetActive(true);
    shine->transform().localPosition.x = -width / 2;
    // The sweep reaches the shine only while it lives.
    engine::Handle<engine::GameObject> alive(shine);
    // The target set on this tween is what KillTarget finds at the next level-up.
    tweens
        .To([alive] { return alive ? alive->transform().localPosition.x : 0.f; },
            [alive](float x) {
                if (alive) alive->transform().localPosition.x = x;
            },
            width / 2, kShineSeconds)
        .SetTarget(shine)
        .SetUpdate(true)
        .OnComplete([alive] {
            if (alive) alive->SetActive(false);
        });
}

}  // namespace UIs

/*
 * Builds the right-hand HUD column and keeps it in step with shared game state. Init binds the
 * members, wires the taps, subscribes to the settings, field, badge, pass, mail and event values,
 * then runs the same refresh handlers once by hand for the first picture. Taps mostly change a
 * controller or the field and leave the redraw to the value's own change event. The When… handlers
 * read the current state afresh instead of using the event's arguments, so they can be called at
 * any time after binding.
 */
#include "ui/hud/main/UI_MainRight.h"

#include <limits>
#include <memory>
#include <string>

#include "core/Define.h"
#include "core/Extension.h"
#include "core/Functions.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/RepeatingScale.h"
#include "core/ResourceManager.h"
#include "core/ScreenDeclaration.h"
#include "core/TimeAwayHooks.h"
#include "core/UIManager.h"
#include "data/DbDropEventShop.h"
#include "data/DbStageLevel.h"
#include "engine/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "field/FieldManager.h"
#include "rules/BadgeController.h"
#include "rules/CurrencyController.h"
#include "rules/DropEventController.h"
#include "rules/EventAttendController.h"
#include "rules/LevelController.h"
#include "rules/SettingController.h"
#include "ui/hud/main/OnClick.h"
#include "ui/hud/notices/UI_Toast.h"
#include "ui/hud/widgets/UI_Badge.h"
#include "ui/hud/widgets/UI_DefaultPopup.h"
#include "ui/hud/widgets/UI_Fade.h"
#include "ui/hud/widgets/UI_Locked.h"
#include "userdata/DbUserCurrency.h"
#include "userdata/DbUserEventAttend.h"
#include "userdata/DbUserLevel.h"
#include "userdata/DbUserPass.h"

namespace UIs {
namespace {

using Data::FieldType;
using Utils::UIEffectType;

constexpr const char* kName = "UI_MainRight";

// The field manager must exist before this layer is initialised, since the reference is taken
// without a null test.
Managers::Game::FieldManager& Field() { return *Managers::Manager::Field(); }

// A null object is skipped, so a member that the lookup does not find leaves the rest of a refresh
// working.
void SetShown(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

// Grey is only a change of material: the image keeps its tap handler, so the handlers must check
// the state themselves.
void SetGrey(engine::ui::Image* image, bool grey) {
    if (image) image->material = Define::GetUIMaterial(grey);
}

// Promotion counts as not leavable because DungeonAction answers it with a toast instead of the
// give-up popup. The two must agree, or the button would show the exit icon where it offers no
// exit.
bool IsLeavableDungeon(FieldType field) { return field != FieldType::Stage && field != FieldType::Promotion; }

// Either entry may be null, and both callers skip such a pass. Subscribe and WhenPassBadgeChanged
// share this list, so a pass added here is both watched and counted.
std::vector<Data::DbUserPass*> WatchedPasses() {
    auto& currency = Controller::CurrencyController::I();
    return {currency.GetPassInfo(Data::PassType::LevelPass), currency.GetPassInfo(Data::PassType::StagePass)};
}

}  // namespace

engine::ScreenDecl UI_MainRight::Declaration() {
    return UIBases::DeclareScreen<UI_MainRight>(Managers::Base::UIManager::kSceneFolder);
}

// The order matters: members are bound before anything looks them up, and the handlers are
// subscribed before the first refresh. If the base Init returns false, nothing here is bound or
// subscribed.
bool UI_MainRight::Init() {
    if (!UI_Scene::Init()) return false;
    BindAll(Bindings{});
    if (auto* canvas = gameObject().GetComponent<engine::ui::Canvas>()) canvas->SetSortingOrder(kSortingOrder);
    for (GameObjects badge : {GameObjects::IMG_QuestBadge, GameObjects::IMG_PassBadge, GameObjects::IMG_MenuBadge,
                              GameObjects::IMG_MailBadge, GameObjects::IMG_AttendBadge,
                              GameObjects::IMG_AttendEventBadge, GameObjects::IMG_DropEventBadge}) {
        if (engine::GameObject* go = Object(badge)) go->GetOrAddComponent<Features::RepeatingScale>();
    }
    auto& resources = *Managers::Manager::Resource();
    // Index 0 is the way in and index 1 the way out. Both are loaded before BindRunControls,
    // because its unlock callback runs WhenFieldChanged, which reads them.
    dungeonSprite_ = {resources.Load<engine::Sprite>(kDungeonSprite),
                      resources.Load<engine::Sprite>(kDungeonExitSprite)};
    BindRunControls();
    BindButtons();
    Subscribe();
    RefreshAll();
    // WhenDropEventChanged compares the player's event money with this cost, so the cost is read
    // first. That is why the handler is called here and is not part of RefreshAll.
    dropShopMinNeed_ = Data::DbDropEventShop::GetMinCost();
    WhenDropEventChanged();
    OpenMenu(false);
    return true;
}

// Auto progress takes taps at once. Auto skill and the dungeon get their tap handler only inside
// the callback given to UI_Locked, so before that callback runs a tap on them does nothing here.
void UI_MainRight::BindRunControls() {
    OnClick(
        ButtonObject(Buttons::B_AutoProgressOnOff), [this] { ToggleAutoProgress(); }, UIEffectType::Bounce);
    engine::GameObject* autoSkill = ButtonObject(Buttons::B_AutoSkillOnOff);
    auto* autoSkillLock = Get<engine::ui::Image>(Images::IMG_AutoSkillLockIcon);
    if (autoSkill && autoSkillLock) {
        autoSkill->GetOrAddComponent<UI_Locked>()->Set(
            Data::LockType::AutoSkill, nullptr, &autoSkillLock->gameObject(), nullptr, [autoSkill] {
                OnClick(
                    autoSkill, [] { Controller::SettingController::I().ChangeAutoSkill(); }, UIEffectType::Bounce);
            });
    }
    auto* dungeon = Get<engine::ui::Image>(Images::B_Dungeon);
    if (dungeon) {
        dungeon->gameObject().GetOrAddComponent<UI_Locked>()->Set(
            Data::LockType::Dungeon, dungeon, Object(GameObjects::IMG_DungeonLockIcon), nullptr,
            [this, go = &dungeon->gameObject()] {
                OnClick(
                    go, [this] { DungeonAction(); }, UIEffectType::Bounce);
                // The flag must drop before the refresh below, which reads it to decide whether
                // the button stays grey.
                isDungeonLocked_ = false;
                WhenFieldChanged();
            });
    }
    if (auto* badge = Get<engine::ui::Image>(Images::IMG_DungeonBadge)) {
        auto& flag = Controller::BadgeController::Data().Dungeon;
        // The badge keeps a reference to the controller's flag, not a copy of its value, so the
        // flag has to outlive the badge.
        badge->gameObject().GetOrAddComponent<UI_Badge>()->Set(
            {&flag}, [&flag] { return flag.Value(); }, Data::LockType::Dungeon);
    }
}

void UI_MainRight::BindButtons() {
    // The save button is bound as an image because SetSaveBlock swaps its material; the tap goes
    // on the image's own object.
    if (auto* save = Get<engine::ui::Image>(Images::B_Save))
        OnClick(
            &save->gameObject(), [this] { Save(); }, UIEffectType::None);
    OnClick(
        ButtonObject(Buttons::B_SubMenu), [this] { OpenMenu(true); }, UIEffectType::None);
    OnClick(
        ButtonObject(Buttons::B_Close), [this] { OpenMenu(false); }, UIEffectType::None);
    OnClick(
        ButtonObject(Buttons::IMG_Dimmed), [this] { OpenMenu(false); }, UIEffectType::None);
    OnClick(
        ButtonObject(Buttons::B_PowerSaving),
        [] {
            Managers::Manager::UI()->SetPowerSavingTimer(true);
            Managers::Manager::UI()->StartPowerSaving();
        },
        UIEffectType::None);
    if (auto* stageMove = Get<engine::ui::Image>(Images::B_StageMove)) {
        OnClick(
            &stageMove->gameObject(), [this] { OpenStageMove(); }, UIEffectType::Bounce);
    }
    BindMenuEntry(Buttons::B_Quest, HudPopup::UI_Quest, false);
    BindMenuEntry(Buttons::B_Setting, HudPopup::UI_Setting, false);
    BindMenuEntry(Buttons::B_Ranking, HudPopup::UI_Ranking, true);
    BindMenuEntry(Buttons::B_Pass, HudPopup::UI_Pass, true);
    BindMenuEntry(Buttons::B_Mail, HudPopup::UI_Mail, true);
    BindMenuEntry(Buttons::B_Attend, HudPopup::UI_Attend, true);
    // These two are bound as plain objects, since WhenEventAttendChanged and WhenDropEventChanged
    // show or hide the whole button.
    for (auto [member, popup] : {std::pair{GameObjects::B_AttendEvent, HudPopup::UI_Attend7Days},
                                 std::pair{GameObjects::B_DropEvent, HudPopup::UI_EventShop}}) {
        OnClick(
            Object(member),
            [this, popup] {
                HudScreens().Call(&IHudScreens::Open, kName, popup);
                OpenMenu(false);
            },
            UIEffectType::Bounce);
    }
}

// Popups are asked for by enum value through IHudScreens, so no menu popup's class is named here.
// The sub-menu closes after each request, so it is not left open behind the popup.
void UI_MainRight::BindMenuEntry(Buttons button, HudPopup popup, bool bounce) {
    OnClick(
        ButtonObject(button),
        [this, popup] {
            HudScreens().Call(&IHudScreens::Open, kName, popup);
            OpenMenu(false);
        },
        bounce ? UIEffectType::Bounce : UIEffectType::None);
}

void UI_MainRight::Subscribe() {
    auto& settings = Controller::SettingController::Data();
    auto& badges = Controller::BadgeController::Data();
    auto& currency = Controller::CurrencyController::I();
    auto& eventAttend = Controller::EventAttendController::Data();
    // Drops whatever arguments the event carries and calls the given handler. Each subscription is
    // kept in subscriptions_, so its lifetime is tied to this layer, whose pointer the callback
    // holds.
    auto watch = [this](auto& source, void (UI_MainRight::*refresh)()) {
        subscriptions_.push_back(source.ValueChanged.Subscribe([this, refresh](auto&&...) { (this->*refresh)(); }));
    };
    watch(settings.IsAutoProgress, &UI_MainRight::WhenAutoProgressChanged);
    watch(settings.IsAutoSkill, &UI_MainRight::WhenAutoSkillChanged);
    watch(Field().CurFieldModel(), &UI_MainRight::WhenFieldChanged);
    for (Data::DbUserPass* pass : WatchedPasses()) {
        if (!pass) continue;
        for (auto* flags : {&pass->CanGetNormal, &pass->CanGetPremium}) {
            // Each reward flag of both tracks is watched on its own, so claiming or earning a
            // single reward is enough to recompute the pass dot.
            for (auto& flag : *flags) watch(*flag, &UI_MainRight::WhenPassBadgeChanged);
        }
    }
    watch(Data::DbUserCurrency::Wallet().Mail, &UI_MainRight::WhenMailChanged);
    watch(badges.Attend, &UI_MainRight::WhenAttendChanged);
    watch(badges.Quests, &UI_MainRight::WhenQuestBadgeChanged);
    // Both values lead to one handler: the id decides whether the button shows, the other flag
    // whether its dot does.
    watch(eventAttend.CurrentId, &UI_MainRight::WhenEventAttendChanged);
    watch(eventAttend.CanRewarded, &UI_MainRight::WhenEventAttendChanged);
    watch(Controller::DropEventController::I().CanUseShop, &UI_MainRight::WhenDropEventChanged);
    watch(currency.GetMoneyModel(Data::CurrencyType::DropEventMoney), &UI_MainRight::WhenDropEventChanged);
    if (engine::Localization::HasCurrent()) {
        localeWatch_ =
            engine::Localization::Current().SubscribeLocaleChanged([this](const std::string&) { OnLanguageChanged(); });
    }
}

void UI_MainRight::RefreshAll() {
    WhenAutoProgressChanged();
    WhenAutoSkillChanged();
    WhenFieldChanged();
    WhenQuestBadgeChanged();
    WhenPassBadgeChanged();
    WhenMailChanged();
    WhenAttendChanged();
    WhenEventAttendChanged();
}

// Only the two handlers that write localized text are run again; the others set images, colours
// and visibility.
void UI_MainRight::OnLanguageChanged() {
    WhenFieldChanged();
    WhenAutoProgressChanged();
}

// Asks the field each time instead of keeping a flag, so the same call both greys the button and
// lights it again.
void UI_MainRight::SetSaveBlock() { SetGrey(Get<engine::ui::Image>(Images::B_Save), !Field().CanSave()); }

void UI_MainRight::OpenMenu(bool isOpen) { SetShown(Object(GameObjects::P_SubMenu), isOpen); }

// The setting is flipped only on the stage ladder and below the last stage. If the table held 10
// levels, stage 9 could toggle and stage 10 would get the toast. The icons are not touched here:
// the setting's change event brings WhenAutoProgressChanged.
void UI_MainRight::ToggleAutoProgress() {
    if (Field().CurField() != FieldType::Stage) {
        ShowToast(kOnlyOnStageText);
    } else if (Controller::LevelController::Data().Stage.Value() >= Data::DbStageLevel::Count()) {
        ShowToast(kLastStageText);
    } else {
        auto& settings = Controller::SettingController::I();
        settings.SetAutoProgress(!Controller::SettingController::Data().IsAutoProgress.Value());
    }
}

// One button serves as entry and exit, chosen by the field at the moment of the tap. On the stage
// it opens the dungeon list, during a promotion it only explains itself, and elsewhere it offers
// to give up.
void UI_MainRight::DungeonAction() {
    switch (Field().CurField()) {
        case FieldType::Stage:
            HudScreens().Call(&IHudScreens::Open, kName, HudPopup::UI_Dungeon);
            OpenMenu(false);
            return;
        case FieldType::Promotion: ShowToast(kPromotionDungeonText); return;
        case FieldType::TrainingDungeon: GiveUpDungeon(true); return;
        default:
            // Every other dungeon, the raid ground too, shows the way out and is left by it.
            GiveUpDungeon(false);
            return;
    }
}

// Nothing is left until the player confirms. The callbacks capture only the training flag and the
// fade, not this layer, so they do not depend on it still being there when they run.
void UI_MainRight::GiveUpDungeon(bool training) {
    auto& ui = *Managers::Manager::UI();
    auto* confirm = ui.ShowPopupUI<UI_DefaultPopup>();
    if (!confirm) return;
    confirm->Set(kGiveUpText, [training] {
        auto* fade = Managers::Manager::UI()->ShowSceneUI<UI_Fade>();
        // Captured by value below, because the fade's callback may run after this confirm callback
        // has returned.
        auto leave = [training] {
            Field().GiveUpDungeon();
            // A training run has a screen of its own to take down, and that follows the field's
            // exit.
            if (training) Managers::Base::AbsenceScreens().Call(&Managers::Base::IAbsenceScreens::RemoveTrainingStage);
        };
        // Without a fade screen the dungeon is still left, only without the transition.
        if (!fade) {
            leave();
            return;
        }
        // The exit runs from the fade-in callback and the fade-out starts after it. The handle is
        // tested again because leaving may have destroyed the fade.
        fade->FadeIn([leave, handle = engine::Handle<UI_Fade>(fade)] {
            leave();
            if (handle) handle->FadeOut();
        });
    });
}

// CanSave is checked at the tap, since the grey button still takes taps; a tap during the wait
// shows the time left instead.
void UI_MainRight::Save() {
    if (Field().CanSave()) {
        // The handle covers a layer destroyed before the callback runs; in that case there is no
        // button left to update.
        Field().ProcessSave([handle = engine::Handle<UI_MainRight>(this)] {
            if (handle) handle->SetSaveBlock();
        });
    } else {
        ShowSaveWaitToast(Field().SaveWaitTime());
    }
}

void UI_MainRight::OpenStageMove() {
    // The button is only greyed off the stage, not unbound, so this test is what stops the popup
    // from opening there.
    if (Field().CurField() != FieldType::Stage) return;
    HudScreens().Call(&IHudScreens::Open, kName, HudPopup::UI_StageMove);
    OpenMenu(false);
}

void UI_MainRight::WhenAutoProgressChanged() {
    const bool on = Controller::SettingController::Data().IsAutoProgress.Value();
    SetShown(Object(GameObjects::IMG_AutoProgressOn), on);
    SetShown(Object(GameObjects::IMG_AutoProgressOff), !on);
    if (auto* text = Get<engine::ui::Text>(Texts::T_ProgressOption)) {
        text->text = Utils::LocalString::Get(on ? kProgressOnText : kProgressOffText);
    }
}

void UI_MainRight::WhenAutoSkillChanged() {
    const bool on = Controller::SettingController::Data().IsAutoSkill.Value();
    SetShown(Object(GameObjects::IMG_AutoSkillOn), on);
    if (auto* text = Get<engine::ui::Text>(Texts::T_AutoSkill))
        text->color = on ? Define::ColorFFF8AA : Define::ColorE4E4F1;
}

// Combines the field with the unlock state. In the training dungeon the button has the exit icon
// and text; in a promotion it has the entry icon and text but is grey. While the dungeon is still
// locked it is grey in every field.
void UI_MainRight::WhenFieldChanged() {
    const FieldType field = Field().CurField();
    if (auto* dungeon = Get<engine::ui::Image>(Images::B_Dungeon)) {
        SetGrey(dungeon, field == FieldType::Promotion || isDungeonLocked_);
        dungeon->sprite = dungeonSprite_[IsLeavableDungeon(field) ? 1 : 0];
    }
    if (auto* text = Get<engine::ui::Text>(Texts::T_Dungeon)) {
        text->text = Utils::LocalString::Get(IsLeavableDungeon(field) ? kDungeonExitText : kDungeonText);
    }
    const bool onStage = field == FieldType::Stage;
    SetGrey(Get<engine::ui::Image>(Images::B_StageMove), !onStage);
    SetShown(Object(GameObjects::IMG_StageMoveLock), !onStage);
}

void UI_MainRight::WhenQuestBadgeChanged() {
    // The Quests value serves only as a trigger; whether the dot shows is the controller's
    // decision.
    SetShown(Object(GameObjects::IMG_QuestBadge), Controller::BadgeController::I().IsQuestBadgeOn());
}

// The dot is the OR over both tracks of both passes, so one claimed reward clears it only if no
// other is waiting.
void UI_MainRight::WhenPassBadgeChanged() {
    bool any = false;
    for (const Data::DbUserPass* pass : WatchedPasses()) {
        if (!pass) continue;
        for (const auto* flags : {&pass->CanGetNormal, &pass->CanGetPremium}) {
            for (const auto& flag : *flags) any = any || flag->Value();
        }
    }
    SetShown(Object(GameObjects::IMG_PassBadge), any);
}

void UI_MainRight::WhenMailChanged() {
    // The watches are rebuilt from the current list on each run. Without the clear, a mail that
    // stays in the list would gain another watch every time.
    mailWatches_.clear();
    for (const auto& mail : Data::DbUserCurrency::Wallet().Mail.Value()) {
        // An entry can hold no mail; it has no claimed flag to watch.
        if (!mail->Value()) continue;
        mailWatches_.push_back(
            mail->Value()->IsRewarded.ValueChanged.Subscribe([this](auto&&...) { WhenMailChanged(); }));
    }
    canMailRewarded_ = Controller::CurrencyController::I().CanGetAnyMailReward();
    SetShown(Object(GameObjects::IMG_MailBadge), canMailRewarded_);
    SetMenuBadge();
}

void UI_MainRight::WhenAttendChanged() {
    canAttendRewarded_ = Controller::BadgeController::Data().Attend.Value();
    SetShown(Object(GameObjects::IMG_AttendBadge), canAttendRewarded_);
    SetMenuBadge();
}

// Uses the two cached flags, so the mail and attendance handlers can each update the dot without
// recomputing the other's part. Quests and passes do not light it.
void UI_MainRight::SetMenuBadge() {
    SetShown(Object(GameObjects::IMG_MenuBadge), canAttendRewarded_ || canMailRewarded_);
}

void UI_MainRight::WhenEventAttendChanged() {
    const auto& eventAttend = Controller::EventAttendController::Data();
    // An id of 0 means that no attendance event is running, and the button is hidden.
    SetShown(Object(GameObjects::B_AttendEvent), eventAttend.CurrentId.Value() != 0);
    SetShown(Object(GameObjects::IMG_AttendEventBadge), eventAttend.CanRewarded.Value());
}

void UI_MainRight::WhenDropEventChanged() {
    SetShown(Object(GameObjects::B_DropEvent), Controller::DropEventController::I().CanUseShop.Value());
    const auto& money = Controller::CurrencyController::I().GetMoneyModel(Data::CurrencyType::DropEventMoney);
    // The dot means that at least the cheapest item is affordable. With a lowest cost of 30, 29
    // shows no dot and 30 does.
    SetShown(Object(GameObjects::IMG_DropEventBadge), money.Value() >= dropShopMinNeed_);
}

engine::GameObject* UI_MainRight::Object(GameObjects member) const { return Get<engine::GameObject>(member); }

// Gives null when the button is not bound, where taking its gameObject would dereference a null
// pointer.
engine::GameObject* UI_MainRight::ButtonObject(Buttons member) const {
    auto* button = Get<engine::ui::Button>(member);
    return button ? &button->gameObject() : nullptr;
}

}  // namespace UIs

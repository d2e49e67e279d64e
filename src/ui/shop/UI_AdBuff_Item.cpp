/*
 * Takes one buff row from its table entry to a running buff. SetInfo ties the row to the table row
 * and the user's record, binds the watch button and watches IsUsing, whose handler
 * WhenUsingChanged redraws the button, icons and texts. A tap runs through WatchAd, BuffWithDelay,
 * UseAfterDelay and UseBuff, which starts the buff and asks for a save. Disabling the row disposes
 * the watch and enabling reconnects it.
 */
#include "ui/shop/UI_AdBuff_Item.h"

#include <cstdio>
#include <string>
#include <utility>

#include "core/Define.h"
#include "core/Extension.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/SaveTrigger.h"
#include "core/ScreenDeclaration.h"
#include "core/ServerClock.h"
#include "core/TextFormat.h"
#include "core/UIManager.h"
#include "data/DbAdBuff.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/CurrencyController.h"
#include "rules/QuestController.h"
#include "services/AdManager.h"
#include "userdata/DbUserAdBuff.h"

namespace UIs {
namespace {

using Controller::CurrencyController;

const engine::Sprite* LoadSprite(const std::string& name) {
    return Managers::Manager::Resource()->Load<engine::Sprite>(name);
}

// withReward has to agree with the class's ShowsReward, because SetInfo looks for kRewardImage
// just when that returns true.
std::vector<engine::ChildDecl> RowChildren(bool withReward) {
    using engine::Child;
    using engine::ui::Image;
    using engine::ui::Text;
    std::vector<engine::ChildDecl> children{Child<Text>(UI_AdBuff_Item::kName), Child<Text>(UI_AdBuff_Item::kBuff),
                                            Child<Text>(UI_AdBuff_Item::kTime),
                                            Child<Image>(UI_AdBuff_Item::kBuffImage)};
    if (withReward) children.push_back(Child<Image>(UI_AdBuff_Item::kRewardImage));
    return children;
}

}  // namespace

engine::ScreenDecl UI_AdBuff_Item::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_AdBuff_Item>(Managers::Base::UIManager::kSubItemFolder);
    decl.children = RowChildren(true);
    return decl;
}

engine::ScreenDecl UI_AdBuff_Speed_Item::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_AdBuff_Speed_Item>(Managers::Base::UIManager::kPopupFolder);
    // The speed row sits inside the popup's template, so the declaration names that template and
    // the object's path in it, replacing a template of its own.
    decl.templatePath = std::string(Managers::Base::ResourceManager::kPrefabFolder) +
                        Managers::Base::UIManager::kPopupFolder + "UI_AdBuff";
    decl.objectPath = "Panel/UI_AdBuff_Speed_Item";
    decl.children = RowChildren(false);
    return decl;
}

// Integer division drops the remainder: 1800 gives "30m", 90 gives "1m" and 45 gives "0m".
std::string UI_AdBuff_Item::DurationText(int seconds) { return std::to_string(seconds / 60) + "m"; }

// Minutes are not carried into hours: 3725 seconds gives 3725 / 60 = 62 and 3725 % 60 = 5, so
// "62:05".
std::string UI_AdBuff_Item::TimeLeftText(int seconds) {
    char secondsText[8];
    std::snprintf(secondsText, sizeof secondsText, "%02d", seconds % 60);
    return std::to_string(seconds / 60) + ":" + secondsText;
}

bool UI_AdBuff_Item::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    return true;
}

// Gives null when the child or its Text is missing, so callers test the result before writing.
engine::ui::Text* UI_AdBuff_Item::TextAt(const char* name) const {
    engine::GameObject* go = const_cast<engine::GameObject&>(gameObject()).FindInChildren(name, true);
    return go ? go->GetComponent<engine::ui::Text>() : nullptr;
}

void UI_AdBuff_Item::SetInfo(const Data::DbAdBuff& row) {
    Init();
    // Only the address is kept, so the table row must outlive this item.
    buffMeta_ = &row;
    buff_ = CurrencyController::I().GetAdBuff(row.Id);
    // Without a user record the row stays unfilled and its button unbound; the null buff_ also
    // keeps UseCondition false.
    if (!buff_) return;
    // Writes the name and effect texts, which needs buffMeta_ to be set already.
    OnLanguageChanged();
    if (engine::ui::Text* time = TextAt(kTime)) time->text = DurationText(row.Duration);
    auto setSprite = [this](const char* name, const std::string& sprite) {
        engine::GameObject* go = gameObject().FindInChildren(name, true);
        if (auto* image = go ? go->GetComponent<engine::ui::Image>() : nullptr) image->sprite = LoadSprite(sprite);
    };
    setSprite(kBuffImage, row.Resource);
    if (ShowsReward()) setSprite(kRewardImage, row.RewardResource);
    if (engine::ui::Image* button = Get<engine::ui::Image>(Images::B_WatchAd)) {
        Utils::Extension::BindEvent(
            &button->gameObject(), [this] { return UseCondition(); }, [this](auto&) { WatchAd(); },
            Utils::UIEffectType::Bounce, false);
    }
    Utils::EventsManager::Config watch;
    watch.handler = [this] { WhenUsingChanged(); };
    // IsUsing is the one trigger named here. UseCount is read when the handler runs, so the uses
    // left are redrawn together with the start or end of a buff.
    watch.updatedField = {&buff_->IsUsing};
    adBuffUsingHandler_ = std::make_unique<Utils::EventsManager>(this, std::move(watch));
    if (engine::Localization::HasCurrent()) {
        languageWatch_ =
            engine::Localization::Current().SubscribeLocaleChanged([this](const std::string&) { OnLanguageChanged(); });
    }
    // Draws the current state by hand, so the row is right before IsUsing changes for the first
    // time.
    WhenUsingChanged();
}

void UI_AdBuff_Item::OnEnable() {
    UI_Base::OnEnable();
    // The watch does not exist until SetInfo has found the user's record, so an earlier enabling
    // has nothing to reconnect.
    if (adBuffUsingHandler_) adBuffUsingHandler_->Reconnect(true);
}

void UI_AdBuff_Item::OnDisable() {
    if (adBuffUsingHandler_) adBuffUsingHandler_->Dispose();
    UI_Base::OnDisable();
}

void UI_AdBuff_Item::OnLanguageChanged() {
    if (!buffMeta_) return;
    if (engine::ui::Text* name = TextAt(kName)) name->text = Utils::LocalString::Get(buffMeta_->NameId);
    if (engine::ui::Text* buff = TextAt(kBuff)) {
        buff->text =
            Utils::FormatText(Utils::LocalString::Get(buffMeta_->DescriptionId), std::to_string(buffMeta_->Buff));
    }
}

bool UI_AdBuff_Item::UseCondition() const {
    // The pointers are tested first because the later terms read through them. With a limit of 3,
    // a UseCount of 2 still allows a use and 3 does not.
    return buff_ && buffMeta_ && !usePending_ && !buff_->IsUsing.Value() && buff_->UseCount < buffMeta_->LimitPerDay;
}

// Redraws everything that depends on the buff's state. The watch text has three cases: usable
// shows the invitation, running starts the countdown, and otherwise it shows the spent text. It
// can be called at any time, as it does nothing before SetInfo has set both pointers.
void UI_AdBuff_Item::WhenUsingChanged() {
    if (!buff_ || !buffMeta_) return;
    const bool usable = UseCondition();
    if (engine::ui::Text* count = Get<engine::ui::Text>(Texts::T_UseCount)) {
        // The text takes the uses left, then the limit: with a limit of 3 and one use made it gets
        // 2 and 3.
        count->text = Utils::FormatText(Utils::LocalString::Get(kUseCountText),
                                        std::to_string(buffMeta_->LimitPerDay - buff_->UseCount),
                                        std::to_string(buffMeta_->LimitPerDay));
    }
    if (engine::ui::Image* button = Get<engine::ui::Image>(Images::B_WatchAd)) {
        button->material = Define::GetUIMaterial(!usable);
    }
    if (engine::GameObject* ad = Get<engine::GameObject>(GameObjects::IMG_Ad)) ad->SetActive(usable);
    if (engine::GameObject* left = Get<engine::GameObject>(GameObjects::IMG_TimeLeft)) left->SetActive(!usable);
    if (engine::ui::Image* ad = Get<engine::ui::Image>(Images::IMG_Ad)) {
        // A player who owns AdSkip sees the gift icon in place of the advertisement icon.
        ad->sprite = LoadSprite(CurrencyController::I().Have(Data::CurrencyType::AdSkip) ? kGiftSprite : kAdSprite);
    }
    engine::ui::Text* watch = Get<engine::ui::Text>(Texts::T_WatchAd);
    engine::Scheduler& scheduler = engine::Engine::Current().scheduler();
    // The old countdown is stopped before a new one can start; otherwise two routines would write
    // the same text, and a finished buff's time could overwrite the invitation.
    scheduler.Kill(timeRoutine_);
    timeRoutine_ = {};
    if (usable) {
        if (watch) watch->text = Utils::LocalString::Get(kWatchText);
    } else if (buff_->IsUsing.Value()) {
        timeRoutine_ = scheduler.Start(CountDown(), {}, Life());
    } else if (watch) {
        watch->text = Utils::LocalString::Get(kSpentText);
    }
}

engine::Routine UI_AdBuff_Item::CountDown() {
    // The candle counts the buff's own time; the row only shows it.
    int left = buff_->LeftTime;
    // LeftTime is read once and the local copy then drops by one per real second. From 3 the row
    // shows 0:03, 0:02 and 0:01, then the routine ends; the next text comes from WhenUsingChanged
    // when IsUsing changes.
    while (left > 0) {
        if (engine::ui::Text* watch = Get<engine::ui::Text>(Texts::T_WatchAd)) watch->text = TimeLeftText(left);
        co_await engine::WaitForSecondsRealtime(1);
        --left;
    }
}

void UI_AdBuff_Item::WatchAd() {
    // With no ad manager the tap does nothing. The callback holds a handle instead of a bare
    // pointer, because the row may be gone by the time the advertisement reports back.
    if (auto* ads = Managers::Manager::Ad())
        ads->ShowAd([alive = engine::Handle<UI_AdBuff_Item>(this)] {
            if (UI_AdBuff_Item* row = alive.Get()) row->BuffWithDelay();
        });
}

void UI_AdBuff_Item::BuffWithDelay() {
    // Set before the delay starts, so UseCondition refuses taps until UseBuff runs.
    usePending_ = true;
    // The quest counts the watched advertisement itself, before UseBuff decides whether the buff
    // starts.
    Controller::QuestController::I().DoQuests(Data::QuestType::CheckBuffAdWatch, 1);
    engine::Engine::Current().scheduler().Start(UseAfterDelay(), {}, Life());
}

engine::Routine UI_AdBuff_Item::UseAfterDelay() {
    co_await engine::WaitForSeconds(kUseDelay);
    UseBuff();
}

void UI_AdBuff_Item::UseBuff() {
    // Must be cleared before the check below: UseCondition is false while it is set, so the buff
    // would never start.
    usePending_ = false;
    // Checked again: a running or spent buff is never started a second time.
    if (!UseCondition()) return;
    buff_->Use(ServerClock::Now());
    // Asked for after Use, so that the save comes once the buff has been started.
    SaveTrigger().Call(&ISaveTrigger::ForceSave, FORCESAVE::AD);
}

}  // namespace UIs

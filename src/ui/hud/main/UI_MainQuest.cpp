/*
 * Shows the current quest on the banner and claims its reward on a tap. The quest row is the
 * shared state: a new quest id redraws the whole banner, while a new count redraws only the
 * progress and the claim marks. Guide quests and main quests come from different tables, so each
 * method first asks which kind is running. A claim goes through QuestController, and the banner
 * removes itself once the main chain has ended.
 */
#include "ui/hud/main/UI_MainQuest.h"

#include <string>

#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/SaveTrigger.h"
#include "core/ScreenDeclaration.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "data/DbCurrency.h"
#include "data/DbPlay.h"
#include "engine/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/QuestController.h"
#include "ui/hud/main/HudScreens.h"
#include "ui/hud/main/OnClick.h"
#include "ui/hud/main/UI_MainLeft.h"
#include "ui/hud/notices/UI_Toast.h"
#include "ui/hud/widgets/UI_Badge.h"
#include "ui/hud/widgets/UI_Locked.h"
#include "userdata/DbUserMainQuest.h"

namespace UIs {
namespace {

Data::DbUserMainQuest& Quest() { return Controller::QuestController::Data(); }

// The chain ends once its loops pass the play constant.
bool ChainHasEnded(const Data::DbUserMainQuest& quest) {
    // The limit itself is still played: with a constant of 3, loop count 3 goes on and 4 ends the
    // chain. A running guide or a missing constant means the chain has not ended.
    const Data::DbPlay* maxLoop = Data::DbPlay::Get(Data::PlayType::MainQuestMaxLoop);
    return !quest.IsOnGuide.Value() && maxLoop && static_cast<float>(quest.LoopCount.Value()) > maxLoop->Value;
}

}  // namespace

engine::ScreenDecl UI_MainQuest::Declaration() { return UI_MainLeft::DeclareWidget<UI_MainQuest>("UI_MainQuest"); }

bool UI_MainQuest::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    OnClick(
        &gameObject(), [this] { Claim(); }, Utils::UIEffectType::Bounce, false);
    Data::DbUserMainQuest& quest = Quest();
    subscriptions_.push_back(quest.QuestId.ValueChanged.Subscribe([this](auto&&...) { WhenQuestChanged(); }));
    subscriptions_.push_back(quest.DoCount.ValueChanged.Subscribe([this](auto&&...) { WhenCountChanged(); }));
    if (engine::Localization::HasCurrent()) {
        subscriptions_.push_back(engine::Localization::Current().SubscribeLocaleChanged(
            [this](const std::string&) { OnLanguageChanged(); }));
    }
    WhenQuestChanged();
    return true;
}

// The quest's name is looked up in the current language, so the text has to be built again.
void UI_MainQuest::OnLanguageChanged() { WhenQuestChanged(); }

// Collects name and reward from whichever table applies, then fills the banner in one go. A quest
// without a table row returns early and leaves the banner as it was.
void UI_MainQuest::WhenQuestChanged() {
    const Data::DbUserMainQuest& quest = Quest();
    Data::CurrencyType rewardType{};
    std::int64_t rewardCount = 0;
    std::string name;
    if (quest.IsOnGuide.Value()) {
        const Data::DbGuideQuest* guide = quest.GuideMeta();
        if (!guide) return;
        // A guide quest without rewards keeps the defaults above, so its count shows as 0.
        if (!guide->Rewards.empty()) {
            rewardType = guide->Rewards.front().currencyType;
            rewardCount = guide->Rewards.front().count;
        }
        // The guide's number is its distance from the base: an id 3 above it puts "3." before the
        // name.
        name = std::to_string(guide->Id - kGuideNumberBase) + "." + Utils::LocalString::Get(guide->NameId);
    } else {
        if (ChainHasEnded(quest)) {
            RemoveBanner();
            return;
        }
        const Data::DbMainQuest* main = quest.MainMeta();
        if (!main) return;
        rewardType = main->RewardType;
        rewardCount = main->RewardCounts;
        name = Utils::LocalString::Get(main->NameId);
    }
    if (auto* text = Get<engine::ui::Text>(Texts::T_Name)) text->text = name;
    if (auto* text = Get<engine::ui::Text>(Texts::T_RewardCount)) text->text = std::to_string(rewardCount);
    if (auto* image = Get<engine::ui::Image>(Images::IMG_Reward)) {
        const Data::DbCurrency* currency = Data::DbCurrency::Get(rewardType);
        image->sprite = currency ? Managers::Manager::Resource()->Load<engine::Sprite>(currency->Resource) : nullptr;
    }
    // The goal belongs to the quest, so the progress text can be out of date even when the count
    // itself has not changed.
    WhenCountChanged();
}

void UI_MainQuest::WhenCountChanged() {
    const Data::DbUserMainQuest& quest = Quest();
    // The goal and the claim state are asked for only once the quest's row is known to exist.
    const bool known = quest.IsOnGuide.Value() ? quest.GuideMeta() != nullptr : quest.MainMeta() != nullptr;
    if (!known) return;
    if (auto* text = Get<engine::ui::Text>(Texts::T_Count)) {
        // Three steps done of a goal of five read "3/5".
        text->text = std::to_string(quest.DoCount.Value()) + "/" + std::to_string(quest.Goal());
    }
    const bool claimable = quest.CanRewarded();
    for (GameObjects member : {GameObjects::IMG_Glow, GameObjects::IMG_Hand}) {
        if (engine::GameObject* go = Get<engine::GameObject>(member)) go->SetActive(claimable);
    }
}

void UI_MainQuest::Claim() {
    const Data::DbUserMainQuest& quest = Quest();
    const bool known = quest.IsOnGuide.Value() ? quest.GuideMeta() != nullptr : quest.MainMeta() != nullptr;
    // A tap on an unfinished quest ends here, without sound or save.
    if (!known || !quest.CanRewarded()) return;
    if (auto* sound = Managers::Manager::Sound()) sound->PlaySFX(Managers::Base::SFXType::UI_MainQuest);
    // Where the reward flies from, read before the claim may remove the banner.
    auto* reward = Get<engine::ui::Image>(Images::IMG_Reward);
    const engine::Vector3 from = reward ? reward->gameObject().transform().position() : engine::Vector3{};
    // Can change the quest and so lead back into WhenQuestChanged, which may remove this banner.
    // The steps after it use only the local position and shared services, no members; keep it that
    // way.
    Controller::QuestController::I().GetMainQuestReward();
    HudScreens().Call(&IHudScreens::ShowRewardEffect, from);
    // Comes after the claim, so that the save includes it.
    SaveTrigger().Call(&ISaveTrigger::ForceSave, FORCESAVE::Main_QUEST);
}

void UI_MainQuest::RemoveBanner() {
    // Dropped before the object is destroyed, so that no later quest or language change calls into
    // a banner on its way out.
    subscriptions_.clear();
    if (auto* resources = Managers::Manager::Resource()) resources->Destroy(&gameObject());
}

}  // namespace UIs

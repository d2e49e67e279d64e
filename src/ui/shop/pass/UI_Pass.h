/*
 * Declares the pass popup, the meeting point of two kinds of scroll row and the state they are
 * shown for. UI_Pass_Item and UI_SeasonPassReward_Item look the popup up through the UI manager,
 * and after a claim they call UpdateBasicPass or UpdateSeasonPass on it, so the neighbouring rows
 * are refreshed along with the pressed one. The shown pass and the shown tier are the state the
 * private methods share. Watchers owned by the popup are kept apart for progress, badges and
 * claim-all buttons.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/DynamicScroll.h"
#include "core/EventsManager.h"
#include "core/UI_Popup.h"
#include "data/Enums.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/template/ScreenCatalog.h"
#include "ui/shop/pass/PassItems.h"
#include "ui/shop/pass/UI_Pass_Item.h"
#include "ui/shop/pass/UI_SeasonPassReward_Item.h"

namespace Data {
class DbCostume;
class DbPassShop;
class DbUserPass;
class IDbShop;
}  // namespace Data
namespace engine {
class Sprite;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
namespace Features {
class DynamicScrollRect;
}

namespace UIs {

// The popup of the four passes, chosen by category tabs: the level and stage passes with five
// tiers each, the soul pass, and the season pass with its reward rows and point quests. It shows
// the rows of the chosen tier or season, the progress gauge, whether the tier is owned, the
// period left, red-dot badges and the claim-all buttons; every claim goes through the rules.
class UI_Pass : public UIBases::UI_Popup {
public:
    static constexpr std::int32_t kPeriodText = 210136;
    static constexpr std::int32_t kPeriodOverText = 210140;
    static constexpr std::int32_t kOwnedText = 210144;
    static constexpr float kScrollSeconds = 0.1f;
    static constexpr float kSeasonGaugeSeconds = 0.5f;
    // Korean for "free", held as literal text, while the three texts above are numeric ids.
    static constexpr const char* kFreePrice = "공짜";
    static constexpr const char* kTabSprite = "UI_TAB_Btn";
    static constexpr const char* kTabSelectedSprite = "UI_TAB_Btn_Selected";
    // The space and the digit belong to the sprite name; trimming them would give a different
    // name.
    static constexpr const char* kCategorySelectedSprite = "UI_MainBG_160x160 1";
    static constexpr const char* kSeasonTopSprite = "IMG_AfterlifePass";
    static constexpr const char* kChapterSprite = "Chapter";
    static constexpr const char* kDimmed = "IMG_Dimmed";
    static constexpr const char* kFinalReward = "IMG_SeasonPassFinalReward";
    static constexpr const char* kFinalRewardGrade = "T_SeasonPassFinalRewardGrade";
    static constexpr const char* kQuestContent = "Viewport/Content";

    // Each enum is paired with one component type in Bindings, so a child needed as several types
    // stands in several enums. B_Buy, for example, is in Images, GameObjects and Buttons, and a
    // change to that child concerns all three.
    IDLE_BIND_ENUM(Texts, T_Title, T_Time, T_BasicGauge, T_SeasonGauge, T_Buy, T_BasicCurrentLevel, T_BasicNextLevel,
                   T_SeasonCurrentLevel, T_PassIndex, T_Pass1, T_Pass2, T_Pass3, T_Pass4, T_Pass5)
    IDLE_BIND_ENUM(Images, B_LevelPass, B_StagePass, B_SoulPass, B_SeasonPass, B_Pass1, B_Pass2, B_Pass3, B_Pass4,
                   B_Pass5, B_SeasonPassReward, B_SeasonPassQuest, IMG_PassIcon, IMG_BasicGauge, IMG_SeasonGauge, B_Buy,
                   B_BasicGetAll, B_SeasonGetAll, IMG_Top, IMG_TopPassBg, IMG_Pass1, IMG_Pass2, IMG_Pass3, IMG_Pass4,
                   IMG_Pass5)
    IDLE_BIND_ENUM(GameObjects, IMG_BadgePass1, IMG_BadgePass2, IMG_BadgePass3, IMG_BadgePass4, IMG_BadgePass5,
                   IMG_BadgeSeasonPassReward, IMG_BadgeSeasonPassQuest, IMG_BadgeLevelPass, IMG_BadgeStagePass,
                   IMG_BadgeSoulPass, IMG_BadgeSeasonPass, B_Buy, IMG_Purchased, IMG_LockBG, IMG_LockIcon, IMG_TimeBG,
                   IMG_Top, IMG_TopPassBg, BasicPassView, SeasonPassRewardView, SeasonPassQuestView, BasicPassTabs,
                   SeasonPassTabs, IMG_BasicPassTopBG, IMG_SeasonPassTopBG, B_SeasonGetAll,
                   IMG_SeasonPassFinalRewardGrade)
    IDLE_BIND_ENUM(Scrolls, BasicPassView, SeasonPassRewardView)
    IDLE_BIND_ENUM(Buttons, B_Buy)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::ui::Image, Images>,
                             UIBases::Binds<engine::GameObject, GameObjects>,
                             UIBases::Binds<Features::DynamicScrollRect, Scrolls>,
                             UIBases::Binds<engine::ui::Button, Buttons>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override {}
    void OnEnable() override;
    void OnDisable() override;

    // Before the set-up this only remembers the category, which the set-up then opens.
    void OpenCategory(Data::PassType category);
    // Every basic row refreshes its marks, then the gauge.
    void UpdateBasicPass();
    // Every season row refreshes its marks, then the season gauge.
    void UpdateSeasonPass();
    void OnLanguageChanged();

    // Which pass a category tab opens, and the badge of a pass's category tab.
    static Data::PassType ImagesToPassType(Images tab);
    static GameObjects PassTypeToBadge(Data::PassType pass);

    Data::PassType ShownPass() const { return passType_; }
    Data::CurrencyType ShownTier() const { return specificType_; }
    bool IsSetUp() const { return setUp_; }
    // Hands out the list itself, not a copy, so a caller acts on the rows on screen. The reference
    // is good only as long as the popup exists.
    Features::DynamicScroll<PassItem, UI_Pass_Item>& BasicPasses() { return basicPasses_; }
    Features::DynamicScroll<SeasonPassRewardItem, UI_SeasonPassReward_Item>& SeasonPasses() { return seasonPasses_; }

private:
    // A routine rather than a plain call, so the set-up need not be finished when the call that
    // starts it returns. OpenCategory has to cope with that gap.
    engine::Routine SetUpLater();
    void SetUp();
    void BuildRows();
    void ShowFinalReward();
    void ShowFinalRewardGrade();
    engine::GameObject* QuestContent() const;
    engine::ui::Image* FinalRewardFrame() const;
    void MakeQuestRows();
    void ReleaseQuestRows();
    void BindClicks();
    void MakeWatchers();
    // Returns the addresses of the owning pointers, not of the watchers, so a caller can reset or
    // replace a watcher while the popup stays its owner. An entry may point at a unique_ptr that
    // is still empty, so test it before use.
    std::vector<std::unique_ptr<Utils::EventsManager>*> Watchers();
    std::vector<std::unique_ptr<Utils::EventsManager>*> SeasonWatchers();

    void OnCategoryTabClicked(Images tab);
    void OnBasicPassTabClicked(Images tab, bool force);
    void OnSeasonPassTabClicked(Images tab);
    void SetBasicPassType(Data::PassType pass, Data::CurrencyType tier);
    void NameTierTabs();
    void SetIsBought();
    void SetPeriod(const std::string& timeLeft, bool dated);
    void ObtainShownTier();
    void SetBasicPassProgress();
    void SetSeasonPassProgress();
    void WhenCanGetAnyBasicRewardChanged();
    void WhenCanGetAnySeasonRewardChanged();
    bool CanGetAnyBasicReward() const;
    bool CanGetAnySeasonReward() const;
    void GetAllBasicRewards();
    void GetAllSeasonRewards();
    void SetBadge(Data::PassType pass);
    void WhenSeasonPassChanged();
    void OpenCostumeInfo();

    // The season pass has its own rows, gauge and claim-all button; the other three passes share
    // the basic ones. This test tells the two halves apart.
    bool OnSeasonTab() const { return passType_ == Data::PassType::SeasonPass; }
    bool IsOwned() const;
    // The shown tier's position in its pass's tier list.
    int TierIndex() const;
    const Data::DbPassShop* TierProduct() const;
    // Returns a reference, so the rows have to live in storage that outlasts the call, such as the
    // tables below. Don't keep the result across a rebuild of those tables.
    const std::vector<PassItem>& TierRows(Data::PassType pass, Data::CurrencyType tier) const;
    void Show(GameObjects member, bool shown) const;
    void SetText(Texts member, std::string text) const;
    void SetSprite(Images member, const engine::Sprite* sprite) const;
    // Takes the current selection by reference and the sprite pair as an argument, so that one
    // method can serve both levels of tabs: curOpenedCategory_ with categoryTabSprites_, and
    // curOpened_ with tabSprites_.
    void SelectTab(Images tab, std::optional<Images>& current, const std::array<const engine::Sprite*, 2>& sprites);

    std::array<const engine::Sprite*, 2> tabSprites_{};
    std::array<const engine::Sprite*, 2> categoryTabSprites_{};
    // Kept apart from curOpened_ because a category and a tab inside it are selected at the same
    // time. Both start empty, meaning that there is no earlier tab to unselect.
    std::optional<Images> curOpenedCategory_;
    std::optional<Images> curOpened_;
    // This watcher and the nine after it start null and are owned here, so none of them outlives
    // the popup. Code that can run before they are made must test for null.
    std::unique_ptr<Utils::EventsManager> seasonPassCheckEventManager_;
    std::unique_ptr<Utils::EventsManager> basicProgressEventsManager_;
    std::unique_ptr<Utils::EventsManager> seasonProgressEventsManager_;
    std::unique_ptr<Utils::EventsManager> levelPassBadgeEventsManager_;
    std::unique_ptr<Utils::EventsManager> stagePassBadgeEventsManager_;
    std::unique_ptr<Utils::EventsManager> soulPassBadgeEventsManager_;
    std::unique_ptr<Utils::EventsManager> seasonPassBadgeEventManager_;
    std::unique_ptr<Utils::EventsManager> canGetAnyBasicRewardEventsManager_;
    std::unique_ptr<Utils::EventsManager> canGetAnySeasonRewardEventsManager_;
    std::unique_ptr<Utils::EventsManager> seasonPassNextEventManager_;
    Features::DynamicScroll<PassItem, UI_Pass_Item> basicPasses_;
    Features::DynamicScroll<SeasonPassRewardItem, UI_SeasonPassReward_Item> seasonPasses_;
    // The pass and the tier form a pair: TierIndex looks for specificType_ in the tier list of
    // passType_, so the two have to change together.
    Data::PassType passType_ = Data::PassType::StagePass;
    Data::CurrencyType specificType_ = Data::CurrencyType::StagePass1;
    // The outer vector is indexed by tier and the inner one by row. The soul pass has no tiers, so
    // its table is flat.
    std::vector<std::vector<PassItem>> levelPassData_;
    std::vector<std::vector<PassItem>> stagePassData_;
    std::vector<PassItem> soulPassData_;
    // Turns a position counted from zero into a label counted from one: position 2 reads "3".
    std::array<const char*, 5> passNum_{"1", "2", "3", "4", "5"};
    bool isPrevSeasonPass_ = true;
    std::int32_t prevSoulPassSeason_ = 0;
    // The category the set-up opens unless OpenCategory replaced it beforehand. It is the level
    // pass, although passType_ itself starts as the stage pass.
    Data::PassType initCategoryType_ = Data::PassType::LevelPass;
    // Not owned; null while no costume is set.
    const Data::DbCostume* finalCostume_ = nullptr;
    // Handles rather than raw pointers, because an engine object can be destroyed while the popup
    // still refers to it. Check the result of Get before use.
    engine::Handle<engine::ui::Image> finalRewardImage_;
    engine::Handle<engine::ui::Text> finalRewardGradeText_;
    // False from construction on; OpenCategory's behaviour depends on it, so it may become true
    // only when the rows and tabs can be used.
    bool setUp_ = false;
    engine::Subscription localeChanged_;
};

}  // namespace UIs

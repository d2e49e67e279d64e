/*
 * Drives a popup where level, stage, soul and season passes share one header, buy button and
 * title, with one scroll list for basic passes and another for season rewards. A tab click stores
 * the shown pass and tier in passType_ and specificType_, and the redraw methods then read those
 * two fields. Event watchers call the same redraw methods when passes, reward flags, season points
 * or the season id change. Set-up runs one frame after Init, and setUp_ holds back redraws and
 * watcher handling until it has finished. The season's watchers and quest rows follow whether the
 * season id is non-zero.
 */
#include "ui/shop/pass/UI_Pass.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/Define.h"
#include "core/DynamicScrollRect.h"
#include "core/EnumNames.h"
#include "core/Extension.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/RepeatingScale.h"
#include "core/ResourceManager.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "data/DbCostume.h"
#include "data/DbCurrency.h"
#include "data/DbGrade.h"
#include "data/DbInAppShop.h"
#include "data/DbInGameShop.h"
#include "data/DbPassShop.h"
#include "data/DbSeasonPass.h"
#include "data/DbSeasonPassQuest.h"
#include "data/DbSeasonPassReward.h"
#include "data/DbSelector.h"
#include "data/IDbPass.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/CurrencyController.h"
#include "rules/SeasonPassController.h"
#include "ui/shop/pass/PassRowParts.h"
#include "ui/shop/pass/UI_CostumeInfo.h"
#include "ui/shop/pass/UI_SeasonPassQuest_Item.h"
#include "userdata/DbUserCurrency.h"
#include "userdata/DbUserPass.h"
#include "userdata/DbUserSeasonPass.h"
#include "userdata/LiveRow.h"

namespace UIs {
namespace {

using Controller::CurrencyController;
using Controller::SeasonPassController;
using Data::CurrencyType;
using Data::PassType;
using Images = UI_Pass::Images;
using GameObjects = UI_Pass::GameObjects;

// Category tabs in table order with their passes.
constexpr std::array<std::pair<Images, PassType>, 4> kCategories{{{Images::B_LevelPass, PassType::LevelPass},
                                                                  {Images::B_StagePass, PassType::StagePass},
                                                                  {Images::B_SoulPass, PassType::SoulPass},
                                                                  {Images::B_SeasonPass, PassType::SeasonPass}}};
// The tier tables run in parallel: slot i of the tabs, badges, names and icons belongs to tier i
// of the open category. Adding or reordering a slot in one of them means doing the same in the
// others.
constexpr std::array<Images, 5> kTierTabs{Images::B_Pass1, Images::B_Pass2, Images::B_Pass3, Images::B_Pass4,
                                          Images::B_Pass5};
constexpr std::array<GameObjects, 5> kTierBadges{GameObjects::IMG_BadgePass1, GameObjects::IMG_BadgePass2,
                                                 GameObjects::IMG_BadgePass3, GameObjects::IMG_BadgePass4,
                                                 GameObjects::IMG_BadgePass5};
constexpr std::array<UI_Pass::Texts, 5> kTierNames{UI_Pass::Texts::T_Pass1, UI_Pass::Texts::T_Pass2,
                                                   UI_Pass::Texts::T_Pass3, UI_Pass::Texts::T_Pass4,
                                                   UI_Pass::Texts::T_Pass5};
constexpr std::array<Images, 5> kTierIcons{Images::IMG_Pass1, Images::IMG_Pass2, Images::IMG_Pass3, Images::IMG_Pass4,
                                           Images::IMG_Pass5};

const engine::Sprite* UISprite(const std::string& name) {
    return Managers::Manager::Resource()->Load<engine::Sprite>(name);
}

// Tiers of a pass in progression order; a position in this list also indexes the tier tabs, the
// row lists and the reward flags. A pass without an entry yields a shared empty list, kept static
// so that the returned reference stays valid.
const std::vector<CurrencyType>& TiersOf(PassType pass) {
    static const std::vector<CurrencyType> none;
    const auto found = Define::passToCurrency.find(pass);
    return found == Define::passToCurrency.end() ? none : found->second;
}

// Gives the list's size, not -1, for a tier that isn't listed: with five tiers an unknown one
// gives 5. Code that indexes with the result has to check the upper bound, as FlagAt does, or use
// at().
int PositionOf(PassType pass, CurrencyType tier) {
    const std::vector<CurrencyType>& tiers = TiersOf(pass);
    return static_cast<int>(std::find(tiers.begin(), tiers.end(), tier) - tiers.begin());
}

// The row's PassType column is compared with a tier, so it holds a currency type and not one of
// the pass categories.
const Data::DbPassShop* ProductOf(CurrencyType tier) {
    return Data::DbPassShop::Get([tier](const Data::DbPassShop& row) { return row.PassType == tier; });
}

Data::DbUserSeasonPass& Season() { return SeasonPassController::Data(); }

// A current id of 0 stands for no season.
bool SeasonRuns() { return Season().CurrentId.Value() != 0; }

const Data::DbSeasonPass* RunningSeason() { return Data::DbSeasonPass::Get(Season().CurrentId.Value()); }

// The running season's product in the shop tables.
const Data::IDbShop* SeasonProduct() {
    // Looks for the season's ShopId in the in-app table first and in the in-game table second, so
    // an id present in both resolves to the in-app row. Null means that no season row was found or
    // that neither table knows the id.
    const Data::DbSeasonPass* season = RunningSeason();
    if (!season) return nullptr;
    if (const Data::DbInAppShop* row = Data::DbInAppShop::Get(season->ShopId)) return row;
    return Data::DbInGameShop::Get(season->ShopId);
}

bool AnyFlag(const Data::DbUserPass::Flags& flags) {
    return std::any_of(flags.begin(), flags.end(), [](const auto& flag) { return flag->Value(); });
}

// Treats an index outside the list as an unset flag. That lets SetBadge walk all five badge slots
// for a pass with fewer tiers, and it absorbs the past-the-end position that PositionOf gives for
// an unknown tier.
bool FlagAt(const Data::DbUserPass::Flags& flags, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < flags.size() &&
           flags[static_cast<std::size_t>(index)]->Value();
}

// Collects the normal and premium flags of all tiers, for the badge on a category tab. The entries
// are built from plain pointers to the record's own flags; without a record the list is empty and
// nothing is watched.
std::vector<Utils::WatchedController> FlagsOf(const Data::DbUserPass* pass) {
    std::vector<Utils::WatchedController> watched;
    if (!pass) return watched;
    for (const auto& flag : pass->CanGetNormal) watched.emplace_back(flag.get());
    for (const auto& flag : pass->CanGetPremium) watched.emplace_back(flag.get());
    return watched;
}

// Narrower than FlagsOf: just the one tier's normal and premium flags, for the button that
// collects the shown tier. The two lists are checked separately, so the result holds zero, one or
// two entries.
std::vector<Utils::WatchedController> TierFlags(const Data::DbUserPass* pass, int index) {
    std::vector<Utils::WatchedController> watched;
    if (!pass || index < 0) return watched;
    const auto at = static_cast<std::size_t>(index);
    if (at < pass->CanGetNormal.size()) watched.emplace_back(pass->CanGetNormal[at].get());
    if (at < pass->CanGetPremium.size()) watched.emplace_back(pass->CanGetPremium[at].get());
    return watched;
}

Data::DbUserPass* Record(PassType pass) { return CurrencyController::I().GetPassInfo(pass); }

std::string Local(std::int32_t id) { return Utils::LocalString::Get(id); }

}  // namespace

engine::ScreenDecl UI_Pass::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_Pass>(Managers::Base::UIManager::kPopupFolder);
    // The dimmed backdrop is declared as an extra child here because BindClicks looks it up by
    // this name to close the popup on a tap outside.
    decl.children = {engine::Child<engine::GameObject>(kDimmed)};
    return decl;
}

// Throws for an image that isn't a category tab, so callers pass only values from kCategories or
// the stored curOpenedCategory_.
PassType UI_Pass::ImagesToPassType(Images tab) {
    for (const auto& [image, pass] : kCategories) {
        if (image == tab) return pass;
    }
    // Only the error path gets here. The bound name makes the message readable, and a value beyond
    // the name table falls back to its number.
    const auto names = engine::ui::BindNames<Images>();
    const auto at = static_cast<std::size_t>(tab);
    const std::string name = at < names.size() ? std::string(names[at]) : std::to_string(static_cast<int>(tab));
    throw std::invalid_argument(name + " is not defined pass category button");
}

GameObjects UI_Pass::PassTypeToBadge(PassType pass) {
    switch (pass) {
        case PassType::LevelPass: return GameObjects::IMG_BadgeLevelPass;
        case PassType::StagePass: return GameObjects::IMG_BadgeStagePass;
        case PassType::SoulPass: return GameObjects::IMG_BadgeSoulPass;
        case PassType::SeasonPass: return GameObjects::IMG_BadgeSeasonPass;
    }
    throw std::invalid_argument(Utils::EnumToString(pass) + " is not defined pass category");
}

bool UI_Pass::Init() {
    // A false result from the base means that set-up must not be started from this call, so the
    // routine below is skipped.
    if (!UI_Popup::Init()) return false;
    engine::Engine::Current().scheduler().Start(SetUpLater(), {}, Life());
    return true;
}

engine::Routine UI_Pass::SetUpLater() {
    // Between Init and the next frame nothing is bound and the watchers don't exist yet. Methods
    // that can be called in that gap test setUp_ first.
    co_await engine::NextFrame();
    SetUp();
}

// The order matters. Binding comes before any Get, BuildRows before the lists are filled, and
// MakeWatchers before OpenCategory, because choosing a tier calls Set on one of the watchers.
// setUp_ turns true only after all of these, and the first drawing follows it since the redraw
// methods return early until then.
void UI_Pass::SetUp() {
    BindAll(Bindings{});
    BuildRows();
    // The list starts on the first stage tier, the same tier that MakeWatchers first gives to the
    // collect button's watcher. SetBasicPassType later changes both together.
    basicPasses_.spacing = 0;
    basicPasses_.Initiate(Get<Features::DynamicScrollRect>(Scrolls::BasicPassView), stagePassData_.at(0), -1,
                          UI_Pass_Item::kTemplate, true);
    std::vector<SeasonPassRewardItem> seasonRows;
    Data::DbSeasonPassReward::ForEach([&](const Data::DbSeasonPassReward& row) { seasonRows.push_back({row.Id}); });
    seasonPasses_.spacing = 0;
    seasonPasses_.Initiate(Get<Features::DynamicScrollRect>(Scrolls::SeasonPassRewardView), std::move(seasonRows), -1,
                           UI_SeasonPassReward_Item::kTemplate, true);
    ShowFinalReward();
    if (SeasonRuns()) MakeQuestRows();
    tabSprites_ = {UISprite(kTabSprite), UISprite(kTabSelectedSprite)};
    // An unselected category tab shows the empty sprite: nothing.
    categoryTabSprites_ = {nullptr, UISprite(kCategorySelectedSprite)};
    BindClicks();
    for (GameObjects badge : kTierBadges) {
        if (engine::GameObject* go = Get<engine::GameObject>(badge)) go->GetOrAddComponent<Features::RepeatingScale>();
    }
    for (GameObjects badge : {GameObjects::IMG_BadgeSeasonPassReward, GameObjects::IMG_BadgeSeasonPassQuest}) {
        if (engine::GameObject* go = Get<engine::GameObject>(badge)) go->GetOrAddComponent<Features::RepeatingScale>();
    }
    MakeWatchers();
    localeChanged_ =
        engine::Localization::Current().SubscribeLocaleChanged([this](const std::string&) { OnLanguageChanged(); });
    // From here on OnEnable and OnDisable may dereference the watchers, and the redraw methods do
    // their work.
    setUp_ = true;
    SetSeasonPassProgress();
    // Opens the category that was asked for before set-up finished; OpenCategory had only stored
    // it until now.
    OpenCategory(initCategoryType_);
    // Runs after a category is open because SetBadge fills the tier badges only for the category
    // that is showing.
    for (PassType pass : {PassType::LevelPass, PassType::StagePass, PassType::SoulPass, PassType::SeasonPass}) {
        SetBadge(pass);
    }
    WhenSeasonPassChanged();
}

// Builds one row list per tier, in the order of TiersOf, so that a tier's position finds its list
// directly. Soul rows are kept as a single list because that pass has no tier tabs; at(0) throws
// if the pass has no tier at all.
void UI_Pass::BuildRows() {
    const auto tierLists = [](PassType pass) {
        std::vector<std::vector<PassItem>> lists;
        for (CurrencyType tier : TiersOf(pass)) {
            std::vector<PassItem>& list = lists.emplace_back();
            Data::DbSelector::ForEach(
                pass, [tier](const Data::IDbPass& row) { return row.GetSpecificPassType() == tier; },
                [&](const Data::IDbPass& row) {
                    // The size before the push is the row's index within its own tier, so each
                    // tier counts 0, 1, 2 and so on, while GetId keeps the row's id in the pass
                    // table.
                    list.push_back({static_cast<std::int32_t>(list.size()), pass, tier, row.GetId()});
                });
        }
        return lists;
    };
    stagePassData_ = tierLists(PassType::StagePass);
    levelPassData_ = tierLists(PassType::LevelPass);
    soulPassData_ = tierLists(PassType::SoulPass).at(0);
}

void UI_Pass::ShowFinalReward() {
    // Uses the number of rows as the id of the last reward, which relies on ids running from 1
    // without gaps: with 30 rewards it fetches id 30.
    const Data::DbSeasonPassReward* last = Data::DbSeasonPassReward::Get(Data::DbSeasonPassReward::Count());
    // Stays null when the last reward isn't a costume. The grade text and OpenCostumeInfo both
    // depend on this pointer, so the costume popup then can't open.
    finalCostume_ = last && last->RewardType == CurrencyType::Costume ? Data::DbCostume::Get(last->RewardId) : nullptr;
    if (!finalCostume_) return;
    // Looked up once: the season's top shows them only on the season tab.
    finalRewardImage_ = engine::Handle<engine::ui::Image>(Get<engine::ui::Image>(kFinalReward));
    finalRewardGradeText_ = engine::Handle<engine::ui::Text>(Get<engine::ui::Text>(kFinalRewardGrade));
    if (auto* image = finalRewardImage_.Get()) image->sprite = finalCostume_->GetResource();
    if (auto* frame = FinalRewardFrame()) ShowSprite(*frame, UISprite(Utils::EnumToString(finalCostume_->Grade)));
    ShowFinalRewardGrade();
}

// Kept apart from ShowFinalReward so that a language change can renew the grade name without
// loading the pictures again.
void UI_Pass::ShowFinalRewardGrade() {
    const Data::DbGrade* grade = finalCostume_ ? Data::DbGrade::Get(finalCostume_->Grade) : nullptr;
    if (auto* text = finalRewardGradeText_.Get()) text->text = grade ? Local(grade->NameId) : std::string();
}

engine::GameObject* UI_Pass::QuestContent() const {
    engine::GameObject* view = Get<engine::GameObject>(GameObjects::SeasonPassQuestView);
    return view ? view->FindChild(kQuestContent) : nullptr;
}

engine::ui::Image* UI_Pass::FinalRewardFrame() const {
    engine::GameObject* frame = Get<engine::GameObject>(GameObjects::IMG_SeasonPassFinalRewardGrade);
    return frame ? frame->GetComponent<engine::ui::Image>() : nullptr;
}

void UI_Pass::MakeQuestRows() {
    engine::GameObject* view = Get<engine::GameObject>(GameObjects::SeasonPassQuestView);
    engine::GameObject* content = QuestContent();
    // Both are needed: the rows are created under the content, and the view's active state is
    // saved and restored around that.
    if (!view || !content) return;
    // Shown while the rows are made: a row binds its controls only in a shown hierarchy, and a
    // season can start while another tab hides the quests.
    const bool shown = view->activeSelf();
    view->SetActive(true);
    Data::DbSeasonPassQuest::ForEach([content](const Data::DbSeasonPassQuest& quest) {
        if (auto* row = Managers::Manager::UI()->MakeSubItem<UI_SeasonPassQuest_Item>(content)) row->SetInfo(quest);
    });
    // Puts back the state from before, so that making rows while another tab is open doesn't
    // reveal the quests.
    view->SetActive(shown);
}

void UI_Pass::ReleaseQuestRows() {
    engine::GameObject* content = QuestContent();
    if (!content) return;
    std::vector<engine::GameObject*> rows;
    // The children are gathered before any is destroyed, so removing one can't shift the indexes
    // this loop depends on.
    for (std::size_t i = 0; i < content->childCount(); ++i) rows.push_back(content->GetChild(i));
    for (engine::GameObject* row : rows) {
        // The row's own clean-up runs while its component still exists, before its object is
        // handed to Destroy.
        if (auto* quest = row->GetComponent<UI_SeasonPassQuest_Item>()) quest->UnuseIt();
        Managers::Manager::Resource()->Destroy(row);
    }
}

// Each handler captures its tab by value, so it doesn't depend on the loop variable after this
// method ends. The two collect buttons take a condition that reads the current state of the button
// instead of the always-true one.
void UI_Pass::BindClicks() {
    using Utils::UIEffectType;
    const auto always = [] { return true; };
    const auto image = [this](Images member) {
        auto* found = Get<engine::ui::Image>(member);
        return found ? &found->gameObject() : nullptr;
    };
    for (const auto& [tab, pass] : kCategories) {
        BindPress(
            image(tab), always, [this, tab] { OnCategoryTabClicked(tab); }, UIEffectType::Bounce, true);
    }
    for (Images tab : kTierTabs) {
        BindPress(
            image(tab), always, [this, tab] { OnBasicPassTabClicked(tab, false); }, UIEffectType::Bounce, true);
    }
    for (Images tab : {Images::B_SeasonPassReward, Images::B_SeasonPassQuest}) {
        BindPress(
            image(tab), always, [this, tab] { OnSeasonPassTabClicked(tab); }, UIEffectType::Bounce, true);
    }
    BindPress(
        Get<engine::GameObject>(kDimmed), always, [this] { ClosePopupUI(); }, UIEffectType::None, false);
    // The condition reads the material that WhenCanGetAnyBasicRewardChanged put on the button, so
    // what the player sees and what a press may do come from one place.
    BindPress(
        image(Images::B_BasicGetAll), [this] { return CanGetAnyBasicReward(); }, [this] { GetAllBasicRewards(); },
        UIEffectType::Bounce, false);
    BindPress(
        image(Images::B_SeasonGetAll), [this] { return CanGetAnySeasonReward(); }, [this] { GetAllSeasonRewards(); },
        UIEffectType::Bounce, false);
    BindPress(
        Get<engine::GameObject>(GameObjects::B_Buy), always, [this] { ObtainShownTier(); }, UIEffectType::Bounce, true);
    BindPress(
        Get<engine::GameObject>(GameObjects::IMG_SeasonPassFinalRewardGrade), always, [this] { OpenCostumeInfo(); },
        UIEffectType::Bounce, true);
}

void UI_Pass::MakeWatchers() {
    // Calls configure before returning, so the configuring lambdas can hold references to the
    // locals season and wallet. The handlers outlive this method and therefore capture only this.
    const auto make = [this](std::function<void()> handler, auto configure) {
        Utils::EventsManager::Config config;
        config.handler = std::move(handler);
        configure(config);
        return std::make_unique<Utils::EventsManager>(this, std::move(config));
    };
    using Config = Utils::EventsManager::Config;
    SeasonPassController& season = SeasonPassController::I();
    auto& wallet = Data::LiveRow<Data::DbUserCurrency>("DbUserCurrency");
    // Watches the season id itself and so notices a season's start or end. It belongs to the group
    // in Watchers, which stays connected without a season; in the season group it could not report
    // a start.
    seasonPassCheckEventManager_ =
        make([this] { WhenSeasonPassChanged(); }, [](Config& c) { c.updatedField = {&Season().CurrentId}; });
    basicProgressEventsManager_ =
        make([this] { SetBasicPassProgress(); }, [&wallet](Config& c) { c.updatedField = {&wallet.Pass}; });
    seasonProgressEventsManager_ =
        make([this] { SetSeasonPassProgress(); }, [](Config& c) { c.updatedField = {&Season().Point}; });
    levelPassBadgeEventsManager_ = make([this] { SetBadge(PassType::LevelPass); },
                                        [](Config& c) { c.updatedController = FlagsOf(Record(PassType::LevelPass)); });
    stagePassBadgeEventsManager_ = make([this] { SetBadge(PassType::StagePass); },
                                        [](Config& c) { c.updatedController = FlagsOf(Record(PassType::StagePass)); });
    soulPassBadgeEventsManager_ = make([this] { SetBadge(PassType::SoulPass); },
                                       [](Config& c) { c.updatedController = FlagsOf(Record(PassType::SoulPass)); });
    seasonPassBadgeEventManager_ = make([this] { SetBadge(PassType::SeasonPass); },
                                        [&season](Config& c) {
                                            c.updatedController = {&season.CanGetPoint, &season.CanGetReward};
                                        });
    // Begins with stage tier 0. SetBasicPassType gives this watcher a new flag list whenever the
    // shown tier changes, otherwise the button would go on following the earlier tier.
    canGetAnyBasicRewardEventsManager_ =
        make([this] { WhenCanGetAnyBasicRewardChanged(); },
             [](Config& c) { c.updatedController = TierFlags(Record(PassType::StagePass), 0); });
    canGetAnySeasonRewardEventsManager_ = make([this] { WhenCanGetAnySeasonRewardChanged(); },
                                               [&season](Config& c) {
                                                   c.updatedController = {&season.CanGetReward, &season.CanGetPoint};
                                               });
    seasonPassNextEventManager_ =
        make([this] { UpdateSeasonPass(); }, [&season](Config& c) { c.updatedController = {&season.NextRewarded}; });
}

// Watchers that make sense only while a season runs. They are connected when it starts and
// disposed when it ends, apart from the enable and disable cycle. The list holds addresses of the
// members, so its users reach whatever watcher each member owns at that moment.
std::vector<std::unique_ptr<Utils::EventsManager>*> UI_Pass::SeasonWatchers() {
    return {&seasonPassBadgeEventManager_, &seasonProgressEventsManager_, &canGetAnySeasonRewardEventsManager_,
            &seasonPassNextEventManager_};
}

// The six watchers that follow the popup's visibility alone. A new watcher belongs in exactly one
// of the two lists, or OnEnable and OnDisable will pass it by or handle it twice.
std::vector<std::unique_ptr<Utils::EventsManager>*> UI_Pass::Watchers() {
    return {&seasonPassCheckEventManager_, &basicProgressEventsManager_, &levelPassBadgeEventsManager_,
            &stagePassBadgeEventsManager_, &soulPassBadgeEventsManager_, &canGetAnyBasicRewardEventsManager_};
}

void UI_Pass::OnEnable() {
    UI_Popup::OnEnable();
    // The popup can be enabled before the delayed set-up, when the watcher pointers are still
    // null.
    if (!setUp_) return;
    for (auto* watcher : Watchers()) (*watcher)->Reconnect(true);
    // The season's watchers wait for a season.
    if (!isPrevSeasonPass_) return;
    for (auto* watcher : SeasonWatchers()) (*watcher)->Reconnect(true);
}

void UI_Pass::OnDisable() {
    // Mirrors OnEnable, but disposes the season group without asking whether a season runs. The
    // base class is called last, after the watchers have let go.
    if (setUp_) {
        for (auto* watcher : Watchers()) (*watcher)->Dispose();
        for (auto* watcher : SeasonWatchers()) (*watcher)->Dispose();
    }
    UI_Popup::OnDisable();
}

// Safe to use as the entry point at any time after creation: before set-up it stores the wish and
// starts Init, and SetUp comes back here with the stored category.
void UI_Pass::OpenCategory(PassType category) {
    initCategoryType_ = category;
    if (!setUp_) {
        Init();
        return;
    }
    // The season category needs a running season.
    if (category == PassType::SeasonPass && !SeasonRuns()) category = PassType::LevelPass;
    for (const auto& [tab, pass] : kCategories) {
        if (pass == category) {
            OnCategoryTabClicked(tab);
            return;
        }
    }
    throw std::invalid_argument(Utils::EnumToString(category) + " is not defined pass category");
}

void UI_Pass::Show(GameObjects member, bool shown) const {
    if (engine::GameObject* go = Get<engine::GameObject>(member)) go->SetActive(shown);
}

void UI_Pass::SetText(Texts member, std::string text) const {
    if (auto* label = Get<engine::ui::Text>(member)) label->text = std::move(text);
}

void UI_Pass::SetSprite(Images member, const engine::Sprite* sprite) const {
    if (auto* image = Get<engine::ui::Image>(member)) ShowSprite(*image, sprite);
}

// Restores the previous tab before marking the new one, so selecting the same tab twice ends with
// it selected. The sprite pair is ordered unselected, selected. Tier tabs and season tabs share
// curOpened_, so opening one kind also clears the mark on the other.
void UI_Pass::SelectTab(Images tab, std::optional<Images>& current,
                        const std::array<const engine::Sprite*, 2>& sprites) {
    if (current) SetSprite(*current, sprites[0]);
    SetSprite(tab, sprites[1]);
    current = tab;
}

void UI_Pass::OnCategoryTabClicked(Images tab) {
    // Choosing the open category again does nothing, which keeps the current tier and scroll
    // position.
    if (curOpenedCategory_ == tab) return;
    // Has to come before the tier is chosen, because OnBasicPassTabClicked reads the pass from
    // curOpenedCategory_.
    SelectTab(tab, curOpenedCategory_, categoryTabSprites_);
    const PassType pass = ImagesToPassType(tab);
    const bool season = pass == PassType::SeasonPass;
    Show(GameObjects::BasicPassTabs, pass == PassType::LevelPass || pass == PassType::StagePass);
    Show(GameObjects::IMG_SeasonPassTopBG, season);
    Show(GameObjects::SeasonPassTabs, season);
    Show(GameObjects::IMG_BasicPassTopBG, !season);
    Show(GameObjects::BasicPassView, !season);
    // Leaving the season hides both of its views. When entering it, OnSeasonPassTabClicked decides
    // which of the two is shown.
    if (!season) {
        Show(GameObjects::SeasonPassRewardView, false);
        Show(GameObjects::SeasonPassQuestView, false);
    }
    switch (pass) {
        case PassType::LevelPass:
        case PassType::StagePass: {
            const Data::DbUserPass* record = Record(pass);
            const std::int32_t last = record ? record->LastFreeRewarded : Data::DbUserPass::kNoneRewarded;
            // Opens the tier that holds the next free reward, not the last one taken. If the last
            // taken id is 29 and the second tier starts at 30, the second tab opens. Once the
            // final row is taken there is no next one, so the tier of that last row is used, and
            // without any row the first tab is.
            const Data::IDbPass* row = Data::DbSelector::GetPass(pass, last + 1);
            if (!row) row = Data::DbSelector::GetPass(pass, last);
            const int position = row ? std::max(0, PositionOf(pass, row->GetSpecificPassType())) : 0;
            // Forced, because level and stage passes share the tier tabs: the same tab may already
            // be selected for the other category and its rows still have to change.
            OnBasicPassTabClicked(kTierTabs.at(static_cast<std::size_t>(position)), true);
            // Follows the tab selection because it reads passType_, which SetBasicPassType has
            // just updated.
            NameTierTabs();
            SetBadge(pass);
            break;
        }
        case PassType::SoulPass: SetBasicPassType(PassType::SoulPass, CurrencyType::SoulPass); break;
        case PassType::SeasonPass: OnSeasonPassTabClicked(Images::B_SeasonPassReward); break;
    }
}

void UI_Pass::NameTierTabs() {
    const std::vector<CurrencyType>& tiers = TiersOf(passType_);
    // Stops at the shorter of the tab table and the tier list, so a category with three tiers
    // relabels three tabs.
    for (std::size_t i = 0; i < kTierNames.size() && i < tiers.size(); ++i) {
        const Data::DbPassShop* product = ProductOf(tiers[i]);
        SetText(kTierNames[i], product ? Local(product->NameId) : std::string());
        SetSprite(kTierIcons[i], product ? UISprite(product->Resource) : nullptr);
    }
}

void UI_Pass::OnBasicPassTabClicked(Images tab, bool force) {
    if (!force && curOpened_ == tab) return;
    SelectTab(tab, curOpened_, tabSprites_);
    const PassType pass = ImagesToPassType(curOpenedCategory_.value_or(Images::B_LevelPass));
    const std::vector<CurrencyType>& tiers = TiersOf(pass);
    const auto position =
        static_cast<std::size_t>(std::find(kTierTabs.begin(), kTierTabs.end(), tab) - kTierTabs.begin());
    // A tab's position in kTierTabs doubles as the tier's position; the bound check leaves the
    // shown tier as it is when the category has no tier at that place.
    if (position < tiers.size()) SetBasicPassType(pass, tiers[position]);
}

// Level and stage lists use at(), so a tier that isn't part of the pass throws instead of reading
// past the lists. The soul pass ignores the position.
const std::vector<PassItem>& UI_Pass::TierRows(PassType pass, CurrencyType tier) const {
    const auto position = static_cast<std::size_t>(PositionOf(pass, tier));
    if (pass == PassType::LevelPass) return levelPassData_.at(position);
    if (pass == PassType::StagePass) return stagePassData_.at(position);
    return soulPassData_;
}

int UI_Pass::TierIndex() const { return PositionOf(passType_, specificType_); }

const Data::DbPassShop* UI_Pass::TierProduct() const { return ProductOf(specificType_); }

void UI_Pass::SetBasicPassType(PassType pass, CurrencyType tier) {
    // Swapping the list and the watched flags is limited to a real change of tier; the header,
    // price and progress below are redrawn on each call. The two fields are set first because
    // TierIndex and the button update read them.
    if (tier != specificType_) {
        passType_ = pass;
        specificType_ = tier;
        basicPasses_.ChangeList(TierRows(pass, tier), 0, true);
        canGetAnyBasicRewardEventsManager_->Set([this] { WhenCanGetAnyBasicRewardChanged(); },
                                                TierFlags(Record(pass), TierIndex()));
        WhenCanGetAnyBasicRewardChanged();
    }
    passType_ = pass;
    if (pass == PassType::SoulPass) {
        const Data::DbUserPass* record = Record(pass);
        const std::int32_t season = record ? record->Season.Value() : 0;
        // The soul pass keeps its one tier when its own season changes, so the test above wouldn't
        // notice. Comparing the season number makes the rows refresh their status in that case.
        if (season != prevSoulPassSeason_) {
            UpdateBasicPass();
            prevSoulPassSeason_ = season;
        }
    }
    const Data::DbPassShop* product = TierProduct();
    const bool stage = pass == PassType::StagePass;
    Show(GameObjects::IMG_Top, stage);
    Show(GameObjects::IMG_TopPassBg, !stage);
    if (stage) {
        // Chapter pictures are numbered from 1 and stop at 5: the first tier uses 1, and a seventh
        // would use 5 again.
        SetSprite(Images::IMG_Top, UISprite(kChapterSprite + std::to_string(std::min(TierIndex() + 1, 5))));
    } else {
        SetSprite(Images::IMG_TopPassBg, product ? UISprite(product->ResourceBg) : nullptr);
    }
    SetSprite(Images::IMG_PassIcon, product ? UISprite(product->Resource) : nullptr);
    const int index = TierIndex();
    // Only level tiers show a number. The bounds keep an unknown tier, whose index equals the size
    // of the tier list, from reading beyond the five names.
    SetText(Texts::T_PassIndex,
            pass == PassType::LevelPass && index >= 0 && index < 5 ? passNum_[static_cast<std::size_t>(index)] : "");
    SetBasicPassProgress();
    SetIsBought();
    basicPasses_.ForceUpdateList();
    // The scroll comes last, after the list holds the new tier's rows and has been updated.
    basicPasses_.MoveToIndex(CurrencyController::I().GetFreePassIndex(pass, tier), kScrollSeconds);
}

void UI_Pass::OnSeasonPassTabClicked(Images tab) {
    // Both fields are set before the helpers below, since SetIsBought and its callees work from
    // the shown pass. It also makes the next basic tier differ from specificType_, so
    // SetBasicPassType reloads its rows on the way back from the season.
    passType_ = PassType::SeasonPass;
    specificType_ = CurrencyType::SeasonPass;
    SelectTab(tab, curOpened_, tabSprites_);
    // A tab other than the reward tab counts as the quest tab, so exactly one of the two views is
    // shown.
    const bool rewards = tab == Images::B_SeasonPassReward;
    Show(GameObjects::SeasonPassRewardView, rewards);
    Show(GameObjects::B_SeasonGetAll, rewards);
    Show(GameObjects::SeasonPassQuestView, !rewards);
    SetSeasonPassProgress();
    if (rewards) seasonPasses_.MoveToIndex(SeasonPassController::I().NextRewarded.Value(), kScrollSeconds);
    const Data::DbSeasonPass* season = RunningSeason();
    SetText(Texts::T_Title, season ? Local(season->NameId) : std::string());
    SetIsBought();
    Show(GameObjects::IMG_Top, false);
    Show(GameObjects::IMG_TopPassBg, true);
    SetSprite(Images::IMG_TopPassBg, UISprite(kSeasonTopSprite));
    const Data::IDbShop* product = SeasonProduct();
    SetSprite(Images::IMG_PassIcon, product ? UISprite(product->GetResource()) : nullptr);
    SetText(Texts::T_PassIndex, "");
}

// A season purchase is asked of the season controller, while a basic tier counts as owned when the
// wallet has its currency type.
bool UI_Pass::IsOwned() const {
    return OnSeasonTab() ? SeasonPassController::I().IsSeasonPassPurchased()
                         : CurrencyController::I().Have(specificType_);
}

// Redraws all that depends on ownership: buy button, price, lock, collect button and remaining
// time. It is used after a tab change, a purchase and a language change, so it starts from IsOwned
// and keeps no state of its own.
void UI_Pass::SetIsBought() {
    const bool owned = IsOwned();
    const bool season = OnSeasonTab();
    Show(GameObjects::IMG_Purchased, owned);
    Show(GameObjects::B_Buy, !owned);
    if (auto* button = Get<engine::ui::Button>(Buttons::B_Buy)) button->interactable = !owned;
    if (auto* image = Get<engine::ui::Image>(Images::B_Buy)) image->material = Define::GetUIMaterial(owned);
    std::string price;
    if (season) {
        if (const Data::IDbShop* product = SeasonProduct()) price = product->GetDisplayPrice();
    } else if (const Data::DbPassShop* product = TierProduct()) {
        price = product->DisplayPrice;
    }
    if (auto* buy = Get<engine::ui::Text>(Texts::T_Buy)) {
        // The price is left empty when there is no product or the product has none, and the label
        // then shows the free text. Ownership is tested first and hides the price in either case.
        buy->text = owned ? Local(kOwnedText) : price.empty() ? std::string(kFreePrice) : price;
        buy->color = owned ? Define::ColorFFF8AA : engine::Color{1, 1, 1, 1};
    }
    Show(GameObjects::IMG_LockBG, season && !owned);
    Show(GameObjects::IMG_LockIcon, season && !owned);
    if (season) {
        WhenCanGetAnySeasonRewardChanged();
        const Data::DbSeasonPass* running = RunningSeason();
        // The season is always treated as dated, so an empty remaining time appears as the period
        // being over and not as a hidden label.
        SetPeriod(running ? running->GetLeftTime() : std::string(), true);
        return;
    }
    WhenCanGetAnyBasicRewardChanged();
    const Data::DbPassShop* product = TierProduct();
    // Only these two conditions put a time on a basic pass; with another condition, or without a
    // product, the time label is hidden.
    const bool dated = product && (product->Condition == Data::PassCondition::CheckDate ||
                                   product->Condition == Data::PassCondition::LimitDate);
    SetPeriod(product ? product->GetLeftTime() : std::string(), dated);
}

void UI_Pass::SetPeriod(const std::string& timeLeft, bool dated) {
    Show(GameObjects::IMG_TimeBG, dated);
    if (!dated) return;
    SetText(Texts::T_Time, timeLeft.empty() ? Local(kPeriodOverText) : Local(kPeriodText) + " " + timeLeft);
}

void UI_Pass::ObtainShownTier() {
    CurrencyController& wallet = CurrencyController::I();
    bool granted = false;
    if (OnSeasonTab()) {
        if (const Data::IDbShop* product = SeasonProduct()) granted = wallet.Buy(*product);
    } else if (const Data::DbPassShop* product = TierProduct()) {
        granted = wallet.Buy(*product);
    }
    // A refused or unfinished purchase, or a missing product, leaves the screen as it was.
    if (!granted) return;
    SetIsBought();
    // SetIsBought sets the button from IsOwned; this line switches it off after a granted purchase
    // whatever that reported.
    if (auto* button = Get<engine::ui::Button>(Buttons::B_Buy)) button->interactable = false;
    if (OnSeasonTab()) {
        // The season controller hears of the purchase before the rows refresh, so they draw from
        // its updated state.
        SeasonPassController::I().WhenBuySeasonPass();
        seasonPasses_.ForEach([](UI_SeasonPassReward_Item& row) { row.SetStatus(); });
    } else {
        basicPasses_.ForEach([](UI_Pass_Item& row) { row.SetStatus(); });
    }
}

void UI_Pass::UpdateBasicPass() {
    basicPasses_.ForEach([](UI_Pass_Item& row) { row.SetStatus(); });
    SetBasicPassProgress();
}

void UI_Pass::UpdateSeasonPass() {
    seasonPasses_.ForEach([](UI_SeasonPassReward_Item& row) { row.SetStatus(); });
    SetSeasonPassProgress();
}

void UI_Pass::SetBasicPassProgress() {
    // The season uses its own gauge and labels. This check matters because the wallet watcher
    // calls here whichever tab is open.
    if (!setUp_ || OnSeasonTab()) return;
    if (const Data::DbCurrency* tier = Data::DbCurrency::Get(specificType_))
        SetText(Texts::T_Title, Local(tier->NameId));
    const Data::DbUserPass* record = Record(passType_);
    if (!record) return;
    // The next free reward sets the goal. With all rewards taken there is no next row, and the
    // last taken one stands in, so the gauge keeps a target.
    const Data::IDbPass* next = Data::DbSelector::GetPass(passType_, record->LastFreeRewarded + 1);
    const Data::IDbPass* cur = next ? next : Data::DbSelector::GetPass(passType_, record->LastFreeRewarded);
    const auto first = [this](CurrencyType tier) { return Data::DbSelector::GetFirstId(passType_, tier); };
    const auto goal = [this](std::int32_t id) {
        const Data::IDbPass* row = Data::DbSelector::GetPass(passType_, id);
        return row ? row->GetGoal() : 0;
    };
    const int shown = TierIndex();
    const int reached = cur ? PositionOf(passType_, cur->GetSpecificPassType()) : shown;
    const std::vector<CurrencyType>& tiers = TiersOf(passType_);
    std::int32_t value = 0;
    std::int32_t target = 0;
    std::int32_t current = 0;
    std::int32_t following = 0;
    // The shown tier is already finished, so it gets a full gauge. Its last row is the one before
    // the next tier's first id, which relies on ids running on across tiers: with tiers starting
    // at 0 and 30, lastRow is 29 and both level labels read 29.
    if (shown < reached) {
        const std::int32_t lastRow = first(tiers.at(static_cast<std::size_t>(shown) + 1)) - 1;
        value = target = goal(lastRow);
        current = following = lastRow - first(specificType_);
    } else if (shown > reached) {
        target = goal(first(specificType_));
        following = 1;
    } else {
        // The player is inside the shown tier, and k is the last reward's place within it. With a
        // first id of 30 and a last reward of 34, k is 4 and the labels read 4 and 5. Before the
        // first reward they read 0 and 1, and after the pass's final row both show k.
        const std::int32_t k = record->LastFreeRewarded - first(specificType_);
        value = record->Progress;
        target = cur ? cur->GetGoal() : 0;
        current = k == Data::DbUserPass::kNoneRewarded ? 0 : k;
        following = !next ? current : k == Data::DbUserPass::kNoneRewarded ? 1 : k + 1;
    }
    SetText(Texts::T_BasicGauge, std::to_string(value) + "/" + std::to_string(target));
    if (auto* gauge = Get<engine::ui::Image>(Images::IMG_BasicGauge)) {
        // A zero target counts as complete, which also avoids dividing by zero.
        gauge->SetFillAmount(target == 0 ? 1.f : static_cast<float>(value) / static_cast<float>(target));
    }
    SetText(Texts::T_BasicCurrentLevel, std::to_string(current));
    SetText(Texts::T_BasicNextLevel, std::to_string(following));
}

void UI_Pass::SetSeasonPassProgress() {
    if (!setUp_ || !OnSeasonTab()) return;
    const Data::DbSeasonPassReward* row = Data::DbSeasonPassReward::Get(SeasonPassController::I().NextRewarded.Value());
    // Without a row for the next reward the labels and the gauge keep their last values.
    if (!row) return;
    const std::int64_t point = Season().Point.Value();
    SetText(Texts::T_SeasonGauge, std::to_string(point) + "/" + std::to_string(row->NeedPoint));
    // Shows the level before the next reward, but not less than 1: next rewards 1 and 2 both give
    // 1, and reward 5 gives 4.
    SetText(Texts::T_SeasonCurrentLevel, std::to_string(std::max(1, row->Id - 1)));
    auto* gauge = Get<engine::ui::Image>(Images::IMG_SeasonGauge);
    if (!gauge) return;
    const float fill = row->NeedPoint == 0 ? 1.f : static_cast<float>(point) / static_cast<float>(row->NeedPoint);
    engine::TweenManager& tweens = engine::Engine::Current().tweens();
    // Ends a running animation on this gauge first; otherwise two tweens would write different
    // fill amounts when points arrive in quick succession.
    tweens.KillTarget(gauge);
    // The tween's lambdas hold a handle and test it on each use, so the animation can outlast the
    // image without touching a destroyed object.
    const engine::Handle<engine::ui::Image> target(gauge);
    tweens
        .To([target] { return target ? target->fillAmount() : 0.f; },
            [target](float amount) {
                if (target) target->SetFillAmount(amount);
            },
            fill, kSeasonGaugeSeconds)
        .SetTarget(gauge);
}

// The button's material is the stored state here: the one for false means that a reward is
// waiting. This needs GetUIMaterial to return the same object for the same argument, and changing
// the material elsewhere would also change whether the button responds.
bool UI_Pass::CanGetAnyBasicReward() const {
    const auto* image = Get<engine::ui::Image>(Images::B_BasicGetAll);
    return image && image->material == Define::GetUIMaterial(false);
}

bool UI_Pass::CanGetAnySeasonReward() const {
    const auto* image = Get<engine::ui::Image>(Images::B_SeasonGetAll);
    return image && image->material == Define::GetUIMaterial(false);
}

void UI_Pass::WhenCanGetAnyBasicRewardChanged() {
    if (!setUp_ || OnSeasonTab()) return;
    const Data::DbUserPass* record = Record(passType_);
    const int index = TierIndex();
    // Either a normal or a premium reward in the shown tier is enough to enable collecting; other
    // tiers don't count, though they may light the category badge.
    const bool can = record && (FlagAt(record->CanGetNormal, index) || FlagAt(record->CanGetPremium, index));
    if (auto* image = Get<engine::ui::Image>(Images::B_BasicGetAll)) image->material = Define::GetUIMaterial(!can);
}

void UI_Pass::WhenCanGetAnySeasonRewardChanged() {
    if (!setUp_ || !OnSeasonTab()) return;
    const bool can = SeasonPassController::I().CanGetReward.Value();
    if (auto* image = Get<engine::ui::Image>(Images::B_SeasonGetAll)) image->material = Define::GetUIMaterial(!can);
}

// Collects for the shown tier only. UpdateBasicPass then refreshes the status of the rows as well
// as the gauge.
void UI_Pass::GetAllBasicRewards() {
    CurrencyController::I().GetAllPassRewards(passType_, specificType_);
    UpdateBasicPass();
}

void UI_Pass::GetAllSeasonRewards() {
    SeasonPassController::I().GetAllRewards();
    UpdateSeasonPass();
}

void UI_Pass::SetBadge(PassType pass) {
    if (!setUp_) return;
    const GameObjects badge = PassTypeToBadge(pass);
    if (pass == PassType::SeasonPass) {
        const SeasonPassController& season = SeasonPassController::I();
        Show(GameObjects::IMG_BadgeSeasonPassReward, season.CanGetReward.Value());
        Show(GameObjects::IMG_BadgeSeasonPassQuest, season.CanGetPoint.Value());
        // The category badge is lit if either of the two inner season badges is.
        Show(badge, season.CanGetPoint.Value() || season.CanGetReward.Value());
        return;
    }
    const Data::DbUserPass* record = Record(pass);
    Show(badge, record && (AnyFlag(record->CanGetNormal) || AnyFlag(record->CanGetPremium)));
    // The five tier badges are shared by the level and stage categories, so a background update
    // for one must not overwrite them while the other is open. The soul pass has no tier tabs to
    // mark.
    if (pass == PassType::SoulPass || !curOpenedCategory_ || ImagesToPassType(*curOpenedCategory_) != pass) return;
    // Goes through all five slots, not just the tiers that exist, so that badges left from a
    // category with more tiers are turned off.
    for (std::size_t k = 0; k < kTierBadges.size(); ++k) {
        const int tier = static_cast<int>(k);
        Show(kTierBadges[k], record && (FlagAt(record->CanGetNormal, tier) || FlagAt(record->CanGetPremium, tier)));
    }
}

void UI_Pass::WhenSeasonPassChanged() {
    if (!setUp_) return;
    const bool running = SeasonRuns();
    // Acts only on a switch between running and not running; repeated calls in the same state
    // return here, so watchers and quest rows aren't handled again.
    if (running == isPrevSeasonPass_) return;
    isPrevSeasonPass_ = running;
    if (auto* view = Get<Features::DynamicScrollRect>(Scrolls::SeasonPassRewardView)) view->SetEnabled(running);
    if (auto* tab = Get<engine::ui::Image>(Images::B_SeasonPass)) tab->gameObject().SetActive(running);
    if (running) {
        for (auto* watcher : SeasonWatchers()) (*watcher)->Reconnect(true);
        MakeQuestRows();
        UpdateSeasonPass();
        return;
    }
    // Hidden by hand because the watcher that would update this badge is disposed next.
    Show(GameObjects::IMG_BadgeSeasonPass, false);
    for (auto* watcher : SeasonWatchers()) (*watcher)->Dispose();
    // Moves to a basic category, since the season tab is now hidden: the soul pass if that was the
    // last category requested through OpenCategory, otherwise the level pass. The quest rows are
    // released after this move.
    OpenCategory(initCategoryType_ == PassType::SoulPass ? PassType::SoulPass : PassType::LevelPass);
    ReleaseQuestRows();
}

void UI_Pass::OpenCostumeInfo() {
    auto* anchor = Get<engine::GameObject>(GameObjects::IMG_SeasonPassFinalRewardGrade);
    if (!finalCostume_ || !anchor) return;
    if (auto* info = Managers::Manager::UI()->ShowPopupUI<UI_CostumeInfo>()) {
        // Uses the frame's world position, so the costume popup opens beside the picture that was
        // tapped.
        info->Set(*finalCostume_, anchor->transform().position(), Define::PivotLeftHigh2);
    }
}

void UI_Pass::OnLanguageChanged() {
    if (!setUp_) return;
    SetIsBought();
    if (OnSeasonTab()) {
        const Data::DbSeasonPass* season = RunningSeason();
        SetText(Texts::T_Title, season ? Local(season->NameId) : std::string());
    } else if (const Data::DbCurrency* tier = Data::DbCurrency::Get(specificType_)) {
        SetText(Texts::T_Title, Local(tier->NameId));
    }
    // The grade is written through handles kept since set-up, so it can be renewed even while a
    // basic tab hides the season's header.
    if (SeasonRuns()) ShowFinalRewardGrade();
}

}  // namespace UIs

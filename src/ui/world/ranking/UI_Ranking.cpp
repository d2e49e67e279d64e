/*
 * Runs the ranking popup: it sets up the tabs, fetches board pages as rows need them and passes
 * the answers to the lists. A row being laid out calls GetRowOf, which either returns a stored row
 * or starts AskPage; the answer comes back through OnLoaded, which stores the page and has the
 * list lay its rows out again. The state of a tab lives in its Tab, while boards_ exists only
 * between OnEnable and OnDisable, so requests check it first. SetUp runs a frame after Init, and
 * tab clicks do nothing until it has set setUp_.
 */
#include "ui/world/ranking/UI_Ranking.h"

#include <algorithm>
#include <utility>

#include "core/DynamicScrollRect.h"
#include "core/Extension.h"
#include "core/Functions.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ScreenDeclaration.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/TabLook.h"
#include "ui/world/ranking/UI_MyRanking_Item.h"

namespace UIs {
namespace {

using Managers::BackendRankingType;
using Managers::UserLeaderboardItem;

constexpr std::array<RankingType, 3> kTabs{RankingType::Power, RankingType::Stage, RankingType::Training};

// These casts work only while the button, view, scroll and board enums number their members as
// RankingType does, which also indexes tabs_. A tab added or moved in one of them has to change in
// the others and in kTabs.
RankingType TabOf(UI_Ranking::Images button) { return static_cast<RankingType>(static_cast<int>(button)); }
UI_Ranking::Images ButtonOf(RankingType tab) { return static_cast<UI_Ranking::Images>(static_cast<int>(tab)); }
UI_Ranking::Objects ViewOf(RankingType tab) { return static_cast<UI_Ranking::Objects>(static_cast<int>(tab)); }
UI_Ranking::Scrolls ScrollOf(RankingType tab) { return static_cast<UI_Ranking::Scrolls>(static_cast<int>(tab)); }
BackendRankingType BoardOf(RankingType tab) { return static_cast<BackendRankingType>(static_cast<int>(tab)); }
// Goes by name instead of by number; a board that is neither Power nor Stage counts as Training.
RankingType TabOf(BackendRankingType board) {
    return board == BackendRankingType::Power   ? RankingType::Power
           : board == BackendRankingType::Stage ? RankingType::Stage
                                                : RankingType::Training;
}

int HeadingOf(RankingType tab) {
    switch (tab) {
        case RankingType::Power: return UI_Ranking::kPowerHeading;
        case RankingType::Stage: return UI_Ranking::kStageHeading;
        default: return UI_Ranking::kTrainingHeading;
    }
}

}  // namespace

Utils::Seam<IRankingBackend>& UI_Ranking::Backend() {
    static Utils::Seam<IRankingBackend> seam("UIs::UI_Ranking::Backend");
    return seam;
}

engine::ScreenDecl UI_Ranking::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_Ranking>(Managers::Base::UIManager::kPopupFolder);
    decl.children = {engine::Child<engine::GameObject>(kDimmed)};
    return decl;
}

bool UI_Ranking::Init() {
    if (!UI_Popup::Init()) return false;
    // Binding waits for the next frame, so Init returns before the tabs, lists and own row are
    // ready.
    engine::Engine::Current().scheduler().Start(SetUpNextFrame(), {}, Life());
    return true;
}

engine::Routine UI_Ranking::SetUpNextFrame() {
    co_await engine::NextFrame{};
    SetUp();
}

void UI_Ranking::SetUp() {
    BindAll(Bindings{});
    if (engine::GameObject* own = Get<engine::GameObject>(kMyRanking)) {
        myRanking_ = engine::Handle<UI_MyRanking_Item>(own->GetOrAddComponent<UI_MyRanking_Item>());
    }
    for (const RankingType type : kTabs) {
        Tab& tab = Of(type);
        tab.dataSave.clear();
        for (int i = 0; i < kMaxRows; ++i) {
            // Each row needs its own RankingItem, because a shown row writes the player's details
            // into its entry. Rows work on data, and dataSave is kept as the blank set that a
            // refresh copies again.
            auto entry = std::make_shared<RankingItem>();
            entry->type = type;
            tab.dataSave.push_back(std::move(entry));
        }
        tab.data = DeepCopy(tab.dataSave);
        if (auto* button = Get<engine::ui::Image>(ButtonOf(type))) {
            // The tab plays its own sound, and none when it is already open.
            Utils::Extension::BindEvent(
                &button->gameObject(), Functions::TrueCondition, [this, type](auto&) { OnTabClicked(ButtonOf(type)); },
                Utils::UIEffectType::Bounce, false);
        }
    }
    ShowLoading(false);
    // Only the two other views are hidden here; the Power view is opened by the OnTabClicked call
    // below.
    for (const Objects view : {Objects::V_Stage, Objects::V_Training}) {
        if (engine::GameObject* go = Get<engine::GameObject>(view)) go->SetActive(false);
    }
    Utils::Extension::BindEvent(
        gameObject().FindChild(kDimmed), Functions::TrueCondition, [this](auto&) { ClosePopupUI(); },
        Utils::UIEffectType::None, false);
    // Has to come before the OnTabClicked call, which returns at once while setUp_ is false and
    // would leave no tab open.
    setUp_ = true;
    OnTabClicked(Images::B_PowerTab);
    localeChanged_ =
        engine::Localization::Current().SubscribeLocaleChanged([this](const std::string&) { OnLanguageChanged(); });
    AskMyRanks();
    StartRefreshTimer();
}

void UI_Ranking::OnEnable() {
    UI_Popup::OnEnable();
    if (auto* ui = Managers::Manager::UI()) ui->IsOther = true;
    boards_ = Backend().Call(&IRankingBackend::OpenBoards, *this);
    // The timer only raises shouldRefresh_; the refetch itself starts here, when the popup is next
    // enabled. A popup that stays open past the interval keeps its rows until then.
    if (shouldRefresh_) engine::Engine::Current().scheduler().Start(RefreshNextFrame(), {}, Life());
}

void UI_Ranking::OnDisable() {
    boards_.reset();
    // With the front gone, open requests get no answer. A page left in asked would block its own
    // insert in GetRowOf and never be requested again.
    for (const RankingType type : kTabs) Of(type).asked.clear();
    // At the end of the game the hub may be gone already.
    if (Managers::Manager::Exists()) Managers::Manager::UI()->IsOther = false;
    UI_Popup::OnDisable();
}

// A refetch after the refresh timer: the own ranks again, and every list set up starts over empty.
engine::Routine UI_Ranking::RefreshNextFrame() {
    co_await engine::NextFrame{};
    AskMyRanks();
    for (const RankingType type : kTabs) {
        Tab& tab = Of(type);
        // A tab that was never opened has fetched no pages and still holds its first blank copy,
        // so there is nothing to reset.
        if (!tab.init) continue;
        tab.rankings.clear();
        tab.asked.clear();
        // OnLoaded may have cut data at the end of the board, and rows have filled in its entries.
        // The new copy brings back all kMaxRows blank entries.
        tab.data = DeepCopy(tab.dataSave);
        tab.list.ChangeList(tab.data, 0, false);
    }
    shouldRefresh_ = false;
    StartRefreshTimer();
}

void UI_Ranking::StartRefreshTimer() {
    engine::Scheduler& scheduler = engine::Engine::Current().scheduler();
    // Stops the earlier timer first, so that two waits never run side by side and raise the flag
    // early.
    scheduler.Kill(refreshRoutine_);
    refreshRoutine_ = scheduler.Start(RefreshRoutine(), {}, Life());
}

engine::Routine UI_Ranking::RefreshRoutine() {
    co_await engine::WaitForSeconds{kRefreshSeconds};
    shouldRefresh_ = true;
}

void UI_Ranking::AskMyRanks() {
    if (!boards_) return;
    for (const RankingType type : kTabs) boards_->GetMyLeaderboard(BoardOf(type));
}

void UI_Ranking::ShowLoading(bool shown) {
    if (engine::GameObject* loading = Get<engine::GameObject>(Objects::T_Loading)) loading->SetActive(shown);
}

// Closes the open tab, then shows the new one. Tapping the open tab returns before the sound and
// the layout. SetUp also comes through here for the first tab, when curOpened_ is still empty and
// there is nothing to close.
void UI_Ranking::OnTabClicked(Images button) {
    if (!setUp_ || curOpened_ == button) return;
    if (curOpened_) {
        if (auto* image = Get<engine::ui::Image>(*curOpened_)) TabLook::Show(*image, false);
        if (engine::GameObject* view = Get<engine::GameObject>(ViewOf(TabOf(*curOpened_)))) view->SetActive(false);
    }
    if (auto* sound = Managers::Manager::Sound()) sound->PlaySFX(Managers::Base::SFXType::UI_Button);
    curOpened_ = button;
    const RankingType type = TabOf(button);
    if (auto* image = Get<engine::ui::Image>(button)) TabLook::Show(*image, true);
    engine::GameObject* view = Get<engine::GameObject>(ViewOf(type));
    // The list lays its rows out in a view that is shown.
    if (view) view->SetActive(true);
    Tab& tab = Of(type);
    // A list is built when its tab is first opened, so a tab the player never visits requests no
    // pages. Later visits keep the list and its fetched rows.
    if (!tab.init) {
        tab.init = true;
        ShowLoading(true);
        tab.list.Initiate(Get<Features::DynamicScrollRect>(ScrollOf(type)), tab.data, 0, UI_Ranking_Item::kTemplate,
                          true);
    }
    // The own rank is 0 until OnMyLoaded has answered for this tab; that call then updates the row
    // if the tab is still open.
    if (UI_MyRanking_Item* own = myRanking_.Get()) own->Set(tab.myRanking, type);
    OnLanguageChanged();
}

void UI_Ranking::OnLanguageChanged() {
    if (!curOpened_) return;
    if (auto* heading = Get<engine::ui::Text>(Texts::T_Stat)) {
        heading->text = Utils::LocalString::Get(HeadingOf(TabOf(*curOpened_)));
    }
}

const UserLeaderboardItem* UI_Ranking::GetRowOf(RankingType type, int index) {
    if (index < 0) return nullptr;
    Tab& tab = Of(type);
    // Index 45 is row 5 of page 2, and index 40 is row 0 of page 2, the one that can request that
    // page.
    const int page = index / kPageRows;
    const int row = index % kPageRows;
    if (const auto arrived = tab.rankings.find(page); arrived != tab.rankings.end()) {
        // A short page is the end of the board: with 7 rows stored, row 7 and later give null and
        // are not asked for again.
        return row < static_cast<int>(arrived->second.size()) ? &arrived->second[static_cast<std::size_t>(row)]
                                                              : nullptr;
    }
    // The insert stands last on purpose: it marks the page as asked only once the other conditions
    // hold, and its result is false for a page already on its way. Index 40 therefore asks for
    // page 2 only when page 1 is stored, and only once.
    if (row == 0 && (page == 0 || tab.rankings.contains(page - 1)) && tab.asked.insert(page).second) {
        ShowLoading(true);
        engine::Engine::Current().scheduler().Start(AskPage(type, index), {}, Life());
    }
    return nullptr;
}

engine::Routine UI_Ranking::AskPage(RankingType type, int position) {
    co_await engine::NextFrame{};
    if (boards_) {
        boards_->GetLeaderboard(BoardOf(type), position);
    } else {
        // The popup was disabled during the waiting frame. Position 40 takes page 2 out of asked,
        // so a later layout can request it.
        Of(type).asked.erase(position / kPageRows);
    }
}

void UI_Ranking::OnMyLoaded(BackendRankingType board, const UserLeaderboardItem& rank) {
    const RankingType type = TabOf(board);
    Tab& tab = Of(type);
    // Stored even when another tab is open, since OnTabClicked reads it when the player switches.
    tab.myRanking = WholeNumber(rank.rank);
    if (curOpened_ && TabOf(*curOpened_) == type) {
        if (UI_MyRanking_Item* own = myRanking_.Get()) own->Set(tab.myRanking, type);
    }
}

void UI_Ranking::OnLoaded(BackendRankingType board, int page, const std::vector<UserLeaderboardItem>& rankings) {
    const RankingType type = TabOf(board);
    Tab& tab = Of(type);
    // A page past the list's end has no row to show.
    const auto rows = std::min<std::size_t>(rankings.size(), kPageRows);
    tab.rankings[page].assign(rankings.begin(), rankings.begin() + static_cast<std::ptrdiff_t>(rows));
    tab.asked.erase(page);
    if (rows < static_cast<std::size_t>(kPageRows) && tab.init) {
        // The end of the board: the list stops after its last row.
        const std::size_t end = static_cast<std::size_t>(page) * kPageRows + rows;
        // If page 2 brings 7 rows, end is 2 * 20 + 7 = 47 and the list shrinks from 200 entries to
        // 47. An empty page 0 gives 0 and empties the list. The check allows shrinking only, as
        // growing would add null entries.
        if (end < tab.data.size()) tab.data.resize(end);
        // The centre row's index is read before ChangeList rebuilds the list, so the view can
        // scroll back to where the player was.
        const UI_Ranking_Item* centre = tab.list.GetCentralizedObject();
        const int centreIndex = centre ? centre->CurrentIndex() : 0;
        tab.list.ChangeList(tab.data, 0, false);
        if (!tab.data.empty()) tab.list.MoveToIndex(centreIndex, kScrollBackSeconds);
    }
    ShowLoading(false);
    if (gameObject().activeInHierarchy() && !tab.data.empty() && rows == static_cast<std::size_t>(kPageRows) &&
        tab.init) {
        // After a full page the number of rows stays the same, so laying them out again is enough:
        // each visible row calls GetRowOf and now finds its data.
        tab.list.ForceUpdateList();
    }
}

}  // namespace UIs

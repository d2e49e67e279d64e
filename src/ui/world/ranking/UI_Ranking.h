#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/DynamicScroll.h"
#include "core/Seam.h"
#include "core/UI_Popup.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/template/ScreenCatalog.h"
#include "services/Leaderboard.h"
#include "ui/world/ranking/RankingItem.h"
#include "ui/world/ranking/UI_Ranking_Item.h"
#include "userdata/PlayerDisplayInfo.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

class UI_MyRanking_Item;

// What the ranking popup asks of the backend connection.
class IRankingBackend {
public:
    virtual ~IRankingBackend() = default;
    // The leaderboard front that answers the popup for as long as it lives.
    virtual std::unique_ptr<Managers::Leaderboard> OpenBoards(Managers::IRankingPopup& popup) = 0;
    // Another player's display record, read at once; none when it cannot be read.
    virtual std::optional<Data::PlayerDisplayInfo> GetOtherData(const std::string& playerInDate) = 0;
};

// The combat power, stage and training-ground leaderboards on three tabs. Each tab lists at most
// kMaxRows rows, fetched in pages of kPageRows when a page's first row is laid out, and only after
// the page before it arrived. The own row shows the player's rank and value on the open tab. A
// popup shown again keeps what it fetched, unless kRefreshSeconds have passed since.
class UI_Ranking : public UIBases::UI_Popup, public Managers::IRankingPopup {
public:
    static constexpr int kMaxRows = 200;
    static constexpr int kPageRows = 20;
    static constexpr float kRefreshSeconds = 1800;
    static constexpr float kScrollBackSeconds = 0.1f;
    static constexpr int kPowerHeading = 210161;
    static constexpr int kStageHeading = 210159;
    static constexpr int kTrainingHeading = 210383;
    static constexpr const char* kMyRanking = "My_Ranking_Item";
    static constexpr const char* kDimmed = "IMG_Dimmed";

    IDLE_BIND_ENUM(Objects, V_Power, V_Stage, V_Training, T_Loading)
    IDLE_BIND_ENUM(Scrolls, V_Power, V_Stage, V_Training)
    // The tab buttons; a member's value is its tab's RankingType.
    IDLE_BIND_ENUM(Images, B_PowerTab, B_StageTab, B_TrainingTab)
    IDLE_BIND_ENUM(Texts, T_Stat)
    using Bindings = UIBases::BindingList<UIBases::Binds<engine::GameObject, Objects>,
                                          UIBases::Binds<Features::DynamicScrollRect, Scrolls>,
                                          UIBases::Binds<engine::ui::Image, Images>,
                                          UIBases::Binds<engine::ui::Text, Texts>>;

    static Utils::Seam<IRankingBackend>& Backend();
    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override {}
    void OnEnable() override;
    void OnDisable() override;
    void OnLanguageChanged();

    void OnTabClicked(Images tab);
    // The leaderboard row at a list index of the tab, or none; asks for its page when the index is
    // a page's first row and the page before it has arrived.
    const Managers::UserLeaderboardItem* GetRowOf(RankingType tab, int index);

    // The leaderboard front's answers.
    void OnMyLoaded(Managers::BackendRankingType board, const Managers::UserLeaderboardItem& rank) override;
    void OnLoaded(Managers::BackendRankingType board, int page,
                  const std::vector<Managers::UserLeaderboardItem>& rankings) override;

    std::optional<Images> CurOpened() const { return curOpened_; }
    int MyRanking(RankingType tab) const { return Of(tab).myRanking; }
    const std::vector<RankingEntry>& Data(RankingType tab) const { return Of(tab).data; }
    Features::DynamicScroll<RankingEntry, UI_Ranking_Item>& List(RankingType tab) { return Of(tab).list; }
    UI_MyRanking_Item* MyRankingRow() const { return myRanking_.Get(); }
    bool ShouldRefresh() const { return shouldRefresh_; }

private:
    struct Tab {
        Features::DynamicScroll<RankingEntry, UI_Ranking_Item> list;
        std::map<int, std::vector<Managers::UserLeaderboardItem>> rankings;
        std::vector<RankingEntry> data;
        std::vector<RankingEntry> dataSave;
        // Pages asked for and not yet arrived: a page is asked for once.
        std::set<int> asked;
        int myRanking = 0;
        bool init = false;
    };

    engine::Routine SetUpNextFrame();
    void SetUp();
    engine::Routine RefreshRoutine();
    engine::Routine RefreshNextFrame();
    // The request waits a frame: a page that arrives at once would change the list while it lays
    // out the row that asked.
    engine::Routine AskPage(RankingType tab, int position);
    void StartRefreshTimer();
    void AskMyRanks();
    void ShowLoading(bool shown);
    Tab& Of(RankingType tab) { return tabs_[static_cast<std::size_t>(tab)]; }
    const Tab& Of(RankingType tab) const { return tabs_[static_cast<std::size_t>(tab)]; }

    std::array<Tab, 3> tabs_;
    std::optional<Images> curOpened_;
    engine::Handle<UI_MyRanking_Item> myRanking_;
    std::unique_ptr<Managers::Leaderboard> boards_;
    engine::RoutineHandle refreshRoutine_;
    engine::Subscription localeChanged_;
    bool shouldRefresh_ = false;
    bool setUp_ = false;
};

}  // namespace UIs

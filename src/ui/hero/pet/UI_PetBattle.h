#pragma once

#include <memory>
#include <vector>

#include "core/EventsManager.h"
#include "core/UI_Popup.h"
#include "engine/Object.h"
#include "engine/template/ScreenCatalog.h"
#include "ui/hero/pet/PlayerPetBattleInfo.h"

namespace engine::ui {
class Text;
}

namespace UIs {

class UI_PetBattlePlayer_Item;
class UI_PetBattlePlayerInfo;
class UI_PetBattlePlayerSelect;
class UI_PetBattlePlaying;
class UI_PetBattleResult;

// The pet battle arena: the player's four equipped pets fight fixed opponents on the device, a
// battle is decided by power and pays fixed rewards at once. Its ranking is fixed and its score
// lives only as long as the popup. The HUD opens it with ShowPopupUI<UI_PetBattle>() and Set().
class UI_PetBattle : public UIBases::UI_Popup {
public:
    static constexpr const char* kTemplateName = "UI_PetBattle";
    static constexpr const char* kDimmedPath = "IMG_Dimmed";
    static constexpr int kNoPetToast = 210523;
    static constexpr int kRankers = 10;

    IDLE_BIND_ENUM(Texts, T_ResetTime)
    IDLE_BIND_ENUM(PetBattleItem, Ranker_0, Ranker_1, Ranker_2, Ranker_3, Ranker_4, Ranker_5, Ranker_6, Ranker_7,
                   Ranker_8, Ranker_9, MyRank)
    // The battle and close buttons share their names with the rows' and the details' own, so they
    // are found by path.
    static constexpr const char* kBattlePath = "Panel/B_Battle";
    static constexpr const char* kClosePath = "Panel/B_Close";

    IDLE_BIND_ENUM(GameObjects, B_Pet, UI_BattlePlayerSelect, UI_BattlePlayerInfo, UI_BattlePlaying, UI_BattleResult)
    using Bindings = UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>,
                                          UIBases::Binds<UI_PetBattlePlayer_Item, PetBattleItem>,
                                          UIBases::Binds<engine::GameObject, GameObjects>>;

    static engine::ScreenDecl Declaration();
    // The ten rankers, in rank order.
    static std::vector<PlayerPetBattleInfo> Rankers();
    // The player now: equipped pets, title, picture and nickname, at the unranked rank.
    static PlayerPetBattleInfo MyInfo(int score);

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override;

    // Builds the popup the first time.
    void Set();
    // Moves the score, never below 0, and shows it on the player's row.
    void SetScore(int change);
    int CurrentScore() const { return currentScore_; }
    const PlayerPetBattleInfo& Me() const { return myInfo_; }

    void OpenBattleListPopup();
    void OpenBattlePlayerInfoPopup(const PlayerPetBattleInfo& info);
    void OpenBattlePlayingPopup(const PlayerPetBattleInfo& enemy);
    void OpenBattleResultPopup(bool isWin);

    UI_PetBattlePlayerSelect* SelectUI() const { return selectUI_.Get(); }
    UI_PetBattlePlayerInfo* InfoUI() const { return infoUI_.Get(); }
    UI_PetBattlePlaying* PlayingUI() const { return playingUI_.Get(); }
    UI_PetBattleResult* ResultUI() const { return resultUI_.Get(); }

private:
    void AttachPanels();
    void RefreshMyRank();

    engine::Handle<UI_PetBattlePlayerSelect> selectUI_;
    engine::Handle<UI_PetBattlePlayerInfo> infoUI_;
    engine::Handle<UI_PetBattlePlaying> playingUI_;
    engine::Handle<UI_PetBattleResult> resultUI_;
    PlayerPetBattleInfo myInfo_;
    int currentScore_ = 0;
    bool openPetPopup_ = false;
    std::unique_ptr<Utils::EventsManager> dataManager_;
};

}  // namespace UIs

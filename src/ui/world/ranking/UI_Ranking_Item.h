#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/DynamicScrollObject.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/template/ScreenCatalog.h"
#include "platform/bigint/BigInteger.h"
#include "ui/world/ranking/RankingItem.h"
#include "userdata/PlayerDisplayInfo.h"

namespace engine {
class Sprite;
}
namespace engine::ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

class UI_Ranking;

// One row of a ranking tab: the rank (a medal for the first three), level, nickname, title,
// value, profile picture and country of the player at that place. A tap on a row that shows a
// player reads that player's display record and opens the player card with it.
class UI_Ranking_Item : public Features::DynamicScrollObject<RankingEntry> {
public:
    static constexpr const char* kTemplate = "Prefabs/UI/SubItem/UI_Ranking_Item";
    static constexpr const char* kInformation = "IMG_Infomation";
    static constexpr std::array<const char*, 3> kMedalSprites{"UI_Rankicon_1", "UI_Rankicon_2", "UI_Rankicon_3"};

    static engine::ScreenDecl Declaration();
    // A packed leaderboard score back as the value it stands for.
    static platform::BigInteger Decode(std::int32_t number);
    // The medal of ranks 1 to 3; none for any other rank.
    static const engine::Sprite* MedalOf(int rank);
    // Ranks 1 to 3 as their medal, any other rank but 0 as its number; 0 shows neither.
    static void ShowRank(engine::ui::Text* rankText, engine::ui::Image* medal, int rank);
    // The flag of a country code: two capital letters naming a sprite; none for anything else.
    static const engine::Sprite* CountryFlag(const std::string& countryCode);

    void Awake() override;
    bool Init() override;
    void UpdateScrollObject(const RankingEntry& entry, int index) override;
    void GetAndSetDisplayInfo();
    void OnLanguageChanged();

    bool RankingSet() const { return rankingSet_; }
    const Data::PlayerDisplayInfo& DisplayInfo() const { return displayInfo_; }

private:
    engine::Handle<engine::ui::Text> rankingText_;
    engine::Handle<engine::ui::Text> levelText_;
    engine::Handle<engine::ui::Text> nicknameText_;
    engine::Handle<engine::ui::Text> titleText_;
    engine::Handle<engine::ui::Text> valueText_;
    engine::Handle<engine::ui::Image> rankingImage_;
    engine::Handle<engine::ui::Image> profileImage_;
    engine::Handle<engine::ui::Image> countryImage_;
    engine::Handle<engine::ui::CanvasGroup> canvasGroup_;
    engine::Handle<UI_Ranking> uiRanking_;
    std::int32_t title_ = 0;
    bool dataLoading_ = false;
    bool rankingSet_ = false;
    Data::PlayerDisplayInfo displayInfo_ = Data::PlayerDisplayInfo::Empty();
    engine::Subscription localeChanged_;
};

}  // namespace UIs

#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/UI_Popup.h"
#include "data/DbReward.h"
#include "data/Enums.h"
#include "engine/template/ScreenCatalog.h"

namespace Data {
class DbDungeonMeta;
class IDbDungeonReward;
}  // namespace Data
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

// The sweep: clears a stage beaten before several times at once, one ticket a clear, and pays the
// rewards of those clears together. The entrances decide beforehand whether a sweep is allowed.
class UI_DungeonClear : public UIBases::UI_Popup {
public:
    static constexpr int kTitleText = 210121;
    static constexpr int kInfoText = 210124;
    static constexpr int kRewardToastText = 210217;
    static constexpr const char* kDimmed = "IMG_Dimmed";
    static constexpr const char* kMin = "Panel/B_Min";
    static constexpr const char* kMax = "Panel/B_Max";
    static constexpr const char* kMinus = "Panel/B_Minus";
    static constexpr const char* kPlus = "Panel/B_Plus";
    static constexpr const char* kClear = "Panel/B_Clear";

    IDLE_BIND_ENUM(Texts, T_Ticket, T_Title, T_ClearCount, T_ClearInfo)
    IDLE_BIND_ENUM(Images, IMG_Ticket)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::ui::Image, Images>>;

    static engine::ScreenDecl Declaration();
    // The stat that scales a dungeon kind's sweep: a percent factor, 100 neutral; None for the pet
    // dungeon, whose draws are not scaled.
    static Data::StatType EarnStatOf(Data::FieldType dungeon);
    // The lines count clears of the reward row pay, before the VVIP bonus, with earn the value of
    // EarnStatOf. The growth dungeons pay their record in the first line; the pet dungeon draws
    // count times and merges the draws by currency; the others scale every line. Amounts are exact
    // and saturate at the 64-bit maximum.
    static std::vector<Data::DbReward> SweepRewards(Data::FieldType dungeon, Data::IDbDungeonReward& reward,
                                                    std::int64_t count, std::int64_t record, std::int64_t earn);

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override {}

    void Set(const Data::DbDungeonMeta& dungeon, int stage);
    void SetClearCount();
    // Counts outside 1 to the tickets held when the popup opened are ignored.
    void ChangeClearCount(int count);
    // Spends n tickets and pays n clears; nothing at all when fewer tickets are held.
    void ClearStage();

    int CurCount() const { return curCount_; }
    int MaxCount() const { return maxCount_; }

private:
    void Bind(const char* path, std::function<void()> action, bool needSound);

    const Data::DbDungeonMeta* dungeon_ = nullptr;
    int stage_ = 0;
    int curCount_ = 1;
    int maxCount_ = 0;
    // Set by the sweep that paid, so a second tap before the popup is gone pays nothing.
    bool swept_ = false;
};

}  // namespace UIs

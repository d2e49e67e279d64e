#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/UI_Popup.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/template/ScreenCatalog.h"

namespace Data {
class IDbEquipment;
}
namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

class UI_WisdomHave_Item;
class UI_WisdomUse_Item;

// Where a wisdom experience total would take the wisdom level: the level reached, the two
// gauges and the experience over the need shown.
struct WisdomPreview {
    std::int32_t target = 0;  // the level reached; the current one when nothing is reached
    float currentFill = 0;    // IMG_ProgressCur
    float nextFill = 0;       // IMG_ProgressNext
    std::int64_t rest = 0;    // the experience left inside the level reached
    std::int64_t need = 0;    // what the level after it needs; 0 at the top
    bool beyondTop = false;   // experience left over past the last level
    bool atTop = false;       // the wisdom level is already the last one

    // From the wisdom level and its experience, and the total with the selection added.
    static WisdomPreview Of(std::int32_t level, std::int64_t exp, std::int64_t total);
    // "{rest}/{need}".
    std::string ProgressText() const { return std::to_string(rest) + "/" + std::to_string(need); }
};

// The popup that feeds copies of Mythic2 to Mythic5 weapons and accessories into wisdom
// experience: the owned list, the selection, the preview of the level it reaches, and the
// level-up that consumes the selection.
class UI_WisdomGrowth : public UIBases::UI_Popup {
public:
    static constexpr int kLevelText = 210019;
    static constexpr int kSummonCountText = 210412;
    static constexpr int kBeyondTopToast = 200063;
    static constexpr int kAtTopToast = 200064;
    // Feedable from the full grade after Mythic1 on.
    static constexpr int kLowestFullGrade = 31;
    static constexpr int kLevelsPerTier = 50;
    static constexpr const char* kIncrease = "<color=#FFD53B> > ";
    static constexpr const char* kIncreaseEnd = "</color>";

    // Children read by path.
    static constexpr const char* kHaves = "Panel/HaveScroll/Viewport/V_Haves";
    static constexpr const char* kDimmed = "IMG_Dimmed";
    static constexpr const char* kDeselect = "Panel/B_Deselect";
    static constexpr const char* kSelectAll = "Panel/B_SelectAll";

    IDLE_BIND_ENUM(GameObjects, V_Uses)
    IDLE_BIND_ENUM(Sprites, Sprite_Wisdom)
    IDLE_BIND_ENUM(Texts, T_Progress, T_Level, T_Stat)
    IDLE_BIND_ENUM(Images, IMG_ProgressNext, IMG_ProgressCur, B_LevelUp)
    IDLE_BIND_ENUM(Particles, Effect1, Effect2, LevelUpEffect)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::GameObject, GameObjects>,
                             UIBases::Binds<engine::SpriteRenderer, Sprites>, UIBases::Binds<engine::ui::Text, Texts>,
                             UIBases::Binds<engine::ui::Image, Images>,
                             UIBases::Binds<engine::ParticleSystem, Particles>>;

    // The start colours of Effect1 and Effect2 for each tier of 50 wisdom levels.
    static const std::array<std::pair<engine::Color, engine::Color>, 4> kEffectColors;

    static engine::ScreenDecl Declaration();
    // The Mythic2 to Mythic5 weapons, then the accessories, each in table order.
    static std::vector<const Data::IDbEquipment*> FeedableItems();
    // The experience of every selected copy.
    static std::int64_t ExpOf(const Data::IDbEquipment& item, std::int32_t count);
    // The level and stat texts of the level, with the level reached in colour when it is higher.
    static std::string LevelText(std::int32_t level, std::int32_t target);
    static std::string StatText(std::int32_t level, std::int32_t target);

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override {}
    void OnEnable() override;

    void SelectAll();
    void DeselectAll();
    void LevelUp();
    void SetProgress(bool isAdded);

    const std::vector<engine::Handle<UI_WisdomHave_Item>>& Haves() const { return haves_; }
    const std::vector<engine::Handle<UI_WisdomUse_Item>>& Uses() const { return uses_; }

private:
    void WhenEquipmentSelected(const Data::IDbEquipment& item, std::int32_t count);
    void WhenEquipmentDeselected(const Data::IDbEquipment& item);
    UI_WisdomHave_Item* HaveOf(const Data::IDbEquipment& item) const;
    UI_WisdomUse_Item* UseOf(const Data::IDbEquipment& item) const;
    void ClearUses();
    void SetStat(std::int32_t target);
    void SetEquipment();
    void SetEffectColors();
    void BindButtons();

    // In creation order, and in order of first selection.
    std::vector<engine::Handle<UI_WisdomHave_Item>> haves_;
    std::vector<engine::Handle<UI_WisdomUse_Item>> uses_;
};

}  // namespace UIs

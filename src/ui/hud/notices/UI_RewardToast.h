#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/UI_Base.h"
#include "core/UI_Scene.h"
#include "data/DbReward.h"
#include "data/Enums.h"
#include "engine/Object.h"
#include "engine/template/ScreenCatalog.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

// One reward cell: a currency icon with its count, or an item picture with its grade.
class UI_RewardToast_Item : public UIBases::UI_Base {
public:
    IDLE_BIND_ENUM(Texts, T_Count, T_EquipCount, T_Grade)
    IDLE_BIND_ENUM(Images, IMG_Reward, IMG_Grade, IMG_Equip)
    IDLE_BIND_ENUM(Particles, P_MagicDust)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::ui::Image, Images>,
                             UIBases::Binds<engine::ParticleSystem, Particles>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    // Fills the cell and shows it; every part the kind does not use is cleared.
    void Set(const Data::DbReward& reward);
    void Set(const Data::DbRewardBig& reward);
    void PlayParticles();
    static bool IsEquip(Data::CurrencyType currency);

private:
    // The count text of a currency line (offline time, offline gold and experience as paid now).
    static std::string CountText(const Data::DbReward& reward);
    void ShowCurrency(Data::CurrencyType currency, std::int32_t id, const std::string& count);
    void ShowEquip(const Data::DbReward& reward);
    engine::ui::Text& TextOf(Texts text) const;
    engine::ui::Image& ImageOf(Images image) const;
};

// What the player has just received: a title over one cell per reward, with particles and the
// reward sound. A single overlay: a second toast while one shows refills it. It stays until the
// dimmer is touched after the show animation allowed it; a dungeon clear's toast then starts the
// field's next run.
class UI_RewardToast : public UIBases::UI_Scene {
public:
    IDLE_BIND_ENUM(Texts, T_RewardInfo)
    IDLE_BIND_ENUM(Images, IMG_Dimmed)
    IDLE_BIND_ENUM(Particles, GrPower_Impact_Light_01_1, DustMotesLively)
    IDLE_BIND_ENUM(Objects, Rewards)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::ui::Image, Images>,
                             UIBases::Binds<engine::ParticleSystem, Particles>,
                             UIBases::Binds<engine::GameObject, Objects>>;

    static constexpr int kSortingOrder = 200;
    static constexpr const char* kShowClip = "Start";
    // PlayParticles with this restarts the cells' particles.
    static constexpr int kCellParticles = 2;
    static constexpr int kOwnParticles = 2;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return true; }

    void SetReward(std::int32_t textId, const std::vector<Data::DbReward>& rewards, bool needRestartStage);
    void SetReward(std::int32_t textId, const std::vector<Data::DbRewardBig>& rewards, bool needRestartStage);
    void SetReward(const std::string& title, bool needRestartStage, const std::vector<Data::DbReward>& rewards);
    void Set(const std::string& title, bool needRestartStage);

    // The show animation's hooks.
    void EnableTouchClose() { touchClose_ = true; }
    void PlayParticles(int max);
    void WhenAnimationDone();

    bool CanTouchClose() const { return touchClose_; }
    // Whether closing starts the field's next run.
    bool RestartsStageOnClose() const { return needRestartStage_; }
    std::size_t CellCount() const { return items_.size(); }
    UI_RewardToast_Item* Cell(std::size_t index) const;

private:
    template <class Reward>
    void Fill(const std::vector<Reward>& rewards);

    int prevPlayed_ = 0;
    bool needRestartStage_ = false;
    bool touchClose_ = false;
    std::vector<engine::Handle<UI_RewardToast_Item>> items_;
    engine::Animator* animator_ = nullptr;
};

}  // namespace UIs

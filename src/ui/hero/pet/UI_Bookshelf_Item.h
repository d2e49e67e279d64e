#pragma once

#include <cstdint>
#include <memory>

#include "core/EventsManager.h"
#include "core/IBackgroundChecker.h"
#include "core/UI_Base.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Scheduler.h"
#include "engine/template/ScreenCatalog.h"

namespace Data {
class DbUserBookshelf;
}
namespace engine {
class ParticleSystem;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

class UI_PetSummonEffect;

// One of the three bookshelves: locked (to buy), empty, waiting with its countdown, the diamond
// price of opening now and the advertisement cut, or ready to open.
class UI_Bookshelf_Item : public UIBases::UI_Base, public Utils::IBackgroundChecker {
public:
    static constexpr int kAddToast = 200022;
    static constexpr int kOpenNowText = 210415;
    static constexpr float kAdDelay = 0.1f;
    static constexpr const char* kAdReduceTimePath = "Have/Unsealing/B_AdReduceTime/T_AdReduceTime";
    static constexpr const char* kAddPath = "Empty/B_Add";
    static constexpr const char* kUnlockPath = "Locked/B_Unlock";

    IDLE_BIND_ENUM(GameObjects, Have, Locked, Empty, B_DiaOpen, B_AdReduceTime, B_Unseal, Unsealing)
    IDLE_BIND_ENUM(Texts, T_Time, T_DiaOpenCost)
    IDLE_BIND_ENUM(Images, B_DiaOpen, B_AdReduceTime, IMG_Book, IMG_BookshelfBg)
    IDLE_BIND_ENUM(Particles, Effect_UnsealingStart, Effect_UnsealingLoop)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::GameObject, GameObjects>, UIBases::Binds<engine::ui::Text, Texts>,
                             UIBases::Binds<engine::ui::Image, Images>,
                             UIBases::Binds<engine::ParticleSystem, Particles>>;

    static engine::ScreenDecl Declaration();
    // The diamonds of opening now with that many seconds left: the fixed cost per started minute.
    static std::int32_t OpenNowPrice(std::int32_t seconds, std::int32_t costPerMinute);

    bool Init() override;
    void OnEnable() override;
    void OnDisable() override;
    void WhenBackFromBackground(platform::TimeSpan away, platform::DateTime now) override;

    void Set(int idx);
    void SetStatus(bool isHaveChanged);
    std::int32_t NeedDia() const { return needDia_; }
    Data::DbUserBookshelf* Shelf() const { return bookshelf_; }

private:
    bool IsUnlocked() const;
    void SetHave(bool isNewHave);
    void ShowDiaPrice();
    void AskOpenNow();
    void OpenNow();
    void ReduceTimeWithAd();
    void Unseal();
    void Unlock();
    engine::Routine CountDown();
    engine::Routine CutAfterDelay();
    engine::Routine RefreshAfterCatchUp();
    engine::GameObject* ObjectOf(GameObjects object) const;

    Data::DbUserBookshelf* bookshelf_ = nullptr;
    engine::RoutineHandle timeRoutine_;
    std::unique_ptr<Utils::EventsManager> diaChangeHandler_;
    std::unique_ptr<Utils::EventsManager> bookChangeHandler_;
    std::int32_t needDia_ = 0;
    // From the advertisement's reward to its cut, so a second reward cannot cut twice.
    bool adPending_ = false;
    // The layer opening this shelf's book, while it runs.
    engine::Handle<UI_PetSummonEffect> opening_;
};

}  // namespace UIs

#pragma once

#include <memory>
#include <string>

#include "core/EventsManager.h"
#include "core/IBackgroundChecker.h"
#include "core/UI_Base.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/Scheduler.h"
#include "engine/template/ScreenCatalog.h"
#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"

namespace Data {
class DbDungeonMeta;
template <class T>
class DbField;
}  // namespace Data
namespace engine::ui {
class Text;
}

namespace UIs {

// One dungeon of the list: its gate, name and ticket count or, for the two grounds without
// tickets, the time to their next reset; a locked dungeon shows its lock until it opens. A tap
// opens the dungeon's entrance. The card's object is named after its dungeon's field kind, which
// the guide looks for.
class UI_Dungeon_Item : public UIBases::UI_Base, public Utils::IBackgroundChecker {
public:
    static constexpr const char* kNamePrefix = "UI_Dungeon_Item_";
    static constexpr const char* kTimerSprite = "Icon_Timer";
    static constexpr const char* kGate = "IMG_DungeonGate";
    static constexpr const char* kBackground = "IMG_DungeonBG";
    static constexpr const char* kName = "T_DungeonName";
    static constexpr const char* kLockIcon = "IMG_LockIcon";
    static constexpr const char* kGlow = "IMG_Glow";
    static constexpr const char* kPortal = "IMG_PortalFX";
    static constexpr const char* kTicket = "IMG_Ticket";

    IDLE_BIND_ENUM(Texts, T_TicketCount)
    IDLE_BIND_ENUM(Objects, IMG_NewTag)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::GameObject, Objects>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnLanguageChanged(const std::string& locale);
    void WhenBackFromBackground(platform::TimeSpan away, platform::DateTime now) override;

    void Set(const Data::DbDungeonMeta& dungeon);
    void OpenDungeonEntrance();
    void WhenTicketCountChanged();
    const Data::DbDungeonMeta* Dungeon() const { return dungeon_; }

private:
    bool IsGround() const;
    void BindTap();
    void RestartCountdown();
    engine::ui::Text* TextAt(const char* name) const;
    void SetSprite(const char* name, const std::string& sprite) const;

    std::unique_ptr<Utils::EventsManager> ticketEventManager_;
    engine::RoutineHandle resetTimeRoutine_;
    Data::DbField<std::int32_t>* ticket_ = nullptr;
    const Data::DbDungeonMeta* dungeon_ = nullptr;
    engine::Subscription languageWatch_;
};

}  // namespace UIs

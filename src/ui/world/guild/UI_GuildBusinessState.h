#pragma once

#include <functional>

#include "core/UI_Base.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Scheduler.h"
#include "engine/template/ScreenCatalog.h"

namespace engine::ui {
class Text;
}

namespace UIs {

// The business page's state panel: an hour counted down on game time while it is visible. The
// time left carries over between showings and starts again only with a new guild popup.
class UI_GuildBusinessState : public UIBases::UI_Base {
public:
    static constexpr float kBusinessSeconds = 3600;
    static constexpr const char* kTimesUp = "Time's up!";

    IDLE_BIND_ENUM(Objects, B_ReturnBusiness, G_Result)
    IDLE_BIND_ENUM(Texts, T_Timer)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::GameObject, Objects>, UIBases::Binds<engine::ui::Text, Texts>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnClosed();
    // One countdown at a time: a running one is stopped first.
    void StartTimer();
    void UpdateTimerText();

    // Set by the business page: hides the panel.
    std::function<void()> closed;
    float timeRemaining = kBusinessSeconds;

private:
    engine::Routine CountDown();
    void StopTimer();

    engine::Handle<engine::ui::Text> timerText_;
    engine::RoutineHandle timer_;
};

}  // namespace UIs

/*
 * Runs the countdown of the business panel as a scheduler routine that Init or OnEnable starts and
 * OnDisable stops. The routine works on timeRemaining, which outlives it, so a later start
 * continues from the value reached.
 */
#include "ui/world/guild/UI_GuildBusinessState.h"

#include <cmath>
#include <cstdio>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/world/guild/GuildPageDecl.h"
#include "ui/world/guild/GuildPages.h"
#include "ui/world/guild/UI_GuildBusiness.h"

namespace UIs {

engine::ScreenDecl UI_GuildBusinessState::Declaration() {
    return DeclareGuildPagePart<UI_GuildBusinessState, UI_GuildBusiness>("UI_GuildBusinessState");
}

bool UI_GuildBusinessState::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    if (auto* result = Get<engine::GameObject>(Objects::G_Result)) result->SetActive(false);
    BindPress(Get<engine::GameObject>(Objects::B_ReturnBusiness), [this] { OnClosed(); });
    timerText_ = engine::Handle<engine::ui::Text>(Get<engine::ui::Text>(Texts::T_Timer));
    StartTimer();
    return true;
}

void UI_GuildBusinessState::OnEnable() {
    UI_Base::OnEnable();
    // Before Init the text handle is not set yet; Init starts the countdown itself.
    if (isInit_) StartTimer();
}

void UI_GuildBusinessState::OnDisable() {
    StopTimer();
    UI_Base::OnDisable();
}

void UI_GuildBusinessState::OnClosed() {
    if (closed) closed();
}

void UI_GuildBusinessState::StartTimer() {
    // Two running countdowns would each take a second off per second.
    StopTimer();
    timer_ = engine::Engine::Current().scheduler().Start(CountDown(), {}, Life());
}

void UI_GuildBusinessState::StopTimer() {
    engine::Engine::Current().scheduler().Kill(timer_);
    timer_ = {};
}

void UI_GuildBusinessState::UpdateTimerText() {
    engine::ui::Text* text = timerText_.Get();
    if (!text) return;
    // 3600 gives "60:00" and 3599 gives "59:59", since both parts are rounded down.
    const float minutes = std::floor(timeRemaining / 60);
    const float seconds = std::floor(std::fmod(timeRemaining, 60.f));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", static_cast<int>(minutes), static_cast<int>(seconds));
    text->text = buffer;
}

engine::Routine UI_GuildBusinessState::CountDown() {
    while (timeRemaining > 0) {
        UpdateTimerText();
        co_await engine::WaitForSeconds(1);
        // Subtracted after the wait, so a second cut short by hiding is not counted.
        timeRemaining -= 1;
    }
    // With no time left the loop is skipped and this text appears at once.
    if (engine::ui::Text* text = timerText_.Get()) text->text = kTimesUp;
}

}  // namespace UIs

/*
 * Starts an endless scheduler routine that waits before its first calls, so the quest step, and
 * after it the drop try, first run 60 s after the start.
 */
#include "core/TimeManager.h"

#include "core/ScreenHooks.h"
#include "engine/Engine.h"

namespace Managers::Base {
namespace {

engine::Routine PlayMinutes() {
    for (;;) {
        co_await engine::WaitForSeconds{TimeManager::kTickSeconds};
        PlayMinute().Call(&IPlayMinute::DoPlayTimeQuest);
        PlayMinute().Call(&IPlayMinute::TryDropEvent);
    }
}

}  // namespace

void TimeManager::StartTimeCheck() { engine::Engine::Current().scheduler().Start(PlayMinutes()); }

}  // namespace Managers::Base

#include "core/TimeManager.h"

#include "core/ScreenHooks.h"
#include "engine/Engine.h"

namespace Managers::Base {
namespace {

engine::Routine PlayMinutes() {
    for (;;) {
        co_await engine::WaitForSeconds{TimeManager::kTickSeconds};
        const ScreenHooks& hooks = ScreenHook();
        if (hooks.doPlayTimeQuest) hooks.doPlayTimeQuest();
        if (hooks.tryDropEvent) hooks.tryDropEvent();
    }
}

}  // namespace

void TimeManager::StartTimeCheck() { engine::Engine::Current().scheduler().Start(PlayMinutes()); }

}  // namespace Managers::Base

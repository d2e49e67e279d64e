/*
 * Puts a callback off by one frame, through a routine on the current engine's scheduler; an empty
 * callback is skipped when its frame comes.
 */
#include "platform/backend/LaterFrame.h"

#include <utility>

#include "engine/Engine.h"

namespace platform::backend {
namespace {

engine::Routine Answer(std::function<void()> answer) {
    co_await engine::NextFrame{};
    if (answer) answer();
}

}  // namespace

void AnswerOnLaterFrame(std::function<void()> answer) {
    engine::Engine::Current().scheduler().Start(Answer(std::move(answer)));
}

}  // namespace platform::backend

#pragma once

#include <functional>

namespace platform::backend {

// Runs the answer on the next frame of the running engine, as a reply from a remote service
// would arrive: never within the call that asked.
void AnswerOnLaterFrame(std::function<void()> answer);

}  // namespace platform::backend

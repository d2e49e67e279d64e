#pragma once

namespace Managers::Game {
class GuideManager;
}

namespace UIs {

// Registers every guide step under its effect id, 1 to 37.
void RegisterGuideSteps(Managers::Game::GuideManager& guide);

}  // namespace UIs

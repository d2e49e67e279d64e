#pragma once

#include <vector>

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace Managers {

// The page carousel `Log`: shows one page of its list at a time and turns left or right through
// them, wrapping at both ends. It expects at least one page and a starting index inside the list.
class Log final : public engine::Component {
public:
    std::vector<engine::GameObject*> list;
    int order = 0;

    void Start() override;
    void TurnRight() { Turn(1); }
    void TurnLeft() { Turn(-1); }
    void Test();

private:
    void Turn(int step);
};

}  // namespace Managers

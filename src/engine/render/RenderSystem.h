#pragma once

#include <memory>
#include <vector>

namespace engine {

class Engine;
class Painter;
class World;

// Runs the canvas update in the engine's render phase, then draws the frame's draw list into
// every painter it was given (none in a headless run without a screenshot), once the atlas pages
// it draws are decoded.
class RenderSystem {
public:
    explicit RenderSystem(Engine& engine);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    void AddTarget(Painter& painter);
    void RemoveTarget(Painter& painter);

    // One frame into one painter, outside the frame loop (tests, tools).
    static void DrawFrame(World& world, Painter& painter);

private:
    void Render(World& world);

    std::vector<Painter*> targets_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine

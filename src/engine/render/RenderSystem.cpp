/*
 * Hooks into the engine's render phase, where one draw list is built from the laid-out world and
 * replayed into each target. Targets are borrowed pointers, so a painter must be removed before it
 * is destroyed.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/ui/CanvasUpdate.h"

namespace engine {

RenderSystem::RenderSystem(Engine& engine) {
    std::weak_ptr<bool> alive = alive_;
    World* world = &engine.world();
    engine.AddSystem(FramePhase::Render, [this, alive, world] {
        // The engine keeps this callback, perhaps longer than this object lives; the weak pointer
        // expires with alive_ and stops a call through a dangling this.
        if (!alive.expired()) Render(*world);
    });
}

RenderSystem::~RenderSystem() = default;

void RenderSystem::AddTarget(Painter& painter) { targets_.push_back(&painter); }

void RenderSystem::RemoveTarget(Painter& painter) { std::erase(targets_, &painter); }

void RenderSystem::Render(World& world) {
    // Layout runs with no target too, so a headless run places its UI as a windowed one does.
    ui::CanvasUpdate::Run(world);
    if (targets_.empty()) return;
    const DrawList list = DrawList::Build(world);
    list.DecodePages(*targets_.front());
    for (Painter* painter : targets_) list.Draw(*painter);
}

void RenderSystem::DrawFrame(World& world, Painter& painter) {
    ui::CanvasUpdate::Run(world);
    const DrawList list = DrawList::Build(world);
    list.DecodePages(painter);
    list.Draw(painter);
}

}  // namespace engine

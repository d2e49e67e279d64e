#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/SceneManager.h"
#include "engine/Scheduler.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/World.h"

namespace engine {

// Points in the frame where the outer layers (input, animation, drawing) plug in.
enum class FramePhase { Input, Animation, Render };

struct EngineConfig {
    // Headless runs step a virtual clock by a fixed delta per frame; windowed runs read the wall clock.
    bool headless = true;
    float headlessDelta = 1.f / 60.f;
};

// Owns the world and the frame-driven services, and runs the frame in this order:
// fixed steps, input, starts and per-frame calls, timed routines, tweens, animation,
// after-frame calls, render, end-of-frame waits, frees of destroyed objects, scene load.
class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    World& world() { return world_; }
    Scheduler& scheduler() { return scheduler_; }
    TweenManager& tweens() { return tweens_; }
    SceneRegistry& scenes() { return scenes_; }
    TimeState& time() { return time_; }
    bool headless() const { return config_.headless; }
    bool inFrame() const { return inFrame_; }

    void AddSystem(FramePhase phase, std::function<void()> system);
    bool LoadScene(std::string_view name);

    void RunFrame();
    void RunFrames(int count);
    // Headless only: one frame that lasts the given real seconds.
    void Step(float seconds);
    // Headless only: the game goes to the background for the given seconds and comes back.
    void SimulateBackground(double seconds);

    void SetPaused(bool paused);
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // Tells every component the game is ending; safe to call more than once.
    void Shutdown();

private:
    double ReadClock() const;
    void RunFixedSteps();
    void RunSystems(FramePhase phase);

    EngineConfig config_;
    World world_;
    Scheduler scheduler_;
    TweenManager tweens_;
    SceneRegistry scenes_;
    TimeState time_;
    std::vector<std::pair<FramePhase, std::function<void()>>> systems_;
    double clockStart_ = 0;
    double lastClock_ = 0;
    double virtualClock_ = 0;
    double fixedAccumulator_ = 0;
    bool inFrame_ = false;
    bool paused_ = false;
    bool quitRequested_ = false;
    bool shutDown_ = false;
    Engine* previous_ = nullptr;
};

}  // namespace engine

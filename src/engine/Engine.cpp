/*
 * Drives the game one frame at a time and publishes the clock that other code reads. Constructing
 * an engine makes it the current one, and the static Time accessors read through it. RunFrame
 * takes a single clock reading, derives the scaled and unscaled deltas from it, and then hands
 * control to the world, the scheduler, the tweens and the registered systems in a fixed order.
 * Headless runs follow the same path, but on a clock that moves by set amounts.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "engine/Log.h"

namespace engine {
namespace {

Engine* g_engine = nullptr;

// More fixed steps than this in one frame means the frame stalled; the rest is dropped.
constexpr int kMaxFixedStepsPerFrame = 8;
constexpr double kMinimumDelta = 1e-6;

// Without an engine the Time getters read this default state, while the Time setters do nothing.
const TimeState& CurrentTime() {
    static const TimeState idle;
    return g_engine ? g_engine->time() : idle;
}

}  // namespace

Engine::Engine(EngineConfig config) : config_(config), previous_(g_engine) {
    g_engine = this;
    // The scheduler is given the address of the frame clock, which stays put because an engine
    // cannot be copied or moved.
    scheduler_.SetClock(&time_.frame);
    clockStart_ = ReadClock();
    lastClock_ = clockStart_;
}

Engine::~Engine() {
    Shutdown();
    scheduler_.KillAll();
    world_.Clear();
    // Restored last, so callbacks run by the teardown above still find this engine through
    // Current.
    g_engine = previous_;
}

Engine& Engine::Current() {
    if (!g_engine) throw std::logic_error("no engine is running");
    return *g_engine;
}

bool Engine::HasCurrent() { return g_engine != nullptr; }

double Engine::ReadClock() const {
    if (config_.headless) return virtualClock_;
    using Clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

void Engine::AddSystem(FramePhase phase, std::function<void()> system) {
    systems_.emplace_back(phase, std::move(system));
}

void Engine::RunSystems(FramePhase phase) {
    for (auto& [p, system] : systems_) {
        if (p == phase) system();
    }
}

bool Engine::LoadScene(std::string_view name) {
    if (!scenes_.Request(name)) return false;
    // Inside a frame the request waits for the end of RunFrame, so a scene is not replaced while
    // its own callbacks are running.
    if (!inFrame_) scenes_.ApplyPending(world_);
    return true;
}

void Engine::RunFixedSteps() {
    const float step = time_.fixedDeltaTime;
    fixedAccumulator_ += time_.frame.deltaTime;
    int steps = 0;
    while (fixedAccumulator_ >= step && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator_ -= step;
        ++steps;
        world_.RunFixedUpdates();
    }
    // Keeps at most one step of backlog. With a step of 0.02 and 0.3 accumulated, eight steps use
    // 0.16 and the remaining 0.14 is cut to 0.02.
    if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = std::min<double>(fixedAccumulator_, step);
}

void Engine::RunFrame() {
    if (config_.headless) virtualClock_ += config_.headlessDelta;
    const double now = ReadClock();
    // The floor keeps the unscaled delta above zero even when two readings are equal.
    const double unscaled = std::max(now - lastClock_, kMinimumDelta);
    lastClock_ = now;

    // The number changes only here, so work done between frames belongs to the one before.
    FrameTime& frame = time_.frame;
    ++frame.frame;
    frame.unscaledDeltaTime = static_cast<float>(unscaled);
    // The cap applies before the scale: a 0.25 s frame with a cap of 0.1 and a scale of 0.5 gives
    // 0.05. A scale of 0 stops scaled time while unscaled time runs on.
    frame.deltaTime = std::min(static_cast<float>(unscaled), time_.maximumDeltaTime) * time_.timeScale;
    frame.time += frame.deltaTime;
    frame.unscaledTime = now - clockStart_;

    inFrame_ = true;
    RunFixedSteps();
    RunSystems(FramePhase::Input);
    world_.RunStarts();
    world_.RunUpdates();
    scheduler_.Tick(frame);
    tweens_.Tick(frame.deltaTime, frame.unscaledDeltaTime);
    RunSystems(FramePhase::Animation);
    world_.RunLateUpdates();
    RunSystems(FramePhase::Render);
    scheduler_.TickEndOfFrame();
    world_.FlushDestroyed();
    inFrame_ = false;
    scenes_.ApplyPending(world_);
}

void Engine::RunFrames(int count) {
    for (int i = 0; i < count && !quitRequested_; ++i) RunFrame();
}

void Engine::Step(float seconds) {
    if (!config_.headless) throw std::logic_error("Step needs the headless clock");
    // RunFrame adds headlessDelta itself, so it is taken off here and the clock moves by exactly
    // the given seconds.
    virtualClock_ += seconds - config_.headlessDelta;
    RunFrame();
}

void Engine::SimulateBackground(double seconds) {
    if (!config_.headless) throw std::logic_error("SimulateBackground needs the headless clock");
    SetPaused(true);
    // The clock moves without a frame, so the next frame sees the whole gap in its unscaled delta
    // and a capped one in deltaTime.
    virtualClock_ += seconds;
    SetPaused(false);
}

void Engine::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    world_.BroadcastPause(paused);
}

void Engine::Shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    world_.BroadcastQuit();
}

float Time::deltaTime() { return CurrentTime().frame.deltaTime; }
float Time::unscaledDeltaTime() { return CurrentTime().frame.unscaledDeltaTime; }
double Time::time() { return CurrentTime().frame.time; }
double Time::unscaledTime() { return CurrentTime().frame.unscaledTime; }
float Time::fixedDeltaTime() { return CurrentTime().fixedDeltaTime; }
long long Time::frameCount() { return CurrentTime().frame.frame; }
float Time::timeScale() { return CurrentTime().timeScale; }
int Time::targetFrameRate() { return CurrentTime().targetFrameRate; }

void Time::SetTimeScale(float scale) {
    if (g_engine) g_engine->time().timeScale = std::max(0.f, scale);
}

void Time::SetTargetFrameRate(int fps) {
    if (g_engine) g_engine->time().targetFrameRate = fps;
}

}  // namespace engine

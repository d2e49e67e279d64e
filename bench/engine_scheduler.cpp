/*
 * Times the scheduler and the tween manager on their own, with no engine or world: the tick
 * benchmarks supply the frame times by hand at a fixed 1/60 second. The routines loop for ever, so
 * they go only when killed or when their scheduler does. Each benchmark also sets an item count,
 * which gives a rate per routine or tween.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Scheduler.h"
#include "engine/Tween.h"

namespace {

using engine::FrameTime;
using engine::Routine;

Routine EverySecond() {
    for (;;) co_await engine::WaitForSeconds{1.f};
}

Routine EveryFrame() {
    for (;;) co_await engine::NextFrame{};
}

void Advance(FrameTime& clock) {
    ++clock.frame;
    clock.deltaTime = clock.unscaledDeltaTime = 1.f / 60;
    clock.time += clock.deltaTime;
    clock.unscaledTime += clock.unscaledDeltaTime;
}

// 10,000 live routines: a tenth resumes every frame, the rest wait on seconds.
void SchedulerTick(benchmark::State& state) {
    engine::Scheduler scheduler;
    FrameTime clock;
    // The 9,000 waiting routines start together and so come due together: most ticks resume 1,000,
    // and about one in sixty resumes all 10,000.
    for (int i = 0; i < 10000; ++i) scheduler.Start(i % 10 == 0 ? EveryFrame() : EverySecond());
    for (auto _ : state) {
        Advance(clock);
        scheduler.Tick(clock);
        scheduler.TickEndOfFrame();
    }
    state.SetItemsProcessed(state.iterations() * scheduler.Count());
}
BENCHMARK(SchedulerTick);

// Killing 10,000 routines spread over 100 tags, one tag at a time.
void SchedulerKillTag(benchmark::State& state) {
    engine::Scheduler scheduler;
    std::string tags[100];
    for (int t = 0; t < 100; ++t) tags[t] = "killWhenDieMonster" + std::to_string(t);
    for (auto _ : state) {
        state.PauseTiming();
        // Every iteration kills all routines, so the full set is started again, untimed. Each tag
        // gets 100: tag 7 takes i = 7, 107 and so on up to 9907.
        for (int i = 0; i < 10000; ++i) scheduler.Start(EverySecond(), tags[i % 100]);
        state.ResumeTiming();
        for (const std::string& tag : tags) benchmark::DoNotOptimize(scheduler.KillTag(tag));
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(SchedulerKillTag);

// 1,000 endless tweens moving floats.
void TweenTick(benchmark::State& state) {
    engine::TweenManager tweens;
    // The tweens hold references to these floats and never finish, so the array must outlive the
    // manager; static storage ensures it.
    static float values[1000];
    for (float& value : values) {
        tweens.To([&value] { return value; }, [&value](float v) { value = v; }, 1.f, 0.5f)
            .SetEase(engine::Ease::OutQuint)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    for (auto _ : state) tweens.Tick(1.f / 60, 1.f / 60);
    benchmark::DoNotOptimize(values);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(TweenTick);

}  // namespace

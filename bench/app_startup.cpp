// The whole start-up, as a headless run makes it: logo, login with its 109 design tables, the
// user data, the 126 preloading frames, the touch on the prompt and the field scene, for a new
// player (no rows yet) and for a returning one (rows on the backend, the prologue seen).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <iostream>
#include <sstream>

#include "GameScenes.h"
#include "Startup.h"
#include "Touch.h"
#include "core/ServerClock.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "platform/backend/LocalBackend.h"
#include "platform/gameservices/LocalGameServices.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFrameLimit = 2000;

// The start-up's own lines (a missing screen template is an error line each) stay out of the
// benchmark's report while it runs.
class QuietLog {
public:
    QuietLog() : previous_(std::cerr.rdbuf(sink_.rdbuf())) { engine::Log::SetMinimumLevel(engine::LogLevel::Warning); }
    ~QuietLog() {
        std::cerr.rdbuf(previous_);
        engine::Log::SetMinimumLevel(engine::LogLevel::Info);
    }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;

private:
    std::ostringstream sink_;
    std::streambuf* previous_;
};

// One start from the logo to the field scene; the number of frames it took.
int StartToField(const fs::path& database) {
    engine::Engine engine;
    engine::ui::EventSystem events(engine);
    platform::backend::LocalBackend backend(database, &ServerClock::SystemUtcNow);
    platform::gameservices::LocalGameServices services(backend);
    Game::Startup startup(engine, backend, services);
    Game::HeadlessStart touch(events);
    engine.LoadScene(Game::kLogoScene);
    int frames = 0;
    while (frames < kFrameLimit && engine.scenes().ActiveSceneName() != "Field") {
        touch.BeforeFrame();
        engine.RunFrame();
        ++frames;
    }
    return frames;
}

void Prepare(engine::MemoryPreferenceStore& preferences) {
    engine::PlayerPrefs::SetStore(&preferences);
    engine::Assets::SetRoot(IDLE_ASSET_DIR);
    engine::Screen::SetSize(540, 1169);
}

void BM_NewPlayerStartToField(benchmark::State& state) {
    engine::MemoryPreferenceStore preferences;
    Prepare(preferences);
    QuietLog quiet;
    int frames = 0;
    for (auto _ : state) {
        preferences.DeleteAll();
        frames = StartToField({});
    }
    state.counters["frames"] = frames;
    engine::PlayerPrefs::SetStore(nullptr);
}
BENCHMARK(BM_NewPlayerStartToField)->Unit(benchmark::kMillisecond);

void BM_ReturningPlayerStartToField(benchmark::State& state) {
    engine::MemoryPreferenceStore preferences;
    Prepare(preferences);
    const fs::path folder = fs::temp_directory_path() / "idle-hero-bench-startup";
    fs::create_directories(folder);
    const fs::path database = folder / "backend.sqlite";
    fs::remove(database);
    QuietLog quiet;
    StartToField(database);
    int frames = 0;
    for (auto _ : state) frames = StartToField(database);
    state.counters["frames"] = frames;
    engine::PlayerPrefs::SetStore(nullptr);
    fs::remove_all(folder);
}
BENCHMARK(BM_ReturningPlayerStartToField)->Unit(benchmark::kMillisecond);

}  // namespace

// The whole start-up, as a headless run makes it: logo, login with its 109 design tables, the
// user data, the 126 preloading frames, the touch on the prompt and the field scene, for a new
// player (no rows yet) and for a returning one (rows on the backend, the prologue seen).
// Then the game as a process: `idle-hero --help` is the floor every run pays (loading, linking,
// static set-up), against a headless run of the frames it takes to reach the start prompt, in a
// new data folder and in one kept from an earlier run, there also with a screenshot of the last
// frame.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "GameScenes.h"
#include "Startup.h"
#include "Touch.h"
#include "core/ServerClock.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/anim/Animated.h"
#include "engine/localization/Localization.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "platform/backend/CredentialStore.h"
#include "platform/backend/ServiceBackend.h"
#include "platform/backend/ServiceCore.h"
#include "platform/gameservices/LocalGameServices.h"
#include "ui/hud/login/UI_Login.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kFrameLimit = 2000;

// A path under the temporary folder of this process's own, so that benchmark runs side by side
// keep out of each other's data folders.
fs::path BenchPath(const std::string& name, const std::string& extension = {}) {
    return fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()) + extension);
}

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

// The game's own service on a store (in memory for an empty path), as the game starts it.
struct LocalService {
    explicit LocalService(const fs::path& database)
        : core(database, &ServerClock::SystemUtcNow, platform::backend::kCredentialIterations,
               platform::backend::StoreBackup::AfterEachWrite),
          backend(core, platform::backend::ServiceBackend::kAnswerNextFrame),
          services([this] { return core.IssueAccessCode(platform::backend::kLocalSubject); }),
          credentials(database.empty() ? fs::temp_directory_path() : database.parent_path()) {}

    platform::backend::ServiceCore core;
    platform::backend::ServiceBackend backend;
    platform::gameservices::LocalGameServices services;
    platform::backend::CredentialStore credentials;
};

// One start from the logo to the field scene; the number of frames it took.
int StartToField(const fs::path& database) {
    // As the game's main() does: the texts outlive the engine, which plays the clips and runs the
    // render phase (with no target when headless).
    engine::Localization localization(engine::Assets::Shared().root() / "strings");
    engine::Engine engine;
    engine::Animated::Install(engine);
    engine::ui::EventSystem events(engine);
    engine::RenderSystem renderer(engine);
    LocalService service(database);
    Game::Startup startup(engine, service.backend, &service.services, service.credentials);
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

void Prepare(engine::PreferenceStore& preferences) {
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
    const fs::path folder = BenchPath("idle-hero-bench-startup");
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

// Frames from the logo until the start prompt can be touched, as the headless run sees it: for a
// new player, or (given a game's data folder) for the player of that folder.
int FramesToPrompt(const fs::path& folder = {}) {
    engine::MemoryPreferenceStore memory;
    std::optional<engine::FilePreferenceStore> kept;
    if (!folder.empty()) kept.emplace(folder / "preferences.txt");
    Prepare(kept ? static_cast<engine::PreferenceStore&>(*kept) : memory);
    QuietLog quiet;
    engine::Localization localization(engine::Assets::Shared().root() / "strings");
    engine::Engine engine;
    engine::Animated::Install(engine);
    engine::ui::EventSystem events(engine);
    engine::RenderSystem renderer(engine);
    LocalService service(folder.empty() ? fs::path() : folder / "backend.sqlite");
    Game::Startup startup(engine, service.backend, &service.services, service.credentials);
    // As the game's headless run goes: from the cross-promotion screen, which it leaves itself,
    // through the terms it ticks, up to the prompt it would touch.
    Game::HeadlessStart touch(events);
    engine.LoadScene(Game::kMoreGamesScene);
    int frames = 0;
    for (; frames < kFrameLimit; ++frames) {
        const UIs::UI_Login* login = UIs::UI_Login::I();
        if (login && login->IsReady() && login->gameObject().FindChild("TouchToStart")) break;
        touch.BeforeFrame();
        engine.RunFrame();
    }
    engine::PlayerPrefs::SetStore(nullptr);
    return frames;
}

// Runs the game with these arguments, its output dropped; false unless it exits with 0.
bool RunGame(const std::vector<std::string>& arguments) {
    std::vector<std::string> words{IDLE_GAME_BINARY};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_ProcessHelpFloor(benchmark::State& state) {
    for (auto _ : state) {
        if (!RunGame({"--help"})) {
            state.SkipWithError("idle-hero --help failed");
            break;
        }
    }
}
BENCHMARK(BM_ProcessHelpFloor)->UseRealTime()->Unit(benchmark::kMillisecond);

// Headless to the start prompt; the first range starts in a new data folder each time (0) or
// keeps it (1), the second saves the last frame as a PNG (1) or not (0).
void BM_ProcessHeadlessToPrompt(benchmark::State& state) {
    const bool keepFolder = state.range(0) == 1;
    std::string frames = std::to_string(FramesToPrompt());
    const fs::path folder = BenchPath("idle-hero-bench-prompt");
    const fs::path screenshot = BenchPath("idle-hero-bench-prompt", ".png");
    fs::remove_all(folder);
    std::vector<std::string> arguments{"--headless", "--frames", frames, "--data-dir", folder.string()};
    if (keepFolder) {
        // A returning player is shown the prompt sooner: the count comes from the kept folder.
        if (!RunGame(arguments)) state.SkipWithError("the first run failed");
        frames = std::to_string(FramesToPrompt(folder));
        arguments[2] = frames;
    }
    if (state.range(1) == 1) arguments.insert(arguments.end(), {"--screenshot", screenshot.string()});
    for (auto _ : state) {
        if (!keepFolder) {
            state.PauseTiming();
            fs::remove_all(folder);
            state.ResumeTiming();
        }
        if (!RunGame(arguments)) {
            state.SkipWithError("the headless run failed");
            break;
        }
    }
    state.counters["frames"] = std::stod(frames);
    fs::remove_all(folder);
    fs::remove(screenshot);
}
BENCHMARK(BM_ProcessHeadlessToPrompt)
    ->ArgNames({"keptFolder", "screenshot"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 1})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

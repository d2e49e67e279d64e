#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <thread>

#include "CommandLine.h"
#include "engine/Assets.h"
#include "engine/DataDir.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"

namespace {

constexpr const char* kStartScene = "Start";

std::filesystem::path AssetRoot() {
    // An installed build keeps its assets beside the executable; a build tree uses its own folder.
    if (const char* base = SDL_GetBasePath()) {
        std::filesystem::path beside = std::filesystem::path(base) / "assets";
        SDL_free(const_cast<char*>(base));
        if (std::filesystem::is_directory(beside)) return beside;
    }
    return IDLE_DEFAULT_ASSET_DIR;
}

void RegisterScenes(engine::Engine& engine) {
    engine.scenes().Register(kStartScene, [] { engine::GameObject::Create("@Start"); });
}

// Keeps the window open and the frame rate near the target until the player closes it.
class Window {
public:
    bool Open() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            engine::Log::Error("Cannot start video: ", SDL_GetError());
            return false;
        }
        window_ = SDL_CreateWindow("Idle Hero", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 500, 1082,
                                   SDL_WINDOW_RESIZABLE);
        if (window_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
        if (!renderer_) engine::Log::Error("Cannot open a window: ", SDL_GetError());
        return renderer_ != nullptr;
    }
    ~Window() {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    void Poll(engine::Engine& engine) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) engine.Quit();
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_MINIMIZED) engine.SetPaused(true);
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_RESTORED) engine.SetPaused(false);
        }
    }
    void Present() {
        SDL_SetRenderDrawColor(renderer_, 24, 28, 40, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderPresent(renderer_);
    }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

void PaceFrame(std::chrono::steady_clock::time_point frameStart, int targetFps) {
    if (targetFps <= 0) return;
    const auto budget = std::chrono::microseconds(1'000'000 / targetFps);
    const auto elapsed = std::chrono::steady_clock::now() - frameStart;
    if (elapsed < budget) std::this_thread::sleep_for(budget - elapsed);
}

int Run(const app::Options& options) {
    if (!options.dataDir.empty()) engine::SetDataDir(options.dataDir);
    const std::filesystem::path dataDir = engine::DataDir();
    if (dataDir.empty()) return 1;
    engine::Log::OpenFile(dataDir / "idle-hero.log");
    engine::Assets::SetRoot(AssetRoot());
    engine::FilePreferenceStore preferences(dataDir / "preferences.txt");
    engine::PlayerPrefs::SetStore(&preferences);

    engine::Engine engine({.headless = options.headless});
    RegisterScenes(engine);
    engine.LoadScene(kStartScene);

    std::unique_ptr<Window> window;
    if (!options.headless) {
        window = std::make_unique<Window>();
        if (!window->Open()) return 1;
    }
    for (long frame = 0; !engine.quitRequested() && (options.frames < 0 || frame < options.frames); ++frame) {
        const auto frameStart = std::chrono::steady_clock::now();
        if (window) window->Poll(engine);
        engine.RunFrame();
        if (window) {
            window->Present();
            PaceFrame(frameStart, engine::Time::targetFrameRate());
        }
    }
    engine.Shutdown();
    engine::PlayerPrefs::Save();
    engine::PlayerPrefs::SetStore(nullptr);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = app::ParseCommandLine({argv + 1, argv + argc}, error);
    if (!options) {
        std::cerr << "idle-hero: " << error << "\n" << app::Usage();
        return 2;
    }
    if (options->help) {
        std::cout << app::Usage();
        return 0;
    }
    return Run(*options);
}

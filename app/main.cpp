#include <SDL.h>
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "CommandLine.h"
#include "DataFolder.h"
#include "GameScenes.h"
#include "Signals.h"
#include "Startup.h"
#include "Touch.h"
#include "core/ResourceLoadChecker.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/ServerClock.h"
#include "data/TableLoad.h"
#include "engine/Assets.h"
#include "engine/DataDir.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/anim/Animated.h"
#include "engine/audio/AudioSystem.h"
#include "engine/localization/Localization.h"
#include "engine/render/Atlas.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareTarget.h"
#include "engine/render/Window.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/template/TemplateReadAhead.h"
#ifdef IDLE_DEVELOPER_PANEL
#include "ui/world/cheat/UI_Cheat.h"
#endif
#include "engine/text/FontTextRenderer.h"
#include "engine/ui/EventSystem.h"
#include "platform/backend/CredentialStore.h"
#include "platform/backend/ServiceBackend.h"
#include "platform/backend/ServiceCore.h"
#include "platform/backend/ServiceHttp.h"
#include "platform/gameservices/LocalGameServices.h"
#include "services/SaveKeys.h"
#include "ui/hud/login/UI_Login.h"

namespace {

// The portrait shape the game is laid out for, and the headless screen of that shape.
constexpr engine::Vector2 kPortrait{1000, 2165};
constexpr int kHeadlessWidth = 540;
constexpr int kHeadlessHeight = 1169;
// The logs of this many earlier runs are kept beside the current one.
constexpr int kKeptLogs = 4;

std::filesystem::path AssetRoot() {
    // An installed build keeps its assets beside the executable; a build tree uses its own folder.
    if (const char* base = SDL_GetBasePath()) {
        std::filesystem::path beside = std::filesystem::path(base) / "assets";
        SDL_free(const_cast<char*>(base));
        if (std::filesystem::is_directory(beside)) return beside;
    }
    return IDLE_DEFAULT_ASSET_DIR;
}

void PaceFrame(std::chrono::steady_clock::time_point frameStart, int targetFps) {
    if (targetFps <= 0) return;
    const auto budget = std::chrono::microseconds(1'000'000 / targetFps);
    const auto elapsed = std::chrono::steady_clock::now() - frameStart;
    if (elapsed < budget) std::this_thread::sleep_for(budget - elapsed);
}

// An object whose end nothing outside the process sees: the exit leaves it to the system, which
// takes its memory back at once, instead of ending it part by part. A sanitized build ends it in
// place, for the leak check.
template <class T>
class LeftToExit {
public:
    template <class... Args>
    explicit LeftToExit(Args&&... args) : object_(new T(std::forward<Args>(args)...)) {}
    ~LeftToExit() {
#if defined(__SANITIZE_ADDRESS__)
        delete object_;
#endif
    }
    LeftToExit(const LeftToExit&) = delete;
    LeftToExit& operator=(const LeftToExit&) = delete;

    T& operator*() const { return *object_; }

private:
    T* object_;
};

// The software image the last frame is saved from; it follows the screen's size. Software
// drawing is slow, so a run of known length draws into it on its last frame only.
class Screenshot {
public:
    Screenshot(engine::RenderSystem& renderer, std::filesystem::path file) : renderer_(renderer), file_(std::move(file)) {}
    ~Screenshot() { Detach(); }
    Screenshot(const Screenshot&) = delete;
    Screenshot& operator=(const Screenshot&) = delete;

    bool FollowScreen() {
        if (target_ && target_->width() == engine::Screen::width() && target_->height() == engine::Screen::height()) return true;
        Detach();
        target_ = std::make_unique<engine::SoftwareTarget>(engine::Screen::width(), engine::Screen::height());
        if (!target_->valid()) return false;
        renderer_.AddTarget(target_->painter());
        return true;
    }

    // A run that quit before its last frame draws where it stopped.
    bool CatchUp(engine::World& world) {
        if (target_) return true;
        if (!FollowScreen()) return false;
        engine::RenderSystem::DrawFrame(world, target_->painter());
        return true;
    }

    bool Save() {
        std::string error = "no frame was drawn";
        if (!target_ || !target_->SavePng(file_, error)) {
            engine::Log::Error("Cannot save the screenshot ", file_.string(), ": ", error);
            return false;
        }
        engine::Log::Info("Saved the last frame to ", file_.string());
        return true;
    }

private:
    void Detach() {
        if (target_) renderer_.RemoveTarget(target_->painter());
        target_.reset();
    }

    engine::RenderSystem& renderer_;
    std::filesystem::path file_;
    std::unique_ptr<engine::SoftwareTarget> target_;
};

#ifdef IDLE_DEVELOPER_PANEL
// The developer's --cheat: the panel opens over the field once the field shows.
bool ShowCheatPanel(engine::Engine& engine) {
    // The hub is asked for only once the field is up: asking earlier would make it before the
    // user tables exist.
    if (engine.scenes().ActiveSceneName() != "Field") return false;
    Managers::Base::UIManager* ui = Managers::Manager::UI();
    return ui && ui->ShowPopupUI<UIs::UI_Cheat>() != nullptr;
}
#endif

// Loads and checks every design table, read on worker threads; prints each problem.
int CheckData() {
    const Data::DesignTableReadAhead tableReads;
    const std::vector<std::string> problems = Data::CheckDesignTables();
    for (const std::string& problem : problems) std::cerr << "idle-hero: " << problem << "\n";
    if (problems.empty()) std::cout << "Every design table loaded and passed its checks.\n";
    return problems.empty() ? 0 : 1;
}

// The game backend and the platform sign-in: the service in this process on the data folder's
// store, or a server named on the command line, which the guest account signs in to.
struct GameBackend {
    std::unique_ptr<platform::backend::ServiceCore> core;
    std::unique_ptr<platform::backend::ServiceHttpChannel> http;
    std::unique_ptr<platform::backend::ServiceBackend> backend;
    std::unique_ptr<platform::gameservices::LocalGameServices> gameServices;
};

using StoreOpening = std::future<std::unique_ptr<platform::backend::ServiceCore>>;

// The service's store in the data folder, opened (checked, restored from its backup where need
// be) on a thread of its own while the rest starts; none for a game on a server.
StoreOpening OpenStoreAhead(const app::Options& options, const std::filesystem::path& dataDir) {
    if (!options.server.empty()) return {};
    return std::async(std::launch::async, [database = dataDir / "backend.sqlite"] {
        return std::make_unique<platform::backend::ServiceCore>(database, &ServerClock::SystemUtcNow,
                                                                platform::backend::kCredentialIterations,
                                                                platform::backend::StoreBackup::AfterEachWrite);
    });
}

std::unique_ptr<GameBackend> OpenBackend(const app::Options& options, StoreOpening& store) {
    auto opened = std::make_unique<GameBackend>();
    platform::backend::IServiceChannel* channel = nullptr;
    if (store.valid()) {
        try {
            opened->core = store.get();
        } catch (const platform::backend::SqlError& error) {
            Game::Notice(std::string("The saved game cannot be opened: ") + error.what(), options.headless);
            return nullptr;
        }
        Game::ReportLostProgress(opened->core->origin(), options.headless);
        opened->gameServices = std::make_unique<platform::gameservices::LocalGameServices>(
            [core = opened->core.get()] { return core->IssueAccessCode(platform::backend::kLocalSubject); });
        channel = opened->core.get();
    } else {
        opened->http = std::make_unique<platform::backend::ServiceHttpChannel>(
            platform::backend::ServiceHttpChannel::Options{.url = options.server, .ca = options.ca});
        if (!opened->http->problem().empty()) {
            std::cerr << "idle-hero: " << opened->http->problem() << "\n";
            return nullptr;
        }
        // A server elsewhere cannot check this machine's sign-in codes (no platform client): the
        // guest account signs in instead.
        channel = opened->http.get();
        engine::Log::Info("Backend: the server at ", options.server);
    }
    // A headless run counts frames, which run as fast as they can: it waits for each answer.
    const bool waitForAnswers = opened->core || options.headless;
    opened->backend = std::make_unique<platform::backend::ServiceBackend>(
        *channel, waitForAnswers ? platform::backend::ServiceBackend::kAnswerNextFrame
                                 : platform::backend::ServiceBackend::kNoWait);
    return opened;
}

int Run(const app::Options& options) {
    if (!options.dataDir.empty()) engine::SetDataDir(options.dataDir);
    const std::filesystem::path dataDir = engine::DataDir();
    if (dataDir.empty()) return 1;
    std::string lockError;
    const auto lock = Game::DataFolderLock::Acquire(dataDir, lockError);
    if (!lock) {
        Game::Notice(lockError, options.headless);
        return 1;
    }
    engine::Log::OpenFile(dataDir / "idle-hero.log", kKeptLogs);
    engine::Assets::SetRoot(AssetRoot());
    if (options.checkData) return CheckData();
    StoreOpening storeOpening = OpenStoreAhead(options, dataDir);
    const platform::backend::CredentialStore credentials(dataDir);
    // The save keys (and OpenSSL's start) are derived meanwhile; the start-up takes them.
    Managers::SaveKeysAhead saveKeys(credentials);
    // So is the description of the atlas every screen draws from; its first look-up waits for it.
    const auto atlasRead = std::async(std::launch::async, [] {
        engine::AtlasLibrary::Shared().Get(Managers::Base::ResourceManager::kUIAtlas);
    });
    // The tables are read on worker threads while the rest starts; the login's load takes them.
    const Data::DesignTableReadAhead tableReads;
    // The login screen's template and those its loading bar makes are parsed on a thread of
    // their own while the logo shows.
    std::vector<std::string> templates{UIs::UI_Login::kTemplate};
    for (std::string& path : UIs::Utils::ResourceLoadChecker().TemplatePaths()) templates.push_back(std::move(path));
    const engine::TemplateReadAhead templateReads(engine::TemplateLibrary::Shared(), std::move(templates));
    engine::FilePreferenceStore preferences(dataDir / "preferences.txt");
    engine::PlayerPrefs::SetStore(&preferences);
    engine::PreferenceSaver preferenceSaver(preferences, std::chrono::seconds(1));
    // Both outlive the engine, whose teardown may still play or look up texts.
    engine::AudioSystem audio(options.headless);
    std::unique_ptr<GameBackend> backend = OpenBackend(options, storeOpening);
    if (!backend) return 1;
    engine::Localization localization(engine::Assets::Shared().root() / "strings");
    if (!options.locale.empty()) localization.SetLocale(options.locale);

    engine::ui::TextRenderer::Install(&engine::text::FontTextRenderer::Shared());
    const LeftToExit<engine::Engine> game(engine::EngineConfig{.headless = options.headless});
    engine::Engine& engine = *game;
    engine::Animated::Install(engine);
    engine::ui::EventSystem events(engine);
    engine::RenderSystem renderer(engine);
    std::unique_ptr<engine::Window> window;
    if (options.headless) {
        engine::Screen::SetSize(kHeadlessWidth, kHeadlessHeight);
    } else {
        window = std::make_unique<engine::Window>();
        if (!window->Open("Idle Hero", kPortrait)) return 1;
        renderer.AddTarget(window->painter());
    }
    std::unique_ptr<Screenshot> screenshot;
    if (!options.screenshot.empty()) screenshot = std::make_unique<Screenshot>(renderer, options.screenshot);
    // A window draws every frame, so its run decodes the atlas pages meanwhile instead of in its
    // first frames. A screenshot's one frame decodes just the pages it draws, side by side.
    std::optional<engine::AtlasDecodeAhead> atlasDecodes;
    if (window) {
        atlasDecodes.emplace(engine::AtlasLibrary::Shared(),
                             std::vector<std::string>{Managers::Base::ResourceManager::kUIAtlas,
                                                      Managers::Base::ResourceManager::kCharacterAtlas});
    }

    Game::Startup startup(engine, *backend->backend, backend->gameServices.get(), credentials, &saveKeys);
    // The login screen picks the language from the device's culture.
    startup.device().script.cultureName = Game::DesktopCulture(options.locale);
    // With no display nobody can touch the start prompt, so the run touches it itself.
    std::unique_ptr<Game::HeadlessStart> headlessStart;
    if (options.headless) headlessStart = std::make_unique<Game::HeadlessStart>(events);
    Game::HeadlessAutoProgress headlessProgress(events);
    engine.LoadScene(Game::kMoreGamesScene);
    int status = 0;
#ifdef IDLE_DEVELOPER_PANEL
    bool cheatShown = false;
#endif
    Game::StopOnSignals();
    for (long frame = 0; !engine.quitRequested() && !Game::StopSignal() && (options.frames < 0 || frame < options.frames);
         ++frame) {
        const auto frameStart = std::chrono::steady_clock::now();
        if (window) window->PollEvents(engine, events, [&audio](const SDL_Event& e) { audio.HandleEvent(e); });
        if (headlessStart) {
            headlessStart->BeforeFrame();
            headlessProgress.BeforeFrame(engine.scenes().ActiveSceneName());
        }
        const bool mayBeLast = options.frames < 0 || frame + 1 == options.frames;
        if (screenshot && mayBeLast && !screenshot->FollowScreen()) {
            status = 1;
            break;
        }
        engine.RunFrame();
#ifdef IDLE_DEVELOPER_PANEL
        if (options.cheat && !cheatShown) cheatShown = ShowCheatPanel(engine);
#endif
        preferenceSaver.Tick(std::chrono::steady_clock::now());
        if (window) {
            window->Present();
            PaceFrame(frameStart, engine::Time::targetFrameRate());
        }
    }
    if (screenshot && status == 0 && engine.quitRequested() && !screenshot->CatchUp(engine.world())) status = 1;
    if (Game::StopSignal()) engine::Log::Info("Stopping on signal ", Game::StopSignal());
    if (headlessStart && headlessStart->loginStopped()) status = 1;
    startup.SaveOnExit();
    engine.Shutdown();
    if (screenshot && status == 0 && !screenshot->Save()) status = 1;
    // Written on the store's thread while the engine and the backend close; the store's end
    // waits for it.
    preferences.SaveSoon();
    engine::PlayerPrefs::SetStore(nullptr);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    // The start-up parses the tables into large short-lived blocks, one after another; kept by
    // the allocator, each is reused by the next instead of being mapped and faulted in again.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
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
    const int status = Run(*options);
#if defined(__SANITIZE_ADDRESS__)
    // The leak check runs at exit.
    return status;
#else
    // What the run keeps is written by now; the rest of an exit only frees the tables, templates
    // and fonts, which the system takes back at once.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    engine::Log::CloseFile();
    std::_Exit(status);
#endif
}

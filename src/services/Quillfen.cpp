/*
 * Decides on start whether to show the screen or to load the next scene straight away. To show it,
 * the code reads the game list from a text asset, finds the running game in it, picks a random set
 * of the others and fills the entry buttons; each of these steps uses the result of the one
 * before, so their order matters. Configure must run before Start. The browser and the device may
 * be left out, and the calls that need them then do nothing.
 */
#include "services/Quillfen.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <utility>

#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/render/Atlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/browser/WebPage.h"
#include "platform/json/Reader.h"
#include "services/QuillfenKit.h"

namespace Quillfen {
namespace {

std::string TextOf(const platform::json::Value& object, const char* key) {
    const platform::json::Value* value = object.Find(key);
    return value && value->IsString() ? value->GetString() : std::string();
}

// The whole number text must be an int. For "12.5" the parse stops at the point, short of the end,
// and gives none; a number too large for int gives none through the error code.
std::optional<int> IntOf(const platform::json::Value& object, const char* key) {
    const platform::json::Value* value = object.Find(key);
    if (!value || !value->IsNumber()) return std::nullopt;
    const std::string_view text = value->GetNumberText();
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::string IconName(int index) {
    std::string digits = std::to_string(index);
    // Pads to three digits, so 7 becomes "007" and the sprite name "moregameicons/007"; longer
    // numbers stay as they are.
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return "moregameicons/" + digits;
}

engine::ui::Button* ButtonAt(engine::GameObject& root, const char* path) {
    engine::GameObject* object = root.FindChild(path);
    return object ? object->GetComponent<engine::ui::Button>() : nullptr;
}

}  // namespace

std::optional<OtherGameWrapper> ParseOtherGames(std::string_view text) {
    const auto parsed = platform::json::Parse(text);
    if (!parsed || !parsed->IsObject()) return std::nullopt;
    OtherGameWrapper wrapper{.android = TextOf(*parsed, "android"), .ios = TextOf(*parsed, "ios"), .games = {}};
    const platform::json::Value* games = parsed->Find("games");
    // Without a games array the two store addresses are still returned, so the button for more
    // games keeps working.
    if (!games || !games->IsArray()) return wrapper;
    for (const platform::json::Value& game : games->GetItems()) {
        const auto index = game.IsObject() ? IntOf(game, "index") : std::nullopt;
        if (!index) {
            engine::Log::Warning("Quillfen: a game without an index is left out");
            continue;
        }
        wrapper.games.push_back({*index, TextOf(game, "en"), TextOf(game, "kr"), TextOf(game, "package")});
    }
    return wrapper;
}

int GetMyGameIndex(const std::vector<OtherGame>& games, std::string_view package) {
    engine::Log::Info("currentPackageName : ", package);
    const auto found =
        std::find_if(games.begin(), games.end(), [package](const OtherGame& game) { return game.package == package; });
    // This is the index field of the entry, not its position: a match at position 3 with index 17
    // gives 17. The -1 for no match then leaves out no game in GetRandomIndexes, as long as no
    // entry carries that index.
    return found == games.end() ? -1 : found->index;
}

std::vector<int> GetRandomIndexes(const std::vector<OtherGame>& games, int my, const std::vector<int>& essential,
                                  int count, engine::Random& random) {
    engine::Log::Info("myGameIndex : ", my);
    const auto isEssential = [&essential](int index) {
        return std::find(essential.begin(), essential.end(), index) != essential.end();
    };
    std::vector<int> result;
    // Essential indexes go in first and are not cut to count, nor checked against the list;
    // SetData skips those it can't find.
    for (const int index : essential) {
        if (index != my) result.push_back(index);
    }
    std::vector<int> pool;
    for (const OtherGame& game : games) {
        // Essential games are kept out of the pool, as they would otherwise be drawn a second
        // time.
        if (game.index != my && !isEssential(game.index)) pool.push_back(game.index);
    }
    // Draws without putting back. With essentials 1, 5 and 6, my index 5 and a count of 12, the
    // result starts as 1 and 6 and takes ten more from the pool, or fewer if the pool runs out.
    while (static_cast<int>(result.size()) < count && !pool.empty()) {
        const int at = random.Range(0, static_cast<int>(pool.size()));
        result.push_back(pool[at]);
        pool.erase(pool.begin() + at);
    }
    // A random key per entry, sorted by it.
    std::vector<std::pair<float, int>> keyed;
    // Without this shuffle the essential games would take the first entries of the screen each
    // time, since SetData fills the entries in this order.
    for (const int index : result) keyed.emplace_back(random.Value(), index);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i) result[i] = keyed[i].second;
    return result;
}

// The day is saved before the answer is given, so a second start on the same day gets false. With
// 14 stored and 15 today the answer is true.
bool IsNewDayOfMonth(int today) {
    const int stored = engine::PlayerPrefs::GetInt(Quillfen::kDayKey, -1);
    if (stored == today) return false;
    engine::PlayerPrefs::SetInt(Quillfen::kDayKey, today);
    engine::PlayerPrefs::Save();
    // -1 means that no day was stored yet: the first start only records the day.
    return stored != -1;
}

void MoreGame::SetMoreGameData(const OtherGame& game, std::function<void(const std::string&)> open) {
    index = game.index;
    en = game.en;
    kr = game.kr;
    package = game.package;
    open_ = std::move(open);
    if (engine::GameObject* image = gameObject().FindChild(kImage))
        iconImage = image->GetComponent<engine::ui::Image>();
    if (iconImage) {
        const std::string icon = IconName(index);
        iconImage->sprite = engine::AtlasLibrary::Shared().GetSprite("UI", icon);
        if (!iconImage->sprite) engine::Log::Warning("Quillfen: no icon ", icon);
    }
    btn = gameObject().GetComponent<engine::ui::Button>();
    if (!btn) return;
    // Takes off the listener of an earlier call, so that setting the data again does not make one
    // click open two pages.
    btn->onClick.RemoveListener(listener_);
    const engine::Handle<MoreGame> self(this);
    listener_ = btn->onClick.AddListener([self] {
        // The button may outlive this component, so the handle is tested before the call.
        if (self) self->OnClickMoreGame();
    });
}

void MoreGame::OnClickMoreGame() {
    if (open_) open_(package);
}

void Quillfen::Start() {
    // Both are used without a further check, today just below and random in Show, so a missing one
    // stops here.
    if (!setup_.today || !setup_.random) throw std::logic_error("Quillfen started before it was configured");
    if (IsNewDayOfMonth(setup_.today())) {
        Show();
    } else {
        OnStart();
    }
}

void Quillfen::Show() {
    shown_ = true;
    // A missing or unreadable asset leaves the list and the addresses as they were; the buttons
    // are still bound below, so the player can always go on to the next scene.
    if (const auto text = engine::Assets::Shared().ReadText(kAsset, {".json", ""})) {
        if (auto wrapper = ParseOtherGames(*text)) {
            androidUrl = wrapper->android;
            iosUrl = wrapper->ios;
            // Appended, so entries already in games stay and come first in the search for the
            // running game.
            games.insert(games.end(), wrapper->games.begin(), wrapper->games.end());
        }
    }
    const engine::Handle<Quillfen> self(this);
    const auto bind = [this, self](const char* path, void (Quillfen::*action)()) {
        // A button missing from the template is passed over and the others are still bound.
        if (engine::ui::Button* button = ButtonAt(gameObject(), path)) {
            button->onClick.AddListener([self, action] {
                if (self) ((*self.Get()).*action)();
            });
        }
    };
    bind(kExit, &Quillfen::OnExit);
    bind(kMoreGames, &Quillfen::OnMoreGames);
    bind(kStart, &Quillfen::OnStart);
    bind(kPlayPoints, &Quillfen::OnPlayerPoints);
    myGameIndex = GetMyGameIndex(games, setup_.myPackage);
    selected_games = GetRandomIndexes(games, myGameIndex, essentialIndex, kMaxGames, *setup_.random);
    SetData();
    SetText();
    if (setup_.startScenename.empty()) engine::Log::Error("Start Scenename을 넣어주세요");
}

void Quillfen::SetData() {
    engine::GameObject* gamesObj = gameObject().FindChild(kGames);
    if (!gamesObj) return;
    // Stops at the shorter of the two, so entries beyond the selected games keep what the template
    // gave them.
    for (std::size_t i = 0; i < selected_games.size() && i < gamesObj->childCount(); ++i) {
        auto* entry = gamesObj->GetChild(i)->GetComponent<MoreGame>();
        if (!entry) break;
        const int wanted = selected_games[i];
        const auto isWanted = [wanted](const OtherGame& game) { return game.index == wanted; };
        const auto matches = std::count_if(games.begin(), games.end(), isWanted);
        if (matches > 1) engine::Log::Error("game의 갯수가 많음");
        // No such game in the list (or no list): the entry stays as it is.
        if (matches == 0) engine::Log::Warning("Quillfen: no game of index ", wanted);
        // Only a single match fills the entry. With two games of the same index the choice would
        // be unclear, so the entry is left alone as well.
        if (matches != 1) continue;
        const auto game = std::find_if(games.begin(), games.end(), isWanted);
        const engine::Handle<Quillfen> self(this);
        entry->SetMoreGameData(*game, [self](const std::string& package) {
            if (self) self->Open(self->setup_.stores.detailsAddress + package);
        });
    }
}

void Quillfen::SetText() {
    // The template's own text stays for the country code KR and when no device is given; every
    // other code gets the English line.
    if (!setup_.device || QuillfenKit::GetCountryCode(*setup_.device) == "KR") return;
    engine::GameObject* text = gameObject().FindChild(kPlayPointsText);
    if (auto* label = text ? text->GetComponent<engine::ui::Text>() : nullptr) {
        label->text = "Start playing points and get special items";
    }
}

void Quillfen::Open(const std::string& url) const {
    if (setup_.browser) setup_.browser->Open(url);
}

void Quillfen::OnStart() { engine::SceneManager::LoadScene(setup_.startScenename); }

void Quillfen::OnMoreGames() {
#ifdef __ANDROID__
    Open(androidUrl);
#else
    Open(iosUrl);
#endif
}

void Quillfen::OnPlayerPoints() { Open(setup_.stores.playPointsAddress); }

}  // namespace Quillfen

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace engine {
class Random;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine
namespace platform::browser {
class IWebPages;
}
namespace platform::kit {
class IDeviceInfo;
}

// The maker's cross-promotion screen.
namespace Quillfen {

struct OtherGame {
    int index = 0;
    std::string en;
    std::string kr;
    std::string package;
};

// The text asset "moregamedata/moregames".
struct OtherGameWrapper {
    std::string android;
    std::string ios;
    std::vector<OtherGame> games;
};

// None when the text is not such a document; entries without a whole "index" are left out.
std::optional<OtherGameWrapper> ParseOtherGames(std::string_view text);

// The index of the first game with the package, or -1.
int GetMyGameIndex(const std::vector<OtherGame>& games, std::string_view package);

// The essential indexes other than my, then up to count in all drawn from the other games, in a
// random order.
std::vector<int> GetRandomIndexes(const std::vector<OtherGame>& games, int my, const std::vector<int>& essential,
                                  int count, engine::Random& random);

// Whether to show the screen on this start, given the local day of the month; keeps the day
// under "QFGMore". The first start of an installation shows nothing.
bool IsNewDayOfMonth(int today);

// Where the screen's buttons lead: the store pages and the scene after it.
struct Stores {
    std::string detailsAddress;  // followed by a package id
    std::string playPointsAddress;
};

// One entry button of the screen.
class MoreGame final : public engine::Component {
public:
    static constexpr const char* kImage = "Image";

    int index = 0;
    std::string en;
    std::string kr;
    std::string package;
    engine::ui::Image* iconImage = nullptr;
    engine::ui::Button* btn = nullptr;

    void SetMoreGameData(const OtherGame& game, std::function<void(const std::string&)> open);
    void OnClickMoreGame();

private:
    std::function<void(const std::string&)> open_;
    int listener_ = 0;
};

// The screen: shown on the first start of each new day of the month (not the first start of an
// installation), with up to 12 of the maker's other games; it loads startScenename when there is
// nothing to show or the player leaves.
class Quillfen final : public engine::Component {
public:
    // The screen's object, the root of its template.
    static constexpr const char* kScreenName = "Quillfen";
    static constexpr const char* kAsset = "moregamedata/moregames";
    static constexpr const char* kDayKey = "QFGMore";
    static constexpr int kMaxGames = 12;
    static constexpr const char* kGames = "GAMES";
    static constexpr const char* kExit = "TOP/BUTTON_EXIT";
    static constexpr const char* kMoreGames = "BUTTON_MORE_GAMES";
    static constexpr const char* kStart = "BUTTON_START";
    static constexpr const char* kPlayPoints = "PLAYPOINTS/BUTTON_PLAY_POINTS";
    static constexpr const char* kPlayPointsText = "PLAYPOINTS/BUTTON_PLAY_POINTS/Text";

    struct Setup {
        std::string startScenename;
        std::string myPackage;
        Stores stores;
        platform::browser::IWebPages* browser = nullptr;
        const platform::kit::IDeviceInfo* device = nullptr;
        engine::Random* random = nullptr;
        // The device's local day of the month.
        std::function<int()> today;
    };

    // Before the component starts.
    void Configure(Setup setup) { setup_ = std::move(setup); }
    // It decided to show itself and waits for a button.
    bool IsShown() const { return shown_; }
    void Start() override;

    void OnStart();
    void OnExit() { OnStart(); }
    void OnMoreGames();
    void OnPlayerPoints();

    std::vector<int> essentialIndex{1, 5, 6};
    int myGameIndex = -1;
    std::string androidUrl;
    std::string iosUrl;
    std::vector<OtherGame> games;
    std::vector<int> selected_games;

private:
    void Show();
    void SetData();
    void SetText();
    void Open(const std::string& url) const;

    Setup setup_;
    bool shown_ = false;
};

}  // namespace Quillfen

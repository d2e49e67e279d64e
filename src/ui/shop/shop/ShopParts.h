#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/DbReward.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Scheduler.h"
#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"

namespace Data {
class IDbShop;
}
namespace engine {
class Component;
class GameObject;
}  // namespace engine
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
namespace Managers::Base {
class DayDiffManager;
}
namespace Utils {
class IDayDiffChecker;
}

namespace UIs {

// What the shop's cards share: texts, pictures, the product grant, the reordering of a list and
// the sale window of a row.
class ShopParts {
public:
    ShopParts() = delete;

    static constexpr const char* kFreePrice = "공짜";
    static constexpr int kBuyToastText = 200032;
    static constexpr int kNotEnoughText = 200038;
    // The pause before a card moves inside its list.
    static constexpr float kReorderDelay = 0.1f;

    static constexpr int kAdPriceText = 210240;

    // What a row costs: a store product its ready text, an advertisement its text, else the price.
    static std::string RowPrice(const Data::IDbShop& row);
    // A price text; an empty one reads as free.
    static std::string PriceText(std::string text);
    // Whole numbers grouped by the locale.
    static std::string N0(std::int64_t value);
    // A row's bonus value as a number in a text: "500", "12.5".
    static std::string ValueText(float value);
    static void SetSprite(engine::ui::Image* image, const std::string& name);
    static void SetText(engine::ui::Text* text, const std::string& value);
    static void SetShown(engine::GameObject* go, bool shown);
    // The text at the path under root, hidden or not; none when missing.
    static engine::ui::Text* TextAt(engine::GameObject& root, const char* path);

    // Greys the HUD's save button through the save's wait.
    static void GreySaveButton();
    // Copies of the row's rewards under the title, as a purchase shows them.
    static void ShowRewardToast(int titleId, const std::vector<Data::DbReward>& rewards);
    // A store product: bought through the wallet, then a server save that greys the HUD's save
    // button through its wait; afterGrant runs only when the wallet granted it.
    static void GrantProduct(const Data::IDbShop& row, const std::function<void()>& afterGrant);

    // A countdown as "hh:mm:ss" from the span's hours component, so a whole day reads 00:00:00.
    static std::string ClockText(platform::TimeSpan span);
    // Reward j into the j-th cell under parent, a package reward cell made where it is missing.
    static void FillRewardCells(engine::GameObject* parent, const std::vector<Data::DbReward>& rewards);

    // After the reorder pause the card becomes the first or the last child of its list.
    static void MoveInList(engine::Component& card, bool toFront);

    // --- The sale window: a row with Duration above 0 runs from its start for that many days.
    static bool HasWindow(const Data::IDbShop& row);
    static platform::DateTime WindowEnd(const Data::IDbShop& row);
    // The whole seconds until the next refresh of a countdown plus one: the next full hour with
    // less than a day left, else the next 00:00 of the server date.
    static double SecondsToRefresh(platform::DateTime now, platform::DateTime end);
};

// A card's countdown: one routine at a time, ending with the card.
class ShopCountdown {
public:
    void Restart(engine::Component& owner, double seconds, std::function<void()> then);
    void Stop();

private:
    engine::RoutineHandle routine_;
};

// A card's sale window: the card shows, hides and waits on the day-change list by it, and its
// countdown refreshes itself until no time is left, when the card goes. The list is held by its
// handle, so a card outliving the hub leaves nothing behind and makes no new hub.
class ShopSaleWindow {
public:
    // Shows the card, or hides it outside the window; true when its countdown is to run.
    bool Check(engine::Component& card, Utils::IDayDiffChecker& checker, const Data::IDbShop& row,
               platform::DateTime now);
    // The time left into text; with none left the card leaves the list and is destroyed, else
    // refresh runs again at the countdown's next step.
    void CountDown(engine::Component& card, Utils::IDayDiffChecker& checker, const Data::IDbShop& row,
                   engine::ui::Text* text, std::function<void()> refresh);
    // The time-left area shown with a window and its text counting down; without a window the
    // area hides and the text empties.
    void ShowTimeLeft(engine::Component& card, Utils::IDayDiffChecker& checker, const Data::IDbShop& row,
                      engine::GameObject* area, engine::ui::Text* text, std::function<void()> refresh);
    void StopCountdown() { countdown_.Stop(); }
    void Leave(Utils::IDayDiffChecker& checker);

private:
    void Join(Utils::IDayDiffChecker& checker);

    engine::Handle<Managers::Base::DayDiffManager> days_;
    ShopCountdown countdown_;
};

}  // namespace UIs

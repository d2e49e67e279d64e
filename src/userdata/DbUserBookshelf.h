#pragma once

#include <cstdint>

#include "core/IBackgroundChecker.h"
#include "data/DbField.h"
#include "data/Enums.h"
#include "platform/time/DateTime.h"
#include "userdata/SecondCountdown.h"

namespace Data {

// One of the wallet's three book shelves: a sealed book opening over time. The countdown can be
// cut once by an advertisement or ended at once for diamonds; the open book is then unsealed.
class DbUserBookshelf : public Utils::IBackgroundChecker {
public:
    // The saved fields.
    struct Values {
        std::int32_t Index = 0;
        bool HaveBook = false;
        CurrencyType BookType{};
        platform::DateTime StartTime{};
        std::int32_t LeftTime = 0;
        bool UseAd = false;
        bool UseDia = false;
    };

    // HaveBook is bound to the wallet row with id 0. A shelf with time left starts counting.
    DbUserBookshelf(const Values& values, DbUserModelBase* parent);

    std::int32_t Index;
    DbField<bool> HaveBook;
    CurrencyType BookType;
    platform::DateTime StartTime;
    // Seconds until the book is open; 0 once open.
    std::int32_t LeftTime;
    bool UseAd;
    bool UseDia;

    // Puts a sealed book (already taken from the wallet) on the shelf at the server time.
    void Use(CurrencyType bookType, platform::DateTime time);
    void ReduceTimeWithAd();
    // Opens the book at once; the caller has taken the diamonds.
    void ResetTime();
    // Grants the book's reward and empties the shelf.
    void Unseal();
    void StartBookShelfTimeRoutine();
    // Recomputes the time left from the start time after a load, so time spent with the game
    // closed counts in full, and restarts the countdown while the book is not open yet.
    void CatchUp(platform::DateTime now);

    void WhenBackFromBackground(platform::TimeSpan time, platform::DateTime now) override;

    bool IsCounting() const { return countdown_.IsRunning(); }

private:
    void OnOpened();

    SecondCountdown countdown_;
};

}  // namespace Data

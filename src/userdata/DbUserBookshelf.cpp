/*
 * Takes a book on a shelf from sealed to open to rewarded, with its opening time read from the
 * book's design row. Use fills the shelf and starts the countdown, whose end runs OnOpened; Unseal
 * then pays the reward and empties the shelf. StartTime, UseAd and UseDia are what CatchUp works
 * from after a load, so LeftTime can be derived again from them.
 */
#include "userdata/DbUserBookshelf.h"

#include <algorithm>
#include <stdexcept>

#include "data/DbBook.h"
#include "engine/SceneManager.h"
#include "userdata/CurrencyRules.h"
#include "userdata/PlayValue.h"
#include "userdata/WalletHooks.h"

namespace Data {
namespace {

// Throws when the type has no design row, so callers use the reference without a check.
const DbBook& BookOf(CurrencyType bookType) {
    const DbBook* book = DbBook::Get(bookType);
    if (!book) throw std::runtime_error("DbBook has no " + Utils::EnumToString(bookType) + " row");
    return *book;
}

}  // namespace

DbUserBookshelf::DbUserBookshelf(const Values& v, DbUserModelBase* parent)
    : Index(v.Index),
      HaveBook(v.HaveBook, 0, parent),
      BookType(v.BookType),
      StartTime(v.StartTime),
      LeftTime(v.LeftTime),
      UseAd(v.UseAd),
      UseDia(v.UseDia) {
    if (LeftTime > 0) StartBookShelfTimeRoutine();
}

void DbUserBookshelf::Use(CurrencyType bookType, platform::DateTime time) {
    BookType = bookType;
    StartTime = time;
    UseAd = false;
    UseDia = false;
    LeftTime = BookOf(bookType).Time;
    HaveBook.SetValue(true);
    StartBookShelfTimeRoutine();
    BackgroundCheckers().Call(&IBackgroundCheckers::Add, *this);
}

void DbUserBookshelf::ReduceTimeWithAd() {
    LeftTime = std::max(0, LeftTime - PlayValue(PlayType::BookReduceTimeByAd));
    // CatchUp takes the cut off again while this flag is set, so the reduction outlasts a reload.
    UseAd = true;
}

void DbUserBookshelf::ResetTime() {
    // With this set, CatchUp gives 0 whatever StartTime says.
    UseDia = true;
    LeftTime = 0;
    countdown_.Stop();
    CurrencyRules().Call(&ICurrencyRules::OnBookUpdated);
}

void DbUserBookshelf::Unseal() {
    CurrencyRules().Call(&ICurrencyRules::GetBookReward, BookOf(BookType), 1);
    UseAd = false;
    HaveBook.SetValue(false);
}

void DbUserBookshelf::StartBookShelfTimeRoutine() {
    countdown_.Start(LeftTime, [this] { OnOpened(); });
}

void DbUserBookshelf::CatchUp(platform::DateTime now) {
    if (!HaveBook.Value()) return;
    const std::int32_t cut = UseAd ? PlayValue(PlayType::BookReduceTimeByAd) : 0;
    // A 3600-second book with a 600-second cut opens after 3000 seconds; 1000 seconds after
    // StartTime, 2000 are left.
    const std::int32_t opening = BookOf(BookType).Time - cut;
    if (UseDia || StartTime + platform::TimeSpan(0, 0, 0, opening) < now) {
        LeftTime = 0;
        return;
    }
    LeftTime = static_cast<std::int32_t>(std::max<std::int64_t>(0, opening - WholeSeconds(now - StartTime)));
    // The background manager may have been made during the load, before this shelf was counting.
    if (LeftTime > 0) BackgroundCheckers().Call(&IBackgroundCheckers::Add, *this);
    StartBookShelfTimeRoutine();
}

void DbUserBookshelf::WhenBackFromBackground(platform::TimeSpan time, platform::DateTime) {
    LeftTime = SecondsLeftAfter(LeftTime, time);
}

void DbUserBookshelf::OnOpened() {
    CurrencyRules().Call(&ICurrencyRules::OnBookUpdated);
    if (engine::SceneManager::ActiveSceneName() == "Field") BackgroundCheckers().Call(&IBackgroundCheckers::Remove, *this);
}

}  // namespace Data

#include <gtest/gtest.h>

#include <vector>

#include "WalletTest.h"
#include "userdata/DbUserBookshelf.h"

namespace {

using Data::CurrencyType;
using Data::DbUserBookshelf;
using Data::DbUserCurrency;
using platform::DateTime;
using UserDataTest::Utc;

class DbUserBookshelfTest : public WalletTest::WalletFixture {
protected:
    void SetUp() override {
        WalletFixture::SetUp();
        // The table gives SealedBook1 3600 seconds to open, the figure behind the expected times
        // below.
        UserDataTest::LoadTable<Data::DbBook>({WalletTest::BookRow(CurrencyType::SealedBook1, 3600)});
    }

    // The wallet's first shelf, loaded as saved.
    DbUserBookshelf& LoadShelf(const DbUserBookshelf::Values& shelf) {
        DbUserCurrency::Values saved;
        saved.BookShelves = {shelf, {.Index = 1}, {.Index = 2}};
        LoadWallet(saved);
        return *Wallet().BookShelves.Value()[0]->Value();
    }

    // The background manager's registrations.
    struct Checkers final : Data::IBackgroundCheckers {
        void Add(Utils::IBackgroundChecker& checker) override { added.push_back(&checker); }
        void Remove(Utils::IBackgroundChecker& checker) override { removed.push_back(&checker); }
        std::vector<Utils::IBackgroundChecker*> added;
        std::vector<Utils::IBackgroundChecker*> removed;
    } checkers_;
    // Members are destroyed in reverse order of declaration, so this must stay below checkers_:
    // the installation then ends while the recorder it refers to still exists.
    const Utils::SeamInstall<Data::IBackgroundCheckers> installed_{Data::BackgroundCheckers(), checkers_};
    std::vector<Utils::IBackgroundChecker*>& added_ = checkers_.added;
    std::vector<Utils::IBackgroundChecker*>& removed_ = checkers_.removed;
};

// The time left is the opening time less the time since StartTime and 600 seconds for an
// advertisement, never below zero. Half way with the advertisement gives 3600 - 1800 - 600 = 1200.
// Diamonds give zero whatever the clock says.
TEST_F(DbUserBookshelfTest, ALoadRecountsTheShelfFromItsStartTime) {
    struct Case {
        const char* name;
        bool useAd, useDia;
        DateTime load;
        int left;
    };
    const DateTime start = Utc(2024, 3, 1, 10);
    for (const Case& c : {
             Case{"half way", false, false, Utc(2024, 3, 1, 10, 30), 1800},
             Case{"half way with the advertisement cut", true, false, Utc(2024, 3, 1, 10, 30), 1200},
             Case{"at the very end", false, false, Utc(2024, 3, 1, 11), 0},
             Case{"past the end", false, false, Utc(2024, 3, 1, 11, 1), 0},
             Case{"opened with diamonds", false, true, Utc(2024, 3, 1, 10, 5), 0},
         }) {
        // The cases share one fixture, so registrations of the previous case would otherwise be
        // counted again.
        added_.clear();
        DbUserBookshelf& shelf = LoadShelf({.Index = 0, .HaveBook = true, .BookType = CurrencyType::SealedBook1,
                                            .StartTime = start, .UseAd = c.useAd, .UseDia = c.useDia});
        Wallet().SetBookshelves(c.load);
        EXPECT_EQ(shelf.LeftTime, c.left) << c.name;
        EXPECT_EQ(shelf.IsCounting(), c.left > 0) << c.name;
        // Registered at once, so time in the background counts even when the background
        // manager was made earlier in the load.
        EXPECT_EQ(added_.size(), c.left > 0 ? 1u : 0u) << c.name;
    }
}

TEST_F(DbUserBookshelfTest, AnEmptyShelfIsLeftAloneAtLoad) {
    // HaveBook stays false although type and start time are set. With a book, ten minutes after
    // the start would leave 3000 seconds, so the zero below shows that HaveBook decides.
    DbUserBookshelf& shelf = LoadShelf({.Index = 0, .BookType = CurrencyType::SealedBook1, .StartTime = Utc(2024, 3, 1)});
    Wallet().SetBookshelves(Utc(2024, 3, 1, 0, 10));
    EXPECT_EQ(shelf.LeftTime, 0);
    EXPECT_FALSE(shelf.IsCounting());
    EXPECT_TRUE(added_.empty());
}

TEST_F(DbUserBookshelfTest, ABookOpensSecondBySecond) {
    NewWallet();
    DbUserBookshelf& shelf = *Wallet().BookShelves.Value()[1]->Value();
    UserDataTest::WriteCounter row(Wallet().AnyValueChanged);
    const DateTime now = Utc(2024, 3, 1, 10);
    shelf.Use(CurrencyType::SealedBook1, now);
    EXPECT_TRUE(shelf.HaveBook.Value());
    // Use changes several fields, yet the row announces a single change.
    EXPECT_EQ(row.count(), 1);
    EXPECT_EQ(shelf.BookType, CurrencyType::SealedBook1);
    EXPECT_EQ(shelf.StartTime, now);
    EXPECT_EQ(shelf.LeftTime, 3600);
    EXPECT_EQ(added_, (std::vector<Utils::IBackgroundChecker*>{&shelf}));

    Seconds(3);
    EXPECT_EQ(shelf.LeftTime, 3597);
    // The span is 50 minutes and half a second. The fraction is dropped, so 3597 - 3000 leaves
    // 597.
    shelf.WhenBackFromBackground(platform::TimeSpan(0, 0, 50, 0, 500), now);
    EXPECT_EQ(shelf.LeftTime, 597);
    EXPECT_EQ(rules_.Count("OnBookUpdated"), 0);

    // The cut of 600 seconds is more than the 597 left, so the time stops at zero instead of going
    // negative.
    shelf.ReduceTimeWithAd();
    EXPECT_EQ(shelf.LeftTime, 0);
    EXPECT_TRUE(shelf.UseAd);
    // After the cut to zero, one more tick passes before the end of counting and the rules call
    // are checked.
    Seconds(1);
    EXPECT_FALSE(shelf.IsCounting());
    EXPECT_EQ(rules_.Count("OnBookUpdated"), 1);
    EXPECT_TRUE(removed_.empty()) << "only the field scene's shelves leave the background manager";
}

TEST_F(DbUserBookshelfTest, AnOpenedBookLeavesTheBackgroundManagerOnTheField) {
    // The scene must be current before the book finishes, since leaving the manager depends on it.
    engine_.scenes().Register("Field", [] {});
    engine_.LoadScene("Field");
    NewWallet();
    DbUserBookshelf& shelf = *Wallet().BookShelves.Value()[0]->Value();
    shelf.Use(CurrencyType::SealedBook1, Utc(2024, 3, 1, 10));
    // Two hours away exceed the one hour the book needs, so the time is held at zero.
    shelf.WhenBackFromBackground(platform::TimeSpan(0, 2, 0, 0), Utc(2024, 3, 1, 12));
    EXPECT_EQ(shelf.LeftTime, 0);
    Seconds(1);
    EXPECT_EQ(removed_, (std::vector<Utils::IBackgroundChecker*>{&shelf}));
}

TEST_F(DbUserBookshelfTest, DiamondsOpenTheBookAtOnceAndUnsealingEmptiesTheShelf) {
    NewWallet();
    DbUserBookshelf& shelf = *Wallet().BookShelves.Value()[0]->Value();
    const DateTime start = Utc(2024, 3, 1, 10);
    shelf.Use(CurrencyType::SealedBook1, start);
    shelf.ReduceTimeWithAd();
    EXPECT_EQ(shelf.LeftTime, 3000);

    // Unlike a countdown that runs out, this ends the counting and informs the rules within the
    // call, with no tick needed.
    shelf.ResetTime();
    EXPECT_TRUE(shelf.UseDia);
    EXPECT_EQ(shelf.LeftTime, 0);
    EXPECT_FALSE(shelf.IsCounting());
    EXPECT_EQ(rules_.Count("OnBookUpdated"), 1);

    shelf.Unseal();
    EXPECT_EQ(rules_.Count("GetBookReward SealedBook1 1"), 1);
    EXPECT_FALSE(shelf.HaveBook.Value());
    EXPECT_FALSE(shelf.UseAd);
    EXPECT_TRUE(shelf.UseDia) << "kept until the next book";
    EXPECT_EQ(shelf.StartTime, start);
}

}  // namespace

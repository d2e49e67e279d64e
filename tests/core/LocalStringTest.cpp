/*
 * Looks up texts by number through LocalString while a real localization service reads small TSV
 * tables from a test folder. The fixture writes the tables first, then installs the preference
 * store and only then builds the service, which LocalString reaches without being handed it. The
 * tests switch the service's language or hold its lookups pending, and read the same id again. One
 * test runs without the fixture to cover the state with no service at all.
 */
#include "core/LocalString.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Preferences.h"
#include "engine/TestFolder.h"
#include "engine/localization/Localization.h"

namespace Utils {
namespace {

class LocalStringTest : public ::testing::Test {
protected:
    LocalStringTest() {
        folder_.Write("en/Strings.tsv", "200019\tNot enough gold\n7\tSeven\n");
        folder_.Write("ko/Strings.tsv", "200019\t골드가 부족합니다\n");
        folder_.Write("en/Other.tsv", "210030\tFrom another table\n");
        engine::PlayerPrefs::SetStore(&preferences_);
        localization_ = std::make_unique<engine::Localization>(folder_.path());
    }
    ~LocalStringTest() override {
        // The service goes first, while PlayerPrefs still has its store. Left to the member
        // destructors, it would go only after the store had been unhooked below.
        localization_.reset();
        engine::PlayerPrefs::SetStore(nullptr);
    }

    engine::test::TestFolder folder_;
    engine::MemoryPreferenceStore preferences_;
    std::unique_ptr<engine::Localization> localization_;
};

TEST_F(LocalStringTest, GivesTheTextOfTheIdInTheTableStrings) {
    struct Case {
        int id;
        const char* text;
    };
    // Unknown and negative ids give an empty text, not an error or the number itself.
    for (const Case c : {Case{200019, "Not enough gold"}, Case{7, "Seven"}, Case{999999, ""},
                         Case{210030, ""},  // only in another table
                         Case{-200019, ""}}) {
        EXPECT_EQ(LocalString::Get(c.id), c.text) << c.id;
    }
}

TEST_F(LocalStringTest, GivesTheSelectedLanguage) {
    localization_->SetLocale("ko");
    EXPECT_EQ(LocalString::Get(200019), "골드가 부족합니다");
}

TEST_F(LocalStringTest, AnUnfinishedLookupGivesTheEmptyTextAtOnce) {
    localization_->SetForcePending(true);
    EXPECT_EQ(LocalString::Get(200019), "");
    localization_->SetForcePending(false);
    EXPECT_EQ(LocalString::Get(200019), "Not enough gold");
}

TEST_F(LocalStringTest, ALocalizedReferenceFollowsTheLanguage) {
    const engine::LocalizedString reference = LocalString::GetLocalized(200019);
    EXPECT_EQ(reference.table(), "Strings");
    EXPECT_EQ(reference.id(), 200019);
    EXPECT_EQ(reference.GetLocalizedString(), "Not enough gold");
    localization_->SetLocale("ko");
    EXPECT_EQ(reference.GetLocalizedString(), "골드가 부족합니다");
}

// A plain TEST, so no service is built. The assertion would also catch a fixture that left its
// service behind.
TEST(LocalStringWithoutServiceTest, GivesTheEmptyText) {
    ASSERT_FALSE(engine::Localization::HasCurrent());
    EXPECT_EQ(LocalString::Get(200019), "");
}

}  // namespace
}  // namespace Utils

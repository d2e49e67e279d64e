/*
 * Runs a Localization service on small string tables written to a test folder. The first part asks
 * the service directly about lookups, fallback to English, the stored choice of locale and change
 * subscriptions. The second part adds an engine and LocalizeText components, and checks what text
 * reaches a bound target as the locale changes.
 */
#include "engine/localization/Localization.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/TestFolder.h"
#include "engine/localization/LocalizeText.h"
#include "engine/localization/LocalizedString.h"

namespace engine {
namespace {

class LocalizationTest : public ::testing::Test {
protected:
    LocalizationTest() {
        // English holds three ids and Korean just the first, so other ids looked up in Korean show
        // the fallback. The \\n stays an escape in the file and becomes a line break when parsed.
        folder_.Write("strings/en/Strings.tsv", "# English\n200019\tHello\n200020\tBye\n200021\tTwo\\nlines\n");
        folder_.Write("strings/ko/Strings.tsv", "200019\t안녕하세요\n");
        PlayerPrefs::SetStore(&preferences_);
    }
    // Runs before the members are destroyed, so the global pointer is cleared while the store
    // still exists.
    ~LocalizationTest() override { PlayerPrefs::SetStore(nullptr); }

    // Each call makes a new service over the same folder and preferences, which lets a test
    // imitate a second run of the game.
    std::unique_ptr<Localization> Start() { return std::make_unique<Localization>(folder_ / "strings"); }

    test::TestFolder folder_;
    MemoryPreferenceStore preferences_;
};

TEST_F(LocalizationTest, LooksUpTheSelectedLocaleWithEnglishStandingIn) {
    struct Case {
        const char* locale;
        std::int64_t id;
        LookupStatus status;
        std::string text;
    };
    // Falling back to English still counts as success. Failure is left for ids that neither the
    // chosen table nor the English one has.
    const std::vector<Case> cases{
        {"en", 200019, LookupStatus::Succeeded, "Hello"},
        {"en", 200021, LookupStatus::Succeeded, "Two\nlines"},
        {"ko", 200019, LookupStatus::Succeeded, "안녕하세요"},
        {"ko", 200020, LookupStatus::Succeeded, "Bye"},  // no Korean text yet
        {"th", 200019, LookupStatus::Succeeded, "Hello"},  // no Thai table
        {"en", 999999, LookupStatus::Failed, ""},
        {"ko", 999999, LookupStatus::Failed, ""},
        {"en", -200019, LookupStatus::Failed, ""},
    };
    const auto localization = Start();
    for (const Case& c : cases) {
        localization->SetLocale(c.locale);
        const StringLookup lookup = localization->GetString("Strings", c.id);
        EXPECT_EQ(lookup.status, c.status) << c.locale << " " << c.id;
        EXPECT_EQ(lookup.text, c.text) << c.locale << " " << c.id;
    }
}

TEST_F(LocalizationTest, MissingIdFailsWithTheEmptyTextAndNoLogLine) {
    const auto localization = Start();
    // Comes before the capture, so whatever loading may log is not counted.
    localization->GetString("Strings", 200019);  // loads the table
    LogCapture log;
    // A LocalizedString holds table and id but is given no service; it finds the current one when
    // asked.
    const StringLookup lookup = LocalizedString("Strings", 123).Lookup();
    EXPECT_TRUE(lookup.IsDone());
    EXPECT_EQ(lookup.status, LookupStatus::Failed);
    EXPECT_EQ(lookup.text, "");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(LocalizationTest, ForcedPendingLookupGivesTheEmptyText) {
    const auto localization = Start();
    // The id exists, so the empty text below comes from the pending state and not from a missing
    // entry.
    localization->SetForcePending(true);
    const LocalizedString hello("Strings", 200019);
    EXPECT_FALSE(hello.Lookup().IsDone());
    EXPECT_EQ(hello.GetLocalizedString(), "");
    localization->SetForcePending(false);
    EXPECT_EQ(hello.GetLocalizedString(), "Hello");
}

TEST_F(LocalizationTest, UnknownLocaleFallsBackToEnglish) {
    struct Case {
        const char* code;
        const char* normalized;
    };
    // Letter case is ignored, but a code must match as a whole: "zh" alone is not taken for either
    // Chinese locale and gives English.
    for (const Case& c : std::vector<Case>{{"ko", "ko"}, {"KO", "ko"}, {"zh-Hans", "zh-hans"}, {"zh-Hant", "zh-hant"},
                                          {"fr", "en"}, {"zh", "en"}, {"", "en"}}) {
        EXPECT_EQ(Localization::NormalizeLocale(c.code), c.normalized) << c.code;
    }

    const auto localization = Start();
    // Starts from Korean, so that falling back to English is a visible change.
    localization->SetLocale("ko");
    LogCapture log;
    localization->SetLocale("fr");
    EXPECT_EQ(localization->SelectedLocale(), "en");
    EXPECT_EQ(localization->GetString("Strings", 200019).text, "Hello");
    EXPECT_EQ(log.Count(LogLevel::Warning, "fr"), 1);
}

TEST_F(LocalizationTest, SelectedLocaleIsKeptInThePreferences) {
    // The temporary service is gone when the statement ends, so the locale read after the next
    // change can come just from the preferences.
    EXPECT_EQ(Start()->SelectedLocale(), "en");
    Start()->SetLocale("zh-hant");
    EXPECT_EQ(PlayerPrefs::GetString(Localization::kPreferenceKey), "zh-hant");
    EXPECT_EQ(Start()->SelectedLocale(), "zh-hant");

    // A stored code that is no longer known is treated like an unknown one.
    PlayerPrefs::SetString(Localization::kPreferenceKey, "xx");
    EXPECT_EQ(Start()->SelectedLocale(), "en");
}

TEST_F(LocalizationTest, AvailableLocalesAreInTheGamesLanguageOrder) {
    EXPECT_EQ(Localization::AvailableLocales(),
              (std::vector<std::string>{"en", "ko", "zh-hans", "zh-hant", "ja", "es", "de", "th"}));
}

TEST_F(LocalizationTest, LocaleChangeTellsSubscribersUntilTheirHandleGoes) {
    const auto localization = Start();
    std::vector<std::string> first;
    std::vector<std::string> second;
    Subscription a = localization->SubscribeLocaleChanged([&](const std::string& code) { first.push_back(code); });
    {
        // Lives until the end of the block, so its handler misses the change to "ja".
        const Subscription b =
            localization->SubscribeLocaleChanged([&](const std::string& code) { second.push_back(code); });
        localization->SetLocale("ko");
        localization->SetLocale("ko");  // no change, no call
    }
    localization->SetLocale("ja");
    a.Reset();
    localization->SetLocale("de");
    // The repeated "ko" added nothing, and "de" came after the handle was reset.
    EXPECT_EQ(first, (std::vector<std::string>{"ko", "ja"}));
    EXPECT_EQ(second, (std::vector<std::string>{"ko"}));
}

TEST_F(LocalizationTest, HandlerMayDropAnotherSubscriptionDuringTheCall) {
    const auto localization = Start();
    int laterCalls = 0;
    Subscription later;
    // Subscribed first and so called first. It drops a handler that is still due in the same round
    // of calls, and that handler must then be skipped. The capture is by reference, because later
    // is filled in afterwards.
    Subscription dropper = localization->SubscribeLocaleChanged([&](const std::string&) { later.Reset(); });
    later = localization->SubscribeLocaleChanged([&](const std::string&) { ++laterCalls; });
    localization->SetLocale("ko");
    EXPECT_EQ(laterCalls, 0);
}

TEST_F(LocalizationTest, SubscriptionMayOutliveTheService) {
    auto localization = Start();
    Subscription subscription = localization->SubscribeLocaleChanged([](const std::string&) {});
    localization.reset();
    // The service is already destroyed, so the handle must not reach into it here.
    subscription.Reset();
    EXPECT_FALSE(Localization::HasCurrent());
}

class LocalizeTextTest : public LocalizationTest {
protected:
    // Text arrives in shown_ without a frame being run. Several bindings in one test write to the
    // same string, so it holds the last write.
    LocalizeText* Bind(std::int64_t id) {
        auto* binding = GameObject::Create("T_Label")->AddComponent<LocalizeText>();
        binding->SetTarget([this](const std::string& text) { shown_ = text; });
        binding->SetString({"Strings", id});
        return binding;
    }

    Engine engine_;
    // Start() needs the tables and the store, which the base constructor has prepared by now.
    // Declared after the engine, the service is destroyed first, while bound objects may still
    // exist.
    std::unique_ptr<Localization> localization_ = Start();
    // Differs from the texts in the tables and from an empty one, so a write of the empty text can
    // be told from no write.
    std::string shown_ = "unset";
};

TEST_F(LocalizeTextTest, BoundTextFollowsEveryLocaleChange) {
    Bind(200019);
    EXPECT_EQ(shown_, "Hello");
    localization_->SetLocale("ko");
    EXPECT_EQ(shown_, "안녕하세요");
    localization_->SetLocale("en");
    EXPECT_EQ(shown_, "Hello");
}

TEST_F(LocalizeTextTest, InactiveTextCatchesUpWhenShownAgain) {
    LocalizeText* binding = Bind(200019);
    binding->gameObject().SetActive(false);
    localization_->SetLocale("ko");
    EXPECT_EQ(shown_, "Hello");
    // Being shown again fetches the current text; the change made while hidden was not delivered.
    binding->gameObject().SetActive(true);
    EXPECT_EQ(shown_, "안녕하세요");
}

TEST_F(LocalizeTextTest, PendingOrMissingTextShowsEmpty) {
    Bind(999999);
    EXPECT_EQ(shown_, "");
    // Writes "Hello" over the empty text, so the empty result after Refresh is a new write.
    LocalizeText* binding = Bind(200019);
    localization_->SetForcePending(true);
    binding->Refresh();
    EXPECT_EQ(shown_, "");
    // A locale change while lookups are pending must not bring the text back.
    localization_->SetLocale("ko");
    EXPECT_EQ(shown_, "");
}

TEST_F(LocalizeTextTest, DestroyedTextIsNoLongerWritten) {
    LocalizeText* binding = Bind(200019);
    GameObject::Destroy(&binding->gameObject());
    engine_.RunFrame();
    // A marker that no table contains, so a late write from the freed component would show.
    shown_ = "kept";
    localization_->SetLocale("ko");
    EXPECT_EQ(shown_, "kept");
}

}  // namespace
}  // namespace engine

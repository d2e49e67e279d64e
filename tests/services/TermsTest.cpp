// The terms consent: the panel of the locale, its toggles, the pages it opens and the stored marker.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "platform/browser/WebPage.h"
#include "services/RecordingBrowser.h"
#include "services/Terms.h"

namespace {

using engine::GameObject;
using Managers::Terms;

using Managers::test::RecordingBrowser;

// The object "Terms" with its two panels built as the login screen's template has them.
class ConsentScene {
protected:
    // The members below are already constructed when this body runs, so the store can point at
    // preferences_ and the objects are created while engine_ exists.
    ConsentScene() {
        engine::PlayerPrefs::SetStore(&preferences_);
        terms_ = GameObject::Create("Terms");
        Panel(Terms::kKoreanPanel, {"Used", "Personal"});
        Panel(Terms::kEuropePanel, {"Used", "Personal", "Gdpr"});
    }
    // The preference store is reached through a global pointer to a member, so it is reset here,
    // before preferences_ is destroyed.
    ~ConsentScene() { engine::PlayerPrefs::SetStore(nullptr); }

    // Builds one hidden panel under "Terms" with a row per group. "Gdpr" gives the row Gdpr with
    // the children toggle_gdpr and btn_all_view, which Tick and View reach by a path from the
    // panel. Both panels start inactive, so whichever is active later was shown by the consent
    // itself.
    void Panel(const char* name, const std::vector<std::string>& groups) {
        GameObject* panel = GameObject::Create(name, terms_);
        panel->SetActive(false);
        for (const std::string& group : groups) {
            GameObject* row = GameObject::Create(group, panel);
            std::string lower = group;
            // Only the first letter changes case: the row keeps "Used" while its toggle is named
            // toggle_used.
            lower[0] = static_cast<char>(std::tolower(lower[0]));
            GameObject::Create("toggle_" + lower, row)->AddComponent<engine::ui::Toggle>();
            GameObject::Create("btn_all_view", row)->AddComponent<engine::ui::Button>();
        }
    }

    // Starts the consent in the locale; done counts the completions.
    Terms* Process(const char* locale) {
        // The locale is set before the component exists, so it is in place whenever the consent
        // chooses its panel.
        localization_.SetLocale(locale);
        Terms* terms = terms_->AddComponent<Terms>();
        // The base address has no trailing slash; the pages are expected as this address followed
        // by a path such as /privacy-policy/.
        terms->SetPages({"https://maker.example"}, browser_);
        // A counter and not a flag, so a consent that completes twice shows up as 2.
        terms->ProcessTerms([this] { ++done_; });
        return terms;
    }

    // Returns the first panel whose own active flag is set, or null when both are hidden, which
    // the tests read as the consent being closed. Both panels must exist under terms_, as the
    // constructor guarantees.
    GameObject* Shown() const {
        for (const char* name : {Terms::kKoreanPanel, Terms::kEuropePanel}) {
            if (GameObject* panel = terms_->FindChild(name); panel->activeSelf()) return panel;
        }
        return nullptr;
    }
    // Needs a shown panel that holds the path, since neither lookup is checked. The Gdpr toggle,
    // for one, is in the Europe panel only.
    engine::ui::Toggle& ToggleOf(const char* path) {
        return *Shown()->FindChild(path)->GetComponent<engine::ui::Toggle>();
    }
    void Tick(const char* path, bool on = true) { ToggleOf(path).SetIsOn(on); }
    // Raises the button's click event directly, without any pointer input.
    void View(const char* path) { Shown()->FindChild(path)->GetComponent<engine::ui::Button>()->onClick.Invoke(); }

    // Declared first, so the engine is constructed before the other members and destroyed after
    // them.
    engine::Engine engine_;
    engine::MemoryPreferenceStore preferences_;
    engine::Localization localization_{"."};
    RecordingBrowser browser_;
    GameObject* terms_ = nullptr;
    int done_ = 0;
};

// Protected inheritance lets the TEST_F bodies use the scene's members directly. The panel test
// below builds its own scenes instead, because it needs a new one for each locale.
class TermsTest : public ::testing::Test, protected ConsentScene {};

TEST(TermsPanelTest, TheKoreanLocaleShowsTheTwoAgreementPanelAndAnyOtherTheThreeAgreementOne) {
    struct Case {
        const char* locale;
        const char* panel;
        std::vector<const char*> toggles;
    };
    const Case cases[] = {
        {"ko", Terms::kKoreanPanel, {Terms::kUsedToggle, Terms::kPersonalToggle}},
        {"en", Terms::kEuropePanel, {Terms::kUsedToggle, Terms::kPersonalToggle, Terms::kGdprToggle}},
        {"de", Terms::kEuropePanel, {Terms::kUsedToggle, Terms::kPersonalToggle, Terms::kGdprToggle}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        // The using declarations make the protected members public so that the test body can reach
        // them. A scene per pass gives each locale its own engine, store and completion counter.
        struct Scene : ConsentScene {
            using ConsentScene::done_;
            using ConsentScene::engine_;
            using ConsentScene::Process;
            using ConsentScene::Shown;
            using ConsentScene::Tick;
        } scene;
        scene.Process(c.locale);
        ASSERT_NE(scene.Shown(), nullptr);
        EXPECT_EQ(scene.Shown()->Name(), c.panel);
        for (const char* toggle : c.toggles) scene.Tick(toggle);
        // 40 frames are 2/3 s at the headless step of 1/60 s, which is past the half second
        // between the last tick and the completion.
        scene.engine_.RunFrames(40);
        EXPECT_EQ(scene.done_, 1);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(Terms::kTermsKey, 0), 1);
        // Completing also hides the panel, so no panel is active any more.
        EXPECT_EQ(scene.Shown(), nullptr);
    }
}

TEST_F(TermsTest, AllTogglesOnLockThemAndCompleteHalfASecondLater) {
    Process("en");
    Tick(Terms::kUsedToggle);
    Tick(Terms::kGdprToggle);
    // A full second, twice the completion delay, passes with the Personal toggle still off.
    // Nothing may complete and no marker may be stored.
    engine_.RunFrames(60);
    EXPECT_EQ(done_, 0);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(Terms::kTermsKey));

    // Unticking before all are on just waits for the next change.
    Tick(Terms::kUsedToggle, false);
    // Personal and Gdpr are on now but Used is off again, so three toggles have been ticked
    // without all being on at the same time.
    Tick(Terms::kPersonalToggle);
    engine_.RunFrames(60);
    EXPECT_EQ(done_, 0);
    // This is the change that turns the last toggle on. The toggles lock at once, before any frame
    // runs, so the consent can't be taken back during the delay.
    Tick(Terms::kUsedToggle);
    for (const char* path : {Terms::kUsedToggle, Terms::kPersonalToggle, Terms::kGdprToggle}) {
        EXPECT_FALSE(ToggleOf(path).interactable) << path;
    }
    engine_.RunFrames(20);  // 1/3 s at the headless step
    EXPECT_EQ(done_, 0);
    // Together with the 20 frames before, 40 frames or 2/3 s have passed since the last tick.
    engine_.RunFrames(20);
    EXPECT_EQ(done_, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Terms::kTermsKey, 0), 1);
}

TEST_F(TermsTest, ShowingThePanelAgainStartsWithEveryToggleOff) {
    Terms* terms = Process("en");
    Tick(Terms::kUsedToggle);
    // The Gdpr toggle stays off, so the consent neither locks the toggles nor completes before the
    // panel is shown again.
    Tick(Terms::kPersonalToggle);
    GameObject* panel = Shown();
    panel->SetActive(false);
    // SetData has to activate the panel again as well as reset it: ToggleOf below finds its
    // toggles through Shown, which returns null while both panels are hidden.
    terms->SetData();
    for (const char* path : {Terms::kUsedToggle, Terms::kPersonalToggle, Terms::kGdprToggle}) {
        EXPECT_FALSE(ToggleOf(path).isOn()) << path;
        EXPECT_TRUE(ToggleOf(path).interactable) << path;
    }
}

TEST_F(TermsTest, ViewAllButtonsOpenTheTermsOrThePrivacyPageAndNothingOnceHidden) {
    Process("en");
    View(Terms::kUsedView);
    View(Terms::kPersonalView);
    // The Gdpr row has no page of its own and opens the same privacy page as the Personal row.
    View(Terms::kGdprView);
    EXPECT_EQ(browser_.opened, (std::vector<std::string>{"https://maker.example/terms-of-service/",
                                                         "https://maker.example/privacy-policy/",
                                                         "https://maker.example/privacy-policy/"}));
    // The pointer is taken before hiding, because View looks the panel up through Shown and would
    // find none afterwards.
    GameObject* panel = Shown();
    panel->SetActive(false);
    panel->FindChild(Terms::kUsedView)->GetComponent<engine::ui::Button>()->onClick.Invoke();
    EXPECT_EQ(browser_.opened.size(), 3u);
}

TEST(WebPageTest, OnlyPlainHttpsAddressesAreOpenable) {
    struct Case {
        const char* url;
        bool openable;
    };
    // The scheme matches in either letter case and must start the address, a host must follow it,
    // and a space or a newline makes the address unopenable even when the rest is valid.
    const Case cases[] = {{"https://maker.example/privacy-policy/", true},
                          {"HTTPS://maker.example/", true},
                          {"http://maker.example/", false},
                          {"file:///etc/passwd", false},
                          {"https://", false},
                          {"https:///path", false},
                          {"-https://maker.example", false},
                          {"https://maker.example/ --new-window", false},
                          {"https://maker.example/\n", false},
                          {"javascript:alert(1)", false},
                          {"market://details?id=x", false}};
    for (const Case& c : cases) EXPECT_EQ(platform::browser::IsOpenableUrl(c.url), c.openable) << c.url;
}

TEST(WebPageTest, TheBrowserRefusesAnAddressThatIsNotOpenable) {
    platform::browser::XdgOpenPages browser;
    // Uses the real browser class and not the recording one. The address fails on its scheme and
    // on its spaces, and the refusal is reported as false.
    EXPECT_FALSE(browser.Open("http://maker.example/; rm -rf ~"));
}

}  // namespace

// Rewarded advertisements: who pays for an advertisement-paid reward, the rewarded slot's load
// states, and that every reward runs on the main loop, one frame after its own advertisement.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "platform/ads/LocalAdClient.h"
#include "services/AdManager.h"
#include "services/AdvertiseManager.h"

namespace {

using Managers::AdvertiseManager;
using Managers::REWARD_AD_STATE;
using Managers::REWARD_AD_TYPE;
using Managers::Game::AdManager;
using platform::ads::LocalAdClient;
using Journal = std::vector<std::string>;

// Writes its calls into the same journal the rewards write to, so one vector shows the order of
// reward, watch count, save and toast.
class FakePayment final : public Managers::Game::IAdPayment {
public:
    // The journal is kept by reference and has to outlive this object.
    explicit FakePayment(Journal& journal) : journal_(journal) {}
    bool HasAdRemoval() const override { return adRemoval; }
    // A refusal changes nothing. With one ticket the first call answers true and leaves 0, and the
    // second answers false.
    bool TrySpendSkipTicket() override {
        if (tickets == 0) return false;
        --tickets;
        return true;
    }
    void CountAdWatch() override { journal_.push_back("AdWatch"); }
    void Save() override { journal_.push_back("Save AD"); }
    void ShowNotReady() override { journal_.push_back("Toast 200058"); }

    bool adRemoval = false;
    int tickets = 0;

private:
    Journal& journal_;
};

// A client whose advertisement is always loaded and ends only when the test says so, from any thread.
class HeldClient final : public platform::ads::IMediationClient {
public:
    class Ad final : public platform::ads::IRewardedAd {
    public:
        void SetCallbacks(platform::ads::RewardedCallbacks set) override { callbacks = std::move(set); }
        void Load() override {
            // Answers inside the call instead of a frame later, and only if a callback has been
            // set, since calling an empty std::function throws.
            if (callbacks.loaded) callbacks.loaded();
        }
        bool IsLoaded() const override { return true; }
        // Each showing keeps its own copy of the callbacks set at that moment. A later
        // SetCallbacks can then not overwrite those of an advertisement still open, which the test
        // with two open advertisements depends on.
        void Show() override { shown.push_back(callbacks); }
        std::vector<platform::ads::RewardedCallbacks> shown;
        platform::ads::RewardedCallbacks callbacks;
    };

    void Initialize(const std::string&, std::function<void(bool)> done) override { done(true); }
    void SetDebug(bool) override {}
    // Each request gets the same object, so a test can reach the showings of the advertisement
    // that AdManager asked for.
    std::shared_ptr<platform::ads::IRewardedAd> CreateRewarded(const std::string&) override { return ad; }

    // The n-th shown advertisement is watched to its end and closed.
    void Watch(std::size_t n) {
        // Completion is reported before the close, on the thread that calls Watch. If fewer
        // advertisements were shown, at() throws instead of reading past the end.
        ad->shown.at(n).completed();
        ad->shown.at(n).closed();
    }

    std::shared_ptr<Ad> ad = std::make_shared<Ad>();
};

// Enough frames for the local client to start and load: each answer comes a frame later and
// reaches the main loop another frame later.
constexpr int kSettle = 8;

const Managers::AdsSetting kSetting{.adAppKey = {"app", "app"}, .rewardID = {{"zone", "zone"}}};

class AdManagerTest : public ::testing::Test {
protected:
    // Configures the manager and lets enough frames pass for the start and the first load. Script
    // settings that act on these, such as initSucceeds, have to be made before this call.
    void Start(platform::ads::IMediationClient& client) {
        ad_ = engine::GameObject::Create("@Managers")->AddComponent<AdManager>();
        ad_->Configure(client, kSetting, payment_);
        engine_.RunFrames(kSettle);
    }

    // An action that writes its name into the journal.
    std::function<void()> Reward(std::string name) {
        return [this, name] { journal_.push_back(name); };
    }

    REWARD_AD_STATE State() { return AdvertiseManager::Instance().GetRewardState(REWARD_AD_TYPE::NORMAL); }

    engine::Engine engine_;
    // journal_ stands before payment_, whose initializer takes a reference to it, and so is also
    // destroyed after it.
    Journal journal_;
    FakePayment payment_{journal_};
    LocalAdClient local_;
    AdManager* ad_ = nullptr;
};

// Each case builds its own engine, journal, payer and client, so journal entries, tickets and the
// show count start afresh. The journal is checked twice, because a payment by item or ticket runs
// the reward within the call and an advertisement does not.
TEST_F(AdManagerTest, ShowAdPaysByItemThenTicketThenAdvertisement) {
    struct Case {
        const char* name;
        bool adRemoval;
        int tickets;
        bool loads;
        Journal atOnce;      // in the call
        Journal afterWatch;  // after the advertisement was watched and a frame passed
        int ticketsLeft;
        int shows;
    };
    // With ad removal and 3 tickets all 3 stay; without it 1 ticket drops to 0. Neither way shows
    // an advertisement or saves: "Save AD" comes only with a watched one.
    const Case cases[] = {
        {"item keeps the tickets", true, 3, true, {"reward", "AdWatch"}, {"reward", "AdWatch"}, 3, 0},
        {"ticket without the item", false, 1, true, {"reward", "AdWatch"}, {"reward", "AdWatch"}, 0, 0},
        {"advertisement", false, 0, true, {}, {"reward", "AdWatch", "Save AD"}, 0, 1},
        {"nothing loaded", false, 0, false, {"Toast 200058"}, {"Toast 200058"}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine engine;
        Journal journal;
        FakePayment payment(journal);
        payment.adRemoval = c.adRemoval;
        payment.tickets = c.tickets;
        LocalAdClient client;
        client.script.loadSucceeds = c.loads;
        client.script.play = LocalAdClient::Play::Complete;
        auto* ad = engine::GameObject::Create("@Managers")->AddComponent<AdManager>();
        ad->Configure(client, kSetting, payment);
        engine.RunFrames(kSettle);

        ad->ShowAd([&journal] { journal.push_back("reward"); });
        EXPECT_EQ(journal, c.atOnce);
        // One frame brings the client's answer and the next runs the reward on the main loop.
        engine.RunFrames(2);
        EXPECT_EQ(journal, c.afterWatch);
        EXPECT_EQ(payment.tickets, c.ticketsLeft);
        EXPECT_EQ(client.shows(), c.shows);
    }
}

TEST_F(AdManagerTest, TheSpentTicketSendsTheNextPressToTheAdvertisement) {
    payment_.tickets = 1;
    local_.script.play = LocalAdClient::Play::Complete;
    Start(local_);
    ad_->ShowAd(Reward("first"));
    ad_->ShowAd(Reward("second"));
    // The first press uses up the one ticket, so the single show belongs to the second. Its reward
    // is missing from the journal because no frame has run yet.
    EXPECT_EQ(local_.shows(), 1);
    EXPECT_EQ(journal_, (Journal{"first", "AdWatch"}));
}

TEST_F(AdManagerTest, TheRewardRunsOneFrameAfterTheAdvertisementWasWatched) {
    HeldClient client;
    Start(client);
    ad_->ShowAd(Reward("reward"));
    client.Watch(0);
    // Both callbacks have already been called here, yet the reward waits for the next frame.
    EXPECT_TRUE(journal_.empty());
    engine_.RunFrame();
    EXPECT_EQ(journal_, (Journal{"reward", "AdWatch", "Save AD"}));
}

TEST_F(AdManagerTest, TwoCompletionsInOneFrameRunInOrderEachWithItsOwnReward) {
    HeldClient client;
    Start(client);
    ad_->ShowAd(Reward("first"));
    ad_->ShowAd(Reward("second"));
    // An ad-skip payment meanwhile neither takes nor replaces a shown advertisement's reward.
    payment_.tickets = 1;
    ad_->ShowAd(Reward("by ticket"));
    client.Watch(0);
    client.Watch(1);
    engine_.RunFrame();
    // The ticket press came last but pays within the call, so it leads the journal, without a save
    // entry. The two advertisements follow in the order they completed.
    EXPECT_EQ(journal_,
              (Journal{"by ticket", "AdWatch", "first", "AdWatch", "Save AD", "second", "AdWatch", "Save AD"}));
}

TEST_F(AdManagerTest, AnAdvertisementPaysOnceEvenWhenItReportsTwoCompletions) {
    HeldClient client;
    Start(client);
    ad_->ShowAd(Reward("reward"));
    // This completion is reported alone and Watch then reports another with the close, so both
    // reach the manager before the frame runs.
    client.ad->shown.at(0).completed();
    client.Watch(0);
    engine_.RunFrame();
    EXPECT_EQ(journal_, (Journal{"reward", "AdWatch", "Save AD"}));
}

TEST_F(AdManagerTest, ClientCallbacksFromAnotherThreadRunOnTheMainLoop) {
    HeldClient client;
    Start(client);
    std::thread::id ranOn;
    ad_->ShowAd([&ranOn] { ranOn = std::this_thread::get_id(); });
    // The join makes sure that both callbacks have come in before the frame runs. ranOn starts as
    // the id of no thread, so the check below also fails if the reward never ran.
    std::thread([&client] { client.Watch(0); }).join();
    engine_.RunFrame();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(AdManagerTest, AnAdvertisementSkippedOrFailedGrantsNothing) {
    for (const auto play : {LocalAdClient::Play::Skip, LocalAdClient::Play::Fail}) {
        engine::Engine engine;
        Journal journal;
        FakePayment payment(journal);
        LocalAdClient client;
        client.script.play = play;
        auto* ad = engine::GameObject::Create("@Managers")->AddComponent<AdManager>();
        ad->Configure(client, kSetting, payment);
        engine.RunFrames(kSettle);
        ad->ShowAd([&journal] { journal.push_back("reward"); });
        engine.RunFrames(4);
        // One show proves that the advertisement was opened, so the empty journal does not come
        // from a failed load. It also means that neither outcome brings a toast.
        EXPECT_EQ(client.shows(), 1);
        EXPECT_TRUE(journal.empty());
    }
}

TEST_F(AdManagerTest, TheRewardedSlotMovesThroughItsLoadStates) {
    local_.script.play = LocalAdClient::Play::Complete;
    std::vector<REWARD_AD_STATE> changes;
    ad_ = engine::GameObject::Create("@Managers")->AddComponent<AdManager>();
    ad_->Configure(local_, kSetting, payment_);
    engine_.RunFrame();
    EXPECT_EQ(State(), REWARD_AD_STATE::NONE);  // the client has not reported its start yet
    // The listener joins while the state is still NONE, so the first change it records is LOADING.
    const auto follow = AdvertiseManager::Instance().AddEventChangeRewardState(
        REWARD_AD_TYPE::NORMAL, [&changes](REWARD_AD_STATE state) { changes.push_back(state); });
    engine_.RunFrames(kSettle);
    EXPECT_EQ(State(), REWARD_AD_STATE::LOAD_SUCCESS);

    // Showing leaves the state; the press after it finds nothing loaded: it loads, shows
    // nothing and tells nothing.
    ad_->ShowAd(Reward("first"));
    EXPECT_EQ(State(), REWARD_AD_STATE::LOAD_SUCCESS);
    ad_->ShowAd(Reward("second"));
    EXPECT_EQ(State(), REWARD_AD_STATE::LOADING);
    EXPECT_EQ(local_.shows(), 1);
    engine_.RunFrames(kSettle);
    EXPECT_EQ(State(), REWARD_AD_STATE::LOAD_SUCCESS);
    // The second press's reward is dropped: the load it started does not play it later.
    EXPECT_EQ(journal_, (Journal{"first", "AdWatch", "Save AD"}));

    // A failed load answers LOAD_FAIL until the next question, which loads again.
    local_.script.loadSucceeds = false;
    ad_->ShowAd(Reward("third"));   // the loaded one still plays
    ad_->ShowAd(Reward("fourth"));  // nothing left: loads, and that fails
    engine_.RunFrames(kSettle);
    ad_->ShowAd(Reward("fifth"));
    EXPECT_EQ(State(), REWARD_AD_STATE::LOADING);
    // Start-up, the second press and the fourth press each bring LOADING and then a result, and
    // the fifth press adds the last LOADING. The first and third add nothing, because showing does
    // not change the state.
    EXPECT_EQ(changes, (std::vector<REWARD_AD_STATE>{REWARD_AD_STATE::LOADING, REWARD_AD_STATE::LOAD_SUCCESS,
                                                     REWARD_AD_STATE::LOADING, REWARD_AD_STATE::LOAD_SUCCESS,
                                                     REWARD_AD_STATE::LOADING, REWARD_AD_STATE::LOAD_FAIL,
                                                     REWARD_AD_STATE::LOADING}));
    // The toast comes from the fifth press, which finds a failed load. The second and fourth found
    // the slot merely used up and stayed silent.
    EXPECT_EQ(journal_, (Journal{"first", "AdWatch", "Save AD", "third", "AdWatch", "Save AD", "Toast 200058"}));
}

TEST_F(AdManagerTest, AClientThatDidNotStartLeavesEveryPressWithTheToast) {
    local_.script.initSucceeds = false;
    Start(local_);
    ad_->ShowAd(Reward("reward"));
    ad_->ShowAd(Reward("reward"));
    // No load begins without a started client, so the state never leaves NONE and both presses are
    // answered within the call.
    EXPECT_EQ(State(), REWARD_AD_STATE::NONE);
    EXPECT_EQ(journal_, (Journal{"Toast 200058", "Toast 200058"}));
}

TEST_F(AdManagerTest, ThePlaceholderAdvertisementPaysWhenItRunsOutAndNotWhenSkipped) {
    // The play mode is left at its default, which puts up a screen with a skip button that runs
    // for the given time.
    local_.script.seconds = 1.f;
    Start(local_);
    ad_->ShowAd(Reward("skipped"));
    engine::GameObject* screen = engine::GameObject::Find(LocalAdClient::kScreenName);
    // Ends the test here if there is no screen, as the next line follows the pointer.
    ASSERT_NE(screen, nullptr);
    screen->FindChild(LocalAdClient::kSkipPath)->GetComponent<engine::ui::Button>()->onClick.Invoke();
    engine_.RunFrames(5);
    EXPECT_EQ(engine::GameObject::Find(LocalAdClient::kScreenName), nullptr);
    EXPECT_TRUE(journal_.empty());

    // The skipped advertisement used up the loaded one, so this press only starts a load and its
    // own reward is never run.
    ad_->ShowAd(Reward("loads the next one"));
    engine_.RunFrames(kSettle);
    ad_->ShowAd(Reward("watched"));
    ASSERT_NE(engine::GameObject::Find(LocalAdClient::kScreenName), nullptr);
    // The frames have to cover the one second of play and the reward's run on the main loop after
    // it.
    engine_.RunFrames(90);
    EXPECT_EQ(engine::GameObject::Find(LocalAdClient::kScreenName), nullptr);
    EXPECT_EQ(journal_, (Journal{"watched", "AdWatch", "Save AD"}));
}

}  // namespace

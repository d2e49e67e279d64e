/*
 * Checks how the Manager hub comes into being, in what order it makes its managers, and that there
 * is one hub whether it is made on first use, placed in a scene or kept through a scene load. A
 * test plugs its own makers into the fixture's slots and then triggers the hub with Init, Instance
 * or an accessor. The slots must be filled before that, because the makers run once, while the hub
 * is made. The makers note what already exists at their turn, which shows the order from the
 * inside. A separate test at the end covers Singleton.
 */
#include "core/Manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Define.h"
#include "core/HubFixture.h"
#include "core/PoolManager.h"
#include "core/ResourceManager.h"
#include "core/Singleton.h"
#include "core/SoundManager.h"
#include "engine/Log.h"
#include "engine/Transform.h"

namespace Managers::test {
namespace {

using engine::GameObject;

class ManagerTest : public HubFixture {
protected:
    // Fills every maker of the hub with one that notes its turn and what it could see then.
    void RecordEveryMaker() {
        // Call this before anything touches the hub. The makers return null, so the hub runs its
        // full start-up but ends up without these managers.
        CoreTest::HubSlots& hooks = Hooks();
        hooks.input = Plain<Base::InputManager>("input");
        hooks.ui = Plain<Base::UIManager>("ui");
        hooks.field = Plain<Game::FieldManager>("field");
        hooks.skill = Plain<Game::SkillManager>("skill");
        hooks.guide = Plain<Game::GuideManager>("guide");
        hooks.time = Plain<Base::TimeManager>("time");
        hooks.updates = Added<Base::UpdateManager>("updates");
        hooks.background = Added<Base::BackgroundManager>("background");
        hooks.dayDiff = Added<Base::DayDiffManager>("dayDiff");
        hooks.ad = Added<Game::AdManager>("ad");
        // Not a maker but the set-up step that closes the start-up; replaced here so that its turn
        // is noted as well.
        hooks.setDefine = [this] { Note("setDefine"); };
    }

    template <class T>
    MakePlain<T> Plain(std::string name) {
        // The name is captured by copy, since the maker runs long after this call has returned.
        return [this, name]() {
            Note(name);
            return NoManager<T>();
        };
    }

    template <class T>
    MakeComponent<T> Added(std::string name) {
        // A component maker receives the hub's own object to add its component to. Returning null
        // leaves that object without one.
        return [this, name](GameObject& managers) -> T* {
            EXPECT_EQ(managers.Name(), "@Managers");
            Note(name);
            return nullptr;
        };
    }

    // The maker's name, with what already exists when it runs.
    void Note(const std::string& name) {
        std::string seen = name;
        // Exists does not make a hub, so it can be asked at any turn. It also guards the call to
        // Sound below, which is an accessor of the hub. A maker that runs late notes, for example,
        // "ad hub pools effects sound", while an early one notes just "input".
        if (Manager::Exists()) seen += " hub";
        if (GameObject::Find("@Pool_Root")) seen += " pools";
        if (GameObject::Find("@Effects")) seen += " effects";
        if (Manager::Exists() && Manager::Sound()) seen += " sound";
        turns_.push_back(seen);
    }

    std::vector<std::string> turns_;
};

TEST_F(ManagerTest, MakesItsManagersInTheirFixedOrder) {
    // The hub looks for this object instead of making it, so it must be there before Init or "
    // sound" would be missing from the last turns.
    GameObject::Create("@Sound")->AddComponent<Base::SoundManager>();
    RecordEveryMaker();

    Manager::Init();

    const std::vector<std::string> expected{
        "input", "ui", "field", "skill", "guide", "time",  // plain managers, made with the hub
        "updates hub", "background hub", "dayDiff hub",     // components, once the hub is reachable
        "ad hub pools effects sound", "setDefine hub pools effects sound",
    };
    EXPECT_EQ(turns_, expected);
}

TEST_F(ManagerTest, PlainManagersExistWhenTheComponentsAreMade) {
    Base::ResourceManager* resource = nullptr;
    Base::PoolManager* pool = nullptr;
    // The updates maker is the first of the component makers to run, so what it can see here is
    // there for the later ones too.
    Hooks().updates = [&](GameObject&) -> Base::UpdateManager* {
        resource = Manager::Resource();
        pool = Manager::Pool();
        return nullptr;
    };

    Manager::Init();

    EXPECT_NE(resource, nullptr);
    EXPECT_EQ(resource, Manager::Resource());
    EXPECT_EQ(pool, Manager::Pool());
}

TEST_F(ManagerTest, IsMadeOnFirstUseOnly) {
    RecordEveryMaker();
    EXPECT_FALSE(Manager::Exists());
    // Reading Player or Bible must not start the hub, so Exists is asked again afterwards and no
    // maker may have had a turn.
    EXPECT_FALSE(Manager::Player);
    EXPECT_FALSE(Manager::Bible);
    EXPECT_FALSE(Manager::Exists());
    EXPECT_TRUE(turns_.empty());

    Manager::Pool();
    EXPECT_TRUE(Manager::Exists());
    // Neither Init nor another accessor may run the makers again. That holds for UI as well,
    // although its maker returned null: the null is kept, not tried again.
    const std::size_t made = turns_.size();
    Manager::Init();
    Manager::UI();
    EXPECT_EQ(turns_.size(), made);
}

TEST_F(ManagerTest, AccessorsGiveTheSameManagersAndEachObjectExistsOnce) {
    auto* sound = GameObject::Create("@Sound")->AddComponent<Base::SoundManager>();

    Manager* hub = Manager::Instance();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(Manager::Instance(), hub);
    EXPECT_EQ(hub->gameObject().Name(), "@Managers");
    EXPECT_NE(Manager::Resource(), nullptr);
    EXPECT_EQ(Manager::Resource(), Manager::Resource());
    EXPECT_NE(Manager::Pool(), nullptr);
    EXPECT_EQ(Manager::Pool(), Manager::Pool());
    // The hub hands out the very component found in the scene, not one of its own.
    EXPECT_EQ(Manager::Sound(), sound);
    ASSERT_NE(Manager::EffectParent(), nullptr);
    EXPECT_EQ(&Manager::EffectParent()->gameObject(), GameObject::Find("@Effects"));
    EXPECT_EQ(Manager::Pool()->Root(), GameObject::Find("@Pool_Root"));

    for (const char* name : {"@Managers", "@Pool_Root", "@Effects"}) EXPECT_EQ(CountNamed(name), 1) << name;
}

TEST_F(ManagerTest, StartingTheHubSetsTheGreyUiMaterial) {
    Hooks().setDefine = &Define::Set;  // the default set-up step, as the game runs it
    Manager::Init();
    const engine::Material* gray = Define::GetUIMaterial(true);
    ASSERT_NE(gray, nullptr);
    EXPECT_NE(gray->name.find("Gray"), std::string::npos);
    // Null is the normal answer for a look that is not grey, so callers must expect it.
    EXPECT_EQ(Define::GetUIMaterial(false), nullptr);
}

TEST_F(ManagerTest, ManagersNotPluggedInReadAsNull) {
    Manager::Init();
    // Without a maker the accessor gives null even though the hub is up, so code that uses these
    // managers has to allow for it.
    EXPECT_EQ(Manager::UI(), nullptr);
    EXPECT_EQ(Manager::Input(), nullptr);
    EXPECT_EQ(Manager::Time(), nullptr);
    EXPECT_EQ(Manager::Updates(), nullptr);
    EXPECT_EQ(Manager::Background(), nullptr);
    EXPECT_EQ(Manager::DayDiff(), nullptr);
    EXPECT_EQ(Manager::Field(), nullptr);
    EXPECT_EQ(Manager::Skill(), nullptr);
    EXPECT_EQ(Manager::Guide(), nullptr);
    EXPECT_EQ(Manager::Ad(), nullptr);
    // No font was set up on the hub's object: every text draws in the renderer's default face.
    for (const std::string& font :
         {Manager::Font(), Manager::ThinFont(), Manager::OutlineFont(), Manager::ShadowFont(), Manager::NormalFont()}) {
        EXPECT_EQ(font, "");
    }
}

TEST_F(ManagerTest, MissingSoundObjectLeavesTheSoundManagerNullWithAWarning) {
    // Must exist before Init, because the warning is logged while the hub is made.
    engine::LogCapture log;
    Manager::Init();
    EXPECT_EQ(Manager::Sound(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "@Sound"), 1);
}

TEST_F(ManagerTest, SurvivesSceneLoads) {
    engine_.scenes().Register("Other", [] { GameObject::Create("SceneContent"); });
    Manager* hub = Manager::Instance();
    // Handles turn empty once their object is destroyed, so they can be tested after the load,
    // when a plain pointer might dangle.
    engine::Handle<GameObject> effects = GameObject::Find("@Effects");
    engine::Handle<GameObject> pools = GameObject::Find("@Pool_Root");
    // An ordinary object for contrast: it must disappear, which shows that the load really cleared
    // the old scene and the others were kept on purpose.
    engine::Handle<GameObject> before = GameObject::Create("LoginContent");

    ASSERT_TRUE(engine_.LoadScene("Other"));
    engine_.RunFrame();

    EXPECT_FALSE(before);
    EXPECT_TRUE(effects);
    EXPECT_TRUE(pools);
    EXPECT_EQ(Manager::Instance(), hub);
    EXPECT_EQ(&Manager::EffectParent()->gameObject(), effects.Get());
    for (const char* name : {"@Managers", "@Pool_Root", "@Effects"}) EXPECT_EQ(CountNamed(name), 1) << name;
}

TEST_F(ManagerTest, AdoptsAManagersObjectOfTheScene) {
    struct Case {
        const char* label;
        bool withHub;
    };
    for (const Case c : {Case{"with its hub", true}, Case{"without one", false}}) {
        // Clears away the hub of the previous case, so Instance has to search the world again.
        engine::World::Current().Clear();
        GameObject* placed = GameObject::Create("@Managers");
        Manager* placedHub = c.withHub ? placed->AddComponent<Manager>() : nullptr;

        Manager* hub = Manager::Instance();

        ASSERT_NE(hub, nullptr) << c.label;
        // Either way the placed object is used. If it has no hub component, one is added to it; if
        // it has one, that component becomes the hub.
        EXPECT_EQ(&hub->gameObject(), placed) << c.label;
        if (placedHub) {
            EXPECT_EQ(hub, placedHub) << c.label;
        }
        EXPECT_EQ(placed->GetComponents<Manager>().size(), 1u) << c.label;
        EXPECT_EQ(CountNamed("@Managers"), 1) << c.label;
    }
}

TEST_F(ManagerTest, AHubPlacedInASceneStartsItselfWhenTheEngineStartsIt) {
    GameObject::Create("@Managers")->AddComponent<Manager>();
    // Adding the component is not enough. The hub counts as existing only once the engine has
    // started it in a frame.
    EXPECT_FALSE(Manager::Exists());

    engine_.RunFrame();

    EXPECT_TRUE(Manager::Exists());
    EXPECT_NE(GameObject::Find("@Effects"), nullptr);
}

TEST_F(ManagerTest, AMakerReachingForTheHubWhileItIsBuiltGetsNullNotASecondHub) {
    // A marker that is neither null nor a real manager, and is never dereferenced. Finding null
    // afterwards proves that the maker ran and was given null.
    Base::PoolManager* seen = reinterpret_cast<Base::PoolManager*>(1);
    // The ui maker runs while the plain managers are made, before the hub can be reached. An
    // accessor that made a hub on demand here would start a second one inside the first.
    Hooks().ui = [&] {
        seen = Manager::Pool();
        return NoManager<Base::UIManager>();
    };

    Manager::Init();

    EXPECT_EQ(seen, nullptr);
    EXPECT_EQ(CountNamed("@Managers"), 1);
    EXPECT_EQ(engine::World::Current().Find("@Managers")->GetComponents<Manager>().size(), 1u);
}

// The start-up chain: the settings and design tables, then the user tables, and only then the
// preloader, whose first step is the hub's first use. The day-change manager registers user rows
// when it is made, so it must find them.
TEST_F(ManagerTest, IsMadeOnlyAfterTheUserTablesExist) {
    bool userTablesBuilt = false;
    bool rowsFoundByDayChange = false;
    // The hub asks this while it is made, and logs an error if the answer is no.
    Hooks().userTablesReady = [&] { return userTablesBuilt; };
    // Takes down the state at the moment the day-change manager would look for its rows, not at
    // the end of the test.
    Hooks().dayDiff = [&](GameObject&) -> Base::DayDiffManager* {
        rowsFoundByDayChange = userTablesBuilt;
        return nullptr;
    };
    WriteTemplate("Prefabs/UI/Scene/UI_Fade");
    // Asking for Resource is what makes the hub, so it is built before the template is
    // instantiated.
    const auto preloaderFirstStep = [] { Manager::Resource()->Instantiate("UI/Scene/UI_Fade"); };

    engine::LogCapture log;
    userTablesBuilt = true;
    EXPECT_FALSE(Manager::Exists());
    preloaderFirstStep();

    EXPECT_TRUE(Manager::Exists());
    EXPECT_TRUE(rowsFoundByDayChange);
    // The text is part of the message that the next test expects, so a count of zero means that
    // the complaint was not raised.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "user tables"), 0);
}

TEST_F(ManagerTest, ReportsBeingMadeBeforeTheUserTables) {
    Hooks().userTablesReady = [] { return false; };
    engine::LogCapture log;

    Manager::Init();

    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Manager made before the user tables exist"), 1);
}

// made counts the constructions in the whole process. No other test may use this type, since the
// test below expects to find the count at 0.
struct Controller : Utils::Singleton<Controller> {
    inline static int made = 0;
    Controller() { ++made; }
    int value = 0;
};

TEST(SingletonTest, GivesOneInstanceMadeOnFirstUse) {
    EXPECT_EQ(Controller::made, 0);
    Controller& first = Controller::I();
    first.value = 7;
    EXPECT_EQ(&Controller::I(), &first);
    // The 7 written through the first reference is read through a fresh call, so both reach the
    // same object.
    EXPECT_EQ(Controller::I().value, 7);
    EXPECT_EQ(Controller::made, 1);
}

}  // namespace
}  // namespace Managers::test

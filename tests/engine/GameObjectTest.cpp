/*
 * Drives a live engine through creation, activation, destruction, reparenting, scene loads and
 * frames, and checks the order in which components are told. Recorder components append to one
 * journal owned by the fixture, and tests compare it whole, so a missing, extra or reordered call
 * fails alike. Creation, switching and destruction report synchronously, inside the call that
 * causes them, while Start, Update and LateUpdate need RunFrame. Tests that care about later calls
 * clear the journal after setup.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {
namespace {

// Records every lifecycle call into a shared journal as "<name>.<hook>".
class Recorder : public Component {
public:
    // Keeps a reference, not a copy, so the journal must outlive the component.
    Recorder(std::vector<std::string>& journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    // Tag "r" in Awake gives "r.Awake". Tags must hold no dot of their own, because the pass-order
    // test below cuts entries at the first one.
    void Note(const char* hook) { journal_.push_back(tag_ + "." + hook); }
    std::vector<std::string>& journal_;
    std::string tag_;
};

// Runs the given calls when it is switched on or off.
class Switcher : public Component {
public:
    // Both functions are called unchecked, and an empty std::function throws when called, so a
    // side that should do nothing needs an empty lambda.
    Switcher(std::function<void()> enabled, std::function<void()> disabled)
        : enabled_(std::move(enabled)), disabled_(std::move(disabled)) {}
    void OnEnable() override { enabled_(); }
    void OnDisable() override { disabled_(); }

private:
    std::function<void()> enabled_, disabled_;
};

// A two-step hierarchy, so that a lookup by Base can be tried against an object holding a Derived.
class Base : public Component {};
class Derived : public Base {};

// GoogleTest builds a new fixture for each test, so a test begins with an empty journal and an
// engine of its own.
class GameObjectTest : public ::testing::Test {
protected:
    std::vector<std::string> journal;  // outlives the engine, whose teardown still reports
    // Members are destroyed in reverse order of declaration, so the engine must stay below the
    // journal.
    Engine engine;
};

TEST_F(GameObjectTest, AddingAComponentRunsItsCreationAtOnce) {
    GameObject* go = GameObject::Create("hero");
    go->AddComponent<Recorder>(journal, "r");
    // No frame has run yet, so both calls came from inside AddComponent.
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));

    engine.RunFrame();
    engine.RunFrame();
    // Start comes once, ahead of the first Update. The second frame adds just Update and
    // LateUpdate, which makes 2 + 3 + 2 = 7 entries.
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate",
                                                 "r.Update", "r.LateUpdate"}));
}

TEST_F(GameObjectTest, InactiveObjectDefersCreationUntilActivated) {
    GameObject* parent = GameObject::Create("parent");
    // The child's own switch is not touched in this test; its parent alone keeps it from waking.
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", parent);
    child->AddComponent<Recorder>(journal, "c");
    engine.RunFrame();
    EXPECT_TRUE(journal.empty());

    parent->SetActive(true);
    // Activation itself delivers the held-back calls, without waiting for a frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(journal.back(), "c.OnDisable");
}

// The Switcher on a1 changes two unrelated trees while the engine is between a1 and a2 of root.
// The walk over root must neither lose its place nor skip a2.
TEST_F(GameObjectTest, ACallbackThatSwitchesOtherObjectsMidWalkLeavesTheRestOfTheWalkWhole) {
    GameObject* shown = GameObject::Create("shown");
    shown->SetActive(false);
    GameObject::Create("b1", shown)->AddComponent<Recorder>(journal, "b1");
    // Active from the start, so its components are awake and have something to be told when it is
    // destroyed.
    GameObject* doomed = GameObject::Create("doomed");
    doomed->AddComponent<Recorder>(journal, "c");
    GameObject::Create("c1", doomed)->AddComponent<Recorder>(journal, "c1");
    GameObject* root = GameObject::Create("root");
    root->SetActive(false);
    GameObject* a1 = GameObject::Create("a1", root);
    a1->AddComponent<Recorder>(journal, "a1");
    // Added after a1's Recorder, so a1 notes its own call before the nested ones start. Enabling
    // a1 shows one tree, disabling it destroys the other.
    a1->AddComponent<Switcher>([shown] { shown->SetActive(true); }, [doomed] { GameObject::Destroy(doomed); });
    GameObject::Create("a2", root)->AddComponent<Recorder>(journal, "a2");
    // Drops the Awake and OnEnable notes that c and c1 wrote during setup.
    journal.clear();

    root->SetActive(true);
    // The nested activation runs to its end inside a1's OnEnable, so b1 is fully awake before the
    // outer walk goes on to a2.
    EXPECT_EQ(journal, (std::vector<std::string>{"a1.Awake", "a1.OnEnable", "b1.Awake", "b1.OnEnable", "a2.Awake",
                                                 "a2.OnEnable"}));
    journal.clear();
    root->SetActive(false);
    // Destroying a tree is done in two rounds: first OnDisable for c and c1, then OnDestroy for
    // both. Both rounds finish inside a1's OnDisable, and a2 follows after them.
    EXPECT_EQ(journal, (std::vector<std::string>{"a1.OnDisable", "c.OnDisable", "c1.OnDisable", "c.OnDestroy",
                                                 "c1.OnDestroy", "a2.OnDisable"}));
}

TEST_F(GameObjectTest, AComponentThatHidesItsOwnObjectMidWalkKeepsTheRestOfItAsleep) {
    GameObject* root = GameObject::Create("root");
    root->SetActive(false);
    GameObject* panel = GameObject::Create("panel", root);
    panel->AddComponent<Recorder>(journal, "first");
    // Sits between two recorders on the same object, so hiding the panel here interrupts the walk
    // over the panel's own components.
    panel->AddComponent<Switcher>([panel] { panel->SetActive(false); }, [] {});
    panel->AddComponent<Recorder>(journal, "later");
    GameObject::Create("next", root)->AddComponent<Recorder>(journal, "next");

    root->SetActive(true);
    // The first recorder was already enabled and is therefore told of the hiding. The later one
    // has not woken, so it gets neither Awake nor OnDisable. The sibling after the panel wakes as
    // usual.
    EXPECT_EQ(journal, (std::vector<std::string>{"first.Awake", "first.OnEnable", "first.OnDisable", "next.Awake",
                                                 "next.OnEnable"}));
    journal.clear();
    panel->SetActive(true);
    // Awake is not repeated, as the first recorder already had it in the earlier round.
    EXPECT_EQ(journal, (std::vector<std::string>{"first.OnEnable", "first.OnDisable"}))
        << "shown again, it hides itself again before the later component wakes";
}

TEST_F(GameObjectTest, DestroyedHandleIsNullAtOnceAndMemoryGoesAtFrameEnd) {
    GameObject* go = GameObject::Create("monster");
    auto* rec = go->AddComponent<Recorder>(journal, "m");
    // Handles notice the destruction, which a raw pointer cannot. After Destroy the test therefore
    // asks the handles and no longer touches go or rec.
    Handle<GameObject> object(go);
    Handle<Recorder> component(rec);

    GameObject::Destroy(go);
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);
    EXPECT_EQ(GameObject::Find("monster"), nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"m.Awake", "m.OnEnable", "m.OnDisable", "m.OnDestroy"}));
    // The object leaves the list of roots at once too, although its memory is held until the frame
    // ends.
    EXPECT_EQ(engine.world().Roots().size(), 0u);

    engine.RunFrame();  // frees the object; the handles stay null and safe
    EXPECT_FALSE(object);
    // Freeing the memory adds no calls: the four from Destroy are the full count.
    EXPECT_EQ(journal.size(), 4u);
}

TEST_F(GameObjectTest, DestroyingOneComponentLeavesTheObject) {
    GameObject* go = GameObject::Create("hero");
    auto* rec = go->AddComponent<Recorder>(journal, "r");
    GameObject::Destroy(rec);
    // No frame has run, so a destroyed component drops out of lookups at once, while its object
    // stays alive.
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(go->IsAlive());
}

TEST_F(GameObjectTest, ComponentLookupMatchesDerivedClasses) {
    GameObject* go = GameObject::Create("ui");
    auto* derived = go->AddComponent<Derived>();
    EXPECT_EQ(go->GetComponent<Base>(), derived);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    // The Derived already counts as a Base, so nothing is added. The count of one below would
    // become two otherwise.
    EXPECT_EQ(go->GetOrAddComponent<Base>(), derived);
    // Component matches whatever is attached, and the result shows that the object's transform is
    // not counted among them.
    EXPECT_EQ(go->GetComponents<Component>().size(), 1u);
}

TEST_F(GameObjectTest, ChildSearchIsDepthFirstOverActiveObjectsSelfFirst) {
    // root -> a -> a1, root -> b -> b1, root -> c (inactive) -> c1
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root);
    GameObject* b = GameObject::Create("b", root);
    GameObject* c = GameObject::Create("c", root);
    GameObject* a1 = GameObject::Create("a1", a);
    GameObject* b1 = GameObject::Create("b1", b);
    GameObject* c1 = GameObject::Create("c1", c);
    // The objects were created level by level, so a search that followed creation order would give
    // root, a, b, a1, b1 and fail the check below.
    for (GameObject* o : {root, a, b, c, a1, b1, c1}) o->AddComponent<Base>();
    c->SetActive(false);

    std::vector<std::string> order;
    for (Base* found : root->GetComponentsInChildren<Base>()) order.push_back(found->gameObject().Name());
    // Both c and c1 are missing: an inactive object hides its whole branch, even though c1 itself
    // was not switched off.
    EXPECT_EQ(order, (std::vector<std::string>{"root", "a", "a1", "b", "b1"}));

    // With true, inactive branches are searched as well, which gives the 7 objects above.
    EXPECT_EQ(root->GetComponentsInChildren<Base>(true).size(), 7u);
    EXPECT_EQ(root->FindInChildren("c1"), nullptr);
    EXPECT_EQ(root->FindInChildren("c1", true), c1);
    // A path is followed step by step from root, with a slash between names. A step that matches
    // nothing gives null.
    EXPECT_EQ(root->FindChild("b/b1"), b1);
    EXPECT_EQ(root->FindChild("b/missing"), nullptr);
    EXPECT_EQ(GameObject::Find("b1"), b1);
    // The global search skips c1 for its inactive parent, just as the child search does by
    // default.
    EXPECT_EQ(GameObject::Find("c1"), nullptr);
}

TEST_F(GameObjectTest, SiblingOrderAndReparenting) {
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root);
    GameObject* b = GameObject::Create("b", root);
    b->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), b);
    // This pushes b back to index 1, so child 0 of root is a again. The reparenting below relies
    // on that.
    a->SetAsFirstSibling();
    EXPECT_EQ(a->GetSiblingIndex(), 0);

    root->transform().localPosition = {10, 0, 0};
    GameObject* loose = GameObject::Create("loose");
    loose->transform().localPosition = {15, 5, 0};
    // With true the world position is kept and the local one recomputed: world x 15 under a parent
    // at x 10 gives local x 5.
    loose->SetParent(root, true);
    EXPECT_FLOAT_EQ(loose->transform().localPosition.x, 5);
    EXPECT_FLOAT_EQ(loose->transform().position().x, 15);
    // With false the local values are carried over untouched, so x stays 5 under the new parent.
    // Child 0 is a at this point.
    loose->SetParent(root->GetChild(0), false);
    EXPECT_FLOAT_EQ(loose->transform().localPosition.x, 5);

    // By now loose hangs below a, which hangs below root.
    root->SetParent(loose);  // would make a cycle: refused
    EXPECT_EQ(root->parent(), nullptr);
}

TEST_F(GameObjectTest, SceneLoadKeepsOnlySurvivors) {
    engine.scenes().Register("Login", [] { GameObject::Create("loginOnly"); });
    engine.scenes().Register("Field", [] { GameObject::Create("fieldOnly"); });
    GameObject* managers = GameObject::Create("@Managers");
    // Marks the object to survive the scene changes below; loginOnly has no such mark and goes
    // with its scene.
    engine.world().DontDestroyOnLoad(managers);

    // Called on the engine between frames, the load takes effect before it returns: the object
    // built by the scene can be found in the next statement.
    ASSERT_TRUE(engine.LoadScene("Login"));
    EXPECT_NE(GameObject::Find("loginOnly"), nullptr);

    struct Loader : Component {
        void Update() override { SceneManager::LoadScene("Field"); }
    };
    // The loader sits on an object of the scene being left, so applying the load inside Update
    // would destroy the component while its own method is running.
    GameObject::Find("loginOnly")->AddComponent<Loader>();
    engine.RunFrame();  // requested mid-frame, applied at its end
    EXPECT_EQ(GameObject::Find("loginOnly"), nullptr);
    EXPECT_NE(GameObject::Find("fieldOnly"), nullptr);
    EXPECT_NE(GameObject::Find("@Managers"), nullptr);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Field");
    // A name that was not registered is refused with false.
    EXPECT_FALSE(engine.LoadScene("Nowhere"));
}

TEST_F(GameObjectTest, PauseAndQuitReachLiveComponents) {
    GameObject::Create("a")->AddComponent<Recorder>(journal, "a");
    GameObject* off = GameObject::Create("off");
    off->AddComponent<Recorder>(journal, "off");
    off->SetActive(false);
    // Leaves out the creation calls and the OnDisable of the switched-off object.
    journal.clear();

    engine.SimulateBackground(5);
    engine.Shutdown();
    // The second shutdown must add nothing, hence the single Quit below.
    engine.Shutdown();
    // The inactive object hears none of the three. OnDisable and OnDestroy are absent as well,
    // since Shutdown alone does not tear the objects down.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Pause", "a.Resume", "a.Quit"}));
}

TEST_F(GameObjectTest, PassesFollowEverySwitchAlsoOnceRemovedComponentsAreFreed) {
    GameObject* first = GameObject::Create("a");
    first->AddComponent<Recorder>(journal, "a");
    auto* second = GameObject::Create("b")->AddComponent<Recorder>(journal, "b");
    GameObject* third = GameObject::Create("c");
    third->SetActive(false);
    third->AddComponent<Recorder>(journal, "c");
    // Uses up the Start of a and b, so it cannot show up in the later comparisons. The inactive c
    // has not even woken.
    engine.RunFrame();
    GameObject::Destroy(first);
    engine.RunFrame();  // frees the first; the pass list closes up
    journal.clear();
    engine.RunFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"b.Update", "b.LateUpdate"}));
    journal.clear();

    third->SetActive(true);
    second->SetEnabled(false);
    engine.RunFrame();
    // The switches report first, in the order they were made. Start for c waits for the frame,
    // where b has already dropped out of both passes.
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake", "c.OnEnable", "b.OnDisable", "c.Start", "c.Update",
                                                 "c.LateUpdate"}));
    journal.clear();
    second->SetEnabled(true);
    engine.RunFrame();
    // Being enabled again brings no second Start. Although c was enabled first, b still precedes
    // it, since the order follows when components were added. The Update pass finishes before
    // LateUpdate begins.
    EXPECT_EQ(journal, (std::vector<std::string>{"b.OnEnable", "b.Update", "c.Update", "b.LateUpdate", "c.LateUpdate"}));
}

// A few removed among many stay in the pass list as gaps until they are a good part of it.
TEST_F(GameObjectTest, PassesKeepTheirOrderAcrossGapsLeftByRemovedComponents) {
    std::vector<GameObject*> objects;
    for (int i = 0; i < 8; ++i) {
        objects.push_back(GameObject::Create("o" + std::to_string(i)));
        objects.back()->AddComponent<Recorder>(journal, std::to_string(i));
    }
    engine.RunFrame();
    // One component out of eight goes, which leaves a gap between 1 and 3.
    GameObject::Destroy(objects[2]);
    engine.RunFrame();
    // The new component 8 is added while 5 is off. If enabling meant joining at the end, 5 would
    // now run after 8.
    objects[5]->GetComponent<Recorder>()->SetEnabled(false);
    GameObject::Create("late")->AddComponent<Recorder>(journal, "8");
    objects[5]->GetComponent<Recorder>()->SetEnabled(true);
    journal.clear();
    engine.RunFrame();
    std::vector<std::string> updates;
    for (const std::string& entry : journal) {
        // The dot in ".Update" matters: "5.LateUpdate" also ends in "Update" but not in ".Update".
        // The text before the first dot is the tag, so "5.Update" gives "5".
        if (entry.ends_with(".Update")) updates.push_back(entry.substr(0, entry.find('.')));
    }
    EXPECT_EQ(updates, (std::vector<std::string>{"0", "1", "3", "4", "5", "6", "7", "8"}));
}

TEST_F(GameObjectTest, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : Component {
        std::vector<std::string>* journal = nullptr;
        void Update() override {
            // The lookup keeps the second frame from adding another recorder.
            if (!gameObject().GetComponent<Recorder>()) gameObject().AddComponent<Recorder>(*journal, "late");
        }
    };
    auto* spawner = GameObject::Create("s")->AddComponent<Spawner>();
    // Must be set before the first frame, as Update dereferences the pointer.
    spawner->journal = &journal;
    engine.RunFrame();
    // Creation calls run at once even in the middle of a pass, but the newcomer joins neither that
    // frame's Update nor its LateUpdate.
    EXPECT_EQ(journal, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    engine.RunFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"late.Awake", "late.OnEnable", "late.Start", "late.Update",
                                                 "late.LateUpdate"}));
}

}  // namespace
}  // namespace engine

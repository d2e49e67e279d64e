/*
 * Checks how a screen finds its parts in a tree of objects. UI_Base fills slots from enum member
 * names when it initialises and hands them out by member or index, while lookups by text search
 * the tree at the time of the call. The FindChild tests use the same tree without the binding, and
 * the last tests cover small helpers for objects and rects. The shape of the tree and the order of
 * its children matter, as several tests rely on hidden objects, repeated names and child
 * positions.
 */
#include "core/UI_Base.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/Extension.h"
#include "core/Poolable.h"
#include "core/Util.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/BindEnum.h"
#include "engine/ui/RectTransform.h"

namespace UIBases {
namespace {

using engine::GameObject;

class Marker : public engine::Component {};
// Left out of Init on purpose of the tests: it is the kind without slots, both for reading and for
// ManualAdd.
class OtherMarker : public engine::Component {};

class UI_Sample : public UI_Base {
public:
    // The member names are the names of the objects to look for, and their order gives the slot
    // numbers: M_First is 0, M_Second 1 and Screen 2.
    IDLE_BIND_ENUM(Objects, G_Panel, G_Hidden, G_Missing)
    IDLE_BIND_ENUM(Markers, M_First, M_Second, Screen)

    int inits = 0;

    bool Init() override {
        // The base gives true only the first time. Without this check a second Init would bind the
        // same kinds again, which throws.
        if (!UI_Base::Init()) return false;
        ++inits;
        Bind<GameObject>(Objects{});
        Bind<Marker>(Markers{});
        return true;
    }
};

// screen
//   G_Panel
//     M_First (no Marker)   <- passed over for the later one with a Marker
//     Deep
//       M_First (Marker)
//   G_Hidden (inactive)
//     M_Second (Marker)     <- hidden with its parent
//   M_Second (Marker)
class UIBindTest : public ::testing::Test {
protected:
    UIBindTest() {
        screen_ = GameObject::Create("Screen");
        // The root has a Marker as well, so the tests can tell that a search includes the object
        // it starts from.
        screen_->AddComponent<Marker>();
        GameObject* panel = GameObject::Create("G_Panel", screen_);
        plainFirst_ = GameObject::Create("M_First", panel);
        first_ = GameObject::Create("M_First", GameObject::Create("Deep", panel))->AddComponent<Marker>();
        GameObject* hidden = GameObject::Create("G_Hidden", screen_);
        GameObject::Create("M_Second", hidden)->AddComponent<Marker>();
        // Only the parent is switched off. The M_Second below it keeps its own flag, yet a search
        // for active objects passes it over.
        hidden->SetActive(false);
        // The third child of the screen, after G_Panel at 0 and G_Hidden at 1; the tests by
        // position count on this.
        second_ = GameObject::Create("M_Second", screen_)->AddComponent<Marker>();
        sample_ = screen_->AddComponent<UI_Sample>();
    }

    engine::Engine engine_;
    GameObject* screen_ = nullptr;
    GameObject* plainFirst_ = nullptr;
    Marker* first_ = nullptr;
    Marker* second_ = nullptr;
    UI_Sample* sample_ = nullptr;
};

TEST_F(UIBindTest, BindsActiveDescendantsByMemberNameInDeclarationOrder) {
    engine_.RunFrame();  // the screen initialises itself before its first frame
    ASSERT_EQ(sample_->inits, 1);

    EXPECT_EQ(sample_->Get<GameObject>(UI_Sample::Objects::G_Panel), screen_->FindChild("G_Panel"));
    // Hidden and missing objects look alike to the caller: the slot exists but holds null.
    EXPECT_EQ(sample_->Get<GameObject>(UI_Sample::Objects::G_Hidden), nullptr);
    EXPECT_EQ(sample_->Get<GameObject>(UI_Sample::Objects::G_Missing), nullptr);
    EXPECT_EQ(sample_->Get<Marker>(UI_Sample::Markers::M_First), first_);
    EXPECT_EQ(sample_->Get<Marker>(UI_Sample::Markers::M_Second), second_);
    EXPECT_EQ(sample_->Get<Marker>(UI_Sample::Markers::Screen), screen_->GetComponent<Marker>());
    // The plain number reaches the same slot as the member. A number past the last slot, or a kind
    // that was not bound, gives null and does not throw.
    EXPECT_EQ(sample_->Get<Marker>(1), second_);
    EXPECT_EQ(sample_->Get<Marker>(3), nullptr);
    EXPECT_EQ(sample_->Get<OtherMarker>(0), nullptr);

    EXPECT_FALSE(sample_->Init());
    EXPECT_EQ(sample_->inits, 1);
}

TEST_F(UIBindTest, BindingOneKindTwiceIsAnError) {
    sample_->Init();
    // Slots are kept by component type and not by enum, so another enum with the same type still
    // clashes.
    EXPECT_THROW(sample_->Bind<Marker>(UI_Sample::Objects{}), std::logic_error);
}

TEST_F(UIBindTest, GetByNameLooksAgainOnEveryCall) {
    // The screen has not initialised here: a lookup by text needs no slots. The first miss is not
    // remembered, so the object added next is found.
    EXPECT_EQ(sample_->Get<OtherMarker>("Late"), nullptr);
    auto* late = GameObject::Create("Late", screen_->FindChild("G_Panel"))->AddComponent<OtherMarker>();
    EXPECT_EQ(sample_->Get<OtherMarker>("Late"), late);
    EXPECT_EQ(sample_->Get<GameObject>("Deep"), first_->gameObject().parent());

    // The child at a position under the named object's parent.
    EXPECT_EQ(sample_->Get<GameObject>("M_Second", 0), screen_->FindChild("G_Panel"));
    EXPECT_EQ(sample_->Get<Marker>("M_Second", 2), second_);
    // The screen has three children, 0 to 2, so position 3 gives null, as does a name that is not
    // found.
    EXPECT_EQ(sample_->Get<Marker>("M_Second", 3), nullptr);
    EXPECT_EQ(sample_->Get<Marker>("Nobody", 0), nullptr);
}

TEST_F(UIBindTest, ManualAddFillsABoundSlot) {
    sample_->Init();
    // The new object lies outside the screen's tree, so the slot takes what it is given and
    // replaces the Marker found by Init.
    auto* added = GameObject::Create("Elsewhere")->AddComponent<Marker>();
    sample_->ManualAdd<Marker>(0, added);
    EXPECT_EQ(sample_->Get<Marker>(UI_Sample::Markers::M_First), added);
    // Writing is stricter than reading: a slot number past the end or a kind without slots throws,
    // where Get would return null.
    EXPECT_THROW(sample_->ManualAdd<Marker>(5, added), std::out_of_range);
    EXPECT_THROW(sample_->ManualAdd<OtherMarker>(0, nullptr), std::out_of_range);
}

// The fixture adds no Poolable itself and no frame has run, so the component comes with adding the
// screen.
TEST_F(UIBindTest, EveryScreenCanGoBackToAPool) { EXPECT_NE(screen_->GetComponent<Features::Poolable>(), nullptr); }

TEST_F(UIBindTest, BoundObjectsReadAsNoneOnceDestroyed) {
    sample_->Init();
    GameObject::Destroy(&second_->gameObject());
    // The slot turns to null without a frame in between, and the hidden object of the same name
    // does not take its place.
    EXPECT_EQ(sample_->Get<Marker>(UI_Sample::Markers::M_Second), nullptr);
}

// FindChild over the same tree.
TEST_F(UIBindTest, FindChildLooksAtChildrenOrAtActiveDescendants) {
    struct Case {
        const char* name;
        bool recursive;
        Marker* expected;
    };
    for (const Case c : {
             Case{"M_First", false, nullptr},                           // a grandchild
             Case{"M_First", true, first_},                             // the first of the name with a Marker
             Case{"M_Second", false, second_},                          // a direct child
             Case{"M_Second", true, second_},                           // the hidden one is skipped
             Case{"", true, screen_->GetComponent<Marker>()},           // any name: the screen's own first
             Case{"", false, second_},                                  // any name: the first child with one
         }) {
        EXPECT_EQ(Util::FindChild<Marker>(screen_, c.name, c.recursive), c.expected)
            << '"' << c.name << '"' << (c.recursive ? " recursive" : "");
    }
    // A null start object gives null and is not read.
    EXPECT_EQ(Util::FindChild<Marker>(nullptr, "M_First", true), nullptr);
}

TEST_F(UIBindTest, FindChildOfObjectsPassesOverHiddenOnesWhenRecursive) {
    // Without a component type the first object of the name is enough, so this is the plain
    // M_First that the search for a Marker passes over.
    EXPECT_EQ(Util::FindChild(screen_, "M_First", true), plainFirst_);
    EXPECT_EQ(Util::FindChild(screen_, "M_First", false), nullptr);
    // The direct search does not look at the active flag and finds the hidden child; the recursive
    // one leaves it out.
    EXPECT_EQ(Util::FindChild(screen_, "G_Hidden", false), screen_->FindChild("G_Hidden"));
    EXPECT_EQ(Util::FindChild(screen_, "G_Hidden", true), nullptr);
    EXPECT_EQ(Util::FindChild(screen_, "", true), screen_);
}

TEST(ExtensionTest, AnObjectIsValidWhileItExistsAndIsActiveItself) {
    engine::Engine engine;
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent);
    EXPECT_TRUE(Utils::Extension::IsValid(child));
    parent->SetActive(false);
    EXPECT_TRUE(Utils::Extension::IsValid(child));  // its own flag is what counts
    child->SetActive(false);
    EXPECT_FALSE(Utils::Extension::IsValid(child));
    child->SetActive(true);
    // The handle is made while the object lives. Once it is destroyed the raw pointer must not be
    // used, but the handle can still be asked.
    engine::Handle<GameObject> handle(child);
    GameObject::Destroy(child);
    EXPECT_FALSE(Utils::Extension::IsValid(handle));
    EXPECT_FALSE(Utils::Extension::IsValid(nullptr));
}

TEST(ExtensionTest, SetPositionAsZeroPutsTheRectAtItsParentsCorner) {
    engine::Engine engine;
    GameObject* parent = GameObject::Create("Parent");
    engine::ui::RectTransform::Of(*parent).SetSizeDelta({200, 100});
    GameObject* child = GameObject::Create("Child", parent);
    auto& rect = engine::ui::RectTransform::Of(*child);
    // Moved off zero first, so that the checks below show a real change in position.
    rect.SetAnchoredPosition({30, 40});
    Utils::Extension::SetPositionAsZero(rect);
    EXPECT_EQ(rect.anchorMin(), (engine::Vector2{0, 0}));
    EXPECT_EQ(rect.anchorMax(), (engine::Vector2{0, 0}));
    EXPECT_EQ(child->transform().localPosition, (engine::Vector3{0, 0, 0}));
}

}  // namespace
}  // namespace UIBases

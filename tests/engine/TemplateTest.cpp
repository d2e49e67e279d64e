/*
 * Builds object trees from JSON templates and checks what comes out: the settings the components
 * get, what is cached and logged, and the faults the validator names. The main fixture takes
 * atlases from the build's assets and templates from a folder its subclasses choose: intact
 * samples, broken ones, a copy a test may change, or files written on the spot. Its library holds
 * pointers to a registry and a screen catalog, so tests add to these first and instantiate
 * afterwards. Other tests drive the property reader directly on parsed JSON, and the validator on
 * screen declarations written against the broken files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TestFolder.h"
#include "engine/render/Atlas.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareTarget.h"
#include "engine/render/Sprite.h"
#include "engine/template/AnimationClips.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/EngineComponents.h"
#include "engine/template/PropertyReader.h"
#include "engine/template/ScreenCatalog.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/template/TemplateReadAhead.h"
#include "engine/template/TemplateValidator.h"
#include "engine/ui/BindEnum.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using ui::Button;
using ui::Image;
using ui::Text;

const std::string kFixtures = std::string(IDLE_TEST_FIXTURES) + "/templates";

// Remembers, when it wakes, the setting the template gave it.
struct Probe : Component {
    int level = 0;
    // Stays -1 until Awake runs, so a component that never woke differs from one that woke with
    // the default level of 0.
    int levelAtAwake = -1;
    void Awake() override { levelAtAwake = level; }
};

// The first active object of the name below root that carries T, as a screen binds it.
template <class T>
T* Bound(GameObject& root, std::string_view name) {
    for (T* c : root.GetComponentsInChildren<T>()) {
        if (c->gameObject().Name() == name) return c;
    }
    // Null also when the name exists only on an inactive object or on one without a T, so a failed
    // lookup does not tell which it was.
    return nullptr;
}

// Templates read from one fixture folder, with the build's atlases and a registry that also
// knows the Probe.
class TemplateTest : public ::testing::Test {
protected:
    // The library is handed the addresses of the registry and the catalog, which are declared
    // before it and so exist by then; what is registered afterwards, as in the body here, still
    // counts when a template is built.
    explicit TemplateTest(const std::string& folder = kFixtures + "/good")
        : buildAssets_(IDLE_ASSET_DIR), atlases_(&buildAssets_), assets_(folder), library_(&assets_, &registry_, &screens_) {
        RegisterEngineComponents(registry_, atlases_);
        registry_.Register<Probe>("Probe", [](Probe& p, PropertyReader& r) {
            if (auto level = r.Int("level")) p.level = *level;
        });
    }

    // First member, so it is made before the others and destroyed after them.
    Engine engine_;
    // Apart from assets_ because the fixture folders are a different root: the atlases with their
    // sprites come from the build, the templates from the fixture.
    Assets buildAssets_;
    AtlasLibrary atlases_;
    Assets assets_;
    ComponentRegistry registry_;
    ScreenCatalog screens_;
    TemplateLibrary library_;
};

TEST_F(TemplateTest, InstancesAreNamedAfterTheTemplateWithTheirSettingsInPlace) {
    GameObject* parent = GameObject::Create("@UI_Root");
    GameObject* screen = library_.Instantiate("Prefabs/UI/Scene/UI_Good", parent);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Name(), "UI_Good");
    EXPECT_EQ(screen->parent(), parent);
    EXPECT_TRUE(screen->activeSelf());
    EXPECT_EQ(screen->GetComponent<ui::Canvas>()->sortingOrder(), 3);

    Text* title = Bound<Text>(*screen, "T_Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, "Title");
    EXPECT_EQ(title->fontSize, 48);
    EXPECT_EQ(title->alignment, ui::TextAnchor::MiddleCenter);
    Image* icon = Bound<Image>(*screen, "IMG_Icon");
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->sprite, nullptr);
    EXPECT_EQ(icon->sprite->name, "Icon_Gold");
    EXPECT_NEAR(icon->color.a, 128 / 255.f, 1e-6);
    EXPECT_EQ(ui::RectTransform::Of(icon->gameObject()).anchoredPosition(), (Vector2{10, -20}));
    EXPECT_NE(Bound<Button>(*screen, "B_Close"), nullptr);
    // Settings are read before the components wake.
    EXPECT_EQ(Bound<Probe>(*screen, "Probe")->levelAtAwake, 7);
    // An inactive object keeps its subtree out of reach.
    EXPECT_EQ(Bound<Text>(*screen, "T_Inside"), nullptr);
    // The true argument takes in inactive objects, which shows that T_Inside was built and is
    // merely out of the other lookup's reach.
    EXPECT_NE(screen->FindInChildren("T_Inside", true), nullptr);
}

TEST_F(TemplateTest, NestedTemplatesAreBuiltInPlaceWithTheReferencesSettings) {
    GameObject* screen = library_.Instantiate("Prefabs/UI/Scene/UI_Good");
    GameObject* row = screen->FindChild("Row");
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->activeSelf());
    // The place comes from the reference in the screen, the size from the row's file: a reference
    // replaces the rect values it gives and leaves the others.
    EXPECT_EQ(ui::RectTransform::Of(*row).anchoredPosition(), (Vector2{0, -300}));
    EXPECT_EQ(ui::RectTransform::Of(*row).sizeDelta(), (Vector2{800, 120}));  // from the row's own file
    EXPECT_NE(row->FindChild("T_Name"), nullptr);
    EXPECT_FALSE(screen->FindChild("HiddenRow")->activeSelf());
    EXPECT_EQ(screen->GetComponentsInChildren<Text>().size(), 2u);  // the title and the shown row's name
}

TEST_F(TemplateTest, TemplatesAreCachedAndCarryTheirPoolFlagAndClips) {
    const auto row = library_.Load("Prefabs/UI/SubItem/UI_GoodRow");
    ASSERT_NE(row, nullptr);
    // Both loads give the same pointer, so callers share one template and the file is not turned
    // into a second one.
    EXPECT_EQ(library_.Load("Prefabs/UI/SubItem/UI_GoodRow"), row);
    EXPECT_TRUE(row->poolable);
    EXPECT_FALSE(library_.Load("Prefabs/UI/Scene/UI_Good")->poolable);

    GameObject* screen = library_.Instantiate("Prefabs/UI/Scene/UI_Good");
    const auto* clips = screen->GetComponent<AnimationClips>();
    ASSERT_NE(clips, nullptr);
    const ClipDescriptor* start = clips->Find("Start");
    ASSERT_NE(start, nullptr);
    EXPECT_FLOAT_EQ(start->length, 1.5f);
    EXPECT_FALSE(start->loop);
    ASSERT_EQ(start->events.size(), 2u);
    EXPECT_EQ(start->events[0].function, "PlayParticles");  // in time order
    EXPECT_EQ(start->events[0].intParameter, 2);
    EXPECT_FLOAT_EQ(start->events[1].time, 1.5f);
    EXPECT_TRUE(clips->Find("Idle")->loop);
    EXPECT_EQ(clips->Find("End"), nullptr);
}

TEST_F(TemplateTest, AMissingTemplateGivesNothingAndIsLoggedOnce) {
    LogCapture log;
    EXPECT_EQ(library_.Instantiate("Prefabs/UI/Popup/UI_Nowhere"), nullptr);
    // The failure is remembered as well: the second call returns null without a second log line.
    EXPECT_EQ(library_.Instantiate("Prefabs/UI/Popup/UI_Nowhere"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "UI_Nowhere"), 1);
}

// A copy of the good fixtures, made before the library that reads it.
struct CopiedFixtures {
    CopiedFixtures() {
        std::filesystem::copy(kFixtures + "/good", folder_.path(), std::filesystem::copy_options::recursive);
    }
    test::TestFolder folder_;
};

// The templates of a copy of the fixture folder, which a test can change under the library.
class TemplateCopyTest : protected CopiedFixtures, public TemplateTest {
protected:
    // folder_ can be used here because CopiedFixtures is the first base and so is already built.
    // As a member of this class it would not yet exist when the base TemplateTest takes the path.
    TemplateCopyTest() : TemplateTest(folder_.path().string()) {}
};

TEST_F(TemplateCopyTest, ATemplateReadAheadWithTheOnesItNestsIsWhatTheLoadsGetWithNothingLogged) {
    LogCapture log;
    // Only the screen is named; the row is read because the screen nests it. Wait() has to return
    // before the folder is emptied below, or the reading could find the files gone.
    TemplateReadAhead(library_, {"Prefabs/UI/Scene/UI_Good"}).Wait();
    EXPECT_TRUE(log.Lines().empty());
    // Gone from the folder, both still load: they were read already, the nested row too.
    std::filesystem::remove_all(folder_ / "Prefabs");
    const auto row = library_.Load("Prefabs/UI/SubItem/UI_GoodRow");
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->poolable);
    GameObject* screen = library_.Instantiate("Prefabs/UI/Scene/UI_Good");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(ui::RectTransform::Of(*screen->FindChild("Row")).sizeDelta(), (Vector2{800, 120}));
    EXPECT_NE(screen->FindChild("Row")->FindChild("T_Name"), nullptr);
    ASSERT_NE(screen->GetComponent<AnimationClips>(), nullptr);
    EXPECT_TRUE(screen->GetComponent<AnimationClips>()->Find("Idle")->loop);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(TemplateCopyTest, AReadAheadLeavesAMissingTemplateToTheLoadAndALoadedOneAsItWas) {
    // Loaded before the read-ahead so that the later pointer comparison can show that the cached
    // template was kept and not replaced.
    const auto loaded = library_.Load("Prefabs/UI/SubItem/UI_GoodRow");
    LogCapture log;
    TemplateReadAhead(library_, {"Prefabs/UI/Popup/UI_Nowhere", "Prefabs/UI/SubItem/UI_GoodRow"}).Wait();
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(library_.Load("Prefabs/UI/SubItem/UI_GoodRow"), loaded);
    EXPECT_EQ(library_.Instantiate("Prefabs/UI/Popup/UI_Nowhere"), nullptr);
    // The read-ahead kept quiet about the missing file, so the one error comes from Instantiate.
    EXPECT_EQ(log.Count(LogLevel::Error, "No template at Prefabs/UI/Popup/UI_Nowhere"), 1);
}

// The enumerators are the names of objects in the template, and each one's value is its index in
// the list BindNames gives.
struct SampleScreen {
    IDLE_BIND_ENUM(Texts, T_Title, T_Gold, T_Gem)
    IDLE_BIND_ENUM(Images,
                   IMG_Avatar,
                   IMG_Gold,
                   IMG_Exp)
    IDLE_BIND_ENUM(Buttons, B_Start)
    IDLE_BIND_ENUM(Objects, SafeArea, V_List)
};

// Checked at compile time. IMG_Exp must come out without the line breaks and spaces of the
// declaration above, and T_Gem must be 2, its index in the names.
static_assert(ui::BindNames<SampleScreen::Images>().size() == 3);
static_assert(ui::BindNames<SampleScreen::Images>()[2] == "IMG_Exp");
static_assert(static_cast<int>(SampleScreen::Texts::T_Gem) == 2);

// Shares its name with the struct. The function hides the struct in plain use, but a name before
// :: is looked up among types and namespaces, so SampleScreen::Texts still means the enum.
ScreenDecl SampleScreen() {
    return {.className = "UI_Sample",
            .templatePath = "Prefabs/UI/Scene/UI_Sample",
            .bindings = {Binding<Text, SampleScreen::Texts>("Text"), Binding<Image, SampleScreen::Images>("Image"),
                         Binding<Button, SampleScreen::Buttons>("Button"),
                         Binding<GameObject, SampleScreen::Objects>("GameObject")}};
}

TEST(BindEnumTest, NamesComeInDeclarationOrder) {
    const auto names = ui::BindNames<SampleScreen::Texts>();
    EXPECT_EQ(std::vector<std::string_view>(names.begin(), names.end()),
              (std::vector<std::string_view>{"T_Title", "T_Gold", "T_Gem"}));
    const BindingDecl binding = Binding<Text, SampleScreen::Texts>("Text");
    EXPECT_EQ(binding.names, (std::vector<std::string>{"T_Title", "T_Gold", "T_Gem"}));
}

// Child and Binding look the kind up by type when none is given. Probe is registered in the
// fixture's own registry and not in the shared one, so asking for its kind throws.
TEST(ScreenDeclTest, KindsAreNamedAsTheSharedRegistryKnowsThemAndAnUnknownKindIsAnError) {
    EXPECT_EQ(Child<Text>("T_Title").kind, "Text");
    EXPECT_EQ(Child<GameObject>("Panel").kind, "GameObject");
    // The extra parentheses keep the macro from taking the comma between the template arguments
    // for its own.
    EXPECT_EQ((Binding<Button, SampleScreen::Buttons>().kind), "Button");
    // No template could ever carry it, so no screen may read it.
    EXPECT_THROW(Child<Probe>("Probe"), std::logic_error);
}

// The game's own templates, as the build lays them out.
class BuildTemplatesTest : public ::testing::Test {
protected:
    // One Assets serves templates and atlases here, since both come from the build folder.
    BuildTemplatesTest() : assets_(IDLE_ASSET_DIR), atlases_(&assets_), library_(&assets_, &registry_, &screens_) {
        RegisterEngineComponents(registry_, atlases_);
    }

    Engine engine_;
    Assets assets_;
    AtlasLibrary atlases_;
    ComponentRegistry registry_;
    ScreenCatalog screens_;
    TemplateLibrary library_;
};

TEST_F(BuildTemplatesTest, TheSampleScreenBindsEveryNameOnce) {
    GameObject* screen = library_.Instantiate("Prefabs/UI/Scene/UI_Sample");
    ASSERT_NE(screen, nullptr);
    for (std::string_view name : ui::BindNames<SampleScreen::Texts>()) EXPECT_NE(Bound<Text>(*screen, name), nullptr) << name;
    for (std::string_view name : ui::BindNames<SampleScreen::Images>()) EXPECT_NE(Bound<Image>(*screen, name), nullptr) << name;
    EXPECT_EQ(Bound<Text>(*screen, "T_Title")->text, "Idle Hero");
    EXPECT_FLOAT_EQ(Bound<Image>(*screen, "IMG_Exp")->fillAmount(), 0.65f);
    EXPECT_TRUE(TemplateValidator(library_).CheckScreen(SampleScreen()).empty());
}

TEST_F(BuildTemplatesTest, TheSampleScreenDrawsWithItsControlsOnTheScreen) {
    // Set before the screen is made so that its layout and the target below use the same 540 by
    // 1169.
    Screen::SetSize(540, 1169);
    GameObject* screen = library_.Instantiate("Prefabs/UI/Scene/UI_Sample", GameObject::Create("@UI_Root"));
    GameObject* content = screen->FindChild("SafeArea/V_List/Viewport/Content");
    // Twelve rows make the list longer than its view, and index 11 below is the last of them as
    // long as Content starts empty.
    for (int i = 0; i < 12; ++i) library_.Instantiate("Prefabs/UI/SubItem/UI_SampleRow", content);
    SoftwareTarget target(Screen::width(), Screen::height());
    RenderSystem::DrawFrame(engine_.world(), target.painter());
    EXPECT_GT(target.painter().drawCount(), 100);
    const Rect onScreen{0, 0, 540, 1169};
    for (const char* name : {"T_Title", "IMG_Avatar", "IMG_Exp", "V_List", "B_Start"}) {
        GameObject* control = screen->FindInChildren(name);
        ASSERT_NE(control, nullptr) << name;
        for (const Vector3& c : ui::RectTransform::Of(*control).GetWorldCorners()) {
            EXPECT_TRUE(onScreen.Contains({c.x, c.y})) << name << " at " << c.x << ", " << c.y;
        }
    }
    // The list is longer than its view; the mask keeps the rows inside it.
    const auto view = ui::RectTransform::Of(*screen->FindInChildren("Viewport")).GetWorldCorners();
    const auto last = ui::RectTransform::Of(*content->GetChild(11)).GetWorldCorners();
    EXPECT_LT(last[0].y, view[0].y);
}

TEST_F(BuildTemplatesTest, EveryTemplateFileAndRegisteredScreenIsValid) {
    // Walks the shared screen catalog too; the game's own screens and component types are
    // registered, and checked, in ui_tests.
    TemplateLibrary shared(&assets_, &registry_, &ScreenCatalog::Shared());
    // Gathers the faults of all files and screens in one text, so a failure prints the whole list
    // and not just the first.
    std::string report;
    for (const TemplateFault& fault : TemplateValidator(shared).CheckAll()) {
        // Types that the game registers elsewhere look unknown to this registry, so that one kind
        // is left out.
        if (fault.kind != TemplateFaultKind::UnknownComponent) report += fault.Describe() + "\n";
    }
    EXPECT_EQ(report, "");
    // Without this an empty or misplaced folder would pass, as no files give no faults.
    EXPECT_FALSE(shared.TemplateFiles().empty());
}

// B_Close is in two enums, so a single object has to serve both bindings. The name in Rows, also
// given as the binding's kind, is the class name of the row screen that the test registers.
struct NoFilePopup {
    IDLE_BIND_ENUM(Texts, T_Title, B_Close)
    IDLE_BIND_ENUM(Buttons, B_Close)
    IDLE_BIND_ENUM(Objects, Panel)
    IDLE_BIND_ENUM(Rows, UI_RowNoFile)
};

struct NoFileRow {
    IDLE_BIND_ENUM(Texts, T_Name)
};

TEST_F(TemplateTest, AScreenWithoutAFileGetsATemplateFromItsBoundNames) {
    using Popup = NoFilePopup;
    using Row = NoFileRow;
    // Neither path has a file, so the catalog has to know both screens before Instantiate asks for
    // the popup.
    screens_.Register({.className = "UI_RowNoFile",
                       .templatePath = "Prefabs/UI/SubItem/UI_RowNoFile",
                       .poolable = true,
                       .bindings = {Binding<Text, Row::Texts>("Text")}});
    screens_.Register({.className = "UI_NoFile",
                       .templatePath = "Prefabs/UI/Popup/UI_NoFile",
                       .bindings = {Binding<Text, Popup::Texts>("Text"), Binding<Button, Popup::Buttons>("Button"),
                                    Binding<GameObject, Popup::Objects>("GameObject"),
                                    Binding<GameObject, Popup::Rows>("UI_RowNoFile")}});
    LogCapture log;
    GameObject* screen = library_.Instantiate("Prefabs/UI/Popup/UI_NoFile");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(log.Count(LogLevel::Info, "built from the bound names of UI_NoFile"), 1);
    EXPECT_TRUE(library_.Load("Prefabs/UI/Popup/UI_NoFile")->generated);
    // A generated Text shows its own object name, as the declaration holds no other wording for
    // it.
    EXPECT_EQ(Bound<Text>(*screen, "T_Title")->text, "T_Title");
    GameObject* close = screen->FindInChildren("B_Close");
    ASSERT_NE(close, nullptr);
    EXPECT_NE(close->GetComponent<Text>(), nullptr);  // one object carries every kind its name is bound as
    EXPECT_NE(close->GetComponent<Button>(), nullptr);
    EXPECT_NE(Bound<Text>(*screen, "T_Name"), nullptr);  // inside the nested row
    EXPECT_TRUE(library_.Load("Prefabs/UI/SubItem/UI_RowNoFile")->poolable);
    // Generated templates go through the same check as files: every bound name has to be there,
    // active, single and of its kind.
    for (const ScreenDecl& decl : screens_.screens()) {
        EXPECT_TRUE(TemplateValidator(library_).CheckScreen(decl).empty()) << decl.className;
    }
}

// The validator on one small broken file per kind of fault.
class BrokenTemplateTest : public TemplateTest {
protected:
    BrokenTemplateTest() : TemplateTest(kFixtures + "/broken") {}

    // A set drops repeats, so a file may show its fault several times and still compare equal to
    // one kind.
    std::set<TemplateFaultKind> KindsIn(const std::vector<TemplateFault>& faults) {
        std::set<TemplateFaultKind> kinds;
        for (const TemplateFault& f : faults) kinds.insert(f.kind);
        return kinds;
    }
};

TEST_F(BrokenTemplateTest, EachFileShowsItsOwnFault) {
    const struct {
        const char* path;
        TemplateFaultKind kind;
        // A piece of the wanted message that points at the fault itself, such as the misspelt name
        // or the line, so that the right kind for the wrong reason fails.
        const char* mentions;
    } cases[] = {
        {"Prefabs/Syntax", TemplateFaultKind::Syntax, "line 2"},
        {"Prefabs/Structure", TemplateFaultKind::Structure, "colour"},
        {"Prefabs/UnknownComponent", TemplateFaultKind::UnknownComponent, "Imagee"},
        {"Prefabs/BadProperty", TemplateFaultKind::BadProperty, "NoSuchSprite"},
        {"Prefabs/MissingReference", TemplateFaultKind::MissingReference, "Nowhere"},
        {"Prefabs/Cycle", TemplateFaultKind::ReferenceCycle, "Cycle"},
        {"Prefabs/BadClip", TemplateFaultKind::BadClip, "WhenAnimationDone"},
        {"Prefabs/RootName", TemplateFaultKind::RootName, "SomethingElse"},
        {"Prefabs/BadLocalizeText", TemplateFaultKind::BadProperty, "needs a Text on its object"},
    };
    TemplateValidator validator(library_);
    for (const auto& c : cases) {
        const auto faults = validator.CheckFile(c.path);
        // Equality of the sets rules out side faults: a file with a misspelt component must not
        // report anything of another kind too.
        EXPECT_EQ(KindsIn(faults), std::set<TemplateFaultKind>{c.kind}) << c.path;
        std::string all;
        for (const TemplateFault& f : faults) all += f.Describe() + "\n";
        EXPECT_NE(all.find(c.mentions), std::string::npos) << all;
    }
}

TEST_F(BrokenTemplateTest, AFileThatIsNotJsonMakesNothingAndIsLoggedOnce) {
    LogCapture log;
    EXPECT_EQ(library_.Instantiate("Prefabs/Syntax"), nullptr);
    EXPECT_EQ(library_.Instantiate("Prefabs/Syntax"), nullptr);
    // A parse error is logged as a warning with its line, unlike a missing file, which is an
    // error. The second call adds nothing.
    EXPECT_EQ(log.Count(LogLevel::Warning, "Prefabs/Syntax line 2"), 1);
}

TEST_F(BrokenTemplateTest, BadSettingsAreEachReported) {
    const auto faults = TemplateValidator(library_).CheckFile("Prefabs/BadProperty");
    std::string all;
    for (const TemplateFault& f : faults) all += f.Describe() + "\n";
    // One bad setting does not stop the reading: all five of these have to come out of the same
    // file in one check.
    for (const char* expected : {"'fillAmount' should be a number", "unknown setting 'size'", "NoSuchSprite",
                                 "NoSuchLayer", "Viewport/Content"}) {
        EXPECT_NE(all.find(expected), std::string::npos) << expected << " in\n" << all;
    }
}

// Two templates, one nesting the other, with faults in the placement of their objects.
struct PlacementFixtures {
    PlacementFixtures() {
        // In Outer, the objects A, Inner and B each pair a bad placement value with a good one, so
        // the test can see that the bad one is reported and skipped while its neighbour is still
        // applied.
        folder_.Write("Prefabs/Inner.json", R"({ "rect": { "sizeDelta": [5, "x"] } })");
        folder_.Write("Prefabs/Outer.json", R"({ "transform": { "position": [1, 2], "spin": 3 },
            "children": [
              { "name": "A", "rect": { "pivot": "middle", "sizeDelta": [10, 20] } },
              { "template": "Prefabs/Inner", "rect": { "anchorMin": [0, 0, 0], "anchoredPosition": [3, 4] } },
              { "name": "B", "components": [ { "type": "Image", "fillAmount": "half" } ],
                "rect": { "offsetMax": [1, 1], "wide": true } } ] })");
    }
    test::TestFolder folder_;
};

class PlacementTest : protected PlacementFixtures, public TemplateTest {
protected:
    PlacementTest() : TemplateTest(folder_.path().string()) {}
};

TEST_F(PlacementTest, EachInstanceReportsItsPlacementFaultsInBuildOrderAndKeepsTheGoodValues) {
    // Faults of the nested template lead, told under its own file and root name. The reference's
    // rect is a setting of Outer and is told under that file, ahead of Outer's own transform and
    // its plain children. On B the rect comes before the Image although the file gives the
    // components first.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"Prefabs/Inner at Inner (rect)", "'sizeDelta' should be a list of 2 numbers"},
        {"Prefabs/Outer at Outer/Inner (rect)", "'anchorMin' should be a list of 2 numbers"},
        {"Prefabs/Outer at Outer (transform)", "'position' should be a list of 3 numbers"},
        {"Prefabs/Outer at Outer (transform)", "unknown setting 'spin'"},
        {"Prefabs/Outer at Outer/A (rect)", "'pivot' should be a list of 2 numbers"},
        {"Prefabs/Outer at Outer/B (rect)", "unknown setting 'wide'"},
        {"Prefabs/Outer at Outer/B (Image)", "'fillAmount' should be a number"},
    };
    const auto outer = library_.Load("Prefabs/Outer");
    ASSERT_NE(outer, nullptr);
    // Two instances from one loaded template: the faults must come up again in full the second
    // time, not just on the first build.
    for (int instance = 0; instance < 2; ++instance) {
        std::vector<TemplateFault> faults;
        GameObject* root = library_.Instantiate(*outer, nullptr, faults);
        ASSERT_EQ(faults.size(), expected.size()) << "instance " << instance;
        for (std::size_t i = 0; i < faults.size(); ++i) {
            EXPECT_EQ(faults[i].kind, TemplateFaultKind::BadProperty) << faults[i].Describe();
            EXPECT_EQ(std::make_pair(faults[i].where, faults[i].message), expected[i]) << "instance " << instance;
        }
        EXPECT_EQ(ui::RectTransform::Of(*root->FindChild("A")).sizeDelta(), (Vector2{10, 20}));
        EXPECT_EQ(ui::RectTransform::Of(*root->FindChild("B")).offsetMax(), (Vector2{1, 1}));
        EXPECT_EQ(ui::RectTransform::Of(*root->FindChild("Inner")).anchoredPosition(), (Vector2{3, 4}));
    }
}

TEST_F(BrokenTemplateTest, ALocalizedTextNeedsItsIdAndAText) {
    std::string all;
    for (const TemplateFault& f : TemplateValidator(library_).CheckFile("Prefabs/BadLocalizeText")) {
        all += f.Describe() + "\n";
    }
    for (const char* expected : {"T_NoId (LocalizeText): bad property: a LocalizeText needs a 'table' and an 'id'",
                                 "IMG_NoText (LocalizeText): bad property: a LocalizeText needs a Text"}) {
        EXPECT_NE(all.find(expected), std::string::npos) << expected << " in\n" << all;
    }
}

TEST_F(TemplateTest, EverySettingLeftUnreadIsReportedWithItsPlaceAKeyGivenTwiceReadOnce) {
    // More members than one word of read flags holds; "k1" comes twice.
    std::string json = "{\"type\":\"Probe\",\"k1\":0";
    // The type, the early k1 and these 70 keys make 72 members. Key kN stands at position N + 2
    // counted from 0, so k63, k64 and k69 stand at 65, 66 and 71, past the first 64.
    for (int i = 0; i < 70; ++i) json += ",\"k" + std::to_string(i) + "\":" + std::to_string(i);
    json += "}";
    rapidjson::Document settings;
    settings.Parse(json.c_str());
    ASSERT_FALSE(settings.HasParseError());
    GameObject* object = GameObject::Create("Probe");
    std::vector<TemplateFault> faults;
    PropertyReader reader(&settings, *object, "Prefabs/Sample", "Root/Child", "Probe", faults);
    std::set<std::string> unread;
    for (int i = 0; i < 70; ++i) unread.insert("unknown setting 'k" + std::to_string(i) + "'");
    // Reading k1 must cover both of its members, or the second would be reported as unknown. The
    // key absent is in no member, so asking for it neither finds nor reports anything.
    for (const char* key : {"k1", "k0", "k63", "k64", "k69", "absent"}) {
        reader.Int(key);
        unread.erase("unknown setting '" + std::string(key) + "'");
    }
    EXPECT_EQ(reader.Int("k64"), 64);
    // Reports what no call has asked for. Of the 70 names five were read, so 65 faults are
    // expected; type is left out though the test did not ask for it.
    reader.Finish();
    std::set<std::string> reported;
    for (const TemplateFault& f : faults) {
        EXPECT_EQ(f.where, "Prefabs/Sample at Root/Child (Probe)");
        reported.insert(f.message);
    }
    // The sizes are compared as well because a set would hide a message that came twice.
    EXPECT_EQ(faults.size(), unread.size());
    EXPECT_EQ(reported, unread);
}

TEST_F(TemplateTest, SettingsAreFoundInAnyOrderAndAKeyGivenTwiceGivesItsFirstValue) {
    struct Case {
        const char* json;
        std::vector<std::pair<const char*, std::optional<int>>> reads;  // in the order asked
    };
    // The reads run backwards and repeat, so the reader cannot rely on being asked in file order.
    // In the third case a is read twice with its duplicate right behind it: a search that went on
    // from the last hit would give 3 instead of 1.
    const std::vector<Case> cases{
        {R"({"x":1,"y":2,"z":3})", {{"z", 3}, {"x", 1}, {"y", 2}, {"z", 3}}},
        {R"({"a":1,"b":2,"a":3})", {{"b", 2}, {"a", 1}}},
        {R"({"b":2,"a":1,"a":3})", {{"b", 2}, {"a", 1}, {"a", 1}}},
        // Keys of the same length and first letter, and one that is not there.
        {R"({"ab":1,"ac":2})", {{"ac", 2}, {"ad", std::nullopt}, {"ab", 1}}},
        {R"({})", {{"a", std::nullopt}}},
    };
    GameObject* object = GameObject::Create("Probe");
    for (const Case& c : cases) {
        rapidjson::Document settings;
        settings.Parse(c.json);
        ASSERT_FALSE(settings.HasParseError()) << c.json;
        std::vector<TemplateFault> faults;
        PropertyReader reader(&settings, *object, "Prefabs/Sample", "Root", "Probe", faults);
        for (const auto& [key, value] : c.reads) EXPECT_EQ(reader.Int(key), value) << c.json << " " << key;
        reader.Finish();
        // Neither the second a nor a key asked for in vain counts as a fault.
        EXPECT_TRUE(faults.empty()) << c.json << ": " << (faults.empty() ? "" : faults.front().Describe());
    }
}

TEST_F(TemplateTest, ColoursAreReadFromHexOrFromFourNumbers) {
    struct Case {
        const char* json;
        std::optional<Color> color;
    };
    // Each hex pair is divided by 255: 80 is 128, and 40 as a fourth pair is 64, the alpha, which
    // is 1 when left out. Letters may be of either case. The last three fail on a digit outside
    // hex, a wrong number of digits and a missing #.
    const std::vector<Case> cases{
        {R"({"c":"#FF8000"})", Color{1.f, 128.f / 255.f, 0.f, 1.f}},
        {R"({"c":"#ff800040"})", Color{1.f, 128.f / 255.f, 0.f, 64.f / 255.f}},
        {R"({"c":[0.5, 0.25, 1, 0]})", Color{0.5f, 0.25f, 1.f, 0.f}},
        {R"({"c":"#GG0000"})", std::nullopt},
        {R"({"c":"#FF00"})", std::nullopt},
        {R"({"c":"FF000000"})", std::nullopt},
    };
    GameObject* object = GameObject::Create("Probe");
    for (const Case& c : cases) {
        rapidjson::Document settings;
        settings.Parse(c.json);
        std::vector<TemplateFault> faults;
        PropertyReader reader(&settings, *object, "Prefabs/Sample", "Root", "Probe", faults);
        const std::optional<Color> read = reader.ColorValue("c");
        ASSERT_EQ(read.has_value(), c.color.has_value()) << c.json;
        EXPECT_EQ(faults.empty(), c.color.has_value()) << c.json;
        if (!read) continue;
        EXPECT_FLOAT_EQ(read->r, c.color->r) << c.json;
        EXPECT_FLOAT_EQ(read->g, c.color->g) << c.json;
        EXPECT_FLOAT_EQ(read->b, c.color->b) << c.json;
        EXPECT_FLOAT_EQ(read->a, c.color->a) << c.json;
    }
}

struct Broken {
    IDLE_BIND_ENUM(Texts, T_Title, T_Missing, T_Hidden, T_Twice)
    IDLE_BIND_ENUM(Buttons, B_Close, B_Text)
};

TEST_F(BrokenTemplateTest, EveryBindingFaultOfAScreenIsFound) {
    const ScreenDecl decl{.className = "UI_Broken",
                          .templatePath = "Prefabs/UI/Popup/UI_Broken",
                          .poolable = true,
                          .bindings = {Binding<Text, Broken::Texts>("Text"), Binding<Button, Broken::Buttons>("Button")}};
    const auto faults = TemplateValidator(library_).CheckScreen(decl);
    // The pool flag is checked first, then the bindings in declared order, names within each. Six
    // names and the flag give five faults, since T_Title and B_Close are sound.
    const std::vector<std::pair<TemplateFaultKind, std::string>> expected{
        {TemplateFaultKind::NotPoolable, "pooled"},
        {TemplateFaultKind::MissingBinding, "T_Missing"},
        {TemplateFaultKind::InactiveBinding, "T_Hidden"},
        {TemplateFaultKind::DuplicateBinding, "T_Twice"},
        {TemplateFaultKind::WrongKindBinding, "B_Text"},
    };
    ASSERT_EQ(faults.size(), expected.size());
    for (std::size_t i = 0; i < faults.size(); ++i) {
        EXPECT_EQ(faults[i].kind, expected[i].first) << faults[i].Describe();
        EXPECT_NE(faults[i].message.find(expected[i].second), std::string::npos) << faults[i].Describe();
    }
}

// A plain component at "Screen" in its template, reading children by path, and a panel beside it.
TEST_F(BrokenTemplateTest, EveryFaultOfAChildReadByPathIsFound) {
    using From = ChildDecl::From;
    // The plain paths start at Screen; those marked From::Parent start at the object above it. Of
    // the eight children, Bar/T_Value and Panel/B_Yes are found, and the other six give one fault
    // each, in this order.
    ScreenDecl decl{.className = "PlainScreen", .templatePath = "Prefabs/Scenes/PlainScene", .objectPath = "Screen"};
    decl.children = {Child<Text>("Bar/T_Value"),  // inactive, which a path lookup finds all the same
                     Child<Text>("Bar/T_Missing"),
                     Child<GameObject>("Twice"),
                     Child<GameObject>("Group/Inner"),
                     Child<Button>("B_NotAButton"),
                     Child<Button>("Panel/B_Yes", From::Parent),
                     Child<Button>("Panel/B_No", From::Parent),
                     Child<GameObject>("Bar", From::Parent)};
    const auto faults = TemplateValidator(library_).CheckScreen(decl);
    // The message for Group/Inner names the part of the path that is there twice, not the whole
    // path. Bar is missing beside the screen though it exists below it, so the starting point of a
    // path matters.
    const std::vector<std::pair<TemplateFaultKind, std::string>> expected{
        {TemplateFaultKind::MissingBinding, "Bar/T_Missing (Text) is missing"},
        {TemplateFaultKind::DuplicateBinding, "Twice (GameObject): Twice is found 2 times"},
        {TemplateFaultKind::DuplicateBinding, "Group/Inner (GameObject): Inner is found 2 times"},
        {TemplateFaultKind::WrongKindBinding, "B_NotAButton (Button) is there without a Button"},
        {TemplateFaultKind::MissingBinding, "Panel/B_No (Button, beside the screen) is missing"},
        {TemplateFaultKind::MissingBinding, "Bar (GameObject, beside the screen) is missing"},
    };
    ASSERT_EQ(faults.size(), expected.size());
    for (std::size_t i = 0; i < faults.size(); ++i) {
        EXPECT_EQ(faults[i].kind, expected[i].first) << faults[i].Describe();
        EXPECT_NE(faults[i].message.find(expected[i].second), std::string::npos) << faults[i].Describe();
    }
}

struct PanelBindings {
    IDLE_BIND_ENUM(Buttons, B_Yes)
};

// A panel's screen on an object inside its template binds below that object only.
TEST_F(BrokenTemplateTest, APanelScreenBindsBelowItsObject) {
    // B_Yes lies in the panel next to Screen and is not active there. The first case meets it and
    // reports it as inactive; searching from Screen leaves it out, so there it is missing.
    const struct {
        const char* objectPath;
        TemplateFaultKind kind;
    } cases[] = {{"", TemplateFaultKind::InactiveBinding}, {"Screen", TemplateFaultKind::MissingBinding}};
    for (const auto& c : cases) {
        const ScreenDecl decl{.className = "PanelScreen",
                              .templatePath = "Prefabs/Scenes/PlainScene",
                              .bindings = {Binding<Button, PanelBindings::Buttons>("Button")},
                              .objectPath = c.objectPath};
        const auto faults = TemplateValidator(library_).CheckScreen(decl);
        ASSERT_EQ(faults.size(), 1u) << c.objectPath;
        EXPECT_EQ(faults[0].kind, c.kind) << faults[0].Describe();
        EXPECT_NE(faults[0].message.find("B_Yes"), std::string::npos) << faults[0].Describe();
    }
}

TEST_F(BrokenTemplateTest, AScreenObjectOrAPanelOutsideTheTemplateIsMissing) {
    // A missing screen object gives a single fault, and its children are not reported on top. The
    // template's root has no parent, so a read beside it finds nothing even when the name is a
    // child of the root.
    const struct {
        const char* objectPath;
        ChildDecl child;
        const char* mentions;
    } cases[] = {
        {"NoScreen", Child<GameObject>("Bar"), "the screen's object NoScreen is missing"},
        {"", Child<GameObject>("Panel", ChildDecl::From::Parent), "Panel (GameObject, beside the screen) is missing"},
        {"", Child<GameObject>("Screen/Bar"), ""},
    };
    for (const auto& c : cases) {
        const ScreenDecl decl{.className = "PlainScreen", .templatePath = "Prefabs/Scenes/PlainScene",
                              .objectPath = c.objectPath, .children = {c.child}};
        const auto faults = TemplateValidator(library_).CheckScreen(decl);
        // An empty text in the table stands for a case without faults.
        if (std::string(c.mentions).empty()) {
            EXPECT_TRUE(faults.empty()) << c.child.path;
            continue;
        }
        ASSERT_EQ(faults.size(), 1u) << c.mentions;
        EXPECT_EQ(faults[0].kind, TemplateFaultKind::MissingBinding);
        EXPECT_NE(faults[0].message.find(c.mentions), std::string::npos) << faults[0].Describe();
    }
}

TEST_F(BrokenTemplateTest, CheckAllAlsoFindsTemplatesOfOneNameInTwoFolders) {
    const auto faults = TemplateValidator(library_).CheckAll();
    // The other broken files report their own faults too, so the one wanted is searched for by
    // kind; it names both folders in one message.
    const auto twin = std::find_if(faults.begin(), faults.end(),
                                   [](const TemplateFault& f) { return f.kind == TemplateFaultKind::DuplicateName; });
    ASSERT_NE(twin, faults.end());
    EXPECT_NE(twin->message.find("Prefabs/A/Twin"), std::string::npos);
    EXPECT_NE(twin->message.find("Prefabs/B/Twin"), std::string::npos);
}

}  // namespace
}  // namespace engine

/*
 * Checks the game's own UI templates against the screens and texts that depend on them. The
 * fixture points the shared asset root at the game's assets and fills the shared registries. The
 * tests then validate the templates, break copies of them in a temporary folder, or instantiate
 * them and read their texts. The template and atlas libraries are shared by the whole process, so
 * they are cleared before and after each test; the tests that edit a template use libraries of
 * their own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/CIScene.h"
#include "core/EffectComponents.h"
#include "core/LocalString.h"
#include "data/TextIds.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/TestFolder.h"
#include "engine/localization/Localization.h"
#include "engine/localization/LocalizeText.h"
#include "engine/render/Atlas.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/ScreenCatalog.h"
#include "field/SkillEffects.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/template/TemplateValidator.h"
#include "engine/ui/Text.h"
#include "ui/Screens.h"
#include "ui/hud/login/UI_Login.h"

namespace {

using engine::GameObject;
using engine::TemplateFault;
using engine::TemplateFaultKind;

const std::filesystem::path kAssets = IDLE_ASSET_DIR;

// Joins the faults into one text with a line for each. No faults give an empty string, so
// comparing with "" both checks that there are none and prints those that exist.
std::string Describe(const std::vector<TemplateFault>& faults) {
    std::string all;
    for (const TemplateFault& fault : faults) all += fault.Describe() + "\n";
    return all;
}

// Reads in binary so that line endings stay as they are and a copy written back differs only by
// the edit made to it. A file that can't be opened gives an empty string, which the caller notices
// when its search finds nothing.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The game's templates as the build lays them out, with every component type and screen the
// game registers at start.
class ScreenTemplatesTest : public ::testing::Test {
protected:
    ScreenTemplatesTest() {
        engine::PlayerPrefs::SetStore(&preferences_);
        engine::Assets::SetRoot(kAssets);
        // The root is changed first and the libraries emptied after it, so nothing loaded under an
        // earlier root is served to this test.
        ClearLibraries();
        // Registration runs again for every test in the process, on shared registries that the
        // destructor leaves filled.
        UIs::RegisterScreens(engine::ComponentRegistry::Shared(), engine::ScreenCatalog::Shared());
        Features::RegisterEffectComponents(engine::ComponentRegistry::Shared());
        SkillEffects::RegisterSkillEffects(engine::ComponentRegistry::Shared());
    }
    // Undoes the global settings while the members still exist; the store in particular must be
    // reset before preferences_ is destroyed.
    ~ScreenTemplatesTest() override {
        ClearLibraries();
        engine::Assets::SetRoot({});
        engine::PlayerPrefs::SetStore(nullptr);
    }

    static void ClearLibraries() {
        engine::TemplateLibrary::Shared().Clear();
        engine::AtlasLibrary::Shared().Clear();
    }

    engine::MemoryPreferenceStore preferences_;
    engine::Engine engine_;
};

TEST_F(ScreenTemplatesTest, EveryRegisteredScreenAndEveryTemplateFileIsValid) {
    engine::TemplateLibrary& library = engine::TemplateLibrary::Shared();
    // Guards the loop below, which would pass without checking anything if no screen were
    // registered.
    EXPECT_FALSE(library.screens().screens().empty());
    for (const engine::ScreenDecl& screen : library.screens().screens()) {
        // A screen's template may come from a file or be loadable in another way; either satisfies
        // the check.
        EXPECT_TRUE(library.HasFile(screen.templatePath) || library.Load(screen.templatePath)) << screen.className;
    }
    // Comparing the description and not a count puts every fault into the failure output.
    EXPECT_EQ(Describe(engine::TemplateValidator(library).CheckAll()), "");
}

// One edit of a game template that breaks what its screen reads, and the fault that shows it.
TEST_F(ScreenTemplatesTest, EachScreenNoticesWhenItsTemplateLosesWhatItReads) {
    // The first occurrence of "from" in the screen's template becomes "to", and the validator must
    // then report one fault of this kind whose message contains "mentions".
    struct Case {
        engine::ScreenDecl screen;
        const char* from;
        const char* to;
        TemplateFaultKind kind;
        const char* mentions;
    };
    const std::vector<Case> cases{
        {UIs::UI_Login::Declaration(), "\"T_Error\"", "\"T_Gone\"", TemplateFaultKind::MissingBinding, "T_Error (Text)"},
        // Two of one name: the lookup finds the frame, never the gauge.
        {UIs::UI_Login::Declaration(), "\"IMG_LoadingFrame\"", "\"IMG_LoadingGauge\"", TemplateFaultKind::DuplicateBinding,
         "LoadingText/IMG_LoadingGauge"},
        // The first button of the file is the touch-to-start prompt's.
        {UIs::UI_Login::Declaration(), "\"type\": \"Button\"", "\"type\": \"GraphicRaycaster\"",
         TemplateFaultKind::WrongKindBinding, "TouchToStart (Button) is there without a Button"},
        {UIs::UI_Login::Declaration(), "\"UI_Maintenance\"", "\"UI_Maint\"", TemplateFaultKind::MissingBinding,
         "UI_Maintenance (GameObject, beside the screen)"},
        {UIs::UI_Login::Declaration(), "\"B_Yes\"", "\"B_No\"", TemplateFaultKind::MissingBinding,
         "UI_FailLogin/SafeArea/B_Yes (Button, beside the screen)"},
        {UIs::UI_Login::Declaration(), "\"name\": \"UI_Login\"", "\"name\": \"UI_Title\"", TemplateFaultKind::MissingBinding,
         "the screen's object UI_Login"},
        {Scenes::CIScene::Declaration(), "\"IMG_Logo2\"", "\"IMG_Logo\"", TemplateFaultKind::MissingBinding, "IMG_Logo2 (Image)"},
        {Scenes::CIScene::Declaration(), "\"Open\"", "\"Opening\"", TemplateFaultKind::MissingBinding, "Open (GameObject)"},
    };
    for (const Case& c : cases) {
        const std::string file = c.screen.templatePath + ".json";
        std::string text = ReadFile(kAssets / file);
        // Finds the first occurrence only, so the order of objects in the file decides which one
        // an edit hits. A template that no longer holds the text stops the test here, before an
        // edit that would change nothing.
        const std::size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.from;
        engine::test::TestFolder folder;
        // The copy is written unedited first. It must validate without faults, or the fault found
        // later could not be put down to the edit.
        folder.Write(file, text);
        const engine::Assets assets(folder.path());
        engine::TemplateLibrary original(&assets);
        EXPECT_EQ(Describe(engine::TemplateValidator(original).CheckScreen(c.screen)), "") << c.screen.className;

        // replace changes text in place and returns it, so this overwrites the copy with the
        // edited template.
        folder.Write(file, text.replace(at, std::string(c.from).size(), c.to));
        // A second library reads the edited file, whatever the first one still holds from the
        // unedited copy.
        engine::TemplateLibrary edited(&assets);
        const auto faults = engine::TemplateValidator(edited).CheckScreen(c.screen);
        // Exactly one fault is required: an edit that breaks one binding must not be reported as
        // several. The assertion also protects the reads of faults[0] below.
        ASSERT_EQ(faults.size(), 1u) << c.from << " to " << c.to << ":\n" << Describe(faults);
        EXPECT_EQ(faults[0].kind, c.kind) << faults[0].Describe();
        EXPECT_NE(faults[0].message.find(c.mentions), std::string::npos) << faults[0].Describe();
    }
}

// Shows the object and everything above it, so its texts are written.
void ShowWithParents(GameObject* object) {
    // Climbs until parent() returns null, so the root is activated too. An object that is active
    // itself stays hidden while a parent is inactive.
    for (; object; object = object->parent()) object->SetActive(true);
}

TEST_F(ScreenTemplatesTest, TheStartUpScreensShowTheirTextsInTheSelectedLanguage) {
    // Exists before the first template is instantiated. No locale is selected until the second
    // pass, so the first pass checks that English is the default.
    engine::Localization localization(kAssets / "strings");
    struct Case {
        const char* templatePath;
        const char* path;
        const char* english;
        const char* korean;
    };
    const Case cases[] = {
        {Scenes::CIScene::kTemplate, "Open/T_Title", "Idle Hero", "방치형 용사"},
        {UIs::UI_Login::kTemplate, "UI_Login/TouchToStart/T_TouchToStart", "Touch to start", "화면을 터치하여 시작"},
        {UIs::UI_Login::kTemplate, "UI_Login/TouchToLogin/T_TouchToLogin", "Touch to sign in", "터치하여 로그인"},
        {UIs::UI_Login::kTemplate, "UI_Network/SafeArea/IMG_Panel/T_Network",
         "Cannot reach the server.\nPlease check your network connection.",
         "서버에 연결할 수 없습니다.\n네트워크 연결을 확인해 주세요."},
        {UIs::UI_Login::kTemplate, "UI_Maintenance/SafeArea/IMG_Panel/T_Maintenance",
         "The server is under maintenance.\nPlease try again later.", "서버 점검 중입니다.\n잠시 후 다시 시도해 주세요."},
        {UIs::UI_Login::kTemplate, "UI_FailLogin/SafeArea/IMG_Panel/T_FailLogin", "Sign-in failed.",
         "로그인에 실패했습니다."},
        {UIs::UI_Login::kTemplate, "UI_FailLogin/SafeArea/B_Yes/T_Quit", "Quit", "종료"},
        {"Prefabs/UI/Scene/UI_MainBottom", "SafeArea/Menu/B_Pet/T_PetName", "Pets", "펫"},
        {"Prefabs/UI/Scene/UI_MainStage", "SafeArea/StageClear/B_Next/T_Next", "Next stage", "다음 스테이지"},
    };
    // Filled in the order of the cases, so the second loop can pair texts[i] with cases[i]. The
    // assertions in the first loop end the test on a failed lookup, which keeps the indexes
    // aligned.
    std::vector<engine::ui::Text*> texts;
    for (const Case& c : cases) {
        // Each case gets its own instance, even where several name the login template.
        GameObject* screen = engine::TemplateLibrary::Shared().Instantiate(c.templatePath);
        ASSERT_NE(screen, nullptr) << c.templatePath;
        GameObject* object = screen->FindChild(c.path);
        ASSERT_NE(object, nullptr) << c.path;
        ShowWithParents(object);
        texts.push_back(object->GetComponent<engine::ui::Text>());
        EXPECT_EQ(texts.back()->text, c.english) << c.path;
    }
    // No template is instantiated after this: the Text objects already on show must change their
    // own text when the locale does.
    localization.SetLocale("ko");
    for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i]->text, cases[i].korean) << cases[i].path;
}

TEST_F(ScreenTemplatesTest, EveryTextIdATemplateNamesHasATextInEveryLocale) {
    engine::TemplateLibrary& library = engine::TemplateLibrary::Shared();
    std::vector<Data::TextIdUse> uses;
    for (const std::string& path : library.TemplateFiles()) {
        GameObject* instance = library.Instantiate(path);
        ASSERT_NE(instance, nullptr) << path;
        for (const engine::LocalizeText* text : instance->GetComponentsInChildren<engine::LocalizeText>(true)) {
            const std::string where = path + ": " + text->gameObject().Name();
            // An id has a meaning only within its table, and MissingTexts is given the id alone,
            // so the table is checked here.
            EXPECT_EQ(text->string().table(), Utils::LocalString::kTable) << where;
            uses.push_back({where, text->string().id()});
        }
    }
    // Without any use collected, the check for missing texts would pass on an empty list.
    EXPECT_FALSE(uses.empty());
    // Comparing with an empty list prints the missing entries on failure, each traceable through
    // the "path: object" label stored with its id.
    EXPECT_EQ(Data::MissingTexts(uses, kAssets / "strings"), std::vector<std::string>{});
}

}  // namespace

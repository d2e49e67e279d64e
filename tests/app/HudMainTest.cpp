/*
 * Drives the main HUD of the running game and checks what the top bar, the stage panel and the
 * bottom menu show. Each test runs its body inside AtField, changes a rule value or taps a
 * control, and reads the bound texts, images and objects. Where the HUD follows later than the
 * change, frames are run or RunUntil waits; where nothing is run in between, the update has to
 * come with the change itself. Some tests put a recorder in place of the HUD's popups, which opens
 * one plain popup for any menu button and notes the requests. The rule values are process-wide, so
 * a test sets those it depends on first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "FieldFixture.h"
#include "GameScenes.h"
#include "HudWiring.h"
#include "SkipStories.h"
#include "Startup.h"
#include "Touch.h"
#include "core/Define.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/SaveTrigger.h"
#include "core/ScreenDeclaration.h"
#include "core/TimeAwayHooks.h"
#include "core/UIManager.h"
#include "data/DbLock.h"
#include "data/DbStageLevel.h"
#include "data/IDbStage.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/anim/Animated.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/TestFolder.h"
#include "engine/localization/Localization.h"
#include "engine/render/Atlas.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/template/ScreenCatalog.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "field/FieldManager.h"
#include "field/UnitRules.h"
#include "platform/backend/CredentialStore.h"
#include "platform/backend/ServiceBackend.h"
#include "platform/backend/ServiceCore.h"
#include "platform/gameservices/LocalGameServices.h"
#include "rules/BadgeController.h"
#include "rules/CurrencyController.h"
#include "rules/LevelController.h"
#include "rules/PlayController.h"
#include "rules/SettingController.h"
#include "rules/TotalStatController.h"
#include "ui/hud/main/HudPopups.h"
#include "ui/hud/main/HudText.h"
#include "ui/hud/main/UI_MainBottom.h"
#include "ui/hud/main/UI_MainStage.h"
#include "ui/hud/main/UI_MainTop.h"
#include "ui/world/ranking/UI_PlayerInfo.h"
#include "ui/hud/notices/UI_Toast.h"
#include "ui/hud/widgets/UI_Locked.h"
#include "userdata/DbUserBadge.h"
#include "userdata/DbUserLevel.h"

namespace {

using engine::GameObject;
using engine::ui::Image;
using engine::ui::Text;
using platform::BigInteger;
using UIs::UI_MainBottom;
using UIs::UI_MainStage;
using UIs::UI_MainTop;
using Buttons = UI_MainBottom::Buttons;

// A popup of the menu for the tests: it resets the menu when it closes, as every menu popup does.
class UI_MenuTestPopup final : public UIBases::UI_Popup {
public:
    IDLE_BIND_ENUM(Objects, Panel)
    using Bindings = UIBases::BindingList<UIBases::Binds<GameObject, Objects>>;
    // Takes no touches, so the HUD beneath stays touchable in the tests.
    bool NeedRaycast() override { return false; }
    // Only a popup opened through RecordingPopups resets the menu. One that a test opens itself
    // keeps ofTheMenu false and closes without touching it. The menu layer can be gone by then,
    // hence the null check.
    void WhenPopupClosed() override {
        auto* bottom = Managers::Manager::UI()->GetSceneUI<UI_MainBottom>();
        if (bottom && ofTheMenu) bottom->CloseInnerPopup();
    }
    // Set only after ShowPopupUI has returned, so it is still false while the popup is being
    // opened.
    bool ofTheMenu = false;
};

// Shows the test popup for every menu button and notes what the HUD asked for.
class RecordingPopups final : public UIs::IHudPopups {
public:
    // Every button gets the same popup type, so the list in shown is what tells them apart. The
    // popup is returned because the menu places itself relative to its order.
    UIBases::UI_Popup* ShowMenuPopup(Buttons button) override {
        shown.push_back(button);
        UI_MenuTestPopup* popup = Managers::Manager::UI()->ShowPopupUI<UI_MenuTestPopup>();
        popup->ofTheMenu = true;
        return popup;
    }
    void SetPanelOrder(Buttons button, UIBases::UI_Popup&, int order) override {
        panelOrders.push_back({button, order});
    }
    void OpenShopTab(UIBases::UI_Popup& shop, Data::ShopCategoryType tab) override {
        tabs.push_back(tab);
        // Comparing addresses shows that the popup handed over is the one already on screen: the
        // tab may be chosen only after the shop has opened.
        shopOpenWhenTabbed = Managers::Manager::UI()->GetPopupUI<UI_MenuTestPopup>() == &shop;
    }
    void ShowPlayerInfo() override { ++playerInfo; }
    void ShowTrainingHud() override { ++trainingShown; }
    void CloseTrainingHud() override { ++trainingClosed; }

    std::vector<Buttons> shown;
    // One entry for each request, in the order they came; a button whose panel needs no order of
    // its own leaves none.
    std::vector<std::pair<Buttons, int>> panelOrders;
    std::vector<Data::ShopCategoryType> tabs;
    bool shopOpenWhenTabbed = false;
    int playerInfo = 0;
    int trainingShown = 0;
    int trainingClosed = 0;
};

using AppTest::Replaced;
using AppTest::SaveSpy;

// Looks the layer up on each call, so no caller is left with a layer that has been closed. It
// throws because an ASSERT_ cannot be used in a function that returns a reference.
template <class T>
T& Layer() {
    T* layer = Managers::Manager::UI()->GetSceneUI<T>();
    if (!layer) throw std::logic_error("the HUD layer is not shown");
    return *layer;
}

// Screen is given by the caller and E is deduced from the member. The word template before Get is
// needed because the layer's type depends on Screen.
template <class Screen, class E>
std::string TextOf(E member) {
    return Layer<Screen>().template Get<Text>(member)->text;
}

Managers::Game::FieldManager& Field() { return *Managers::Manager::Field(); }

// The menu's test popup is known to the screen catalogue for every test.
class HudMainTest : public AppTest::FieldFixture {
protected:
    // gtest builds a new fixture object for each test, so this runs before every test body and
    // registers the same screen again each time. Without the entry, ShowPopupUI would have no
    // declaration of this popup to build from.
    HudMainTest() {
        engine::ScreenCatalog::Shared().Register(
            UIBases::DeclareScreen<UI_MenuTestPopup>(Managers::Base::UIManager::kPopupFolder));
    }
};

// The text of the toast on screen; empty when none shows.
std::string ToastText() {
    // The toast's object can exist while it is hidden, so finding it is not enough: its own state
    // and that of its parents decide whether it shows.
    GameObject* toast = GameObject::Find("UI_Toast");
    if (!toast || !toast->activeInHierarchy()) return {};
    return toast->GetComponent<UIs::UI_Toast>()->Get<Text>(UIs::UI_Toast::Texts::T_Toast)->text;
}

TEST_F(HudMainTest, TheFieldShowsTheMenuTopBarAndStagePanelInTheirOrder) {
    AtField([] {
        Managers::Base::UIManager& ui = *Managers::Manager::UI();
        // These checks also guard the order below: a missing layer would get an index past the end
        // there, and could pass as lying on top.
        ASSERT_NE(ui.GetSceneUI<UI_MainBottom>(), nullptr);
        ASSERT_NE(ui.GetSceneUI<UI_MainTop>(), nullptr);
        ASSERT_NE(ui.GetSceneUI<UI_MainStage>(), nullptr);
        // Later layers are made later, so they lie above the earlier ones.
        const GameObject* root = ui.Root();
        std::vector<std::string> order;
        for (std::size_t i = 0; i < root->childCount(); ++i) order.push_back(root->GetChild(i)->Name());
        // Gives a layer's index among the root's children, or the number of children when the name
        // is absent.
        const auto at = [&](const char* name) { return std::find(order.begin(), order.end(), name) - order.begin(); };
        EXPECT_LT(at("UI_MainBottom"), at("UI_MainTop"));
        EXPECT_LT(at("UI_MainTop"), at("UI_MainStage"));
        // The stage panel also has a canvas with a fixed sorting order, so its place does not rest
        // on the order of creation alone.
        EXPECT_EQ(Layer<UI_MainStage>().gameObject().GetComponent<engine::ui::Canvas>()->sortingOrder(),
                  UI_MainStage::kSortingOrder);
    });
}

TEST_F(HudMainTest, TheTopBarShowsEachAmountInTheFrameItChanges) {
    struct Case {
        Data::CurrencyType currency;
        UI_MainTop::Texts text;
        std::int64_t amount;
        const char* shown;
    };
    // Gold is shortened from 1000 on and shows two decimals when there is a remainder: 1500
    // becomes "1.50K". Dia stays in full up to 999,999, and above that it is cut to whole
    // thousands, not rounded: 1234567 is 1234.567 thousand and shows as "1,234K".
    const Case cases[] = {
        {Data::CurrencyType::Gold, UI_MainTop::Texts::T_Gold, 999, "999"},
        {Data::CurrencyType::Gold, UI_MainTop::Texts::T_Gold, 1000, "1K"},
        {Data::CurrencyType::Gold, UI_MainTop::Texts::T_Gold, 1500, "1.50K"},
        {Data::CurrencyType::Dia, UI_MainTop::Texts::T_Dia, 999999, "999,999"},
        {Data::CurrencyType::Dia, UI_MainTop::Texts::T_Dia, 1234567, "1,234K"},
        {Data::CurrencyType::Dia, UI_MainTop::Texts::T_Dia, 10000000, "10,000K"},
    };
    AtField([&] {
        for (const Case& c : cases) {
            // No frame runs between the change and the check, so the bar has to write the text
            // while the value is being set.
            Controller::CurrencyController::I().GetMoneyModel(c.currency).SetValue(BigInteger(c.amount));
            EXPECT_EQ(TextOf<UI_MainTop>(c.text), c.shown) << c.amount;
        }
        Controller::TotalStatController::Power.SetValue(BigInteger(1500));
        EXPECT_EQ(TextOf<UI_MainTop>(UI_MainTop::Texts::T_Power), "1.50K");
    });
}

// The rules write the experience before the level: the bar and the level text must both show the
// level reached, and the experience towards the level after it.
TEST_F(HudMainTest, ALevelUpShowsTheNewLevelAndTheExperienceTowardsTheNextOne) {
    AtField([] {
        Controller::LevelController& level = Controller::LevelController::I();
        Data::DbUserLevel& row = Controller::LevelController::Data();
        const int before = row.Level.Value();
        // Adds experience in steps of 1000 until the rules allow a level up, so the test does not
        // depend on the amount needed. The limit of 200 steps keeps a level that never comes from
        // hanging it.
        for (int i = 0; i < 200 && !level.CanLevelUp(); ++i) row.Exp.SetValue(row.Exp.Value() + BigInteger(1000));
        ASSERT_TRUE(level.CanLevelUp());
        level.LevelUp();
        ASSERT_EQ(row.Level.Value(), before + 1);
        EXPECT_EQ(TextOf<UI_MainTop>(UI_MainTop::Texts::T_Level), std::to_string(before + 1));
        // ExpPerNeed is asked after the level up, so it measures against the new level's need. A
        // bar refreshed only when the experience is written would still show the share of the old
        // level, because the level is written later.
        EXPECT_EQ(TextOf<UI_MainTop>(UI_MainTop::Texts::T_ExpPercentage), UIs::PercentText(level.ExpPerNeed()));
        // The fill stops at 1 even if the experience left over already exceeds the next need: a
        // ratio of 1.2 gives a full bar.
        EXPECT_FLOAT_EQ(Layer<UI_MainTop>().Get<Image>(UI_MainTop::Images::IMG_Exp)->fillAmount(),
                        std::min(1.f, level.ExpPerNeed()));
    });
}

TEST_F(HudMainTest, ANicknameWithMarkupShowsAsTyped) {
    AtField([] {
        Controller::SettingController::Nickname = "<color=#FF0000>Bob</color>";
        // The nickname is a plain string that nobody watches, so the bar has to be told to read it
        // again.
        Layer<UI_MainTop>().SetNickname();
        const Text* name = Layer<UI_MainTop>().Get<Text>("T_Name");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text, "<color=#FF0000>Bob</color>");
        // The stored text would be the same with markup switched on; this flag is what makes the
        // tags appear as characters instead of colouring the name.
        EXPECT_FALSE(name->richText);
        // The nickname is static and outlives the test, so it is emptied for those that follow.
        Controller::SettingController::Nickname.clear();
    });
}

// The layers watch process-wide values; a layer gone with its objects must hear no more of them.
TEST_F(HudMainTest, ALayerThatIsGoneIsToldOfNoMoreChanges) {
    AtField([this] {
        Managers::Base::UIManager& ui = *Managers::Manager::UI();
        ui.CloseSceneUI(&Layer<UI_MainTop>());
        ui.CloseSceneUI(&Layer<UI_MainStage>());
        // Gives the closed layers time to be destroyed, so that the changes below meet no object
        // of theirs.
        RunFrames(2);
        // Each of these writes notifies whoever still watches the value. A watcher left behind by
        // a closed layer would now run on a destroyed object, so getting through the writes is the
        // main result of this test.
        Controller::CurrencyController::I().GetMoneyModel(Data::CurrencyType::Gold).SetValue(BigInteger(77));
        Controller::LevelController::Data().Exp.SetValue(BigInteger(3));
        Controller::TotalStatController::Power.SetValue(BigInteger(5));
        Controller::PlayController::Data().TimeLimit.SetValue(9);
        Controller::PlayController::Data().KillCount.SetValue(4);
        RunFrames(2);
        EXPECT_EQ(ui.GetSceneUI<UI_MainTop>(), nullptr);
    });
}

TEST_F(HudMainTest, EachRunStartShowsItsGoalAndEndsWithTheStageSave) {
    AtField([this] {
        // Installed before the move, since the save to be counted is made as the new run starts.
        SaveSpy saves;
        UI_MainStage& panel = Layer<UI_MainStage>();
        // A normal ladder stage not cleared yet: the kill bar and its mission.
        const int next = Controller::LevelController::Data().MaxStage.Value() + 1;
        Controller::LevelController::I().MoveStage(next);
        // The stage number alone is not enough, because the panel stays hidden between runs.
        // Waiting for both makes sure that the checks read the new run and not the one before.
        ASSERT_TRUE(RunUntil([&] { return Field().StageMeta().stage == next && panel.gameObject().activeSelf(); }));
        EXPECT_EQ(saves.Count(FORCESAVE::CLEAR_STAGE), 1);
        EXPECT_TRUE(panel.Get<GameObject>(UI_MainStage::Objects::CurrentStage)->activeSelf());
        EXPECT_TRUE(panel.Get<GameObject>(UI_MainStage::Objects::M_ToastMask)->activeSelf());
        // The goal is taken from the row the field itself plays by, so the texts below are
        // compared with the real number and not with a fixed one.
        const int goal = Fight::UnitRules().Call(&Fight::IUnitRules::StageRow)->GetStageGoalCount();
        EXPECT_TRUE(panel.Get<GameObject>(UI_MainStage::Objects::GreenBar)->activeSelf());
        EXPECT_FALSE(panel.Get<GameObject>(UI_MainStage::Objects::RedBar)->activeSelf());
        EXPECT_FALSE(panel.Get<GameObject>(UI_MainStage::Objects::IMG_ProfileBg)->activeSelf());
        EXPECT_FALSE(panel.Get<GameObject>(UI_MainStage::Objects::B_PromotionExit)->activeSelf());
        EXPECT_EQ(TextOf<UI_MainStage>(UI_MainStage::Texts::T_Mission), "Defeat " + std::to_string(goal) + " monsters");
        EXPECT_EQ(TextOf<UI_MainStage>(UI_MainStage::Texts::T_Stage), Field().GetStageName());
        RunFrames(2);
        // Monsters may already have fallen in these frames, so the expected text is built from the
        // current kill count instead of assuming 0.
        EXPECT_EQ(TextOf<UI_MainStage>(UI_MainStage::Texts::T_Count),
                  std::to_string(Controller::PlayController::Data().KillCount.Value()) + "/" + std::to_string(goal));

        // The game over hides the panel until the next run starts.
        Field().GameOver(Utils::GameOverType::StageMove, 2, Data::FieldType::Stage);
        // Checked without running a frame: the panel has to hide within the call, not when the
        // next run is set up.
        EXPECT_FALSE(panel.gameObject().activeSelf());
        EXPECT_FALSE(panel.Get<GameObject>(UI_MainStage::Objects::StageClear)->activeSelf());
    });
}

// An image without a sprite gives an empty name, so a comparison fails with a readable message
// instead of reading through null.
std::string SpriteOf(const Image& image) { return image.sprite ? image.sprite->name : std::string(); }

// Waits for the next run of the field to show the panel.
#define RUN_UNTIL_SHOWN(field)                                                                   \
    ASSERT_TRUE(RunUntil([&] {                                                                   \
        return Field().CurField() == (field) && Layer<UI_MainStage>().gameObject().activeSelf(); \
    })) << Utils::EnumToString(field)                                                            \
        << " while on " << Utils::EnumToString(Field().CurField()) << ", panel shown "           \
        << Layer<UI_MainStage>().gameObject().activeSelf()

TEST_F(HudMainTest, ABossStageShowsTheRedBarAndTheBossPortrait) {
    AtField([this] {
        Controller::LevelController::I().MoveStage(20);
        ASSERT_TRUE(RunUntil(
            [&] { return Field().StageMeta().stage == 20 && Layer<UI_MainStage>().gameObject().activeSelf(); }));
        UI_MainStage& panel = Layer<UI_MainStage>();
        EXPECT_TRUE(panel.Get<GameObject>(UI_MainStage::Objects::RedBar)->activeSelf());
        EXPECT_FALSE(panel.Get<GameObject>(UI_MainStage::Objects::GreenBar)->activeSelf());
        EXPECT_TRUE(panel.Get<GameObject>(UI_MainStage::Objects::IMG_ProfileBg)->activeSelf());
        // The portrait's sprite is named after the boss of the current row, so the expected name
        // is put together from the same row.
        const std::string boss = Fight::UnitRules().Call(&Fight::IUnitRules::StageRow)->GetBossResource();
        EXPECT_EQ(SpriteOf(*panel.Get<Image>(UI_MainStage::Images::IMG_Profile)), "UI_BossProfile_" + boss);
        EXPECT_EQ(TextOf<UI_MainStage>(UI_MainStage::Texts::T_Mission), "Defeat the boss!");
    });
}

TEST_F(HudMainTest, EachDungeonShowsItsOwnGoalAndPortrait) {
    struct Case {
        Data::FieldType field;
        int stage;
        bool red;
        bool handle;
        bool exit;
        const char* portrait;  // the dungeon's; none: a boss's or none
        bool startedByScreen;  // the entering screen (a story, a countdown) starts the run
    };
    // The columns red, handle and exit belong to the kind of dungeon. The promotion has red set to
    // false although it can show the red bar: that comes from its stage being a boss stage, which
    // the loop adds below.
    const Case cases[] = {
        {Data::FieldType::WeaponGrowth, 1, true, true, false, "UI_DungeonProfile_WeaponGrowth", false},
        {Data::FieldType::Awakening, 1, false, false, false, "UI_DungeonProfile_Awakening", false},
        {Data::FieldType::Promotion, 1, false, false, true, nullptr, true},
    };
    AtField([&] {
        for (const Case& c : cases) {
            EnterDungeon(c.field, c.stage, c.startedByScreen);
            RUN_UNTIL_SHOWN(c.field);
            UI_MainStage& panel = Layer<UI_MainStage>();
            const std::string name = Utils::EnumToString(c.field);
            // A boss fight of any field takes the red bar; the promotion's shows its boss.
            const bool boss = Field().StageMeta().type == Data::StageType::Boss;
            const Data::IDbStage* row = Fight::UnitRules().Call(&Fight::IUnitRules::StageRow);
            // The dungeon's own portrait wins over a boss's, and an empty name means that no
            // portrait is expected. Weapon growth gets its own sprite whether or not its stage is
            // a boss stage; the promotion has none of its own, so it shows its boss if there is
            // one.
            const std::string portrait = c.portrait ? c.portrait
                                         : boss     ? "UI_BossProfile_" + row->GetBossResource()
                                                    : std::string();
            // The two bars exclude each other: the red one shows for red or boss, and the green
            // one for exactly the opposite.
            EXPECT_EQ(panel.Get<GameObject>(UI_MainStage::Objects::RedBar)->activeSelf(), c.red || boss) << name;
            EXPECT_EQ(panel.Get<GameObject>(UI_MainStage::Objects::GreenBar)->activeSelf(), !c.red && !boss) << name;
            EXPECT_EQ(panel.Get<engine::ui::Slider>(UI_MainStage::Sliders::Slider_RedProgress)
                          ->handleRect->gameObject()
                          .activeSelf(),
                      c.handle)
                << name;
            EXPECT_EQ(panel.Get<GameObject>(UI_MainStage::Objects::B_PromotionExit)->activeSelf(), c.exit) << name;
            EXPECT_EQ(panel.Get<GameObject>(UI_MainStage::Objects::IMG_ProfileBg)->activeSelf(), !portrait.empty())
                << name;
            if (!portrait.empty()) {
                EXPECT_EQ(SpriteOf(*panel.Get<Image>(UI_MainStage::Images::IMG_Profile)), portrait) << name;
            }
            // Compares two truths, so it works both ways: a fight with the red bar must have this
            // mission text, and any other must not.
            EXPECT_EQ(TextOf<UI_MainStage>(UI_MainStage::Texts::T_Mission) == "Defeat the boss!", c.red || boss)
                << name;
            // The dungeon whose slider has a handle counts down the monsters left, while the
            // ladder counts kills. The number alive is read right before the comparison, since it
            // changes during the run.
            if (c.handle) {
                RunFrames(3);
                const int alive = Controller::PlayController::Data().MonsterCount.Value();
                EXPECT_EQ(TextOf<UI_MainStage>(UI_MainStage::Texts::T_Count), "Monsters left: " + std::to_string(alive))
                    << name;
            }
            // The promotion is left by its own exit button; the others as the right column would.
            if (c.exit) {
                Tap(*panel.Get<GameObject>(UI_MainStage::Objects::B_PromotionExit));
            } else {
                Field().GiveUpDungeon();
            }
            // Both ways out must bring the field back to the ladder at once; the panel follows
            // only when the next ladder run starts, which is waited for next.
            EXPECT_EQ(Field().CurField(), Data::FieldType::Stage) << name;
            RUN_UNTIL_SHOWN(Data::FieldType::Stage);
            // The player lands back on the entrance of the dungeon left; the next case starts from the field.
            Managers::Manager::UI()->CloseAllPopupUI(false);
            RunFrames(2);
        }
    });
}

TEST_F(HudMainTest, TheTrainingGroundShowsItsOwnLayersAndNoStageSave) {
    AtField([this] {
        // Declared before the object that installs it, so the recorder is destroyed after it and
        // stays valid for as long as the HUD can call it.
        RecordingPopups popups;
        Replaced<UIs::IHudPopups> installed(UIs::HudPopups(), popups);
        SaveSpy saves;
        EnterDungeon(Data::FieldType::TrainingDungeon, 1, true);
        // The training ground shows its layers through the popup interface, so the recorder's
        // count is the sign that its run has begun. The stage panel cannot serve as one, because
        // it stays hidden here.
        ASSERT_TRUE(RunUntil([&] { return popups.trainingShown > 0; }))
            << Utils::EnumToString(Field().CurField()) << " panel shown "
            << Layer<UI_MainStage>().gameObject().activeSelf();
        EXPECT_FALSE(Layer<UI_MainStage>().gameObject().activeSelf());
        // A ladder run saves as it starts; entering the training ground must not, as no stage was
        // cleared.
        EXPECT_EQ(saves.Count(FORCESAVE::CLEAR_STAGE), 0);
        // A long absence in the training ground closes its layers through the panel.
        Managers::Base::AbsenceScreens().Call(&Managers::Base::IAbsenceScreens::RemoveTrainingStage);
        EXPECT_EQ(popups.trainingClosed, 1);
    });
}

TEST_F(HudMainTest, TheNextStageButtonMovesOnFromAClearedStageAndRefusesAtTheLast) {
    AtField([this] {
        Data::DbUserLevel& row = Controller::LevelController::Data();
        // With stage 5 reached, stage 3 counts as cleared, so the panel shows its cleared view in
        // place of the mission and the count.
        row.MaxStage.SetValue(5);
        Controller::LevelController::I().MoveStage(3);
        ASSERT_TRUE(RunUntil(
            [&] { return Field().StageMeta().stage == 3 && Layer<UI_MainStage>().gameObject().activeSelf(); }));
        UI_MainStage& panel = Layer<UI_MainStage>();
        EXPECT_TRUE(panel.Get<GameObject>(UI_MainStage::Objects::StageClear)->activeSelf());
        EXPECT_FALSE(panel.Get<GameObject>(UI_MainStage::Objects::CurrentStage)->activeSelf());
        EXPECT_FALSE(panel.Get<GameObject>(UI_MainStage::Objects::M_ToastMask)->activeSelf());
        EXPECT_EQ(panel.Get<Image>(UI_MainStage::Images::B_Next)->material, Define::GetUIMaterial(false));
        Tap(panel.Get<Image>(UI_MainStage::Images::B_Next)->gameObject());
        // The button works by switching auto progress on. That is visible at once, while the move
        // to a later stage takes time and is waited for.
        EXPECT_TRUE(Controller::SettingController::Data().IsAutoProgress.Value());
        EXPECT_TRUE(RunUntil([&] { return row.Stage.Value() > 3; }));

        // The first tap left auto progress on. It has to be off again, or the field would move by
        // itself and the refusal below could not be told from the earlier tap.
        Controller::SettingController::I().SetAutoProgress(false);
        // Stages are numbered from 1, so the number of rows is also the number of the last stage.
        const int last = Data::DbStageLevel::Count();
        row.MaxStage.SetValue(last);
        Controller::LevelController::I().MoveStage(last);
        ASSERT_TRUE(RunUntil(
            [&] { return Field().StageMeta().stage == last && Layer<UI_MainStage>().gameObject().activeSelf(); }));
        // The argument is true where the button refuses and false where it works, so the player
        // can see the difference before touching it.
        EXPECT_EQ(panel.Get<Image>(UI_MainStage::Images::B_Next)->material, Define::GetUIMaterial(true));
        Tap(panel.Get<Image>(UI_MainStage::Images::B_Next)->gameObject());
        EXPECT_FALSE(Controller::SettingController::Data().IsAutoProgress.Value());
        EXPECT_EQ(ToastText(), "This is the last stage.");
    });
}

// Runs without the recorder, so the tap goes through the real popups and has to open the player
// card itself.
TEST_F(HudMainTest, ThePlayerInformationButtonOpensThePlayerCard) {
    AtField([this] {
        Tap(*Layer<UI_MainTop>().Get<GameObject>(UI_MainTop::Objects::B_PlayerInfo));
        RunFrames(2);
        EXPECT_NE(Managers::Manager::UI()->GetPopupUI<UIs::UI_PlayerInfo>(), nullptr);
    });
}

// Reads the canvas on the screen's own object, so it can be used only for screens that have one
// there.
int OrderOf(const UIBases::UI_Base& screen) {
    return screen.gameObject().GetComponent<engine::ui::Canvas>()->sortingOrder();
}

TEST_F(HudMainTest, TheMenuDrawsAboveItsPopupAndThePopupsOpenedFromIt) {
    struct Case {
        Buttons button;
        int addedOrder;                  // of a popup opened from inside the menu's popup
        std::optional<int> panelOffset;  // the popup's own panel, from the popup's order
    };
    // With the menu's popup at order n, the menu lies at n + 1 and a popup opened from inside at n
    // + 1 + addedOrder. That is n + 2 for the shop, the inventory and the skills, and n + 3 for
    // the pets. The panel of the skill popup goes to n + 1 and that of the pet popup to n, while
    // the other two ask for none.
    const Case cases[] = {{Buttons::B_Shop, 1, std::nullopt},
                          {Buttons::B_Inventory, 1, std::nullopt},
                          {Buttons::B_Skill, 1, 1},
                          {Buttons::B_Pet, 2, 0}};
    AtField([&] {
        RecordingPopups popups;
        Replaced<UIs::IHudPopups> installed(UIs::HudPopups(), popups);
        Managers::Base::UIManager& ui = *Managers::Manager::UI();
        UI_MainBottom& bottom = Layer<UI_MainBottom>();
        for (const Case& c : cases) {
            const std::string name(engine::ui::BindNames<Buttons>()[static_cast<std::size_t>(c.button)]);
            // Emptied for each button, so that the comparison below sees this button's request
            // only.
            popups.panelOrders.clear();
            UIBases::UI_Popup* popup = bottom.OpenPopup(c.button);
            ASSERT_NE(popup, nullptr);
            // One menu popup at a time: the one before was closed.
            EXPECT_EQ(ui.PopupCount(), 1) << name;
            const int order = OrderOf(*popup);
            EXPECT_EQ(OrderOf(bottom), order + 1) << name;
            EXPECT_EQ(bottom.curOpened(), c.button) << name;
            GameObject* close = bottom.Get<GameObject>(Buttons::B_Close);
            EXPECT_TRUE(close->activeSelf()) << name;
            // The close button is moved onto the button that was pressed, so the same spot opens
            // and closes the popup.
            EXPECT_EQ(engine::ui::RectTransform::Of(*close).anchoredPosition(),
                      engine::ui::RectTransform::Of(*bottom.Get<GameObject>(c.button)).anchoredPosition())
                << name;
            if (c.panelOffset) {
                EXPECT_EQ(popups.panelOrders,
                          (std::vector<std::pair<Buttons, int>>{{c.button, order + *c.panelOffset}}))
                    << name;
            } else {
                EXPECT_TRUE(popups.panelOrders.empty()) << name;
            }
            // Opened directly and so not marked as the menu's. Closing it again leaves the menu
            // open, and the next round starts with one popup to replace.
            UI_MenuTestPopup* inner = ui.ShowPopupUI<UI_MenuTestPopup>();
            EXPECT_EQ(OrderOf(*inner), order + 1 + c.addedOrder) << name;
            ui.ClosePopupUI();
        }
        // The close button closes everything and puts the menu to rest.
        ui.ShowPopupUI<UI_MenuTestPopup>();
        Tap(*bottom.Get<GameObject>(Buttons::B_Close));
        EXPECT_EQ(ui.PopupCount(), 0);
        EXPECT_FALSE(bottom.curOpened().has_value());
        EXPECT_EQ(OrderOf(bottom), 0);
        EXPECT_FALSE(bottom.Get<GameObject>(Buttons::B_Close)->activeSelf());
        // The pet popup was the last one opened and had added 2. If that stayed behind, the next
        // popup would open at running + 2 instead of at running.
        const int running = ui.Order();
        EXPECT_EQ(OrderOf(*ui.ShowPopupUI<UI_MenuTestPopup>()), running) << "no added order left at rest";
        // A popup opened elsewhere stays, and the menu's opens above it.
        bottom.OpenPopup(Buttons::B_Character);
        EXPECT_EQ(ui.PopupCount(), 2);
    });
}

TEST_F(HudMainTest, TheVipShortcutClosesTheTopPopupAndOpensTheShopOnItsVipTab) {
    AtField([this] {
        RecordingPopups popups;
        Replaced<UIs::IHudPopups> installed(UIs::HudPopups(), popups);
        Managers::Base::UIManager& ui = *Managers::Manager::UI();
        // Not a popup of the menu, so the shortcut has to close it without help from the menu.
        ui.ShowPopupUI<UI_MenuTestPopup>();
        Tap(*Layer<UI_MainTop>().Get<GameObject>(UI_MainTop::Objects::IMG_BG));
        EXPECT_EQ(popups.shown, std::vector<Buttons>{Buttons::B_Shop});
        EXPECT_EQ(popups.tabs, std::vector<Data::ShopCategoryType>{Data::ShopCategoryType::VIP});
        EXPECT_TRUE(popups.shopOpenWhenTabbed);
        EXPECT_EQ(ui.PopupCount(), 1) << "the popup open before was closed";
        EXPECT_EQ(Layer<UI_MainBottom>().curOpened(), Buttons::B_Shop);
        // With the menu's popup open, the shortcut goes through the menu's own close first.
        Tap(*Layer<UI_MainTop>().Get<GameObject>(UI_MainTop::Objects::IMG_BG));
        // Closing the shop resets the menu through WhenPopupClosed before the shop opens again.
        // One popup must be left: two would mean that the old one stayed, and none that the reset
        // took the new one along.
        EXPECT_EQ(ui.PopupCount(), 1);
        Tap(*Layer<UI_MainTop>().Get<GameObject>(UI_MainTop::Objects::B_PlayerInfo));
        EXPECT_EQ(popups.playerInfo, 1);
    });
}

// A new player's pet button waits for its stage: it shows its lock and tells how to open it, and
// opens its popup once the stage is reached, without the menu being built again.
TEST_F(HudMainTest, ALockedMenuButtonTellsHowToOpenItAndOpensOnceItsFeatureDoes) {
    AtField([this] {
        RecordingPopups popups;
        Replaced<UIs::IHudPopups> installed(UIs::HudPopups(), popups);
        const Data::DbLock& lock = *Data::DbLock::Get(Data::LockType::Pet);
        // Goal is a stage number only under this condition, and the lines below write it into
        // MaxStage.
        ASSERT_EQ(lock.Condition, Data::LockConditionType::Stage);
        Data::DbUserLevel& row = Controller::LevelController::Data();
        // The player has to start below the goal, otherwise the button would be open from the
        // beginning.
        ASSERT_LT(row.MaxStage.Value(), lock.Goal);
        // The same object is used before and after the unlocking, so the button has to change in
        // place.
        GameObject& pet = *Layer<UI_MainBottom>().Get<GameObject>(Buttons::B_Pet);
        EXPECT_TRUE(pet.FindChild("IMG_Lock")->activeSelf());
        EXPECT_FALSE(pet.FindChild("T_PetName")->activeSelf());
        Tap(pet);
        // A tap on a locked button must not reach the popups at all; the toast is its only answer.
        EXPECT_TRUE(popups.shown.empty());
        EXPECT_EQ(ToastText(), UIs::UI_Locked::LockText(lock));

        // Set to the goal itself, not above it: reaching the stage is enough.
        row.MaxStage.SetValue(lock.Goal);
        RunFrames(2);
        EXPECT_FALSE(pet.FindChild("IMG_Lock")->activeSelf());
        EXPECT_TRUE(pet.FindChild("T_PetName")->activeSelf());
        Tap(pet);
        EXPECT_EQ(popups.shown, std::vector<Buttons>{Buttons::B_Pet});
    });
}

TEST_F(HudMainTest, EachMenuBadgeLightsForItsOwnFlags) {
    struct Case {
        UI_MainBottom::Badges badge;
        // A pointer to member lets one loop raise a different flag of the same row for each case.
        Data::DbField<bool> Data::DbUserBadge::*flag;
    };
    // The character dot is listed twice because either of its two flags has to light it alone.
    const Case cases[] = {
        {UI_MainBottom::Badges::IMG_CharacterBadge, &Data::DbUserBadge::Promotion},
        {UI_MainBottom::Badges::IMG_CharacterBadge, &Data::DbUserBadge::LevelUp},
        {UI_MainBottom::Badges::IMG_InventoryBadge, &Data::DbUserBadge::Necklace},
        {UI_MainBottom::Badges::IMG_SummonBadge, &Data::DbUserBadge::Summon},
        {UI_MainBottom::Badges::IMG_PetBadge, &Data::DbUserBadge::Book},
    };
    AtField([&] {
        // Every feature of the menu open, nothing else to light a dot: no gold for a stat.
        Controller::LevelController::Data().MaxStage.SetValue(100);
        Controller::CurrencyController::I().GetMoneyModel(Data::CurrencyType::Gold).SetValue(BigInteger(0));
        Data::DbUserBadge& flags = Controller::BadgeController::Data();
        // All the flags go down before the first check, including those outside the table, so that
        // a lit dot can come only from the flag of its own case.
        for (const Case& c : cases) (flags.*c.flag).SetValue(false);
        flags.LevelPoint.SetValue(false);
        flags.Title.SetValue(false);
        for (auto& stat : flags.Stats.Value()) stat->SetValue(false);
        RunFrames(2);
        UI_MainBottom& bottom = Layer<UI_MainBottom>();
        for (const Case& c : cases) {
            const std::string name(engine::ui::BindNames<UI_MainBottom::Badges>()[static_cast<std::size_t>(c.badge)]);
            Image& dot = *bottom.Get<Image>(c.badge);
            // A dot lit beforehand would make the next check pass for the wrong reason, so the
            // test stops here.
            ASSERT_FALSE(dot.enabled()) << name << " is lit by something else";
            (flags.*c.flag).SetValue(true);
            RunFrames(2);
            EXPECT_TRUE(dot.enabled()) << name;
            (flags.*c.flag).SetValue(false);
            // Lowering the flag has to put the dot out again, which also leaves a clean start for
            // the next case.
            RunFrames(2);
            EXPECT_FALSE(dot.enabled()) << name;
        }
    });
}

}  // namespace

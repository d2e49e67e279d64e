/*
 * Drives the account setting popup and its two panels, one for deleting the account and one for
 * logging out, through clicks on the real controls. The fixture sets a nickname and opens the
 * popup; a test then opens a panel from the popup and reaches into it with Control. Deletion
 * depends on the typed nickname, and logging out goes through the ILogout seam, where a recorder
 * can stand in for the backend.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/Seam.h"
#include "engine/ui/InputField.h"
#include "rules/SettingController.h"
#include "ui/hud/login/UI_AccountSetting.h"
#include "ui/hud/login/UI_DeleteAccount.h"
#include "ui/hud/login/UI_Logout.h"
#include "ui/widgets/WidgetFixture.h"
#include "userdata/DbUserSetting.h"

namespace WidgetTest {
namespace {

using engine::GameObject;
using UIs::UI_AccountSetting;
using UIs::UI_DeleteAccount;
using UIs::UI_Logout;

class LogoutRecorder final : public UIs::ILogout {
public:
    void Logout() override { ++logouts; }
    int logouts = 0;
};

class UI_AccountSettingTest : public WidgetFixture {
protected:
    // The nickname is in place before the popup opens; it is what the deletion panel compares the
    // typed text with.
    UI_AccountSettingTest() {
        Controller::SettingController::Nickname = "Hero";
        Data::DbUserSetting::Set();
        popup_ = UIs::ShowAccountSetting();
    }
    // The nickname is static and would otherwise carry over into later tests.
    ~UI_AccountSettingTest() override { Controller::SettingController::Nickname.clear(); }

    GameObject* Part(UI_AccountSetting::GameObjects member) const { return popup_->Get<GameObject>(member); }
    GameObject* DeletePanel() const { return popup_->Panel(UI_AccountSetting::kDeletePanel); }
    GameObject* LogoutPanel() const { return popup_->Panel(UI_AccountSetting::kLogoutPanel); }
    // The panel's control, bound on its first frame.
    template <class Panel>
    GameObject* Control(GameObject* panel, typename Panel::GameObjects member) {
        // Without this frame the panel's controls are not bound yet, so the panel has to be opened
        // before its control is asked for.
        engine_.RunFrame();
        return panel->GetComponent<Panel>()->template Get<GameObject>(member);
    }

    UI_AccountSetting* popup_ = nullptr;
    LogoutRecorder recorder_;
};

TEST_F(UI_AccountSettingTest, EachButtonShowsItsPanelAndEachPanelHidesItself) {
    ASSERT_NE(popup_, nullptr);
    EXPECT_FALSE(DeletePanel()->activeSelf());
    EXPECT_FALSE(LogoutPanel()->activeSelf());

    Click(Part(UI_AccountSetting::GameObjects::B_DeleteAccount));
    EXPECT_TRUE(DeletePanel()->activeSelf());
    Click(Control<UI_DeleteAccount>(DeletePanel(), UI_DeleteAccount::GameObjects::IMG_Dimmed));
    EXPECT_FALSE(DeletePanel()->activeSelf());

    // Both ways out of the logout panel are tried, and the panel is opened again for each.
    for (auto hiding : {UI_Logout::GameObjects::IMG_Dimmed, UI_Logout::GameObjects::B_Cancel}) {
        Click(Part(UI_AccountSetting::GameObjects::B_Logout));
        EXPECT_TRUE(LogoutPanel()->activeSelf());
        Click(Control<UI_Logout>(LogoutPanel(), hiding));
        EXPECT_FALSE(LogoutPanel()->activeSelf());
    }
    EXPECT_EQ(UI().PopupCount(), 1) << "the panels hide themselves, not the popup";
    EXPECT_EQ(ShownToast(), nullptr);
}

TEST_F(UI_AccountSettingTest, OnlyTheExactNicknameAsksForTheDeletion) {
    Click(Part(UI_AccountSetting::GameObjects::B_DeleteAccount));
    GameObject* button = Control<UI_DeleteAccount>(DeletePanel(), UI_DeleteAccount::GameObjects::B_Delete);
    auto* input = DeletePanel()->GetComponentInChildren<engine::ui::InputField>();
    // A trailing space, another case, a leading space and an empty field are all refused, so the
    // comparison neither trims nor ignores case.
    for (const char* typed : {"Hero ", "hero", " Hero", ""}) {
        // Clears the toast of the previous round, which would otherwise satisfy the check below.
        HideToast();
        input->SetText(typed);
        Click(button);
        EXPECT_EQ(ToastLine(), "The nickname does not match.") << '"' << typed << '"';
        EXPECT_TRUE(DeletePanel()->activeSelf());
    }
    HideToast();
    input->SetText("Hero");
    // No backend connection here: the deletion the exact nickname asks for is refused loudly.
    EXPECT_THROW(Click(button), std::logic_error);
    EXPECT_EQ(ShownToast(), nullptr);
}

TEST_F(UI_AccountSettingTest, TheLogOutGoesToTheBackendConnection) {
    Click(Part(UI_AccountSetting::GameObjects::B_Logout));
    GameObject* button = Control<UI_Logout>(LogoutPanel(), UI_Logout::GameObjects::B_Logout);
    // With no ILogout installed the click throws instead of doing nothing.
    EXPECT_THROW(Click(button), Utils::SeamNotInstalledException);
    // Holds until the end of the test; the recorder is a fixture member and so outlives it.
    const Utils::SeamInstall<UIs::ILogout> install(UI_Logout::Backend(), recorder_);
    Click(button);
    EXPECT_EQ(recorder_.logouts, 1);
}

}  // namespace
}  // namespace WidgetTest

#include "ui/Screens.h"

#include <utility>
#include <vector>

#include "core/CIScene.h"
#include "core/ScrollViewComponents.h"
#include "engine/template/ScreenCatalog.h"
#include "ui/hud/UI_FadeOnScene.h"
#include "ui/hud/UI_Login.h"
#include "ui/hud/login/UI_AccountSetting.h"
#include "ui/hud/login/UI_DeleteAccount.h"
#include "ui/hud/login/UI_Logout.h"
#include "ui/hud/main/UI_MainAdBuff.h"
#include "ui/hud/main/UI_MainAdBuff_Item.h"
#include "ui/hud/main/UI_MainEvents.h"
#include "ui/hud/main/UI_MainGuild.h"
#include "ui/hud/main/UI_MainLeft.h"
#include "ui/hud/main/UI_MainQuest.h"
#include "ui/hud/main/UI_MainRight.h"
#include "ui/hud/notices/UI_Toast.h"
#include "ui/hud/widgets/UI_DefaultPopup.h"
#include "ui/hud/widgets/UI_Fade.h"
#include "ui/hud/widgets/UI_MessageBox.h"
#include "ui/hud/widgets/UI_PowerToast.h"
#include "ui/hud/widgets/UI_SettingToggle.h"
#include "ui/hud/widgets/UI_Star.h"

namespace UIs {

void RegisterScreens(engine::ComponentRegistry& components, engine::ScreenCatalog& screens) {
    Features::RegisterScrollViewComponents(components);
    std::vector<engine::ScreenDecl> declarations{
        Scenes::CIScene::Declaration(),  UI_Login::Declaration(),       UI_FadeOnScene::Declaration(),
        UI_Toast::Declaration(),         UI_UpdateToast::Declaration(), UI_DefaultPopup::Declaration(),
        UI_MessageBox::Declaration(),    UI_Fade::Declaration(),        UI_SettingToggle::Declaration(),
        UI_Star::Declaration(),          UI_PowerToast::Declaration(),  UI_AccountSetting::Declaration(),
        UI_DeleteAccount::Declaration(), UI_Logout::Declaration()};
    for (engine::ScreenDecl decl : {UI_MainRight::Declaration(), UI_MainLeft::Declaration(), UI_MainQuest::Declaration(),
                                    UI_MainEvents::Declaration(), UI_MainAdBuff::Declaration(),
                                    UI_MainAdBuff_Item::Declaration(), UI_MainGuild::Declaration()}) {
        declarations.push_back(std::move(decl));
    }
    for (engine::ScreenDecl& decl : declarations) screens.Register(std::move(decl));
}

}  // namespace UIs

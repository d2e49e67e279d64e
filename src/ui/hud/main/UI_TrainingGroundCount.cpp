#include "ui/hud/main/UI_TrainingGroundCount.h"

#include <string>
#include <utility>

#include "core/Manager.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "engine/Engine.h"

namespace UIs {

engine::ScreenDecl UI_TrainingGroundCount::Declaration() {
    return UIBases::DeclareScreen<UI_TrainingGroundCount>(Managers::Base::UIManager::kSceneFolder);
}

bool UI_TrainingGroundCount::Init() {
    if (!UI_Scene::Init()) return false;
    BindAll(Bindings{});
    return true;
}

void UI_TrainingGroundCount::Count(int seconds, std::function<void()> done) {
    Init();
    engine::Engine::Current().scheduler().Start(Counting(seconds, std::move(done)), {}, Life());
}

engine::Routine UI_TrainingGroundCount::Counting(int seconds, std::function<void()> done) {
    for (int left = seconds; left > 0; --left) {
        Get<engine::ui::Text>(Texts::T_Count)->text = std::to_string(left);
        co_await engine::WaitForSecondsRealtime{1};
    }
    if (done) done();
    if (Managers::Base::UIManager* ui = Managers::Manager::UI()) ui->CloseSceneUI(this);
}

}  // namespace UIs

/*
 * Fills and runs the result layer that a subclass completes: the subclass's Set calls SetResult
 * for the marks and reward cells, then writes its own texts. The opening animation reaches
 * PlayParticles by its registered name, and the close button hands the layer to the UI manager to
 * be closed. Reward cells stay in items_ and are reused by later results.
 */
#include "ui/world/dungeon/UI_GroundClear.h"

#include "core/Extension.h"
#include "core/Manager.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/ui/Canvas.h"

namespace UIs {

void UI_GroundClear::RegisterEvents() { engine::AnimationEvents::Register("PlayParticles", &UI_GroundClear::PlayParticles); }

bool UI_GroundClear::Init() {
    if (!UI_Scene::Init()) return false;
    BindAll(SharedBindings{});
    if (engine::GameObject* close = gameObject().FindInChildren(kClose)) {
        Utils::Extension::BindEvent(
            close, [] { return true; }, [this](auto&) { Close(); }, Utils::UIEffectType::None);
    }
    if (auto* canvas = gameObject().GetComponent<engine::ui::Canvas>()) canvas->SetSortingOrder(kSortingOrder);
    return true;
}

void UI_GroundClear::SetResult(const std::vector<Data::DbReward>& rewards, bool isBest) {
    // Init is virtual, so this runs the subclass's Init too, and its texts are bound before Set
    // writes them.
    Init();
    if (engine::GameObject* none = Get<engine::GameObject>(Objects::T_NoReward)) none->SetActive(rewards.empty());
    if (engine::GameObject* best = Get<engine::GameObject>(Objects::T_BestRecord)) best->SetActive(isBest);
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        // Cells are added one at a time at the end, so index i exists by the time it is read
        // below.
        if (i == items_.size()) {
            items_.emplace_back(
                Managers::Manager::UI()->MakeSubItem<UI_Normal_Item>(Get<engine::GameObject>(Objects::Rewards)));
        }
        if (UI_Normal_Item* cell = items_[i].Get()) {
            cell->Set(rewards[i]);
            cell->gameObject().SetActive(true);
        }
    }
    // Three rewards followed by a result with one leave cells 1 and 2 to hide here.
    for (std::size_t i = rewards.size(); i < items_.size(); ++i) {
        if (UI_Normal_Item* cell = items_[i].Get()) cell->gameObject().SetActive(false);
    }
}

void UI_GroundClear::PlayParticles(int max) {
    constexpr Particles kOrder[] = {Particles::P_ImpactFlash, Particles::P_Dust};
    // The counter carries over between calls: 0 and then 1 play one effect each, while a first
    // call with 1 plays both. An effect that is inactive at its turn is passed over and still
    // counts as played.
    for (; prevPlayed_ <= max; ++prevPlayed_) {
        if (prevPlayed_ < 0 || prevPlayed_ >= static_cast<int>(std::size(kOrder))) continue;
        engine::ParticleSystem* particles = Get<engine::ParticleSystem>(kOrder[prevPlayed_]);
        if (particles && particles->gameObject().activeInHierarchy()) particles->Restart(true);
    }
}

void UI_GroundClear::Close() {
    if (Managers::Base::UIManager* ui = Managers::Manager::UI()) ui->CloseSceneUI(this);
}

}  // namespace UIs

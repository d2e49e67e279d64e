/*
 * Plays the opening of a shelf's book and unseals the shelf when the clip ends. Set keeps the
 * shelf and starts the clip; WhenAnimationDone, registered under its name as an animation event,
 * then finishes the work and closes the scene.
 */
#include "ui/hero/pet/UI_PetSummonEffect.h"

#include "core/Manager.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "ui/hero/pet/PetParts.h"
#include "userdata/DbUserBookshelf.h"

namespace UIs {

engine::ScreenDecl UI_PetSummonEffect::Declaration() {
    return UIBases::DeclareScreen<UI_PetSummonEffect>(Managers::Base::UIManager::kSceneFolder);
}

bool UI_PetSummonEffect::Init() {
    if (!UI_Scene::Init()) return false;
    // The static makes the registration happen once for the program, however many of these scenes
    // are made.
    static const bool registered = [] {
        engine::AnimationEvents::Register("WhenAnimationDone", &UI_PetSummonEffect::WhenAnimationDone);
        return true;
    }();
    static_cast<void>(registered);
    BindAll(Bindings{});
    gameObject().GetOrAddComponent<engine::ui::Canvas>()->SetSortingOrder(kSortingOrder);
    animator_ = gameObject().GetOrAddComponent<engine::Animator>();
    return true;
}

void UI_PetSummonEffect::Set(Data::DbUserBookshelf& shelf) {
    Init();
    // The shelf is not owned and must outlive the clip, because WhenAnimationDone reads it.
    bookshelf_ = &shelf;
    PetParts::ShowBookIcon(Get<engine::ui::Image>(Images::IMG_SealedBook), shelf.BookType);
    animator_->Play(kOpenClip);
}

void UI_PetSummonEffect::WhenAnimationDone() {
    Data::DbUserBookshelf* shelf = bookshelf_;
    // Cleared before Unseal, so a second event finds no shelf and only asks to close the scene.
    bookshelf_ = nullptr;
    // Granted once, and only for a book still on its shelf.
    if (shelf && shelf->HaveBook.Value()) shelf->Unseal();
    if (auto* ui = Managers::Manager::UI()) ui->CloseSceneUI(this);
}

}  // namespace UIs

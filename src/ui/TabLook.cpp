/*
 * Gives a tab button one of two looks: the open tab gets height 7.92 and the selected sprite, a
 * closed one 22.83.
 */
#include "ui/TabLook.h"

#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "engine/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace UIs {

void TabLook::Show(engine::ui::Image& button, bool open) {
    button.gameObject().transform().localPosition.y = open ? kOpenHeight : kHeight;
    button.sprite = Managers::Manager::Resource()->Load<engine::Sprite>(open ? kOpenSprite : kSprite);
}

}  // namespace UIs

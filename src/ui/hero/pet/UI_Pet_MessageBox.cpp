/*
 * Asks for confirmation inside the pet popup. SetUp wires the two buttons and hides the cover; Set
 * then hands both callbacks to the base panel and shows the cover with the message.
 */
#include "ui/hero/pet/UI_Pet_MessageBox.h"

#include <utility>

#include "core/Extension.h"
#include "core/Functions.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/hero/inventory/EquipmentView.h"
#include "ui/hero/pet/PetParts.h"

namespace UIs {

engine::ScreenDecl UI_Pet_MessageBox::Declaration() { return PetParts::DeclarePanel<UI_Pet_MessageBox>(kObjectPath); }

void UI_Pet_MessageBox::SetUp() {
    BindAll(Bindings{});
    PetParts::BindClick(Get<engine::GameObject>(GameObjects::B_Synthetic), [this] { OnAction(); });
    PetParts::BindClick(Get<engine::GameObject>(GameObjects::B_Cancel), [this] { OnClose(); });
    EquipmentView::SetActive(Get<engine::GameObject>(GameObjects::IMG_MessageCover), false);
}

// Both callbacks are moved into Open, so nothing after that call may use them. SetUp leaves the
// cover hidden, which is why Set has to turn it on.
void UI_Pet_MessageBox::Set(const std::string& text, std::function<void()> action, std::function<void()> afterClose) {
    Open(std::move(action), std::move(afterClose));
    EquipmentView::SetActive(Get<engine::GameObject>(GameObjects::IMG_MessageCover), true);
    EquipmentView::SetText(Get<engine::ui::Text>(Texts::T_Message), text);
}

}  // namespace UIs

/*
 * Fills one recycled chat row. Awake looks the two texts up once and keeps handles to them, and
 * each later update writes the message through those handles, skipping a text that was not found.
 * The base versions run first in both methods.
 */
#include "ui/world/chat/UI_Chat_Item.h"

#include "core/Util.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace UIs {

void UI_Chat_Item::Awake() {
    DynamicScrollObject::Awake();
    nicknameText_ = engine::Handle<engine::ui::Text>(Util::FindChild<engine::ui::Text>(&gameObject(), kNickname, true));
    messageText_ = engine::Handle<engine::ui::Text>(Util::FindChild<engine::ui::Text>(&gameObject(), kMessage, true));
}

void UI_Chat_Item::UpdateScrollObject(const ChatItem& chat, int index) {
    DynamicScrollObject::UpdateScrollObject(chat, index);
    if (engine::ui::Text* nickname = nicknameText_.Get()) nickname->text = chat.nickname;
    if (engine::ui::Text* message = messageText_.Get()) message->text = chat.message;
}

}  // namespace UIs

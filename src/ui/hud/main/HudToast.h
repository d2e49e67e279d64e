#pragma once

namespace UIs {

// The one-line toast of a text id.
void ShowHudToast(int textId);

}  // namespace UIs

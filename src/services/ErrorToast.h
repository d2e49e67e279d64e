#pragma once

#include "core/Seam.h"

namespace Managers {

// The single toast that tells the player a backend request failed, by text id.
class IErrorToast {
public:
    virtual ~IErrorToast() = default;
    virtual void Show(int textId) = 0;
    // The same, played at the speed given (1 is the normal pace), for a notice that must stay longer.
    virtual void ShowSlowly(int textId, float speed) = 0;
};

Utils::Seam<IErrorToast>& ErrorToast();

}  // namespace Managers

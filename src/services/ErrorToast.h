#pragma once

#include "core/Seam.h"

namespace Managers {

// The single toast that tells the player a backend request failed, by text id.
class IErrorToast {
public:
    virtual ~IErrorToast() = default;
    virtual void Show(int textId) = 0;
};

Utils::Seam<IErrorToast>& ErrorToast();

}  // namespace Managers

#pragma once

#include <vector>

#include "core/Seam.h"
#include "services/ErrorToast.h"

namespace Managers::test {

// Notes every error toast shown while it lives.
class RecordingToast final : public IErrorToast {
public:
    void Show(int textId) override { shown.push_back(textId); }
    void ShowSlowly(int textId, float) override { shown.push_back(textId); }
    std::vector<int> shown;

private:
    Utils::SeamInstall<IErrorToast> install_{ErrorToast(), *this};
};

}  // namespace Managers::test

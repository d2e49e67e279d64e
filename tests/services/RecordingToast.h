#pragma once

#include <vector>

#include "core/Seam.h"
#include "services/ErrorToast.h"

namespace Managers::test {

// Notes every error toast shown while it lives.
class RecordingToast final : public IErrorToast {
public:
    void Show(int textId) override { shown.push_back(textId); }
    void ShowSlowly(int textId, float speed) override {
        shown.push_back(textId);
        speeds.push_back(speed);
    }
    std::vector<int> shown;
    // The speeds of the slow ones.
    std::vector<float> speeds;

private:
    Utils::SeamInstall<IErrorToast> install_{ErrorToast(), *this};
};

}  // namespace Managers::test

#pragma once

#include <string>

#include "core/IPooling.h"
#include "core/UI_Base.h"

namespace Features {

// Base of every list row: a screen that a row pool shows (collect) and hides (release).
class PoolingObject : public UIBases::UI_Base, public IPooling {
public:
    // The prefix of the names the pool gives its rows.
    std::string objectName() const override { return {}; }
    bool isUsing() const override { return isUsing_; }
    void SetUsing(bool isUsing) override { isUsing_ = isUsing; }
    // Marks the row in use and shows it.
    void OnCollect() override;
    // Marks the row free and hides it.
    void OnRelease() override;

private:
    bool isUsing_ = false;
};

}  // namespace Features

#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "data/DbField.h"
#include "engine/Event.h"

namespace Data {

// Runs a row's first-copy step on the first write of its copy count, then stops listening, so
// later writes do nothing more. Every write counts, also one that leaves the value unchanged.
class FirstCopyWatch {
public:
    void Watch(DbField<std::int32_t>& count, std::function<void()> firstCopy) {
        subscription_ =
            count.ValueChanged.Subscribe([this, step = std::move(firstCopy)](DbFieldBase&, const DbEventArgs&) {
                step();
                subscription_.Reset();
            });
    }

private:
    engine::Subscription subscription_;
};

}  // namespace Data

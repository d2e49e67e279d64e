#pragma once

#include <cstddef>
#include <vector>

#include "core/IUpdateable.h"
#include "engine/Component.h"

namespace Managers::Base {

// Steps the registered objects (the hero, monsters, pets, touch effects) once per frame, in
// registration order. An object added during a pass is first called on the next frame; one
// removed during a pass is not called again, and no other object is skipped for it.
class UpdateManager : public engine::Component {
public:
    // Registers it once, however often it is added.
    void Add(Utils::IUpdateable* update);
    void Remove(Utils::IUpdateable* update);
    std::size_t Count() const { return updates_.size(); }

    void Update() override;

private:
    std::vector<Utils::IUpdateable*> updates_;
    // The pass in progress: the next position to call and the end taken at its start, both
    // moved down by removals before them.
    std::size_t next_ = 0;
    std::size_t end_ = 0;
};

}  // namespace Managers::Base

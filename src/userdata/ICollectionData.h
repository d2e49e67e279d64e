#pragma once

#include <cstdint>

namespace Data {

// What the collection rules compare with a collection goal's awakening level.
class ICollectionData {
public:
    virtual ~ICollectionData() = default;

    virtual std::int32_t GetCollectionValue() const = 0;
};

}  // namespace Data

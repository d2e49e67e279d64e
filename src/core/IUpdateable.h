#pragma once

namespace Utils {

// An object the update manager calls once per frame while it is registered.
class IUpdateable {
public:
    virtual ~IUpdateable() = default;
    virtual void OnUpdate() = 0;
};

}  // namespace Utils

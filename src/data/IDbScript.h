#pragma once

#include <string>

namespace Data {

// One line of a story as the story screens show it.
class IDbScript {
public:
    virtual ~IDbScript() = default;

    virtual std::string GetProfileResource() const = 0;
    virtual std::string GetName() const = 0;
    virtual std::string GetScript() const = 0;

protected:
    IDbScript() = default;
    IDbScript(const IDbScript&) = default;
    IDbScript& operator=(const IDbScript&) = default;
};

}  // namespace Data

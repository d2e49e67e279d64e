#pragma once

#include <string>

namespace Features {

// What a row of a row pool answers: its name and whether it is handed out.
class IPooling {
public:
    virtual ~IPooling() = default;

    virtual std::string objectName() const = 0;
    virtual bool isUsing() const = 0;
    virtual void SetUsing(bool isUsing) = 0;
    virtual void OnCollect() = 0;
    virtual void OnRelease() = 0;
};

}  // namespace Features

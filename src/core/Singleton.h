#pragma once

namespace Utils {

// One process-wide instance of T, made with T's public parameterless constructor on first use
// and never replaced or released.
template <class T>
class Singleton {
public:
    static T& I() {
        static T instance;
        return instance;
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    ~Singleton() = default;
};

}  // namespace Utils

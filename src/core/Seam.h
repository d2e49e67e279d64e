#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Utils {

// A call reached a seam that the start-up has not installed.
class SeamNotInstalledException : public std::logic_error {
public:
    explicit SeamNotInstalledException(std::string_view seam);
};

// What every seam shares, whatever its interface: its name and whether it is installed.
class SeamBase {
public:
    SeamBase(const SeamBase&) = delete;
    SeamBase& operator=(const SeamBase&) = delete;

    std::string_view Name() const { return name_; }
    virtual bool Installed() const = 0;

    // Every seam that exists, in the order they were made.
    static const std::vector<const SeamBase*>& All();

protected:
    explicit SeamBase(std::string_view name);
    ~SeamBase();

    // Throws SeamNotInstalledException in debug builds; logs an error naming the seam in release.
    void ReportMissing() const;

private:
    std::string_view name_;
};

// One upward call path: the interface is declared by the lower layer that calls it, implemented
// where the behaviour lives and installed once by the start-up in app/. A call while nothing is
// installed is reported (see ReportMissing) and answers a value-initialised result.
template <class Interface>
class Seam final : public SeamBase {
public:
    explicit Seam(std::string_view name) : SeamBase(name) {}

    void Install(Interface& implementation) { implementation_ = &implementation; }
    void Uninstall() { implementation_ = nullptr; }
    bool Installed() const override { return implementation_ != nullptr; }

    // The implementation; null (after the report) when none is installed.
    Interface* Get() const {
        if (!implementation_) ReportMissing();
        return implementation_;
    }

    template <class Method, class... Args>
    auto Call(Method method, Args&&... args) const {
        using Result = std::invoke_result_t<Method, Interface&, Args...>;
        static_assert(!std::is_reference_v<Result>, "a seam's calls answer by value");
        Interface* implementation = Get();
        if (!implementation) return Result();
        return std::invoke(method, *implementation, std::forward<Args>(args)...);
    }

private:
    Interface* implementation_ = nullptr;
};

// Installs an implementation for a scope and uninstalls it at the end; for the start-up and tests.
template <class Interface>
class SeamInstall {
public:
    SeamInstall(Seam<Interface>& seam, std::type_identity_t<Interface>& implementation) : seam_(seam) {
        seam_.Install(implementation);
    }
    ~SeamInstall() { seam_.Uninstall(); }
    SeamInstall(const SeamInstall&) = delete;
    SeamInstall& operator=(const SeamInstall&) = delete;

private:
    Seam<Interface>& seam_;
};

}  // namespace Utils

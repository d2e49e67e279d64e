/*
 * Implements the login screen by adding a name to the event list for each call, while loading
 * percentages go to a list of their own, so the order of calls can be compared without knowing the
 * progress steps.
 */
#pragma once

#include <string>
#include <vector>

#include "core/ILoginScreen.h"

namespace Scenes::test {

// Records what the start-up asks of the login screen, in order, into a shared list of events.
class FakeLoginScreen final : public UIs::ILoginScreen {
public:
    explicit FakeLoginScreen(std::vector<std::string>& events) : events_(events) {}

    void NetworkCheck() override { events_.push_back("NetworkCheck"); }
    void NetworkMaintenance() override { events_.push_back("NetworkMaintenance"); }
    void NetworkLoginFailed() override { events_.push_back("NetworkLoginFailed"); }
    void Kick() override { events_.push_back("Kick"); }
    // One call has two names: true is recorded as FailLogin, false as LoggedOut.
    void FailLogin(bool loginFailed) override { events_.push_back(loginFailed ? "FailLogin" : "LoggedOut"); }
    void StartLoading() override { events_.push_back("StartLoading"); }
    void SetLoadingPercent(float percent) override { percents.push_back(percent); }
    void FinishLoading() override { events_.push_back("FinishLoading"); }

    std::vector<float> percents;

private:
    // A reference to the caller's list, which must outlive this screen.
    std::vector<std::string>& events_;
};

}  // namespace Scenes::test

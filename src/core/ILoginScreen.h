#pragma once

namespace UIs {

// The login screen as the start-up drives it: its failure panels, its loading bar and the
// hand-over once everything is loaded.
class ILoginScreen {
public:
    virtual ~ILoginScreen() = default;

    // The backend service cannot be initialised.
    virtual void NetworkCheck() = 0;
    // The server is offline or in maintenance, or its status cannot be read.
    virtual void NetworkMaintenance() = 0;
    // The sign-in failed; the panel's only button quits.
    virtual void NetworkLoginFailed() = 0;
    // The service refuses the blocked user or device; the panel's only button quits.
    virtual void Kick() = 0;
    // The backend login failed (true), or the player logged out (false): the login-failed look
    // with the case's code, and the network panel.
    virtual void FailLogin(bool loginFailed) = 0;
    // Shows the loading bar and hides the prompts.
    virtual void StartLoading() = 0;
    // A fraction from 0 to 1.
    virtual void SetLoadingPercent(float percent) = 0;
    // Everything is loaded: the terms on a first start, the update check, then the touch prompt.
    virtual void FinishLoading() = 0;
};

}  // namespace UIs

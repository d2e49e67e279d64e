#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine::ui {
class Button;
class Toggle;
}  // namespace engine::ui
namespace platform::browser {
class IWebPages;
}

namespace Managers {

// The maker's pages the panels' view-all buttons open, on the maker's site.
struct TermsPages {
    std::string site;  // "https://host", no trailing "/"
    std::string TermsOfService() const { return site + "/terms-of-service/"; }
    std::string PrivacyPolicy() const { return site + "/privacy-policy/"; }
};

// One consent panel: an agreement toggle and a view-all button per agreement. Each time it shows
// every toggle starts off; once all are on together they lock and the panel completes 0.5 s later.
class UITerms : public engine::Component {
public:
    static constexpr float kCloseDelay = 0.5f;

    // Before the panel first shows.
    void SetPages(const TermsPages& pages, platform::browser::IWebPages& browser);

    std::vector<std::function<void()>> completed;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Close();
    void CheckAgree();

protected:
    struct Agreement {
        const char* togglePath;
        const char* viewPath;
        // Whose page the view-all button opens.
        bool privacy;
    };
    virtual std::vector<Agreement> Agreements() const = 0;

private:
    struct Control {
        engine::ui::Toggle* toggle = nullptr;
        engine::ui::Button* view = nullptr;
        bool privacy = false;
        int toggleListener = 0;
        int viewListener = 0;
    };
    void OpenPage(bool privacy) const;
    engine::Routine CloseLater();

    std::vector<Control> controls_;
    const TermsPages* pages_ = nullptr;
    platform::browser::IWebPages* browser_ = nullptr;
};

// The Korean panel: usage terms and personal information.
class UITermsKR final : public UITerms {
protected:
    std::vector<Agreement> Agreements() const override;
};

// The European panel: usage terms, personal information and the GDPR.
class UITermEU final : public UITerms {
protected:
    std::vector<Agreement> Agreements() const override;
};

// The consent on the login screen's object "Terms": the Korean panel for the Korean locale,
// the European one for any other. Acceptance is stored as the preference "Terms" = 1.
class Terms final : public engine::Component {
public:
    static constexpr const char* kTermsKey = "Terms";
    static constexpr const char* kKoreanPanel = "UITermsKR";
    static constexpr const char* kEuropePanel = "UITermEU";
    // The toggles and view-all buttons inside a panel.
    static constexpr const char* kUsedToggle = "Used/toggle_used";
    static constexpr const char* kPersonalToggle = "Personal/toggle_personal";
    static constexpr const char* kGdprToggle = "Gdpr/toggle_gdpr";
    static constexpr const char* kUsedView = "Used/btn_all_view";
    static constexpr const char* kPersonalView = "Personal/btn_all_view";
    static constexpr const char* kGdprView = "Gdpr/btn_all_view";

    void SetPages(TermsPages pages, platform::browser::IWebPages& browser);
    void Awake() override;

    void ProcessTerms(std::function<void()> done);
    void SetData();

    engine::GameObject* objKoreanTerms = nullptr;
    engine::GameObject* objEuropeTerms = nullptr;

private:
    void OnCompleted();

    TermsPages pages_;
    std::function<void()> done_;
};

}  // namespace Managers

#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/localization/LocalizedString.h"

namespace engine {

// Keeps a text showing a localised string: writes it through the target when bound, when
// enabled and after every locale change while enabled. The target is any setter, so a text
// component hooks itself in with, say, [text](const std::string& s) { text->SetText(s); }.
// A lookup that is not done and succeeded writes the empty text.
class LocalizeText : public Component {
public:
    using Target = std::function<void(const std::string& text)>;

    void SetTarget(Target target);
    void SetString(LocalizedString reference);
    const LocalizedString& string() const { return reference_; }
    // Writes the current text to the target now.
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;

private:
    Target target_;
    LocalizedString reference_;
    Subscription localeChanged_;
};

}  // namespace engine

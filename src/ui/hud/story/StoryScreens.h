#pragma once

namespace UIs {

// The screens a story's end leads to, owned by the result and nickname screens.
class IStoryScreens {
public:
    virtual ~IStoryScreens() = default;
    // UI_Nickname.Set(true): the nickname popup in tutorial mode, over the open story popup,
    // which it sets again as the nickname-done story once the nickname is given.
    virtual void ShowTutorialNickname() = 0;
    // UI_BossStage.SetToast: the promotion banner, whose end starts the promotion run.
    virtual void ShowPromotionBanner(int textId) = 0;
    // UI_PromotionClear.Set: the promotion result, whose close starts the next run.
    virtual void ShowPromotionClear() = 0;
};

}  // namespace UIs

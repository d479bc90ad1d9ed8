#pragma once

#include "GameNames.h"
#include "core/JsonValues.h"
#include "screens/shell/Screen.h"
#include "ui/Tween.h"

#include <string>

namespace numbleap {

class Button;
class HeadingPanel;
class Label;

// Profile creation, in two steps that slide side by side: first a picture, then a difficulty.
// When the current profile is incomplete (a first start) it completes that profile instead of
// adding one, and offers no way out until it is done. Nothing is saved before the difficulty.
class CreateProfileScreen : public Screen {
public:
    // The avatars on offer, in their order (assets/names.json).
    static constexpr auto pictures = AVATAR_NAMES;
    static constexpr float SLIDE_DISTANCE = 1080;
    static constexpr double SLIDE_SECONDS = 0.15;
    static constexpr double FADE_SECONDS = 0.15;

    explicit CreateProfileScreen(ScreenContext& context);

    void selectAvatar(const std::string& imageName);
    void selectDifficulty(const std::string& diff);
    // From the difficulty step back to the pictures.
    void back();
    void cancel();

    // "avatar", "created" and "difficulty" as chosen so far.
    const Json& state() const { return state_; }
    bool isEdit() const { return isEdit_; }

protected:
    void layoutChildren() override;

private:
    void buildPicturePanel(Node& panel);
    void buildDifficultyPanel(Node& panel);
    void slideTo(float x);
    void changeInstruction(std::string text);

    Json state_;
    bool isEdit_ = false;
    Label* instruction_ = nullptr;
    Node* lowerPart_ = nullptr;
    Button* cancelButton_ = nullptr;
    AnimationId slide_ = 0;
    AnimationId fade_ = 0;
    HeadingPanel* heading_ = nullptr;
};

} // namespace numbleap

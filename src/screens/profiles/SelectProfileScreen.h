#pragma once

#include "screens/shell/Screen.h"

#include <cstdint>
#include <vector>

namespace numbleap {

class Button;
class HeadingPanel;
class Label;
class ProfileInfo;
class Scroller;

// Profile selection: a card for every profile but the current one; pressing a card makes that
// profile current and returns to the title screen.
class SelectProfileScreen : public Screen {
public:
    explicit SelectProfileScreen(ScreenContext& context);

    void setProfile(std::int64_t idx);
    void new_profile();
    void back();

protected:
    void layoutChildren() override;

private:
    void _on_ProfileInfo_select(std::int64_t idx);

    Scroller* cards_ = nullptr;
    std::vector<ProfileInfo*> profileCards_;
    Label* noOthers_ = nullptr;
    Button* newProfileButton_ = nullptr;
    Button* backButton_ = nullptr;
    HeadingPanel* heading_ = nullptr;
};

} // namespace numbleap

// HUD, the heading bar: back button, title and menu button along the top of the screen.
#pragma once

#include "screens/shell/Screen.h"
#include "screens/shell/ScreenContext.h"
#include "ui/Node.h"
#include "ui/Panel.h"

#include <optional>
#include <string>

namespace numbleap {

class ButtonWrapper;
class Label;
class Route;
class TextureView;

// The heading bar over the top of the screens that have a title: a back button, the title (on
// the store, the gems owned beside a gem) and the menu button. Hidden on routes without a title.
class HUD : public Node {
public:
    static constexpr float HEIGHT = Screen::HUD_HEIGHT;
    static constexpr float GEM_SIZE = 80;

    explicit HUD(ScreenContext& context);

    // The title a route shows in the bar, or nothing when the bar stays hidden.
    std::optional<std::string> titleFor(const Route& route) const;
    void refresh(const Route& route);

    const Label& title() const { return *title_; }
    bool gemVisible() const;
    bool centreVisible() const;
    ButtonWrapper& backButton() { return *back_; }
    ButtonWrapper& menuButton() { return *menu_; }

    void _on_Back_pressed();
    void _on_Menu_pressed();

protected:
    void enterTree() override;
    void layoutChildren() override;

private:
    void handleRouteChanged(const Route& prevRoute, const Route& nextRoute);
    void handleGemsChanged(std::int64_t prevGems, std::int64_t nextGems);

    ScreenContext& context_;
    ButtonWrapper* back_;
    ButtonWrapper* menu_;
    // The title's plate, dark under a light title and light under a dark one.
    Panel* centre_;
    Label* title_;
    TextureView* gem_;
};

} // namespace numbleap

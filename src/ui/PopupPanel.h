#pragma once

#include "base/Signal.h"
#include "ui/Panel.h"

namespace numbleap {

// A panel that opens over the screen and closes when a press lands strictly outside it (on its
// edge counts as inside). That press is not used up: it still reaches whatever lies under it.
class PopupPanel : public Panel {
public:
    explicit PopupPanel(BoxStyle style = {});

    Signal<> closed;

    void open();
    // Hides the panel and publishes closed, if it was open.
    void close();
    bool isOpen() const { return visible(); }

protected:
    void enterTree() override;
    bool input(const InputEvent& event) override;

private:
    bool coversScreenPoint(Vec2 point) const;
};

} // namespace numbleap

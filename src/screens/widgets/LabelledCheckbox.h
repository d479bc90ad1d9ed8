#pragma once

#include "ui/Checkbox.h"

#include <string>

namespace numbleap {

// A checkbox with its text beside it, the text part of the press area: a press on either flips
// the tick and publishes toggled with the new state. startToggled ticks it without publishing.
class LabelledCheckbox : public Checkbox {
public:
    LabelledCheckbox(std::string text, bool startToggled)
        : Checkbox(std::move(text), startToggled) {}
};

} // namespace numbleap

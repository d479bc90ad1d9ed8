#pragma once

#include "platform/Fonts.h"
#include "ui/Node.h"

#include <optional>
#include <string>

namespace numbleap {

class Data;
class IconLabel;
class Label;

// One square box of the equation row. It shows one of three text layers: the label (fixed text:
// an operator, "=", the result, or an operand once solved), the hint layer (a compass hint) or
// the pencil layer (a number of the running selection). Fixed text wins over everything and is
// never covered afterwards; a pencilled number covers the hint until the pencil goes, and then
// the hint comes back. One font applies to all three layers; a text too wide for the box is
// drawn smaller to fit.
class EquationCell : public Node {
public:
    // Operands and the result sit on a box of their own; operators and "=" stand free.
    enum class Role { Operator, Operand, Result };
    enum class Layer { None, Label, Hint, Pencil };

    explicit EquationCell(const Data& data, Role role = Role::Operand);

    void setText(const std::string& text);
    void setHint(const std::string& text);
    void setPencil(const std::string& text);
    void removePencil();
    void setFont(const FontStyle& font);

    // The hint last set, if any.
    const std::optional<std::string>& hint() const { return hint_; }
    bool isTextSet() const { return isTextSet_; }
    // Whether the tick of an operand answered right shows.
    bool showsTick() const;
    Role role() const { return role_; }
    const FontStyle& font() const;
    // What the player sees: the layer shown and its text.
    Layer shownLayer() const;
    std::string shownText() const;

protected:
    void layoutChildren() override;
    void draw(Canvas& canvas) override;

private:
    void show(Layer layer);

    Role role_;
    Color hintColor_;
    Color pencilColor_;
    Label* label_;
    Label* hintLabel_;
    Label* pencilLabel_;
    IconLabel* compass_;
    // The mark of an operand answered right, in the corner where a hint shows its compass.
    IconLabel* tick_;
    std::optional<std::string> hint_;
    bool isTextSet_ = false;
};

} // namespace numbleap

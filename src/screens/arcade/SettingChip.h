#pragma once

#include "core/JsonValues.h"
#include "ui/Node.h"

#include <string>
#include <string_view>

namespace numbleap {

class Data;
class IconLabel;
class Label;

// One of a level card's settings as a pill: an icon for the kind of setting and its value as
// players read it ("Hard", "03:00", "Relaxed").
class SettingChip : public Node {
public:
    static constexpr Vec2 SIZE{370, 116};

    SettingChip(std::string_view key, const Json& value, Color fill);

    const Label& valueLabel() const { return *value_; }
    // At least SIZE; wider and taller when larger text needs it.
    Vec2 minimumSize() const override;
    // "03:00" for 180 seconds of "time allowed"; any other setting's value with a capital.
    static std::string valueText(std::string_view key, const Json& value);

protected:
    void draw(Canvas& canvas) override;
    void layoutChildren() override;

private:
    IconLabel* icon_;
    Label* value_;
    Color fill_;
};

} // namespace numbleap

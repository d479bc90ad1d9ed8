/*
 * Fixes the font of the clocks and starts them with empty text.
 */
#include "screens/level/TimeLabel.h"

namespace numbleap {

TimeLabel::TimeLabel() : CharacterLabel("", FontStyle{"bold", 60}) {}

} // namespace numbleap

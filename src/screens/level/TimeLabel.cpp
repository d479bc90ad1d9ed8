#include "screens/level/TimeLabel.h"

namespace numbleap {

TimeLabel::TimeLabel() : Label("", FontStyle{"bold", 60}) {}

} // namespace numbleap

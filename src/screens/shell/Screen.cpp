/*
 * Gives a screen the tree's logical size on entry and again at each resize.
 */
#include "screens/shell/Screen.h"

#include "ui/SceneTree.h"

namespace numbleap {

void Screen::enterTree() {
    setSize(tree()->screenSize());
    tree()->resized().connect(*this, [this](Vec2 size) { setSize(size); });
}

} // namespace numbleap

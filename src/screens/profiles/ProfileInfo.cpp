/*
 * Shows one profile as a card, with the picture on top and three centred text lines below it. The
 * texts are read from the profile once, in the constructor; after that minimumSize() and
 * layoutChildren() work from the labels in details_, and both use detailHeight() so that the
 * measured card and the laid-out one agree. A press emits the index given at construction, so it
 * has to match the list the receiver looks it up in.
 */
#include "screens/profiles/ProfileInfo.h"

#include "screens/profiles/ProfilePic.h"
#include "screens/widgets/MenuStyle.h"
#include "screens/widgets/TextCase.h"
#include "ui/BoxStyle.h"
#include "ui/Label.h"
#include "ui/TextureView.h"

#include <algorithm>

namespace numbleap {

namespace {

constexpr float PADDING = 24;
constexpr float PICTURE_SIDE = ProfileInfo::WIDTH - 2 * PADDING;
constexpr float LINE_GAP = 16;
// 24 + 272 + 16 = 312.
constexpr float DETAILS_TOP = PADDING + PICTURE_SIDE + LINE_GAP;
// Each detail gets two lines of room, so cards line up whatever their texts.
constexpr float DETAIL_HEIGHT = 96;
const FontStyle DETAIL_FONT{"medium", 37};

} // namespace

ProfileInfo::ProfileInfo(std::int64_t index, const Json& profile) : index_(index) {
    setSize({WIDTH, HEIGHT});
    auto& picture = emplace<TextureView>();
    picture.setImage(ProfilePic::imagePath(valueText(profile.value("avatar", Json("")))));
    picture.setPosition({PADDING, PADDING});
    picture.setSize({PICTURE_SIDE, PICTURE_SIDE});

    for (std::string text :
         {createdText(profile), difficultyText(profile), progressText(profile)}) {
        auto& label = emplace<Label>(std::move(text), DETAIL_FONT, menu_style::TEXT_SOFT);
        label.setWrapping(true);
        label.setAlign(TextAlign::Centre, VerticalAlign::Centre);
        // The same width as in layoutChildren(), since the height of a wrapped text depends on it.
        label.setSize({WIDTH - PADDING, DETAIL_HEIGHT});
        details_.push_back(&label);
    }
    pressed.connect(*this, [this] { select.emit(index_); });
}

std::string ProfileInfo::createdText(const Json& profile) {
    return "Created: " + valueText(profile.value("created", Json("")));
}

std::string ProfileInfo::difficultyText(const Json& profile) {
    return "Difficulty: " + capitalised(valueText(profile.value("difficulty", Json(""))));
}

std::string ProfileInfo::progressText(const Json& profile) {
    return "Journey Progress: " + valueText(profile.value("levelUnlocked", Json(0)));
}

float ProfileInfo::detailHeight(const Label& detail) const {
    return std::max(DETAIL_HEIGHT, detail.minimumSize().y);
}

Vec2 ProfileInfo::minimumSize() const {
    float bottom = DETAILS_TOP;
    for (const Label* detail : details_) {
        bottom += detailHeight(*detail) + LINE_GAP;
    }
    // At normal text size the details end at 312 + 3 * (96 + 16) = 648, so HEIGHT, 656, wins. If
    // one detail needs 120 instead of 96, the sum is 672 and the card grows to that.
    return atLeastCustomMinimum({WIDTH, std::max(HEIGHT, bottom)});
}

// Larger text may wrap a detail onto more lines; the details below move down.
void ProfileInfo::layoutChildren() {
    // Has to step in the same way as minimumSize(), or the last detail could run past the card's
    // edge.
    float y = DETAILS_TOP;
    for (Label* detail : details_) {
        detail->setPosition({PADDING / 2, y});
        detail->setSize({WIDTH - PADDING, detailHeight(*detail)});
        y += detail->size().y + LINE_GAP;
    }
}

void ProfileInfo::draw(Canvas& canvas) {
    menu_style::glassCard(state()).draw(canvas, {0, 0, size().x, size().y});
}

} // namespace numbleap

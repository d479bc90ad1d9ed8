/*
 * Fills one node with a header and five pages of live widget samples, all built when ready() runs.
 * Turning a page only switches which page node is visible, so press counts and slider values
 * outlast it. The build methods create widgets through small helpers, and lambdas tied to signals,
 * timers and tweens keep them moving afterwards. The emoji textures come last: building the panel
 * page only records the widgets that need them, and the first draw renders the pictures and hands
 * them out, since the fonts are reached through the canvas.
 */
#include "app/WidgetGallery.h"

#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "platform/Texture.h"
#include "ui/Button.h"
#include "ui/CentreContainer.h"
#include "ui/Checkbox.h"
#include "ui/ColorText.h"
#include "ui/DragTrail.h"
#include "ui/Easing.h"
#include "ui/GridContainer.h"
#include "ui/HorizontalBox.h"
#include "ui/IconLabel.h"
#include "ui/Label.h"
#include "ui/MarginContainer.h"
#include "ui/Panel.h"
#include "ui/PopupPanel.h"
#include "ui/SceneTree.h"
#include "ui/ScrollArea.h"
#include "ui/Slider.h"
#include "ui/TextureButton.h"
#include "ui/TextureView.h"
#include "ui/VerticalBox.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

namespace numbleap {

namespace {

// The layout is worked out for a screen 1080 wide. Two margins of 60 leave 960, and rows of
// samples are sized to fill it: four of 225 with gaps of 20, or three of 300 with gaps of 30.
constexpr float MARGIN = 60;
constexpr float CONTENT_WIDTH = 1080 - 2 * MARGIN;
// The arrows and the title start at 30 and are 110 high, which leaves 30 below them. Each page
// begins at this height, so its column can ignore the header.
constexpr float HEADER_HEIGHT = 170;
constexpr Color BACKGROUND{0x16, 0x21, 0x3e, 255};
constexpr Color HEADER{0x0f, 0x18, 0x30, 255};
constexpr Color HEADING{0xff, 0xd1, 0x66, 255};
// A lighter shade of the background, opaque: cheaper to draw than a translucent white.
constexpr Color CARD{0x27, 0x31, 0x4c, 255};
constexpr Color SOFT_TEXT{0xc8, 0xd0, 0xe0, 255};
constexpr Color TRAIL_BLUE{0x02, 0xda, 0xfd, 255};

const FontStyle BODY{"medium", 40};
const FontStyle BODY_BOLD{"bold", 40};

// A MarginContainer with a rounded translucent card behind what it holds.
class Card : public MarginContainer {
public:
    explicit Card(float margin = 24) : MarginContainer(margin) {}

protected:
    void draw(Canvas& canvas) override {
        canvas.fillRoundedRect({0, 0, size().x, size().y}, 24, CARD);
    }
};

// A pad to draw on: pressing starts a new trail, dragging lays a point every so often and the
// line follows the pointer until the release.
class TrailPad : public Node {
public:
    static constexpr float POINT_SPACING = 130;

    // The trail is a child owned by this node, and trail_ only refers to it. Clipping matters
    // because a drag goes on outside the pad, where the line would otherwise run over the
    // neighbours.
    TrailPad() : trail_(emplace<DragTrail>()) { setClipsChildren(true); }

    DragTrail& trail() { return trail_; }

protected:
    void draw(Canvas& canvas) override {
        canvas.fillRoundedRect({0, 0, size().x, size().y}, 24, CARD);
        canvas.strokeRoundedRect({0, 0, size().x, size().y}, 24, 3, colorFromText("#4fff"));
    }

    // Only a press is tested against the pad's bounds. Once a drag has started it is followed
    // wherever the pointer goes, while moves and releases without one return false.
    bool input(const InputEvent& event) override {
        if (!event.isPointer()) {
            return false;
        }
        const Vec2 at = toLocal(event.position);
        switch (event.kind) {
        case InputEvent::Kind::PointerPress:
            if (!containsScreenPoint(event.position)) {
                return false;
            }
            dragging_ = true;
            trail_.clear();
            trail_.addPoint(at);
            trail_.setPointer(at);
            return true;
        case InputEvent::Kind::PointerMove:
            if (!dragging_) {
                return false;
            }
            // back() needs at least one point, which the press has laid before dragging_ can be
            // true. The distance runs from the last laid point, not the last pointer position:
            // after a press at (100, 100), a move to (200, 100) lays nothing and one to (230, 100)
            // lays a point. One event lays at most one point, however far it jumps.
            if (const Vec2 last = trail_.points().back();
                std::hypot(at.x - last.x, at.y - last.y) >= POINT_SPACING) {
                trail_.addPoint(at);
            }
            trail_.setPointer(at);
            return true;
        case InputEvent::Kind::PointerRelease:
            if (!dragging_) {
                return false;
            }
            dragging_ = false;
            // The release lays no point of its own. Dropping the pointer ends the part that
            // followed it, and the laid points stay until the next press clears them.
            trail_.setPointer(std::nullopt);
            return true;
        default:
            return false;
        }
    }

private:
    DragTrail& trail_;
    bool dragging_ = false;
};

// The canvas's shapes at several sizes, to judge their edges: circles and rings, lines of every
// width, convex and concave polygons, rounded boxes with borders.
class ShapeSamples : public Node {
protected:
    // Apart from the card, every coordinate is fixed and fits the 960 by 560 that buildShapePage
    // reserves. A node of another size would not scale the shapes.
    void draw(Canvas& canvas) override {
        canvas.fillRoundedRect({0, 0, size().x, size().y}, 24, CARD);
        float x = 70;
        for (float radius : {8.0f, 16.0f, 30.0f, 50.0f}) {
            canvas.fillCircle({x, 90}, radius, TRAIL_BLUE);
            // Rings thicken with their radius but stay at least 2 wide: radii 8, 16, 30 and 50
            // give 2, 4, 7.5 and 12.5.
            canvas.strokeCircle({x, 220}, radius, std::max(2.0f, radius / 4), HEADING);
            // Steps by the diameter plus 60, so the centres fall at 70, 146, 238 and 358. As the
            // next circle is larger, the clear gaps are a little under 60: 52, 46 and 40.
            x += 2 * radius + 60;
        }
        float y = 310;
        for (float width : {2.0f, 6.0f, 14.0f, 30.0f}) {
            canvas.drawLine({40, y}, {460, y + 40}, width, WHITE);
            y += 60;
        }
        constexpr int POINTS = 10;
        std::array<Vec2, POINTS> star{};
        for (int i = 0; i < POINTS; ++i) {
            // Ten points 36 degrees apart, turned back a quarter so that the first lies straight
            // up at (760, 30), as y grows downwards. Even points reach 120 and odd ones 50, which
            // gives the concave outline of a five-armed star.
            const float angle = static_cast<float>(i) * 6.2831853f / POINTS - 1.5707963f;
            const float reach = i % 2 == 0 ? 120.0f : 50.0f;
            star[static_cast<std::size_t>(i)] = {760 + reach * std::cos(angle),
                                                 150 + reach * std::sin(angle)};
        }
        canvas.fillPolygon(star, HEADING);
        const std::array<Vec2, 6> arrow{Vec2{560, 360}, Vec2{700, 360}, Vec2{700, 310},
                                        Vec2{800, 400}, Vec2{700, 490}, Vec2{700, 440}};
        canvas.fillPolygon(arrow, colorFromText("#ff5a5a"));
        const std::array<Vec2, 3> triangle{Vec2{830, 480}, Vec2{920, 300}, Vec2{930, 500}};
        canvas.fillPolygon(triangle, colorFromText("#8f8"));
    }
};

// The curve of one easing, with a dot that runs along it again and again.
class EasingPlot : public Node {
public:
    explicit EasingPlot(Easing easing) : easing_(easing) {}

    // The tween is linear so that progress_ is plain time; the easing enters only when draw()
    // works out the height. A lap takes 1.5 seconds and the wait 0.5, then the timer calls run()
    // again. One call therefore keeps the dot going, and a second would start a rival loop.
    void run() {
        tween(1.5, Easing::Linear, [this](float k) { progress_ = k; }).onEnd([this] {
            startTimer(0.5, [this] { run(); });
        });
    }

protected:
    void draw(Canvas& canvas) override {
        constexpr float INSET = 22;
        constexpr int SEGMENTS = 30;
        const Rect graph{INSET, INSET, size().x - 2 * INSET, 140 - 2 * INSET};
        // Turns the graph over, since y grows downwards: it spans y 22 to 118, so an eased value
        // of 0 lies at 118, 0.5 at 70 and 1 at 22. The curve and the dot both go through here,
        // which keeps them together.
        const auto at = [&graph, this](float t) {
            return Vec2{graph.x + graph.w * t, graph.bottom() - graph.h * ease(easing_, t)};
        };
        // The card is 140 high whatever the node's height. buildMotionPage makes the node 190 high
        // and puts the name in the 50 below.
        canvas.fillRoundedRect({0, 0, size().x, 140}, 20, CARD);
        for (int i = 0; i < SEGMENTS; ++i) {
            const float t0 = static_cast<float>(i) / SEGMENTS;
            const float t1 = static_cast<float>(i + 1) / SEGMENTS;
            canvas.drawLine(at(t0), at(t1), 5, HEADING);
        }
        canvas.fillCircle(at(progress_), 11, TRAIL_BLUE);
    }

private:
    Easing easing_;
    float progress_ = 0;
};

Label& addLabel(Node& parent, std::string text, FontStyle font = BODY, Color color = WHITE) {
    return parent.emplace<Label>(std::move(text), std::move(font), color);
}

void addHeading(Node& parent, std::string text) {
    addLabel(parent, std::move(text), {"bold", 60}, HEADING);
}

// Only the width is settled here. The height starts at 0 and comes from the rows when the box is
// laid out.
VerticalBox& addColumn(Node& page, float separation = 28) {
    VerticalBox& column = page.emplace<VerticalBox>(separation);
    column.setPosition({MARGIN, 30});
    column.setSize({CONTENT_WIDTH, 0});
    return column;
}

// A fade out and in again for ever, through the node's colour modulation.
void pulse(Node& node) {
    // The end of each fade starts the next, and the second calls pulse() again, so a round takes
    // two seconds. node is a reference parameter, so the lambdas refer to the widget itself and
    // not to this call; it must outlive its fades.
    node.tweenModulate(WHITE, WHITE.withAlpha(40), 1.0, Easing::SineInOut).onEnd([&node] {
        node.tweenModulate(WHITE.withAlpha(40), WHITE, 1.0, Easing::SineInOut).onEnd([&node] {
            pulse(node);
        });
    });
}

// A one-shot timer started again each time it fires: the dot changes colour once a second.
void blink(Panel& dot, bool on) {
    // Works on a copy of the current style so that only the fill changes. The radius, which makes
    // the dot round, is kept.
    BoxStyle style = dot.style();
    style.fill = on ? HEADING : colorFromText("#3fff");
    dot.setStyle(style);
    dot.startTimer(1.0, [&dot, on] { blink(dot, !on); });
}

Panel& addBlock(Node& parent, Vec2 size, Color color, float radius = 12) {
    Panel& block = parent.emplace<Panel>(BoxStyle{color, radius});
    block.setSize(size);
    block.setPassesPointer(true);
    return block;
}

// Paired by index with EASING_NAMES: buildMotionPage runs over this list and takes the name at the
// same place, so a new easing goes into both at the same position.
constexpr std::array<Easing, 10> EASINGS{
    Easing::Linear,   Easing::QuadIn,     Easing::QuadOut, Easing::QuadInOut, Easing::CubicIn,
    Easing::CubicOut, Easing::CubicInOut, Easing::SineIn,  Easing::SineOut,   Easing::SineInOut};
constexpr std::array<const char*, 10> EASING_NAMES{
    "linear",    "quad in",      "quad out", "quad in-out", "cubic in",
    "cubic out", "cubic in-out", "sine in",  "sine out",    "sine in-out"};
constexpr std::array<const char*, 9> ICONS{
    "trash-o", "repeat", "gamepad", "arrow-right", "arrow-left", "play", "eye", "clone", "lock"};
// Follows the order in which ready() builds the pages. A new page needs a higher PAGE_COUNT, a
// title here, a name in pageName() and a builder in ready(), all at the same place. A title left
// out would be a null pointer, which showPage() can't append to a string.
constexpr std::array<const char*, WidgetGallery::PAGE_COUNT> PAGE_TITLES{
    "Text and buttons", "Panels and icons", "Controls", "Motion and layout", "Shapes and trail"};

} // namespace

// Both are defined here, where Texture is a complete type. The header only declares it, and the
// unique_ptrs in pictures_ need its destructor.
WidgetGallery::WidgetGallery() = default;
WidgetGallery::~WidgetGallery() = default;

std::string WidgetGallery::pageName(int index) {
    static const std::array<std::string, PAGE_COUNT> names{"text", "panels", "controls", "motion",
                                                           "shapes"};
    // The second modulo is for negative indices, as % keeps the sign of its left operand: -1 stays
    // -1, becomes 4 and gives "shapes". An index of 7 gives 2, then 7, then 2 again, which is
    // "controls".
    return names[static_cast<std::size_t>(((index % PAGE_COUNT) + PAGE_COUNT) % PAGE_COUNT)];
}

void WidgetGallery::ready() {
    const Vec2 screen = tree()->screenSize();
    setSize(screen);
    // A resize reaches this node and its pages only. The header's widgets and the columns keep the
    // places worked out for a width of 1080.
    tree()->resized().connect(*this, [this](Vec2 size) {
        setSize(size);
        for (Node* page : pages_) {
            page->setSize({size.x, size.y - HEADER_HEIGHT});
        }
    });

    Button& previous = emplace<Button>("");
    Button& next = emplace<Button>("");
    // The arrows cover x 30 to 180 and 900 to 1050, which leaves the title its span from 200 to
    // 880.
    for (auto [button, icon, x] : {std::tuple{&previous, "arrow-left", 30.0f},
                                   std::tuple{&next, "arrow-right", 1080 - 30.0f - 150}}) {
        button->setPosition({x, 30});
        button->setSize({150, 110});
        IconLabel& arrow = button->emplace<IconLabel>(icon, 60);
        arrow.setSize({150, 110});
        arrow.setAlign(TextAlign::Centre, VerticalAlign::Centre);
    }
    previous.pressed.connect(*this, [this] { showPage(page_ - 1); });
    next.pressed.connect(*this, [this] { showPage(page_ + 1); });
    title_ = &addLabel(*this, "", {"bold", 60});
    title_->setPosition({200, 30});
    title_->setSize({680, 110});
    title_->setAlign(TextAlign::Centre, VerticalAlign::Centre);

    using Build = void (WidgetGallery::*)(Node&);
    // The order here sets each page's index. A page joins the gallery before its builder runs,
    // because buildControlPage needs its widgets in the tree to lay them out at once.
    for (Build build : {&WidgetGallery::buildTextPage, &WidgetGallery::buildPanelPage,
                        &WidgetGallery::buildControlPage, &WidgetGallery::buildMotionPage,
                        &WidgetGallery::buildShapePage}) {
        Node& page = emplace<Node>();
        page.setPosition({0, HEADER_HEIGHT});
        page.setSize({screen.x, screen.y - HEADER_HEIGHT});
        (this->*build)(page);
        pages_.push_back(&page);
    }
    showPage(page_);
}

// May be called before ready(): pages_ is then empty and title_ null, so only page_ is kept, and
// ready() shows that page as its last step. The arrows rely on the wrapping, as going back from
// the first page asks for -1.
void WidgetGallery::showPage(int index) {
    page_ = ((index % PAGE_COUNT) + PAGE_COUNT) % PAGE_COUNT;
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        pages_[i]->setVisible(static_cast<int>(i) == page_);
    }
    if (title_) {
        title_->setText(std::to_string(page_ + 1) + "/" + std::to_string(PAGE_COUNT) + "  " +
                        PAGE_TITLES[static_cast<std::size_t>(page_)]);
    }
}

void WidgetGallery::draw(Canvas& canvas) {
    // pictures_ doubles as the sign that this is done: makePictures() leaves four entries in it,
    // so later frames skip the work.
    if (pictures_.empty()) {
        makePictures(canvas);
    }
    canvas.fillRect({0, 0, size().x, size().y}, BACKGROUND);
    canvas.fillRect({0, 0, size().x, HEADER_HEIGHT}, HEADER);
}

// The widgets get raw pointers while pictures_ owns the textures, so the list must not be cleared
// while they are in use. buildPanelPage has to run first, since pictureButtons_ holds null
// pointers until then and is used without a check.
void WidgetGallery::makePictures(Canvas& canvas) {
    // The order matters: the first picture goes to the plain views, the next three to the buttons'
    // normal, hover and pressed states.
    for (const char* emoji : {"🦊", "🙂", "😀", "😆"}) {
        auto [texture, size] = canvas.fonts().render(emoji, {"emoji", 120});
        pictures_.push_back(std::move(texture));
    }
    for (TextureView* view : pictureViews_) {
        view->setTexture(pictures_[0].get());
    }
    for (TextureButton* button : pictureButtons_) {
        button->setTexture(ControlState::Normal, pictures_[1].get());
        button->setTexture(ControlState::Hover, pictures_[2].get());
        button->setTexture(ControlState::Pressed, pictures_[3].get());
    }
}

void WidgetGallery::buildTextPage(Node& page) {
    VerticalBox& column = addColumn(page);
    addHeading(column, "Fonts and sizes");
    // Rows of growing sizes, medium and bold by turns.
    VerticalBox& sizes = column.emplace<VerticalBox>(4);
    std::size_t index = 0;
    for (std::size_t rowLength : {3, 2, 1, 1}) {
        HorizontalBox& row = sizes.emplace<HorizontalBox>(40);
        for (std::size_t i = 0; i < rowLength; ++i, ++index) {
            // index runs on across the rows, 3 + 2 + 1 + 1 = 7 samples, so TEXT_SIZES must hold at
            // least seven sizes.
            const int size = TEXT_SIZES[index];
            const bool bold = index % 2 == 1;
            Label& sample = addLabel(row, (bold ? "Bold " : "Medium ") + std::to_string(size),
                                     {bold ? "bold" : "medium", size});
            sample.setAlign(TextAlign::Left, VerticalAlign::Bottom);
        }
    }

    addHeading(column, "Alignment and wrapping");
    Card& card = column.emplace<Card>();
    VerticalBox& aligned = card.emplace<VerticalBox>(12);
    for (auto [text, align] :
         {std::pair{"Left", TextAlign::Left}, std::pair{"Centre", TextAlign::Centre},
          std::pair{"Right", TextAlign::Right}}) {
        addLabel(aligned, text, {"medium", 50}).setAlign(align);
    }
    Label& wrapped = addLabel(aligned,
                              "A long text wraps at the label's width and the label grows "
                              "downwards, so a paragraph of rules fits any screen.",
                              BODY, SOFT_TEXT);
    wrapped.setWrapping(true);

    addHeading(column, "Colours");
    HorizontalBox& colours = column.emplace<HorizontalBox>(40);
    addLabel(colours, "Font colour", {"bold", 50}, colorFromText("#02dafd"));
    addLabel(colours, "Error", {"bold", 50}, colorFromText("#ff5a5a"));
    pulse(addLabel(colours, "Modulated", {"bold", 50}, HEADING));

    addHeading(column, "Buttons");
    HorizontalBox& buttons = column.emplace<HorizontalBox>(30);
    Button& live = buttons.emplace<Button>("Press me");
    Label& count = addLabel(buttons, "Pressed 0 times", BODY, SOFT_TEXT);
    count.setAlign(TextAlign::Left, VerticalAlign::Centre);
    // The number of presses lives inside the handler, which is why the lambda is mutable. count is
    // a reference, so the capture stays good after this method returns, for as long as the label
    // exists.
    live.pressed.connect(*this, [&count, presses = 0]() mutable {
        ++presses;
        count.setText("Pressed " + std::to_string(presses) + (presses == 1 ? " time" : " times"));
    });
    buttons.emplace<Button>("Disabled").setDisabled(true);

    // Each state's look, side by side, as a live button shows it under the pointer.
    HorizontalBox& states = column.emplace<HorizontalBox>(20);
    const ButtonStyles styles = ButtonStyles::standard();
    for (auto [name, style] :
         {std::pair{"normal", styles.normal}, std::pair{"hover", styles.hover},
          std::pair{"pressed", styles.pressed}, std::pair{"disabled", styles.disabled}}) {
        Panel& swatch = states.emplace<Panel>(style);
        swatch.setMinimumSize({225, 100});
        Label& label = addLabel(swatch, name, {"bold", 40}, style.fontColor);
        label.setSize({225, 100});
        label.setAlign(TextAlign::Centre, VerticalAlign::Centre);
    }
}

void WidgetGallery::buildPanelPage(Node& page) {
    VerticalBox& column = addColumn(page);
    addHeading(column, "Styled panels");
    GridContainer& panels = column.emplace<GridContainer>(3, Vec2{30, 30});
    struct Sample {
        const char* text;
        BoxStyle style;
        const char* caption;
        Color textColor = WHITE;
    };
    constexpr Color INK{0x10, 0x18, 0x30, 255};
    // The radius is read against a panel of 300 by 170: 80 is close to half the height, 85, and
    // gives the pill, while 0 leaves the corners square. INK replaces white text on the two light
    // fills.
    const std::array<Sample, 6> samples{{
        {"#d00", {colorFromText("#d00"), 4, 2, WHITE}, "error toast"},
        {"#9000", {colorFromText("#9000"), 50}, "award bubble"},
        {"#02dafd", {colorFromText("#02dafd"), 0}, "square", INK},
        {"#fc0", {colorFromText("#fc0"), 80}, "pill", INK},
        {"#c08a2be2", {colorFromText("#c08a2be2"), 30, 8, colorFromText("#aaffffff")}, "border"},
        {"#3fff", {colorFromText("#3fff"), 30, 3, colorFromText("#8fff")}, "glass"},
    }};
    for (const Sample& sample : samples) {
        Panel& panel = panels.emplace<Panel>(sample.style);
        panel.setMinimumSize({300, 170});
        VerticalBox& text = panel.emplace<VerticalBox>(4);
        text.setPosition({0, 36});
        text.setSize({300, 0});
        addLabel(text, sample.text, {"bold", 50}, sample.textColor).setAlign(TextAlign::Centre);
        addLabel(text, sample.caption, BODY, sample.textColor).setAlign(TextAlign::Centre);
    }

    addHeading(column, "Icon labels");
    GridContainer& icons = column.emplace<GridContainer>(3, Vec2{30, 16});
    for (const char* icon : ICONS) {
        HorizontalBox& entry = icons.emplace<HorizontalBox>(18);
        IconLabel& glyph = entry.emplace<IconLabel>(icon, 60, HEADING);
        glyph.setMinimumSize({70, 0});
        glyph.setAlign(TextAlign::Centre, VerticalAlign::Centre);
        addLabel(entry, icon, BODY, SOFT_TEXT).setAlign(TextAlign::Left, VerticalAlign::Centre);
    }

    addHeading(column, "Texture views and buttons");
    HorizontalBox& textures = column.emplace<HorizontalBox>(40);
    textures.setFillsAcross(false);
    // One picture in two shapes, to compare a view twice as wide as it is high with a square one.
    // The views have no texture until makePictures() runs.
    for (Vec2 size : {Vec2{260, 130}, Vec2{130, 130}}) {
        TextureView& view = textures.emplace<TextureView>();
        view.setSize(size);
        pictureViews_.push_back(&view);
    }
    for (std::size_t i = 0; i < pictureButtons_.size(); ++i) {
        TextureButton& button = textures.emplace<TextureButton>();
        button.setSize({130, 130});
        button.setDisabled(i == 1);
        pictureButtons_[i] = &button;
    }
    HorizontalBox& captions = column.emplace<HorizontalBox>(40);
    // The widths and the gap repeat those of the widgets above, so each caption sits under its
    // own: both rows have items at x 0, 300, 470 and 640.
    for (auto [text, width] : {std::pair{"stretched", 260.0f}, std::pair{"square", 130.0f},
                               std::pair{"button", 130.0f}, std::pair{"disabled", 130.0f}}) {
        Label& caption = addLabel(captions, text, BODY, SOFT_TEXT);
        caption.setMinimumSize({width, 0});
        caption.setAlign(TextAlign::Centre);
    }

    addHeading(column, "Images from the assets");
    HorizontalBox& images = column.emplace<HorizontalBox>(40);
    images.setFillsAcross(false);
    struct ImageSample {
        const char* path;
        TextureView::Fit fit;
        Vec2 size;
        const char* caption;
    };
    for (const ImageSample& sample :
         {ImageSample{
              "thumbnails/lagoon.jpg", TextureView::Fit::Cover, {320, 220}, "covering, cut to fit"},
          ImageSample{
              "thumbnails/forest.jpg", TextureView::Fit::Stretch, {260, 160}, "stretched"}}) {
        VerticalBox& pair = images.emplace<VerticalBox>(16);
        pair.setFillsAcross(false);
        TextureView& view = pair.emplace<TextureView>();
        view.setImage(sample.path);
        view.setFit(sample.fit);
        view.setMinimumSize(sample.size);
        addLabel(pair, sample.caption, BODY, SOFT_TEXT);
    }
}

void WidgetGallery::buildControlPage(Node& page) {
    VerticalBox& column = addColumn(page, 24);
    addHeading(column, "Checkboxes");
    GridContainer& boxes = column.emplace<GridContainer>(2, Vec2{40, 16});
    boxes.emplace<Checkbox>("Music", true);
    boxes.emplace<Checkbox>("Sound effects", false);
    boxes.emplace<Checkbox>("Disabled, ticked", true).setDisabled(true);
    boxes.emplace<Checkbox>("Disabled", false).setDisabled(true);

    addHeading(column, "Sliders");
    HorizontalBox& stepped = column.emplace<HorizontalBox>(30);
    Slider& volume = stepped.emplace<Slider>(0, 5, 1);
    volume.setMinimumSize({700, 80});
    // Set before the handler is connected, so the label has to be given the matching "Volume 3" by
    // hand. Change the two together.
    volume.setValue(3);
    Label& volumeText = addLabel(stepped, "Volume 3", {"bold", 50});
    volumeText.setAlign(TextAlign::Left, VerticalAlign::Centre);
    volume.valueChanged.connect(*this, [&volumeText](double value) {
        // Rounds rather than cuts, so a value that comes out as 2.9999 reads 3 and not 2.
        volumeText.setText("Volume " + std::to_string(static_cast<int>(std::lround(value))));
    });
    Slider& smooth = column.emplace<Slider>(0, 1);
    smooth.setMinimumSize({700, 80});
    smooth.setValue(0.35);
    Slider& disabled = column.emplace<Slider>(0, 1);
    disabled.setMinimumSize({700, 80});
    disabled.setValue(0.7);
    disabled.setDisabled(true);

    addHeading(column, "Scroll area");
    ScrollArea& area = column.emplace<ScrollArea>();
    area.setMinimumSize({CONTENT_WIDTH, 400});
    VerticalBox& rows = area.content().emplace<VerticalBox>(12);
    rows.setSize({CONTENT_WIDTH, 0});
    for (int row = 1; row <= 24; ++row) {
        Panel& line = addBlock(rows, {CONTENT_WIDTH, 80},
                               row % 2 ? colorFromText("#2f6fdc") : colorFromText("#24447a"));
        Label& text = addLabel(line, "Row " + std::to_string(row), {"medium", 50});
        text.setPosition({30, 0});
        text.setSize({600, 80});
        text.setAlign(TextAlign::Left, VerticalAlign::Centre);
    }
    Slider& scroll = column.emplace<Slider>(0, 1);
    scroll.setMinimumSize({CONTENT_WIDTH, 80});
    constexpr double START_SCROLL = 0.28;
    scroll.setValue(START_SCROLL);
    scroll.valueChanged.connect(*this, [&area](double value) {
        // Turns the slider's share from 0 to 1 into a distance. The link runs one way: nothing
        // here moves the slider when the area is scrolled by other means.
        area.setScroll({0, static_cast<float>(value) * area.maxScroll().y});
    });
    // The list has its size once laid out; the area then starts a little way down.
    tree()->layout();
    // Needed because the slider got its value before its handler was connected. The 24 rows of 80
    // and 23 gaps of 12 make 2196, which is 1796 more than the area's 400, so 0.28 starts the list
    // about 503 down.
    area.setScroll({0, static_cast<float>(START_SCROLL) * area.maxScroll().y});

    addHeading(column, "Pop-up panel");
    HorizontalBox& popupRow = column.emplace<HorizontalBox>(30);
    popupRow.setFillsAcross(false);
    Button& open = popupRow.emplace<Button>("Open");
    // In the row, so that it opens beside its button.
    PopupPanel& popup = popupRow.emplace<PopupPanel>(
        BoxStyle{colorFromText("#f2233456"), 30, 4, colorFromText("#ffd166")});
    popup.setMinimumSize({640, 190});
    Label& hint =
        addLabel(popup, "A press outside closes me; it still reaches what is under it.", BODY);
    hint.setPosition({30, 30});
    hint.setSize({580, 130});
    hint.setWrapping(true);
    hint.setAlign(TextAlign::Centre);
    open.pressed.connect(*this, [&popup] { popup.open(); });
    popup.open();
}

void WidgetGallery::buildMotionPage(Node& page) {
    VerticalBox& column = addColumn(page, 22);
    addHeading(column, "Easings");
    GridContainer& easings = column.emplace<GridContainer>(4, Vec2{20, 10});
    for (std::size_t i = 0; i < EASINGS.size(); ++i) {
        EasingPlot& plot = easings.emplace<EasingPlot>(EASINGS[i]);
        plot.setMinimumSize({225, 190});
        Label& name = addLabel(plot, EASING_NAMES[i], {"medium", 40}, SOFT_TEXT);
        name.setPosition({0, 140});
        name.setSize({225, 50});
        name.setAlign(TextAlign::Centre, VerticalAlign::Centre);
        plot.run();
    }

    addHeading(column, "Containers");
    HorizontalBox& containers = column.emplace<HorizontalBox>(30);
    containers.setFillsAcross(false);
    // Each sample with its name under it.
    const auto sample = [&containers](const char* name) -> Node& {
        VerticalBox& pair = containers.emplace<VerticalBox>(10);
        pair.setFillsAcross(false);
        CentreContainer& holder = pair.emplace<CentreContainer>();
        // A common height keeps the names on one line. The samples are sized to come to 166 each:
        // three blocks of 50 with two gaps of 8, or a block of 126 with a margin of 20 on both
        // sides.
        holder.setMinimumSize({0, 170});
        addLabel(pair, name, {"medium", 40}, SOFT_TEXT);
        return holder;
    };
    VerticalBox& vertical = sample("vertical").emplace<VerticalBox>(8);
    for (int i = 0; i < 3; ++i) {
        addBlock(vertical, {110, 50}, colorFromText("#02dafd"));
    }
    HorizontalBox& horizontal = sample("horizontal").emplace<HorizontalBox>(8);
    for (int i = 0; i < 3; ++i) {
        addBlock(horizontal, {40, 166}, colorFromText("#fc0"));
    }
    GridContainer& grid = sample("grid").emplace<GridContainer>(3, Vec2{8, 8});
    for (int i = 0; i < 9; ++i) {
        addBlock(grid, {44, 50}, colorFromText("#ff5a5a"));
    }
    CentreContainer& centre = sample("centre").emplace<CentreContainer>();
    addBlock(centre, {166, 166}, CARD);
    addBlock(centre, {70, 70}, colorFromText("#8f8"));
    Card& margin = sample("margin").emplace<Card>(20);
    addBlock(margin, {126, 126}, colorFromText("#b48aff"));
}

void WidgetGallery::buildShapePage(Node& page) {
    VerticalBox& column = addColumn(page, 22);
    addHeading(column, "Shapes");
    ShapeSamples& shapes = column.emplace<ShapeSamples>();
    shapes.setMinimumSize({CONTENT_WIDTH, 560});

    HorizontalBox& trailHeading = column.emplace<HorizontalBox>(24);
    trailHeading.setFillsAcross(false);
    addHeading(trailHeading, "Drag trail");
    Panel& timerDot = addBlock(trailHeading, {40, 40}, HEADING, 20);
    blink(timerDot, true);
    addLabel(trailHeading, "a timer blinks once a second", BODY, SOFT_TEXT)
        .setAlign(TextAlign::Left, VerticalAlign::Centre);
    TrailPad& pad = column.emplace<TrailPad>();
    pad.setMinimumSize({CONTENT_WIDTH, 460});
    // A sample trail laid without a drag. dragging_ is still false, so moves leave it alone, and
    // the first press inside the pad clears it.
    pad.trail().setPoints({{120, 300}, {330, 110}, {560, 260}, {760, 120}});
    pad.trail().setPointer(Vec2{850, 330});
}

} // namespace numbleap

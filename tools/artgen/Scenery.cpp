/*
 * Holds the brushes that the scenes share: a function here builds an outline and a paint in canvas
 * coordinates, with y growing downward, and fills one with the other. Landscapes start from a
 * function giving the ground's y for an x; `hills` makes one, and `terrain` and `band` turn such
 * functions into polygons. Passing the same function to several brushes makes rock, snow and trees
 * line up. Nothing is kept between calls except the state of the Random passed in, so the order of
 * the random draws matters.
 */
#include "Scenery.h"

#include "Facets.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace numbleap::artgen {
namespace {

constexpr float PI = std::numbers::pi_v<float>;

} // namespace

// Stop positions are fractions of the canvas height. Below the last stop its colour simply
// continues, so a sky may end at 0.6 where land covers the rest.
void paintSky(Canvas& canvas, std::vector<GradientStop> stops) {
    canvas.fillAll(verticalGradient(0, static_cast<float>(canvas.height()), std::move(stops)));
}

void paintGlow(Canvas& canvas, Vec2 centre, float radius, Color color) {
    // Quadratic fall-off looks like light; a linear one looks like a painted ring.
    canvas.fill(circle(centre, radius), Paint([centre, radius, color](Vec2 p) {
                    // t is 1 in the centre and 0 at the rim, so halfway out a quarter of the alpha
                    // is left and the circle shows no edge. The clamp matters because of the
                    // squaring: a negative t beyond the rim would bring the light back.
                    const float t =
                        1 - std::min(1.0f, std::hypot(p.x - centre.x, p.y - centre.y) / radius);
                    return color.withAlpha(color.a * t * t);
                }));
}

// A wide faint glow, a tighter stronger one, then the disc on top. The second glow is 1.6 times as
// opaque, capped at 1: 0.4 becomes 0.64. The light spot of the disc sits up and to the left.
void paintSun(Canvas& canvas, Vec2 centre, float radius, Color disc, Color glow) {
    paintGlow(canvas, centre, radius * 5, glow);
    paintGlow(canvas, centre, radius * 2, glow.withAlpha(std::min(1.0f, glow.a * 1.6f)));
    canvas.fill(circle(centre, radius),
                radialGradient(centre + Vec2{-radius * 0.3f, -radius * 0.3f}, radius * 1.4f,
                               {{0, shade(disc, 0.35f)}, {1, disc}}));
}

void paintMoon(Canvas& canvas, Vec2 centre, float radius, Color light, Color glow) {
    paintGlow(canvas, centre, radius * 4, glow);
    canvas.fill(circle(centre, radius), light);
    // A few soft craters.
    const Color crater = shade(light, -0.08f);
    // Offsets and sizes are fractions of the radius; the craters end within 0.6 of it, well inside
    // the disc.
    canvas.fill(circle(centre + Vec2{-radius * 0.3f, -radius * 0.2f}, radius * 0.22f), crater);
    canvas.fill(circle(centre + Vec2{radius * 0.35f, radius * 0.25f}, radius * 0.16f), crater);
    canvas.fill(circle(centre + Vec2{-radius * 0.05f, radius * 0.45f}, radius * 0.1f), crater);
}

// `turn` rotates the whole fan, in radians.
void paintRays(Canvas& canvas, Vec2 centre, int count, float length, Color color, float turn) {
    Shape rays;
    for (int i = 0; i < count; ++i) {
        const float angle = turn + 2 * PI * static_cast<float>(i) / static_cast<float>(count);
        // A ray spans `half` to both sides, which makes it as wide as the gap to the next: with 12
        // rays there is one every 30 degrees, 15 degrees wide.
        const float half = PI / static_cast<float>(count) * 0.5f;
        rays.push_back({centre,
                        centre + Vec2{std::cos(angle - half), std::sin(angle - half)} * length,
                        centre + Vec2{std::cos(angle + half), std::sin(angle + half)} * length});
    }
    canvas.fill(rays, radialGradient(centre, length, {{0, color}, {1, color.withAlpha(0)}}));
}

// Takes four draws per star (x, y, size, brightness), so changing the count shifts everything
// drawn later from the same generator. `top` and `bottom` must differ, as their distance is a
// divisor.
void paintStars(Canvas& canvas, Random& random, int count, float top, float bottom, Color color) {
    for (int i = 0; i < count; ++i) {
        const Vec2 at{random.range(0, static_cast<float>(canvas.width())),
                      random.range(top, bottom)};
        const float size = random.range(1.2f, 3.2f);
        // Fainter toward the horizon, where the air is thicker.
        const float fade = 1 - 0.7f * (at.y - top) / (bottom - top);
        const Color star = color.withAlpha(color.a * fade * random.range(0.5f, 1.0f));
        // Sizes run from 1.2 to 3.2, so about one star in five is large enough for a halo.
        if (size > 2.8f) {
            paintGlow(canvas, at, size * 5, star.withAlpha(star.a * 0.35f));
        }
        canvas.fill(circle(at, size), star);
    }
}

// The alpha is zero at both edges and full in the middle, so the rectangle blends in without a
// visible border.
void paintMist(Canvas& canvas, float centreY, float halfHeight, Color color) {
    const float width = static_cast<float>(canvas.width());
    canvas.fill(
        rectangle(0, centreY - halfHeight, width, centreY + halfHeight),
        verticalGradient(centreY - halfHeight, centreY + halfHeight,
                         {{0, color.withAlpha(0)}, {0.5f, color}, {1, color.withAlpha(0)}}));
}

// Samples the ground from left to right and closes the shape along `bottom`. Starting and ending
// beyond the scene keeps the upright sides out of the picture. `step` must be positive, or the
// loop does not end.
Polygon terrain(float bottom, const std::function<float(float)>& heightAt, float step) {
    Polygon outline;
    for (float x = -step; x <= static_cast<float>(SCENE_WIDTH) + step; x += step) {
        outline.push_back({x, heightAt(x)});
    }
    outline.push_back({static_cast<float>(SCENE_WIDTH) + step, bottom});
    outline.push_back({-step, bottom});
    return outline;
}

std::function<float(float)> hills(const Noise& noise, float baseY, float amplitude,
                                  float featureWidth, int octaves, float ridge) {
    // The noise is captured by value, so a temporary can be passed in and the returned function
    // stays usable.
    return [noise, baseY, amplitude, featureWidth, octaves, ridge](float x) {
        // x is divided by the feature width because one unit of noise is one feature. The offset
        // of 31.7 below reads another stretch of the noise, so the ridges are not just a folded
        // copy of the smooth part.
        const float smoothPart = noise.fractal(x / featureWidth, octaves);
        // Folding the noise makes sharp crests, the look of rock rather than grass.
        const float ridgedPart =
            1 - 2 * std::fabs(noise.fractal(x / featureWidth + 31.7f, octaves));
        // Subtracting makes positive noise rise, as y grows downward. `ridge` blends from 0, all
        // smooth, to 1, all folded, and the result stays within amplitude of baseY. Folded noise
        // of 0 gives the crest value 1, and 0.5 gives 0.
        return baseY - amplitude * ((1 - ridge) * smoothPart + ridge * ridgedPart);
    };
}

// `highest` is the y where the colour blend starts, normally about the crest; the blend ends at
// the canvas bottom, so the two must differ.
void paintLand(Canvas& canvas, const std::function<float(float)>& heightAt, Color top, Color bottom,
               float highest, float rim) {
    const float floor = static_cast<float>(canvas.height());
    // The patch pattern is seeded by `highest`, so layers with different whole values get
    // different patches. It should not be negative, because it is cast to an unsigned type.
    const Noise patches(static_cast<std::uint32_t>(highest));
    // The paint refers to locals of this function and must not be kept after the fill.
    const Paint paint([&](Vec2 p) {
        Color color = mix(top, bottom, clamp01((p.y - highest) / (floor - highest)));
        // Soft patches of light and shade, and a sunlit rim along the crest.
        color = shade(color, 0.05f * patches.fractal(p.x / 260, p.y / 90, 2));
        // Depth below the crest at this x. With rim 10, a depth of 5 lightens by 0.08; a rim of 0
        // switches the effect off and also avoids the division.
        const float depth = p.y - heightAt(p.x);
        if (rim > 0 && depth < rim) {
            color = shade(color, 0.16f * (1 - depth / rim));
        }
        return color;
    });
    // The outline goes 4 past the canvas so that its lower edge is not seen.
    canvas.fill(terrain(floor + 4, heightAt), paint);
}

// The facets are built from the same height function as the outline, so light and shadow follow
// the ridges. `haze` is the share of haze colour reached at the canvas bottom; at `highest` there
// is none.
void paintRock(Canvas& canvas, const std::function<float(float)>& heightAt, Color lit, Color shadow,
               float highest, float haze, Color hazeColor) {
    const float floor = static_cast<float>(canvas.height());
    const Facets facets(heightAt);
    const Paint paint([&](Vec2 p) {
        const Color face = mix(lit, shadow, facets.shadowAt(p));
        // Lower parts sink into the haze of the valley.
        const float t = clamp01((p.y - highest) / (floor - highest));
        return mix(face, hazeColor, haze * t);
    });
    canvas.fill(terrain(floor + 4, heightAt), paint);
}

void paintSnow(Canvas& canvas, const std::function<float(float)>& heightAt,
               const std::function<float(float)>& snowLine, Color lit, Color shadow) {
    const Facets facets(heightAt);
    // The larger y is the lower edge. A peak at 800 with the snow line at 860 gets 60 of snow;
    // where the ground is at 900 both edges fall together and no snow appears.
    const auto bottom = [&](float x) { return std::max(heightAt(x), snowLine(x)); };
    canvas.fill(band(heightAt, bottom),
                Paint([&](Vec2 p) { return mix(lit, shadow, facets.shadowAt(p)); }));
}

// Walks the top edge to the right and the bottom edge back to the left, which keeps the outline a
// simple ring. Where the edges meet the band has no thickness.
Polygon band(const std::function<float(float)>& top, const std::function<float(float)>& bottom,
             float step) {
    Polygon outline;
    for (float x = -step; x <= static_cast<float>(SCENE_WIDTH) + step; x += step) {
        outline.push_back({x, top(x)});
    }
    for (float x = static_cast<float>(SCENE_WIDTH) + step; x >= -step; x -= step) {
        outline.push_back({x, bottom(x)});
    }
    return outline;
}

// The first tree stands up to one spacing left of the canvas and the row runs one spacing past the
// right side, so no gap shows at the borders. `spacing` must be positive for x to advance. Feet
// are sunk by 6% of the height to hide them on slopes.
void paintPineRow(Canvas& canvas, Random& random, const std::function<float(float)>& ground,
                  float spacing, float minHeight, float maxHeight, Color dark, Color light) {
    for (float x = random.range(-spacing, 0); x < static_cast<float>(canvas.width()) + spacing;
         x += spacing * random.range(0.6f, 1.3f)) {
        const float height = random.range(minHeight, maxHeight);
        paintPine(canvas, {x, ground(x) + height * 0.06f}, height, dark, light);
    }
}

void paintCloud(Canvas& canvas, Vec2 centre, float width, Color top, Color bottom, Random& random) {
    const float height = width * 0.32f;
    const float left = centre.x - width / 2;
    const float right = centre.x + width / 2;
    const float base = centre.y + height / 2;
    // The flat bar gives the cloud its level base, and the puffs join it in one shape so that a
    // single gradient runs over the whole cloud.
    Shape cloud{roundedRectangle(left, base - height * 0.5f, right, base, height * 0.25f)};
    // below(2) gives 0 or 1, so there are three or four puffs.
    const int puffs = 3 + random.below(2);
    for (int i = 0; i < puffs; ++i) {
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(puffs);
        // Biggest puffs in the middle, a little randomness in size and place.
        const float bulge = std::sin(t * PI);
        // With three puffs the bulge is 0.5, 1 and 0.5, which gives radii of 0.575, 0.8 and 0.575
        // of the height before the random factor.
        const float radius = height * (0.35f + 0.45f * bulge) * random.range(0.85f, 1.1f);
        const float x = left + width * (0.12f + 0.76f * t) + random.range(-0.04f, 0.04f) * width;
        cloud.push_back(circle({x, base - height * 0.45f - radius * 0.35f}, radius));
    }
    canvas.fill(cloud, verticalGradient(base - height * 1.3f, base, {{0.2f, top}, {1, bottom}}));
}

// paintSnowyPine repeats the crown proportions used here, so change both together.
void paintPine(Canvas& canvas, Vec2 base, float height, Color dark, Color light) {
    const float trunkHeight = height * 0.1f;
    const float width = height * 0.42f;
    // The trunk is half as long again as its visible part, so its upper end disappears behind the
    // crown.
    canvas.fill(rectangle(base.x - width * 0.06f, base.y - trunkHeight * 1.5f,
                          base.x + width * 0.06f, base.y),
                shade(dark, -0.3f));
    constexpr int TIERS = 4;
    Polygon left;
    Polygon right;
    const float crownBottom = base.y - trunkHeight;
    const float top = base.y - height;
    for (int tier = 0; tier < TIERS; ++tier) {
        // Each tier widens downward; the next starts a little inside the one below.
        const float t0 = static_cast<float>(tier) / TIERS;
        const float t1 = static_cast<float>(tier + 1) / TIERS;
        // The factor 0.92 starts a tier slightly above the end of the previous one: the second
        // starts at 0.23 of the crown, while the first ends at 0.25. For the first tier yTop is
        // the tip and wTop is 0, which makes the point.
        const float yTop = top + (crownBottom - top) * t0 * 0.92f;
        const float yBottom = top + (crownBottom - top) * t1;
        const float wTop = width * 0.5f * t0 * 0.55f;
        const float wBottom = width * 0.5f * (0.35f + 0.65f * t1);
        left.push_back({base.x - wTop, yTop});
        left.push_back({base.x - wBottom, yBottom});
        right.push_back({base.x + wTop, yTop});
        right.push_back({base.x + wBottom, yBottom});
    }
    // Down the left side, through the bottom middle, then up the right side; the right points were
    // collected from the top, so they are added in reverse.
    Polygon whole = left;
    whole.push_back({base.x, crownBottom - height * 0.02f});
    whole.insert(whole.end(), right.rbegin(), right.rend());
    canvas.fill(whole, dark);
    // The sunlit left half.
    Polygon lit = left;
    // Closing along the trunk line instead of the right side gives exactly the left half.
    lit.push_back({base.x, crownBottom - height * 0.02f});
    lit.push_back({base.x, top});
    canvas.fill(lit, light);
}

void paintRoundTree(Canvas& canvas, Vec2 base, float height, Color leaves, Color light,
                    Color trunk) {
    const float radius = height * 0.3f;
    // The main circle ends a tenth of its radius below the full height: height 200 gives radius
    // 60, a centre 134 above the base and a top at 194.
    const Vec2 crown{base.x, base.y - height + radius * 1.1f};
    // The trunk runs up to the crown's centre, and the leaves painted afterwards cover its end.
    canvas.fill(thickLine({base, {base.x, crown.y}}, radius * 0.22f), trunk);
    canvas.fill(thickLine({{base.x, crown.y + radius * 0.6f},
                           {base.x + radius * 0.45f, crown.y + radius * 0.1f}},
                          radius * 0.1f),
                trunk);
    const Shape crownShape{circle(crown, radius),
                           circle(crown + Vec2{-radius * 0.6f, radius * 0.35f}, radius * 0.7f),
                           circle(crown + Vec2{radius * 0.62f, radius * 0.3f}, radius * 0.75f)};
    canvas.fill(crownShape, leaves);
    // The lit circles lie up and to the left, within the crown, so they do not change its outline.
    const Shape lit{circle(crown + Vec2{-radius * 0.22f, -radius * 0.25f}, radius * 0.6f),
                    circle(crown + Vec2{-radius * 0.72f, radius * 0.25f}, radius * 0.42f)};
    canvas.fill(lit, light);
}

void paintPalm(Canvas& canvas, Vec2 base, float height, float lean, Color trunk, Color leaves) {
    std::vector<Vec2> stem;
    for (int i = 0; i <= 12; ++i) {
        const float t = static_cast<float>(i) / 12;
        // Squaring t keeps the foot upright and puts the bend near the top: with height 300 and
        // lean 0.2 the stem is 15 aside halfway up and 60 at the top.
        stem.push_back({base.x + lean * height * t * t, base.y - height * t});
    }
    const Vec2 top = stem.back();
    canvas.fill(thickLine(stem, height * 0.055f), trunk);
    // Rings on the trunk.
    for (std::size_t i = 1; i + 1 < stem.size(); ++i) {
        canvas.fill(
            thickLine({stem[i] + Vec2{-height * 0.026f, 0}, stem[i] + Vec2{height * 0.026f, 0}},
                      height * 0.008f),
            shade(trunk, -0.2f));
    }
    constexpr int FRONDS = 7;
    for (int i = 0; i < FRONDS; ++i) {
        // Angles from pi to 2 pi point upward because y grows downward. The half step centres the
        // fan, so the fourth of seven fronds points straight up before `lean` tilts them all.
        const float angle = PI + PI * (static_cast<float>(i) + 0.5f) / FRONDS + lean * 0.3f;
        const float length = height * (0.42f + 0.08f * std::sin(static_cast<float>(i) * 2.1f));
        const Vec2 direction{std::cos(angle), std::sin(angle) * 0.55f};
        // Fronds arch up and droop at the tip.
        const Vec2 middle = top + direction * (length * 0.5f) + Vec2{0, -length * 0.12f};
        const Vec2 tip = top + direction * length + Vec2{0, length * 0.3f};
        Polygon frond{top};
        const Vec2 side{-direction.y, direction.x};
        // Out to the tip along one curve and back along another; the control points lie on
        // opposite sides of the middle, which gives the blade its width.
        appendQuadratic(frond, top, middle + side * (length * 0.12f), tip, 12);
        appendQuadratic(frond, tip, middle - side * (length * 0.05f), top, 12);
        canvas.fill(frond, i % 2 == 0 ? leaves : shade(leaves, -0.15f));
    }
    // Painted last to cover the point where the fronds meet.
    canvas.fill(circle(top, height * 0.04f), shade(trunk, -0.25f));
}

// The upper edge goes from the left wing tip through the centre to the right one, and two flatter
// curves lead back through a point just below the centre. The gap between them is the thickness of
// the body and wings.
void paintBird(Canvas& canvas, Vec2 centre, float span, Color color) {
    Polygon bird{centre + Vec2{-span / 2, -span * 0.12f}};
    appendQuadratic(bird, bird.back(), centre + Vec2{-span * 0.2f, -span * 0.3f}, centre, 8);
    appendQuadratic(bird, centre, centre + Vec2{span * 0.2f, -span * 0.3f},
                    centre + Vec2{span / 2, -span * 0.12f}, 8);
    appendQuadratic(bird, bird.back(), centre + Vec2{span * 0.2f, -span * 0.2f},
                    centre + Vec2{0, span * 0.08f}, 8);
    appendQuadratic(bird, bird.back(), centre + Vec2{-span * 0.2f, -span * 0.2f},
                    centre + Vec2{-span / 2, -span * 0.12f}, 8);
    canvas.fill(bird, color);
}

} // namespace numbleap::artgen

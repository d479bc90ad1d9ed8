#include "Gems.h"

#include "Canvas.h"
#include "ImageFile.h"

#include <cmath>
#include <string>
#include <string_view>

namespace numbleap::artgen {
namespace {

const GemRecipe GEMS[] = {
    BLUE_GEM,
    {"gem-green", Color::hex(0xa8f7c6), Color::hex(0x1fc46a), Color::hex(0x0b5e34)},
    {"gem-red", Color::hex(0xffa8b6), Color::hex(0xf2304f), Color::hex(0x7f0e2a)},
};

Color facetColour(const GemRecipe& recipe, float light) {
    const float t = clamp01((light + 0.5f) / 1.12f);
    return t < 0.5f ? mix(recipe.dark, recipe.body, t * 2)
                    : mix(recipe.body, recipe.light, t * 2 - 1);
}

struct Facet {
    Polygon outline;
    // How much lighter (positive) or darker (negative) than the body colour the facet is.
    float light;
};

// A brilliant cut seen from the side: a crown of five facets over a pavilion of four that meet
// at the point below. Light comes from the upper left.
std::vector<Facet> gemFacets() {
    constexpr float TOP = 48;
    constexpr float GIRDLE = 98;
    constexpr float CULET = 222;
    const Vec2 t0{82, TOP};
    const Vec2 tm{128, TOP};
    const Vec2 t1{174, TOP};
    const Vec2 g0{22, GIRDLE};
    const Vec2 g1{100, GIRDLE};
    const Vec2 g2{156, GIRDLE};
    const Vec2 g3{234, GIRDLE};
    const Vec2 culet{128, CULET};
    const Vec2 p1{75, GIRDLE};
    const Vec2 p2{128, GIRDLE};
    const Vec2 p3{181, GIRDLE};
    return {
        {{g0, t0, g1}, 0.42f},     {{t0, tm, g1}, 0.62f},     {{tm, g1, g2}, 0.22f},
        {{tm, t1, g2}, 0.38f},     {{t1, g2, g3}, 0.0f},      {{g0, p1, culet}, 0.12f},
        {{p1, p2, culet}, -0.08f}, {{p2, p3, culet}, -0.28f}, {{p3, g3, culet}, -0.48f},
    };
}

} // namespace

Canvas paintGem(const GemRecipe& recipe) {
    Canvas icon(GEM_ICON_SIZE, GEM_ICON_SIZE);
    const std::vector<Facet> facets = gemFacets();
    Shape whole;
    for (const Facet& facet : facets) {
        whole.push_back(facet.outline);
    }
    // A dark rim around the whole stone first, so that it reads on any background.
    const Color rim = shade(recipe.dark, -0.35f);
    for (const Facet& facet : facets) {
        std::vector<Vec2> loop = facet.outline;
        loop.push_back(loop.front());
        icon.fill(thickLine(loop, 10), rim);
    }
    for (const Facet& facet : facets) {
        const Color colour = facetColour(recipe, facet.light);
        // Each facet brightens a little toward its upper-left corner, as polished faces do.
        Vec2 from = facet.outline.front();
        Vec2 to = from;
        for (const Vec2 p : facet.outline) {
            if (p.x + p.y < from.x + from.y) {
                from = p;
            }
            if (p.x + p.y > to.x + to.y) {
                to = p;
            }
        }
        icon.fill(facet.outline,
                  linearGradient(from, to, {{0, mix(colour, recipe.light, 0.3f)}, {1, colour}}));
    }
    for (const Facet& facet : facets) {
        std::vector<Vec2> loop = facet.outline;
        loop.push_back(loop.front());
        icon.fill(thickLine(loop, 2.2f), Color::hex(0xffffff, 0.28f));
    }
    // Glints: a four-pointed sparkle on the crown and a small one on the pavilion.
    const auto sparkle = [&](Vec2 centre, float size) {
        Polygon star;
        for (int i = 0; i < 8; ++i) {
            const float radius = i % 2 == 0 ? size : size * 0.2f;
            const float angle = static_cast<float>(i) * 0.7854f;
            star.push_back(
                {centre.x + std::sin(angle) * radius, centre.y - std::cos(angle) * radius});
        }
        icon.fill(circle(centre, size * 0.55f),
                  radialGradient(centre, size * 0.55f,
                                 {{0, Color::hex(0xffffff, 0.8f)}, {1, Color::hex(0xffffff, 0)}}));
        icon.fill(star, Color::hex(0xffffff, 0.95f));
    };
    sparkle({96, 64}, 30);
    sparkle({70, 126}, 14);
    icon.fill(thickLine({{36, 99}, {92, 99}}, 3), Color::hex(0xffffff, 0.6f));
    return icon;
}

bool writeGems(const std::filesystem::path& assets) {
    for (const GemRecipe& recipe : GEMS) {
        if (!savePng(paintGem(recipe),
                     assets / "ui" / "icons" / (std::string(recipe.name) + ".png"))) {
            return false;
        }
    }
    return true;
}

} // namespace numbleap::artgen

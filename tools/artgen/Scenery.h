#pragma once

#include "Canvas.h"
#include "Noise.h"
#include "Random.h"

#include <functional>
#include <vector>

namespace numbleap::artgen {

// Backgrounds are portrait scenes of this size; the game lays them over its 1080-wide screen.
constexpr int SCENE_WIDTH = 1080;
constexpr int SCENE_HEIGHT = 1920;

// Building blocks that the world scenes share, so that all of them are drawn in one style: flat
// layered shapes, soft gradients, light from the upper left.

void paintSky(Canvas& canvas, std::vector<GradientStop> stops);
// A soft light that fades from `color` at the centre to nothing at `radius`.
void paintGlow(Canvas& canvas, Vec2 centre, float radius, Color color);
void paintSun(Canvas& canvas, Vec2 centre, float radius, Color disc, Color glow);
void paintMoon(Canvas& canvas, Vec2 centre, float radius, Color light, Color glow);
// Thin rays fanning out from a point, as behind a rising sun.
void paintRays(Canvas& canvas, Vec2 centre, int count, float length, Color color, float turn = 0);
void paintStars(Canvas& canvas, Random& random, int count, float top, float bottom, Color color);
// A band of mist around `centreY` that fades out above and below.
void paintMist(Canvas& canvas, float centreY, float halfHeight, Color color);

// The area under a height profile down to `bottom`, across the whole scene width.
Polygon terrain(float bottom, const std::function<float(float)>& heightAt, float step = 3);
// Rolling hills (ridge = 0) up to jagged mountains (ridge = 1) around a base line.
std::function<float(float)> hills(const Noise& noise, float baseY, float amplitude,
                                  float featureWidth, int octaves, float ridge = 0);
// Fills terrain with a gradient from its highest point to the bottom of the scene, soft patches,
// and a lighter rim `rim` units deep along the crest (none when 0).
void paintLand(Canvas& canvas, const std::function<float(float)>& heightAt, Color top, Color bottom,
               float highest, float rim = 10);

// Rock faces lit from the left in `lit`, the others in `shadow`, like facets of a paper cut-out.
void paintRock(Canvas& canvas, const std::function<float(float)>& heightAt, Color lit, Color shadow,
               float highest, float haze = 0, Color hazeColor = {});
// Snow from the crest of a mountain down to `snowLine` (a height per x), lit and shaded.
void paintSnow(Canvas& canvas, const std::function<float(float)>& heightAt,
               const std::function<float(float)>& snowLine, Color lit, Color shadow);
// The area between two profiles, where `bottom` lies below `top`.
Polygon band(const std::function<float(float)>& top, const std::function<float(float)>& bottom,
             float step = 3);
// Pines of random heights standing along a ground line, from left to right.
void paintPineRow(Canvas& canvas, Random& random, const std::function<float(float)>& ground,
                  float spacing, float minHeight, float maxHeight, Color dark, Color light);

void paintCloud(Canvas& canvas, Vec2 centre, float width, Color top, Color bottom, Random& random);
void paintPine(Canvas& canvas, Vec2 base, float height, Color dark, Color light);
void paintRoundTree(Canvas& canvas, Vec2 base, float height, Color leaves, Color light,
                    Color trunk);
void paintPalm(Canvas& canvas, Vec2 base, float height, float lean, Color trunk, Color leaves);
void paintBird(Canvas& canvas, Vec2 centre, float span, Color color);

} // namespace numbleap::artgen

// The desktop host's arithmetic: the screen fitted into windows of every
// shape, and shapes cut into triangles that cover them exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/geometry.h"
#include "art/looks.h"

namespace {

using app::Point;
using app::Points;

struct FitCase {
  double w, h, scale, x, y;
};

TEST(AppViewport, FitsTheScreenWithItsAspectKept) {
  const FitCase cases[] = {
      {800, 640, 1, 0, 0},        // the logical size
      {1024, 768, 1.2, 32, 0},    // wider than 5:4: bars left and right
      {1600, 640, 1, 400, 0},     // very wide
      {800, 1280, 1, 0, 320},     // tall: bars above and below
      {400, 320, 0.5, 0, 0},      // smaller than the screen
      {1920, 1080, 1.6875, 285, 0},
  };
  for (const auto& c : cases) {
    const auto v = app::Viewport::fit(c.w, c.h);
    EXPECT_DOUBLE_EQ(v.scale, c.scale) << c.w << "x" << c.h;
    EXPECT_DOUBLE_EQ(v.x, c.x) << c.w << "x" << c.h;
    EXPECT_DOUBLE_EQ(v.y, c.y) << c.w << "x" << c.h;
    // The far corner of the screen lands on the window's edge.
    const Point corner = v.toWindow({art::kScreenWidth, art::kScreenHeight});
    EXPECT_TRUE(std::abs(corner.x - c.w) < 1e-9 || std::abs(corner.y - c.h) < 1e-9);
    const Point back = v.toScreen(v.toWindow({123.5, 456.25}));
    EXPECT_NEAR(back.x, 123.5, 1e-9);
    EXPECT_NEAR(back.y, 456.25, 1e-9);
  }
  // A window with no size yet does not divide by zero.
  EXPECT_GT(app::Viewport::fit(0, 0).scale, 0);
}

double triangleArea(Point a, Point b, Point c) {
  return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
}

bool insidePolygon(Point p, const Points& polygon) {
  bool in = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Point a = polygon[i], b = polygon[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

Points pointsOf(const std::vector<double>& xy) {
  Points out;
  for (std::size_t i = 0; i + 1 < xy.size(); i += 2) out.push_back({xy[i], xy[i + 1]});
  return out;
}

// Every triangle lies inside the polygon and together they have its area:
// nothing is filled outside it and nothing inside is left out.
void expectCovers(const Points& polygon, const Points& triangles) {
  ASSERT_EQ(triangles.size() % 3, 0u);
  double sum = 0;
  for (std::size_t i = 0; i < triangles.size(); i += 3) {
    const Point a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
    sum += triangleArea(a, b, c);
    if (triangleArea(a, b, c) > 1e-9) {
      EXPECT_TRUE(insidePolygon({(a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3}, polygon));
    }
  }
  EXPECT_NEAR(sum, std::abs(app::area(polygon)), 1e-6);
}

TEST(AppTriangles, CoverConcavePolygonsOfTheSharedLooks) {
  const stage::Rect at{10, 20, 60, 40};
  std::vector<Points> shapes;
  for (const auto& items : {art::arrow(at, art::Direction::Right), art::arrow(at, art::Direction::Left), art::tick(at),
                            art::cross(at)})
    for (const auto& item : items) shapes.push_back(pointsOf(item.points));
  shapes.push_back({{100, 400}, {200, 450}, {100, 500}, {130, 450}});  // an arrowhead
  shapes.push_back({{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}});  // a U
  for (Points shape : shapes) {
    expectCovers(shape, app::triangulate(shape));
    std::reverse(shape.begin(), shape.end());  // either winding
    expectCovers(shape, app::triangulate(shape));
  }
}

TEST(AppTriangles, DegenerateOutlinesEndWithoutLooping) {
  const Points line{{0, 0}, {10, 0}, {20, 0}, {30, 0}};
  EXPECT_NEAR(app::area(line), 0, 1e-12);
  const Points triangles = app::triangulate(line);
  EXPECT_EQ(triangles.size() % 3, 0u);
  const Points repeated{{0, 0}, {0, 0}, {10, 0}, {10, 10}, {10, 10}, {0, 10}};
  expectCovers(repeated, app::triangulate(repeated));
  EXPECT_TRUE(app::triangulate({{0, 0}, {1, 1}}).empty());
}

// Convex outlines in slices: covered exactly, and each triangle's bounding
// box (what a software rasterizer walks) adds up to little more than the
// outline's own box, whichever point the outline starts at.
TEST(AppTriangles, ConvexOutlinesInShortSlices) {
  const stage::Rect box{10, 20, 144, 76};
  std::vector<Points> outlines{app::roundedRect(box, 12, 4), app::roundedRect(box, 0, 2), app::ellipse(box, 32),
                               app::roundedRect(box, 38, 8)};
  Points turned = outlines[0];
  std::rotate(turned.begin(), turned.begin() + 7, turned.end());
  outlines.push_back(turned);
  for (Points outline : outlines) {
    for (int winding = 0; winding < 2; ++winding) {
      const Points triangles = app::slices(outline);
      expectCovers(outline, triangles);
      double walked = 0;
      for (std::size_t i = 0; i < triangles.size(); i += 3) {
        const auto [minX, maxX] = std::minmax({triangles[i].x, triangles[i + 1].x, triangles[i + 2].x});
        const auto [minY, maxY] = std::minmax({triangles[i].y, triangles[i + 1].y, triangles[i + 2].y});
        walked += (maxX - minX) * (maxY - minY);
      }
      EXPECT_LT(walked, 2.5 * box.w * box.h) << outline.size() << " points";
      std::reverse(outline.begin(), outline.end());
    }
  }
  EXPECT_TRUE(app::slices({{0, 0}, {1, 1}}).empty());
}

TEST(AppOutlines, RoundedBoxesEllipsesAndTheirStrokes) {
  const stage::Rect box{0, 0, 100, 50};
  const double pi = std::numbers::pi;
  // Corners of radius 10: the box less four corner pieces.
  EXPECT_NEAR(std::abs(app::area(app::roundedRect(box, 10, 64))), 5000 - (4 - pi) * 100, 0.5);
  // A radius past half the shorter side is limited to it.
  EXPECT_NEAR(std::abs(app::area(app::roundedRect(box, 500, 64))), 5000 - (4 - pi) * 625, 1);
  EXPECT_NEAR(std::abs(app::area(app::roundedRect(box, 0, 4))), 5000, 1e-9);
  EXPECT_NEAR(std::abs(app::area(app::ellipse(box, 256))), pi * 50 * 25, 5);
  // A stroke is the band between the outline and the outline inset by its width.
  const Points outer = app::roundedRect(box, 0, 2);
  const Points inner = app::roundedRect({2, 2, 96, 46}, 0, 2);
  double band = 0;
  const Points triangles = app::band(outer, inner);
  for (std::size_t i = 0; i < triangles.size(); i += 3) band += triangleArea(triangles[i], triangles[i + 1], triangles[i + 2]);
  EXPECT_NEAR(band, 5000 - 96 * 46, 1e-9);
  // Filled as bands and corners: together the outline's area, the corners
  // inside the box's corner squares.
  for (double radius : {0.0, 10.0, 500.0}) {
    const auto fill = app::roundedBoxFill(box, radius, 64);
    double covered = 0;
    for (std::size_t i = 0; i < fill.corners.size(); i += 3)
      covered += triangleArea(fill.corners[i], fill.corners[i + 1], fill.corners[i + 2]);
    for (const auto& b : fill.bands) covered += b.w * b.h;
    if (fill.bands.size() == 2) covered -= fill.bands[1].w * fill.bands[0].h;  // where the two cross
    EXPECT_NEAR(covered, std::abs(app::area(app::roundedRect(box, radius, 64))), 1e-6) << radius;
    const double r = std::min(radius, 25.0) + 1e-9;
    for (const Point& p : fill.corners)
      EXPECT_TRUE((p.x <= r || p.x >= 100 - r) && (p.y <= r || p.y >= 50 - r)) << p.x << ", " << p.y;
  }
  // A box of negative width keeps its outline to its corners.
  for (const Point& p : app::roundedRect({0, 0, -4, 10}, 3, 4)) {
    EXPECT_TRUE(p.x >= -4 && p.x <= 0 && p.y >= 0 && p.y <= 10) << p.x << ", " << p.y;
  }
}

}  // namespace

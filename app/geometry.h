#pragma once
// The arithmetic of drawing: the logical screen fitted into a window, and the
// generated look's shapes as triangles. Free of SDL so that it is tested alone.
#include <vector>

#include "stage/art.h"

namespace app {

struct Point {
  double x = 0, y = 0;
};
using Points = std::vector<Point>;

// The logical screen (art::kScreenWidth x art::kScreenHeight) scaled into a
// window with its aspect kept and centred, bars on the two spare sides.
struct Viewport {
  double scale = 1;
  double x = 0, y = 0;  // window position of the screen's top left corner

  static Viewport fit(double windowWidth, double windowHeight);
  Point toScreen(Point window) const { return {(window.x - x) / scale, (window.y - y) / scale}; }
  Point toWindow(Point screen) const { return {screen.x * scale + x, screen.y * scale + y}; }
  double width() const;
  double height() const;
};

// The outline of a box whose corners are quarter circles (the radius is
// limited to half the shorter side), `segments` + 1 points a corner, so that
// two outlines with the same segments pair up point for point.
Points roundedRect(const stage::Rect& box, double radius, int segments);
Points ellipse(const stage::Rect& box, int segments);

// The inside of such a box as a software renderer fills it fastest: the one
// or two rectangles of its straight parts (whole rectangles are filled row by
// row, triangles pixel by pixel over their bounding boxes) and its four
// corners as triangles, each a fan around the corner's centre.
struct RoundedBoxFill {
  stage::Rect outline;  // the box itself
  std::vector<stage::Rect> bands;
  Points corners;
};
RoundedBoxFill roundedBoxFill(const stage::Rect& box, double radius, int segments);

// Triangles (three points each) covering a convex outline, cut across it
// from top to bottom so that each is only as tall as the step between two
// points: a software rasterizer walks every triangle's whole bounding box,
// which a fan from one corner would make many times the shape.
Points slices(const Points& convex);
// Triangles (three points each) covering a simple polygon, convex or not.
Points triangulate(const Points& polygon);
// Triangles of the band between two outlines of the same number of points.
Points band(const Points& outer, const Points& inner);
// Triangles of a line of `width` along every edge of a closed polygon, with a
// square over every corner so that the joints have no gaps.
Points strokeEdges(const Points& polygon, double width);

double area(const Points& polygon);  // signed: positive when clockwise on screen

}  // namespace app

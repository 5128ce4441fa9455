#include "app/geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>

#include "art/looks.h"

namespace app {

Viewport Viewport::fit(double windowWidth, double windowHeight) {
  Viewport v;
  v.scale = std::min(windowWidth / art::kScreenWidth, windowHeight / art::kScreenHeight);
  if (!(v.scale > 0)) v.scale = 1;  // a window not yet sized
  v.x = (windowWidth - art::kScreenWidth * v.scale) / 2;
  v.y = (windowHeight - art::kScreenHeight * v.scale) / 2;
  return v;
}

double Viewport::width() const { return art::kScreenWidth * scale; }
double Viewport::height() const { return art::kScreenHeight * scale; }

namespace {
// Points along the arc from `from` to `to` radians around a centre.
void arc(Points& out, Point centre, double rx, double ry, double from, double to, int segments) {
  for (int i = 0; i <= segments; ++i) {
    const double a = from + (to - from) * i / segments;
    out.push_back({centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)});
  }
}

double cross(Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool insideTriangle(Point p, Point a, Point b, Point c, double orientation) {
  return cross(a, b, p) * orientation > 0 && cross(b, c, p) * orientation > 0 && cross(c, a, p) * orientation > 0;
}

void triangle(Points& out, Point a, Point b, Point c) { out.insert(out.end(), {a, b, c}); }

void quad(Points& out, Point a, Point b, Point c, Point d) {
  triangle(out, a, b, c);
  triangle(out, a, c, d);
}

Points fan(const Points& convex) {
  Points out;
  for (std::size_t k = 1; k + 1 < convex.size(); ++k) triangle(out, convex[0], convex[k], convex[k + 1]);
  return out;
}

// A box of no (or negative) width has square corners; the bounds of clamp stay in order.
double cornerRadius(const stage::Rect& box, double radius) {
  return std::clamp(radius, 0.0, std::max(0.0, std::min(box.w, box.h) / 2));
}

// The corners' arcs clockwise from the top right, each `segments` + 1 points.
std::array<Points, 4> cornerArcs(const stage::Rect& box, double r, int segments) {
  const double pi = std::numbers::pi;
  const double l = box.x + r, t = box.y + r, rr = box.x + box.w - r, b = box.y + box.h - r;
  std::array<Points, 4> arcs;
  arc(arcs[0], {rr, t}, r, r, -pi / 2, 0, segments);
  arc(arcs[1], {rr, b}, r, r, 0, pi / 2, segments);
  arc(arcs[2], {l, b}, r, r, pi / 2, pi, segments);
  arc(arcs[3], {l, t}, r, r, pi, 3 * pi / 2, segments);
  return arcs;
}
}  // namespace

Points roundedRect(const stage::Rect& box, double radius, int segments) {
  Points out;
  out.reserve(4 * (segments + 1));
  for (const Points& corner : cornerArcs(box, cornerRadius(box, radius), segments))
    out.insert(out.end(), corner.begin(), corner.end());
  return out;
}

RoundedBoxFill roundedBoxFill(const stage::Rect& box, double radius, int segments) {
  const double r = cornerRadius(box, radius);
  if (r == 0) return {box, {box}, {}};
  RoundedBoxFill out{box, {{box.x, box.y + r, box.w, box.h - 2 * r}, {box.x + r, box.y, box.w - 2 * r, box.h}}, {}};
  const Point centres[] = {{box.x + box.w - r, box.y + r}, {box.x + box.w - r, box.y + box.h - r},
                           {box.x + r, box.y + box.h - r}, {box.x + r, box.y + r}};
  const auto arcs = cornerArcs(box, r, segments);
  for (std::size_t c = 0; c < arcs.size(); ++c)
    for (std::size_t i = 0; i + 1 < arcs[c].size(); ++i) triangle(out.corners, centres[c], arcs[c][i], arcs[c][i + 1]);
  return out;
}

Points ellipse(const stage::Rect& box, int segments) {
  Points out;
  arc(out, {box.x + box.w / 2, box.y + box.h / 2}, box.w / 2, box.h / 2, 0, 2 * std::numbers::pi, segments);
  out.pop_back();  // the last point repeats the first
  return out;
}

double area(const Points& polygon) {
  double sum = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Point a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    sum += a.x * b.y - b.x * a.y;
  }
  return sum / 2;
}

// From the top point down both sides at once, always along the side whose
// next point is higher (on a tie, the side that is behind), so that the two
// sides stay level. Flat triangles (repeated points) are left out.
Points slices(const Points& convex) {
  Points out;
  const std::size_t n = convex.size();
  if (n < 3) return out;
  const auto higher = [](Point a, Point b) { return a.y < b.y || (a.y == b.y && a.x < b.x); };
  std::size_t left = static_cast<std::size_t>(std::min_element(convex.begin(), convex.end(), higher) - convex.begin());
  std::size_t right = left;
  for (std::size_t step = 1; step < n; ++step) {
    const std::size_t nextLeft = (left + 1) % n, nextRight = (right + n - 1) % n;
    const double down = convex[nextLeft].y - convex[nextRight].y;
    const bool alongLeft = down < 0 || (down == 0 && convex[left].y <= convex[right].y);
    const Point a = convex[left], b = convex[alongLeft ? nextLeft : nextRight], c = convex[right];
    if (cross(a, b, c) != 0) triangle(out, a, b, c);
    (alongLeft ? left : right) = alongLeft ? nextLeft : nextRight;
  }
  return out;
}

// Ear clipping: cut off, one by one, a convex corner with no other corner
// inside it. Degenerate input (a corner on a line, points repeated) ends in a
// fan of what is left rather than in a loop.
Points triangulate(const Points& polygon) {
  Points out;
  if (polygon.size() < 3) return out;
  const double orientation = area(polygon) < 0 ? -1 : 1;
  std::vector<std::size_t> left(polygon.size());
  std::iota(left.begin(), left.end(), 0);
  std::size_t i = 0, misses = 0;
  while (left.size() > 3 && misses < left.size()) {
    const std::size_t n = left.size();
    const std::size_t ia = left[(i + n - 1) % n], ib = left[i], ic = left[(i + 1) % n];
    const Point a = polygon[ia], b = polygon[ib], c = polygon[ic];
    bool ear = cross(a, b, c) * orientation > 0;
    for (std::size_t k = 0; ear && k < n; ++k) {
      const std::size_t j = left[k];
      if (j != ia && j != ib && j != ic && insideTriangle(polygon[j], a, b, c, orientation)) ear = false;
    }
    if (ear) {
      triangle(out, a, b, c);
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
      misses = 0;
    } else {
      ++misses;
      ++i;
    }
    i %= left.size();
  }
  Points rest;
  for (std::size_t k : left) rest.push_back(polygon[k]);
  const Points tail = fan(rest);
  out.insert(out.end(), tail.begin(), tail.end());
  return out;
}

Points band(const Points& outer, const Points& inner) {
  Points out;
  const std::size_t n = std::min(outer.size(), inner.size());
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = (i + 1) % n;
    quad(out, outer[i], outer[j], inner[j], inner[i]);
  }
  return out;
}

Points strokeEdges(const Points& polygon, double width) {
  Points out;
  const double half = width / 2;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Point p = polygon[i], q = polygon[(i + 1) % polygon.size()];
    const double length = std::hypot(q.x - p.x, q.y - p.y);
    if (length > 0) {
      const double nx = -(q.y - p.y) / length * half, ny = (q.x - p.x) / length * half;
      quad(out, {p.x + nx, p.y + ny}, {q.x + nx, q.y + ny}, {q.x - nx, q.y - ny}, {p.x - nx, p.y - ny});
    }
    quad(out, {p.x - half, p.y - half}, {p.x + half, p.y - half}, {p.x + half, p.y + half}, {p.x - half, p.y + half});
  }
  return out;
}

}  // namespace app

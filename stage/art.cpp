/*
 * Grows a rectangle to cover another one, where an empty one adds nothing, so a union can start
 * from a default Rect.
 */
#include "stage/art.h"

#include <algorithm>

namespace stage {

Rect Rect::united(const Rect& o) const {
  if (empty()) return o;
  if (o.empty()) return *this;
  const double left = std::min(x, o.x);
  const double top = std::min(y, o.y);
  const double right = std::max(x + w, o.x + o.w);
  const double bottom = std::max(y + h, o.y + o.h);
  return {left, top, right - left, bottom - top};
}

}  // namespace stage

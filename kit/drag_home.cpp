#include "kit/kinds.h"

namespace kit {

void buildDragHome(Clip& clip) { clip.params.need("kind").fail("this kind is not built yet"); }

}  // namespace kit

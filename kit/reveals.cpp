#include "kit/kinds.h"

namespace kit {

void buildRevealButton(Clip& clip) { clip.params.need("kind").fail("this kind is not built yet"); }
void buildSelfReveal(Clip& clip) { clip.params.need("kind").fail("this kind is not built yet"); }
void buildExclusiveReveal(Clip& clip) { clip.params.need("kind").fail("this kind is not built yet"); }

}  // namespace kit

#include "kit/kinds.h"

namespace kit {

void buildParentJump(Clip& clip) { clip.params.need("kind").fail("this kind is not built yet"); }
void buildSelfJump(Clip& clip) { clip.params.need("kind").fail("this kind is not built yet"); }
void buildReplayClip(Clip& clip) { clip.params.need("kind").fail("this kind is not built yet"); }
void buildPlayReplayClip(Clip& clip) { clip.params.need("kind").fail("this kind is not built yet"); }

}  // namespace kit

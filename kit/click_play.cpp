#include "kit/kinds.h"

namespace kit {

void buildClickSoundPlay(Clip& clip) { clip.params.need("kind").fail("this kind is not built yet"); }
void buildPopupCard(Clip& clip) { clip.params.need("kind").fail("this kind is not built yet"); }

}  // namespace kit

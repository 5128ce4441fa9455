#include "kit/kinds.h"

namespace kit {

void buildPanelToggle(Clip& clip) { clip.params.need("kind").fail("this kind is not built yet"); }
void buildPauseToggle(Clip& clip) { clip.params.need("kind").fail("this kind is not built yet"); }

}  // namespace kit

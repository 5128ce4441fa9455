#include "kit/kinds.h"

namespace kit {

void buildAnswerCue(Clip& clip) { clip.params.need("kind").fail("this kind is not built yet"); }
void buildNarrationCue(Clip& clip) { clip.params.need("kind").fail("this kind is not built yet"); }
void buildSoundButton(Clip& clip) { clip.params.need("kind").fail("this kind is not built yet"); }
void buildAudioToggle(Clip& clip) { clip.params.need("kind").fail("this kind is not built yet"); }
void buildAudioFolderCue(Clip& clip) { clip.params.need("kind").fail("this kind is not built yet"); }

}  // namespace kit

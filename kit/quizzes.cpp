#include "kit/kinds.h"

namespace kit {

void buildChoiceQuiz(Clip& clip) { clip.params.need("kind").fail("this kind is not built yet"); }
void buildBranchQuiz(Clip& clip) { clip.params.need("kind").fail("this kind is not built yet"); }
void buildFeedbackFaces(Clip& clip) { clip.params.need("kind").fail("this kind is not built yet"); }

}  // namespace kit

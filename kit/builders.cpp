/*
 * Registers one `kit` block whose `kind` key picks the real builder by name from a fixed table.
 * The chosen builder gets a Clip made of the build context and the block, and does the rest.
 */
#include "kit/builders.h"

#include "kit/kinds.h"

namespace kit {

// Matches the whole name, case included, and gives null for an unknown kind, which the caller must
// test before calling. As2SoundCue and AudioFolderCue share one builder.
KindBuilder kindBuilder(const std::string& kind) {
  static const std::pair<const char*, KindBuilder> kKinds[] = {
      {"RevealButton", buildRevealButton},   {"SelfReveal", buildSelfReveal},
      {"ExclusiveReveal", buildExclusiveReveal}, {"ClickSoundPlay", buildClickSoundPlay},
      {"PopupCard", buildPopupCard},         {"AnswerCue", buildAnswerCue},
      {"NarrationCue", buildNarrationCue},   {"SoundButton", buildSoundButton},
      {"AudioToggle", buildAudioToggle},     {"AudioFolderCue", buildAudioFolderCue},
      {"As2SoundCue", buildAudioFolderCue},  {"ChoiceQuiz", buildChoiceQuiz},
      {"BranchQuiz", buildBranchQuiz},       {"FeedbackFaces", buildFeedbackFaces},
      {"QuestionChain", buildQuestionChain}, {"DragHome", buildDragHome},
      {"DragSnap", buildDragSnap},           {"PanelToggle", buildPanelToggle},
      {"PauseToggle", buildPauseToggle},     {"ParentJump", buildParentJump},
      {"SelfJump", buildSelfJump},           {"ReplayClip", buildReplayClip},
      {"PlayReplayClip", buildPlayReplayClip}};
  for (const auto& [name, builder] : kKinds)
    if (kind == name) return builder;
  return nullptr;
}

void registerBuilders(format::Registry& registry) {
  registry.add("kit", [](format::BuildContext& context) {
    const format::Node kind = context.block.need("kind");
    const KindBuilder builder = kindBuilder(kind.text());
    // Reported at the `kind` value itself, before a Clip is made.
    if (!builder) kind.fail("no kit kind named \"" + kind.text() + "\"");
    Clip clip{context, context.block};
    builder(clip);
  });
}

}  // namespace kit

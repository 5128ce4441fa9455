#pragma once
// One builder per kit kind; the `kit` block's `kind` picks one.
#include "kit/mechanics.h"

namespace kit {

using KindBuilder = void (*)(Clip&);

// Reveals, click-and-play clips, cues and sound buttons.
void buildRevealButton(Clip&);
void buildSelfReveal(Clip&);
void buildExclusiveReveal(Clip&);
void buildClickSoundPlay(Clip&);
void buildPopupCard(Clip&);
void buildAnswerCue(Clip&);
void buildNarrationCue(Clip&);
void buildSoundButton(Clip&);
void buildAudioToggle(Clip&);
void buildAudioFolderCue(Clip&);
// Quizzes, the question chain and drag boards.
void buildChoiceQuiz(Clip&);
void buildBranchQuiz(Clip&);
void buildFeedbackFaces(Clip&);
void buildQuestionChain(Clip&);
void buildDragHome(Clip&);
void buildDragSnap(Clip&);
// Toggles, jumps and replays.
void buildPanelToggle(Clip&);
void buildPauseToggle(Clip&);
void buildParentJump(Clip&);
void buildSelfJump(Clip&);
void buildReplayClip(Clip&);
void buildPlayReplayClip(Clip&);

// The builder of a kind by its name, or null.
KindBuilder kindBuilder(const std::string& kind);

}  // namespace kit

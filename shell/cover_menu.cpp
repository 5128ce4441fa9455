#include "shell/cover_menu.h"

#include <algorithm>
#include <array>
#include <string>

#include "kit/mechanics.h"
#include "shell/cover_look.h"
#include "shell/menu_look.h"
#include "stage/actions.h"

namespace shell {

namespace {

namespace act = stage::act;
using stage::Event;
using stage::Target;

// The six screen buttons, in the order every statement handles them; each
// leads to the label spelled like its own name, on frames 4 to 9 in turn.
constexpr std::array<const char*, 6> kScreens = {"bg", "note", "eng_comp", "help_1", "sys", "about_us"};
constexpr int kFirstScreen = 4;
constexpr const char* kSkip = "scip";
// The intro's end leads to "in_ani", the skip button straight to the menu.
constexpr const char* kAfterIntro = "in_ani";
constexpr const char* kMenuLabel = "credit";
constexpr int kAfterIntroFrame = 2;
constexpr int kMenuFrame = 3;
constexpr int kFrames = 9;
constexpr const char* kOpening = "opening";

constexpr stage::Rect kSkipButton{0, 0, 112, 44};
constexpr double kSkipX = art::kStageWidth - kSkipButton.w - 16;
constexpr double kSkipY = art::kStageHeight - kSkipButton.h - 16;
double buttonY(std::size_t i) { return 96 + 64 * static_cast<double>(i); }

std::string handlerOf(const std::string& button) { return button + "_click"; }

class CoverMenuBuilder {
 public:
  explicit CoverMenuBuilder(format::BuildContext& context)
      : c_(context), symbol_(context.symbol), block_(context.block) {}

  void build() {
    block_.allowOnly({"buttons", "screens"});
    symbol_.frameCount = std::max(symbol_.frameCount, kFrames);
    placeLabels();
    placeButtons();
    addHandlers();
    addScripts();
    drawScreens();
  }

 private:
  void label(const std::string& name, int frame) {
    if (symbol_.frameOfLabel(name))
      block_.fail("the label \"" + name + "\" is placed twice (the cover menu places it)");
    symbol_.labels.emplace_back(name, frame);
  }

  void placeLabels() {
    label(kAfterIntro, kAfterIntroFrame);
    label(kMenuLabel, kMenuFrame);
    for (std::size_t i = 0; i < kScreens.size(); ++i) label(kScreens[i], kFirstScreen + static_cast<int>(i));
  }

  // One instance of each button over all nine frames, above the screens' clips.
  void placeButtons() {
    kit::Clip clip{c_, block_};
    const format::Node captions = block_.need("buttons");
    captions.allowOnly({kScreens[0], kScreens[1], kScreens[2], kScreens[3], kScreens[4], kScreens[5]});
    for (std::size_t i = 0; i < kScreens.size(); ++i) {
      const std::string caption = captions.need(kScreens[i]).text();
      kit::ensureChild(
          clip, kScreens[i], [&] { return button(caption, cover::kScreenButton, art::colour::kControl); },
          cover::kColumnX, buttonY(i), 1, kFrames);
    }
    kit::ensureChild(
        clip, kSkip, [&] { return button("Skip", kSkipButton, art::colour::kAccent); }, kSkipX, kSkipY, 1, kFrames);
  }

  std::shared_ptr<stage::Symbol> button(const std::string& caption, stage::Rect at, std::uint32_t fill) {
    auto symbol = c_.table.declare(c_.table.fresh("cover_button"));
    symbol->kind = stage::SymbolKind::Button;
    symbol->art = art::buttonLooks(at, caption, fill, 17);
    return symbol;
  }

  // A screen button jumps and plays, then holds: on its own screen the jump
  // finds the frame already shown, runs no script and would play on into
  // the next screen; everywhere else the frame's own stop has held already.
  // Then it stops every sound. The skip button leads to the menu screen,
  // whose frame stops every sound.
  void addHandlers() {
    for (const char* screen : kScreens)
      symbol_.handlers[handlerOf(screen)] = {act::gotoAndPlay(Target::self(), std::string(screen)), act::stop(),
                                             act::stopAllSounds()};
    symbol_.handlers[handlerOf(kSkip)] = {act::gotoAndPlay(Target::self(), std::string(kMenuLabel))};
  }

  void addScripts() {
    stage::Script& one = symbol_.scripts[1];
    for (const char* screen : kScreens)
      one.push_back(act::listen(Target::child(screen), Event::Click, handlerOf(screen)));
    one.push_back(act::listen(Target::child(kSkip), Event::Click, handlerOf(kSkip)));
    one.push_back(act::stop());
    for (const char* screen : kScreens) one.push_back(act::setVisible(Target::child(screen), false));

    symbol_.scripts[kAfterIntroFrame].push_back(act::stop());

    stage::Script& menu = symbol_.scripts[kMenuFrame];
    menu.push_back(act::stop());
    for (const char* screen : kScreens) menu.push_back(act::setVisible(Target::child(screen), true));
    menu.push_back(act::setVisible(Target::child(kSkip), false));
    menu.push_back(act::stopAllSounds());

    for (int frame = kFirstScreen; frame <= kFrames; ++frame) symbol_.scripts[frame].push_back(act::stop());
  }

  // Frames 1 and 2 across the whole stage; from the menu screen on, the
  // buttons' column on the left and the page beside it.
  void drawScreens() {
    const format::Node screens = block_.need("screens");
    screens.allowOnly({kOpening, kAfterIntro, kMenuLabel, kScreens[0], kScreens[1], kScreens[2], kScreens[3],
                       kScreens[4], kScreens[5]});
    art::Items items = cover::paper();
    auto column = art::box({0, 0, cover::kTextX - 16, art::kStageHeight}, look::kCoverColour);
    column.hit = false;
    art::append(items, art::onFrames({column}, kMenuFrame, kFrames));
    const auto draw = [&](const char* name, int frame, bool centred) {
      art::append(items, art::onFrames(cover::screen(cover::readPage(screens.need(name)), centred), frame, frame));
    };
    draw(kOpening, 1, true);
    draw(kAfterIntro, kAfterIntroFrame, true);
    draw(kMenuLabel, kMenuFrame, false);
    for (std::size_t i = 0; i < kScreens.size(); ++i) draw(kScreens[i], kFirstScreen + static_cast<int>(i), false);
    art::append(symbol_.art, items);
  }

  format::BuildContext& c_;
  stage::Symbol& symbol_;
  const format::Node& block_;
};

}  // namespace

void buildCoverMenu(format::BuildContext& context) { CoverMenuBuilder(context).build(); }

}  // namespace shell

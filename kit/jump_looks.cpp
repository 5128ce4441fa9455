/*
 * Draws the round sign buttons and the film card, and picks the word on a jump button by comparing
 * frame numbers.
 */
#include "kit/jump_looks.h"

#include "art/looks.h"

namespace kit {

namespace {

constexpr double kSize = kSignSize;

stage::ArtItem polygon(std::vector<double> points) {
  stage::ArtItem item;
  item.shape = stage::Shape::Polygon;
  item.box = {0, 0, kSize, kSize};
  item.fill = art::colour::kWhite;
  item.points = std::move(points);
  item.hit = false;
  return item;
}

art::Items sign(Sign which) {
  if (which == Sign::Play) return {polygon({15, 11, 30, 20, 15, 29})};
  // The marks use fixed coordinates centred on 20, 20: the bars span 12 to 18 and 22 to 28.
  // Changing kSignSize would not move them.
  return {art::box({12, 11, 6, 18}, art::colour::kWhite), art::box({22, 11, 6, 18}, art::colour::kWhite)};
}

}  // namespace

std::shared_ptr<stage::Symbol> makeSignButton(format::SymbolTable& table, Sign which) {
  auto symbol = table.declare(table.fresh(which == Sign::Pause ? "pause_look" : "play_look"));
  symbol->kind = stage::SymbolKind::Button;
  const stage::Rect at{0, 0, kSize, kSize};
  symbol->art = art::buttonLooks(at, "", art::colour::kControl);
  // Half the side as radius turns the square into a circle. This runs before the marks are
  // appended, so the pause bars keep their own corners.
  for (auto& item : symbol->art) item.radius = kSize / 2;
  auto marks = sign(which);
  for (auto& item : marks) item.hit = false;
  art::append(symbol->art, marks);
  return symbol;
}

std::string jumpCaption(int landing, int first, int last) {
  if (landing < first) return "Back";
  if (landing <= last) return "Again";
  // With frames 1 to 5 seen, landing on 6 gives "Go on".
  return last == 1 ? "Start" : "Go on";
}

art::Items filmCard() {
  return {art::outlinedBox(kFilmCard, art::colour::kCard, art::colour::kLine, 8),
          art::text({0, 14, kFilmCard.w, 30}, "Watch and listen", 18, art::colour::kInk, true)};
}

}  // namespace kit

#include "art/text_layout.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace art {

namespace {

// Advances of the printable ASCII characters, from the blank on, in units
// of 1/2048 em, read off the typefaces with FreeType.
constexpr std::array<std::uint16_t, 95> kRegular = {
    651,  821,  942,  1716, 1303, 1946, 1597, 563,  799,  799,  1024, 1716, 651,  739,  651,  690,
    1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 690,  690,  1716, 1716, 1716, 1087,
    2048, 1401, 1405, 1430, 1577, 1294, 1178, 1587, 1540, 604,  604,  1343, 1141, 1767, 1532, 1612,
    1235, 1612, 1423, 1300, 1251, 1499, 1401, 2025, 1403, 1251, 1403, 799,  690,  799,  1716, 1024,
    1024, 1255, 1300, 1126, 1300, 1260, 721,  1300, 1298, 569,  569,  1186, 569,  1995, 1298, 1253,
    1300, 1300, 842,  1067, 803,  1298, 1212, 1675, 1212, 1212, 1075, 1303, 690,  1303, 1716};
constexpr std::array<std::uint16_t, 95> kBold = {
    713,  934,  1067, 1716, 1425, 2052, 1786, 627,  936,  936,  1071, 1716, 778,  850,  778,  748,
    1425, 1425, 1425, 1425, 1425, 1425, 1425, 1425, 1425, 1425, 819,  819,  1716, 1716, 1716, 1188,
    2048, 1585, 1561, 1503, 1700, 1399, 1399, 1681, 1714, 762,  762,  1587, 1305, 2038, 1714, 1741,
    1501, 1741, 1577, 1475, 1397, 1663, 1585, 2259, 1579, 1483, 1485, 936,  748,  936,  1716, 1024,
    1024, 1382, 1466, 1214, 1466, 1389, 891,  1466, 1458, 702,  702,  1362, 702,  2134, 1458, 1407,
    1466, 1466, 1010, 1219, 979,  1458, 1335, 1892, 1321, 1335, 1192, 1458, 748,  1458, 1716};
constexpr double kEm = 2048;
// The middle dot, the one character beyond ASCII the course shows; any other
// is taken as wide as an em, so that it is never measured short.
constexpr char32_t kMiddleDot = 0xB7;
constexpr double kMiddleDotRegular = 651, kMiddleDotBold = 778;
// Ascender and descender together.
constexpr double kLineHeight = 2384;
// The steps by which type is set smaller until the text fits.
constexpr double kTypeStep = 0.5;

// The next code point of UTF-8 text; a malformed byte counts as one character.
char32_t nextCodePoint(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  const int extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
  std::size_t i = at + 1;
  for (int k = 0; k < extra && i < text.size() && (byte(i) & 0xC0) == 0x80; ++k, ++i) code = (code << 6) | (byte(i) & 0x3F);
  at = i;
  return code;
}

double advance(char32_t code, bool bold) {
  if (code >= 32 && code < 127) return (bold ? kBold : kRegular)[code - 32];
  if (code == kMiddleDot) return bold ? kMiddleDotBold : kMiddleDotRegular;
  return kEm;
}

std::vector<std::string_view> split(std::string_view text, char by) {
  std::vector<std::string_view> out;
  for (std::size_t from = 0;;) {
    const auto to = text.find(by, from);
    out.push_back(text.substr(from, to == std::string_view::npos ? std::string_view::npos : to - from));
    if (to == std::string_view::npos) return out;
    from = to + 1;
  }
}

// Breaks one paragraph at blanks so that each line is at most `room` wide;
// false when a single word is wider than that.
bool breakParagraph(std::string_view paragraph, double room, double size, bool bold, std::vector<std::string>& lines) {
  std::string line;
  bool fits = true;
  for (const auto word : split(paragraph, ' ')) {
    if (word.empty()) continue;
    const std::string longer = line.empty() ? std::string(word) : line + ' ' + std::string(word);
    if (line.empty() || lineWidth(longer, size, bold) <= room) {
      line = longer;
    } else {
      lines.push_back(line);
      line = std::string(word);
    }
    if (lineWidth(word, size, bold) > room) fits = false;
  }
  lines.push_back(line);
  return fits;
}

TextLayout layOutAt(const stage::ArtItem& item, double size) {
  TextLayout layout;
  layout.size = size;
  const double room = item.box.w - (item.center ? 2 * kTextInset : 0);
  for (const auto paragraph : split(item.text, '\n'))
    if (!breakParagraph(paragraph, room, size, item.bold, layout.lines)) layout.fits = false;
  for (const auto& line : layout.lines) layout.width = std::max(layout.width, lineWidth(line, size, item.bold));
  layout.height = lineHeight(size) * static_cast<double>(layout.lines.size());
  if (layout.height > item.box.h) layout.fits = false;
  return layout;
}

}  // namespace

double lineHeight(double size) { return size * kLineHeight / kEm; }

double lineWidth(std::string_view line, double size, bool bold) {
  double units = 0;
  for (std::size_t at = 0; at < line.size();) units += advance(nextCodePoint(line, at), bold);
  return units * size / kEm;
}

std::string TextLayout::joined() const {
  std::string out;
  for (const auto& line : lines) out += (out.empty() ? "" : "\n") + line;
  return out;
}

TextLayout layOutText(const stage::ArtItem& item) {
  if (item.text.empty()) return {item.fontSize, {}, 0, 0, true};
  const double smallest = std::min(item.fontSize, kSmallestType);
  for (double size = item.fontSize; size > smallest; size -= kTypeStep) {
    TextLayout layout = layOutAt(item, size);
    if (layout.fits) return layout;
  }
  return layOutAt(item, smallest);
}

stage::Rect textExtent(const stage::ArtItem& item, const TextLayout& layout) {
  const stage::Rect& box = item.box;
  const double x = item.center ? box.x + (box.w - layout.width) / 2 : box.x;
  return {x, box.y + (box.h - layout.height) / 2, layout.width, layout.height};
}

}  // namespace art

// The sheet of the interface's pictures: every icon, keycap, controller button and flag at 24, 48 and 128
// pixels on the dark glass of the on-screen display, and small on a cream card, drawn as the game draws them.
#include <span>

#include "content/widgets/Widgets.h"
#include "engine/locale/Localization.h"
#include "sheets/Sheet.h"

namespace sheets {
namespace {

using namespace content;
using namespace content::ui;

// A page is the canvas's own size, so that one canvas unit is one pixel.
constexpr int kPageWidth = 1280, kPageHeight = 720;
constexpr float kSizes[] = {24, 48, 128};
// The card shows the two sizes at which the pictures sit on menus and buttons.
constexpr int kCardSizes = 2;
constexpr float kGap = 6;
constexpr float kLabelHeight = 20;
constexpr float kHeaderHeight = 36;
constexpr float kPanelHeight = 128 + 2 * kGap;
constexpr float kCellHeight = kLabelHeight + kPanelHeight + 4;

struct Group {
  std::string title;
  std::string folder;
  std::vector<std::string> names;
  // Width over height of the widest picture; each is drawn in a box of that shape.
  float aspect = 1;
  // White pictures are shown tinted, as the buttons tint them.
  bool tinted = false;
};

std::vector<std::string> Names(std::span<const std::string_view> names) {
  return {names.begin(), names.end()};
}

std::vector<Group> Groups(Sheet& sheet) {
  std::vector<std::string> codes;
  for (const Locale& locale : sheet.driver.GetEngine().Use<Localization>().Available()) {
    codes.push_back(locale.code);
  }
  return {{"Icons, white, to be tinted", "icons", Names(kTintedIcons), 1, true},
          {"Icons in their own colours", "icons", Names(kColouredIcons), 1},
          {"Keys", "keys", Names(kKeys), 1.75f},
          {"Controller", "pad", Names(kPadButtons), 1},
          {"Flags", "flags", codes, 1.5f}};
}

float RowWidth(const Group& group, int sizes) {
  float width = kGap;
  for (int size = 0; size < sizes; ++size) width += kSizes[size] * group.aspect + kGap;
  return width;
}

// Pictures in a row across a panel, smallest first.
void AddSizes(Object& panel, const Sprite& sprite, const Group& group, int sizes, Color tint) {
  float left = kGap;
  for (int size = 0; size < sizes; ++size) {
    const Vec2 box{kSizes[size] * group.aspect, kSizes[size]};
    AddImage(panel, sprite, At(anchor::kLeft, {left, 0}, box), tint);
    left += box.x + kGap;
  }
}

float CellWidth(const Group& group) {
  return RowWidth(group, std::size(kSizes)) + kGap + RowWidth(group, kCardSizes);
}
int Columns(const Group& group) {
  return static_cast<int>((kPageWidth - kGap) / (CellWidth(group) + 2 * kGap));
}

void AddCell(Object& page, const Group& group, const std::string& name, Vec2 topLeft) {
  const float glassWidth = RowWidth(group, std::size(kSizes)), cardWidth = RowWidth(group, kCardSizes);
  Object& cell =
      AddGroup(page, name, At(anchor::kTopLeft, topLeft, {glassWidth + kGap + cardWidth, kCellHeight}));
  AddLabel(cell, name, At(anchor::kTopLeft, {4, 0}, {glassWidth, kLabelHeight}), Left(kStrong));

  const Sprite sprite{group.folder + "/" + name};
  Object& glass = AddShape(cell, At(anchor::kBottomLeft, {0, 0}, {glassWidth, kPanelHeight}),
                           {.fill = kNight, .radius = 16})
                      .Owner();
  AddSizes(glass, sprite, group, std::size(kSizes), kWhite);
  Object& card =
      AddShape(cell, At(anchor::kBottomLeft, {glassWidth + kGap, 0}, {cardWidth, kPanelHeight}), kCard)
          .Owner();
  AddSizes(card, sprite, group, kCardSizes, group.tinted ? kRose : kWhite);
}

void SnapPage(Sheet& sheet, const Group& group, std::span<const std::string> names, int page) {
  sheet.Stage([&](Scene& scene) {
    Object& canvas = AddCanvas(scene);
    AddLabel(canvas, group.title + " (" + std::to_string(page + 1) + ")",
             At(anchor::kTopLeft, {kGap * 2, -kGap}, {kPageWidth - 4 * kGap, kHeaderHeight}), Left(kHeading));
    const int columns = Columns(group);
    for (std::size_t at = 0; at < names.size(); ++at) {
      const int column = static_cast<int>(at) % columns, row = static_cast<int>(at) / columns;
      const Vec2 topLeft{2 * kGap + column * (CellWidth(group) + 2 * kGap),
                         -kHeaderHeight - kGap - row * kCellHeight};
      AddCell(canvas, group, names[at], topLeft);
    }
  });
  sheet.driver.Frame();
  // The camera sees only the pale blue behind the canvas.
  sheet.Snap(Vec3{0}, {0, 0, 1}, 40);
}

}  // namespace

void WriteIcons(const std::string& path) {
  Sheet sheet{path, kPageWidth, kPageHeight, 2};
  for (const Group& group : Groups(sheet)) {
    const int rows = static_cast<int>((kPageHeight - kHeaderHeight - kGap) / kCellHeight);
    const std::size_t perPage = static_cast<std::size_t>(Columns(group) * rows);
    for (std::size_t first = 0; first < group.names.size(); first += perPage) {
      const std::size_t count = std::min(perPage, group.names.size() - first);
      SnapPage(sheet, group, std::span{group.names}.subspan(first, count), static_cast<int>(first / perPage));
    }
  }
  sheet.Save();
}

}  // namespace sheets

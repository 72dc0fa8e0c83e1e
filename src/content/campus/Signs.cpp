#include "content/campus/Signs.h"

#include <array>
#include <string>

#include "engine/core/Random.h"

namespace content::campus {
namespace {

constexpr int kColumns = 4;
constexpr int kCell = 128;
constexpr int kSheetPixels = kColumns * kCell;

std::string Hex(unsigned rgb) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string hex = "#";
  for (int shift = 20; shift >= 0; shift -= 4) hex += kDigits[(rgb >> shift) & 15];
  return hex;
}

std::string Rect(float x, float y, float width, float height, unsigned fill, float round = 0) {
  return "<rect x='" + std::to_string(x) + "' y='" + std::to_string(y) + "' width='" + std::to_string(width) +
         "' height='" + std::to_string(height) + "' rx='" + std::to_string(round) + "' fill='" + Hex(fill) +
         "'/>";
}

constexpr std::array<unsigned, 10> kSpines{0xE8558A, 0x5A8FDC, 0xF0C04E, 0x3DC48E, 0x8A68C9,
                                           0xF58873, 0x34406E, 0x4FB0B2, 0xC93A4E, 0xF8EFDC};

// Two shelves' worth of book spines, each row filling half the height.
std::string Books(std::uint64_t seed) {
  RandomStream random{seed};
  std::string svg = Rect(0, 0, kCell, kCell, 0x5b4034);
  for (int row = 0; row < 2; ++row) {
    float x = 0;
    const float floor = 64.f * (row + 1);
    while (x < kCell) {
      const float width = random.Range(5, 11), height = random.Range(40, 60);
      const unsigned color = random.Pick(kSpines);
      svg += Rect(x, floor - height, width - 0.8f, height, color, 1);
      svg += Rect(x + 1, floor - height + 8, width - 2.8f, 3, 0xfdfbf7);
      svg += Rect(x + 1, floor - 10, width - 2.8f, 2, 0xfdfbf7);
      x += width;
      if (random.Value() < 0.08f) x += random.Range(4, 10);
    }
  }
  return svg;
}

std::string Chalk() {
  // Lines of chalk writing, a flower in the corner and the date at the side.
  std::string svg = Rect(0, 0, kCell, kCell, 0x3f6f5e);
  svg += "<g stroke='#f4f6ee' stroke-width='1.6' fill='none' stroke-linecap='round' opacity='0.9'>";
  RandomStream random{21};
  for (int line = 0; line < 7; ++line) {
    const float y = 22.f + 13.f * line;
    float x = 12 + (line % 3 == 0 ? 0 : 8);
    std::string path = "<path d='M" + std::to_string(x) + " " + std::to_string(y);
    const float end = line == 3 ? 70 : random.Range(70, 104);
    while (x < end) {
      x += random.Range(3, 6);
      path += " L" + std::to_string(x) + " " + std::to_string(y + random.Range(-3.5f, 3.5f));
      if (random.Value() < 0.2f) {
        x += 4;
        path += " M" + std::to_string(x) + " " + std::to_string(y);
      }
    }
    svg += path + "'/>";
  }
  svg +=
      "<circle cx='104' cy='100' r='9'/><path d='M104 91 L104 86 M113 100 L118 100 M104 109 L104 114 M95 100 "
      "L90 100'/>";
  svg +=
      "</g><g fill='#ffc4d8' opacity='0.9'><circle cx='112' cy='22' r='4'/><circle cx='118' cy='27' r='4'/>"
      "<circle cx='115' cy='34' r='4'/><circle cx='108' cy='34' r='4'/><circle cx='106' cy='27' r='4'/></g>";
  return svg;
}

std::string Notices() {
  std::string svg = Rect(0, 0, kCell, kCell, 0xc99a68);
  const std::array<std::array<float, 4>, 6> papers{{{8, 10, 34, 44},
                                                    {48, 6, 30, 38},
                                                    {84, 12, 36, 30},
                                                    {10, 62, 40, 52},
                                                    {56, 52, 28, 40},
                                                    {90, 50, 30, 62}}};
  const std::array<unsigned, 6> colors{0xfdfbf7, 0xffe483, 0xffc4d8, 0x9cd2f5, 0xfdfbf7, 0xa5e3c6};
  for (std::size_t at = 0; at < papers.size(); ++at) {
    const auto& [x, y, w, h] = papers[at];
    svg += Rect(x, y, w, h, colors[at]);
    for (float line = y + 10; line < y + h - 4; line += 6)
      svg += Rect(x + 4, line, w - 8 - (line - y) / 6, 1.6f, 0x8893a8);
    svg += "<circle cx='" + std::to_string(x + w / 2) + "' cy='" + std::to_string(y + 3) +
           "' r='2.5' fill='#e8558a'/>";
  }
  return svg;
}

std::string Blossom(float x, float y, float radius, const std::string& fill, const std::string& heart) {
  std::string svg = "<g transform='translate(" + std::to_string(x) + " " + std::to_string(y) + ")'>";
  for (int petal = 0; petal < 5; ++petal) {
    svg += "<ellipse cx='0' cy='" + std::to_string(-radius * 0.55f) + "' rx='" +
           std::to_string(radius * 0.38f) + "' ry='" + std::to_string(radius * 0.5f) + "' fill='" + fill +
           "' transform='rotate(" + std::to_string(72 * petal) + ")'/>";
  }
  return svg + "<circle r='" + std::to_string(radius * 0.22f) + "' fill='" + heart + "'/></g>";
}

std::string Crest() {
  return Rect(0, 0, kCell, kCell, 0xfdfbf7) +
         "<path d='M64 8 L112 22 L108 76 Q100 104 64 120 Q28 104 20 76 L16 22 Z' fill='#34406e' "
         "stroke='#f0c04e' "
         "stroke-width='5'/>" +
         Blossom(64, 60, 34, "#ffc4d8", "#f0c04e") +
         "<path d='M34 96 Q64 84 94 96' stroke='#9cd2f5' stroke-width='5' fill='none'/>";
}

// A white plate with a round badge and a drawing on it.
std::string Plate(unsigned badge, const std::string& drawing) {
  return Rect(0, 0, kCell, kCell, 0x34406e) + Rect(6, 6, 116, 116, 0xfdfbf7, 14) +
         "<circle cx='64' cy='64' r='46' fill='" + Hex(badge) + "'/>" + drawing;
}

std::string LibrarySign() {
  return Plate(
      0x5a8fdc,
      "<path d='M30 44 Q47 36 64 46 Q81 36 98 44 L98 88 Q81 80 64 90 Q47 80 30 88 Z' fill='#fdfbf7'/>"
      "<path d='M64 46 L64 90' stroke='#5a8fdc' stroke-width='3'/>");
}

std::string CookingSign() {
  return Plate(
      0xf58873,
      "<rect x='36' y='58' width='56' height='30' rx='8' fill='#fdfbf7'/><rect x='30' y='54' width='68' "
      "height='8' rx='4' fill='#fdfbf7'/><path d='M52 46 Q48 38 54 30 M66 46 Q62 38 68 30 M80 46 Q76 38 "
      "82 30' stroke='#fdfbf7' stroke-width='4' fill='none' stroke-linecap='round'/>");
}

std::string GymSign() {
  return Plate(
      0x3dc48e,
      "<circle cx='64' cy='64' r='28' fill='#f7a652'/><path d='M36 64 L92 64 M64 36 L64 92 M44 44 Q58 64 "
      "44 84 M84 44 Q70 64 84 84' stroke='#8f6648' stroke-width='3' fill='none'/>");
}

std::string VendingFront() {
  std::string svg = Rect(0, 0, kCell, kCell, 0xfdfbf7) + Rect(8, 8, 112, 70, 0x9cd2f5, 4);
  const std::array<unsigned, 6> cans{0xe8558a, 0xf0c04e, 0x3dc48e, 0x5a8fdc, 0xf58873, 0x8a68c9};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 6; ++column) {
      const float x = 14 + 17.f * column, y = 13 + 22.f * row;
      svg += Rect(x, y, 11, 16, cans[(row * 2 + column) % cans.size()], 3);
      svg += Rect(x + 2, y + 22 - 4, 7, 2.5f, 0xe8558a);
    }
  }
  svg += Rect(16, 90, 60, 10, 0x474c63, 3) + Rect(88, 86, 24, 16, 0x474c63, 3) +
         Rect(20, 108, 88, 12, 0x2a2438, 3);
  return svg;
}

std::string Poster() {
  return Rect(0, 0, kCell, kCell, 0x9cd2f5) + "<circle cx='88' cy='38' r='20' fill='#ffe483'/>" +
         "<path d='M0 80 Q16 70 32 80 T64 80 T96 80 T128 80 L128 128 L0 128 Z' fill='#3c9fd6'/>" +
         "<path d='M0 96 Q16 86 32 96 T64 96 T96 96 T128 96 L128 128 L0 128 Z' fill='#7fddd8'/>" +
         Rect(12, 12, 52, 8, 0xfdfbf7, 3) + Rect(12, 26, 36, 6, 0xfdfbf7, 3);
}

std::string Map() {
  return Rect(0, 0, kCell, kCell, 0xa5e3c6) + Rect(100, 0, 28, 128, 0x3c9fd6) +
         Rect(94, 0, 6, 128, 0xe8c594) + Rect(12, 56, 70, 22, 0xf7f0e4, 2) +
         Rect(60, 18, 36, 24, 0xf7f0e4, 2) + Rect(68, 92, 20, 14, 0xf7f0e4, 2) +
         Rect(6, 104, 16, 12, 0xc99a68, 2) + Rect(40, 82, 4, 44, 0xe6dacb) +
         "<circle cx='40' cy='30' r='7' fill='#7fddd8'/><circle cx='42' cy='116' r='5' fill='#e8558a'/>";
}

std::string ClockFace() {
  std::string svg =
      "<circle cx='64' cy='64' r='62' fill='#474c63'/><circle cx='64' cy='64' r='56' fill='#fdfbf7'/>";
  for (int hour = 0; hour < 12; ++hour) {
    const bool quarter = hour % 3 == 0;
    svg += "<rect x='" + std::string(quarter ? "61" : "62.5") + "' y='12' width='" + (quarter ? "6" : "3") +
           "' height='" + (quarter ? "12" : "8") + "' fill='#2a2438' transform='rotate(" +
           std::to_string(30 * hour) + " 64 64)'/>";
  }
  return Rect(0, 0, kCell, kCell, 0xfdfbf7) + svg;
}

// A far house's face: a door, two storeys of windows and a little balcony.
std::string HouseFront() {
  std::string svg = Rect(0, 0, kCell, kCell, 0xf8efdc);
  for (const float x : {14.f, 74.f}) {
    svg +=
        Rect(x, 16, 40, 30, 0x9cd2f5) + Rect(x + 19, 16, 2, 30, 0xfdfbf7) + Rect(x - 2, 46, 44, 4, 0xdde2ea);
  }
  svg += Rect(14, 72, 40, 28, 0x9cd2f5) + Rect(33, 72, 2, 28, 0xfdfbf7);
  svg += Rect(78, 66, 30, 62, 0x8f6648) + Rect(100, 96, 4, 4, 0xf0c04e);
  return svg + Rect(0, 56, 128, 5, 0xdde2ea);
}

std::string ShopFront() {
  std::string svg = Rect(0, 0, kCell, kCell, 0xfdfbf7) + Rect(0, 50, 128, 16, 0xe8558a);
  for (int stripe = 0; stripe < 8; ++stripe) svg += Rect(16.f * stripe, 50, 8, 16, 0xfdfbf7);
  svg += Rect(8, 70, 112, 50, 0xb5e0f2) + Rect(62, 70, 4, 50, 0xfdfbf7);
  svg += Rect(14, 12, 44, 28, 0x9cd2f5) + Rect(70, 12, 44, 28, 0x9cd2f5);
  return svg;
}

std::string LifebuoySign() {
  return Rect(0, 0, kCell, kCell, 0xfdfbf7) + "<circle cx='64' cy='64' r='44' fill='#f58873'/>" +
         "<circle cx='64' cy='64' r='22' fill='#fdfbf7'/>" +
         "<path d='M64 20 L64 42 M64 86 L64 108 M20 64 L42 64 M86 64 L108 64' stroke='#fdfbf7' "
         "stroke-width='10'/>";
}

std::string FlowerPoster() {
  return Rect(0, 0, kCell, kCell, 0xffe3ec) + Blossom(44, 52, 30, "#ff8fb8", "#f0c04e") +
         Blossom(90, 82, 22, "#fdfbf7", "#f0c04e") + Blossom(36, 104, 14, "#c7b5ee", "#f0c04e") +
         Rect(70, 16, 44, 8, 0xe8558a, 3) + Rect(78, 30, 30, 6, 0xe8558a, 3);
}

std::string SheetSvg() {
  const std::array<std::string, 16> cells{Books(31),      Books(32),     Chalk(),        Notices(),
                                          Crest(),        LibrarySign(), CookingSign(),  GymSign(),
                                          VendingFront(), Poster(),      Map(),          ClockFace(),
                                          HouseFront(),   ShopFront(),   LifebuoySign(), FlowerPoster()};
  std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(kSheetPixels) +
                    "' height='" + std::to_string(kSheetPixels) + "' viewBox='0 0 " +
                    std::to_string(kSheetPixels) + " " + std::to_string(kSheetPixels) + "'>";
  for (std::size_t cell = 0; cell < cells.size(); ++cell) {
    const int x = static_cast<int>(cell) % kColumns * kCell, y = static_cast<int>(cell) / kColumns * kCell;
    svg += "<svg x='" + std::to_string(x) + "' y='" + std::to_string(y) +
           "' width='128' height='128' viewBox='0 0 "
           "128 128'>" +
           cells[cell] + "</svg>";
  }
  return svg + "</svg>";
}

}  // namespace

const MaterialPtr& PictureMaterial() {
  static const MaterialPtr material = Material::Make(
      {.mainTexture = Texture::FromSvg(SheetSvg(), kSheetPixels, kSheetPixels), .shade = 0.6f});
  return material;
}

void DrawPicturePart(MeshBuilder& mesh, Picture picture, const Vec3& centre, const Vec2& size,
                     const Vec2& from, const Vec2& to) {
  // Half a pixel in from the cell's edge, so that its neighbours never bleed in.
  constexpr float kInset = 0.5f / kSheetPixels;
  const int cell = static_cast<int>(picture);
  const Vec2 corner = Vec2{cell % kColumns, cell / kColumns} / static_cast<float>(kColumns);
  const Vec2 span{1.f / kColumns};
  const int material = mesh.pen.material;
  mesh.UseMaterial(kPictureSlot)
      .Panel(centre, size, corner + span * from + kInset, corner + span * to - kInset);
  mesh.UseMaterial(material);
}

void DrawPicture(MeshBuilder& mesh, Picture picture, const Vec3& centre, const Vec2& size) {
  DrawPicturePart(mesh, picture, centre, size, Vec2{0}, Vec2{1});
}

}  // namespace content::campus

/*
 * Holds the interface's pictures to the names used for them, from three directions. The first test
 * paints every catalogued SVG and measures its pixels for size, margins, centring and colour. The
 * second searches the source text for picture names written out in calls or as whole paths, and
 * looks them up in the same catalogues or on disk. The third builds real widgets on a stage and
 * checks the sprite of each image, which reaches names that come from tables and so escape the
 * text search.
 */
#include "content/widgets/Icons.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "content/scenes/KillerRush/Arenas.h"
#include "content/widgets/Hud.h"
#include "content/widgets/TouchControls.h"
#include "engine/core/Assets.h"
#include "engine/locale/Localization.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "support/Stage.h"

namespace content::ui {
namespace {

namespace fs = std::filesystem;
using support::Stage;

// Pictures are checked at this many pixels to one unit of their view box.
constexpr int kScale = 2;
// A drawing's middle may stray this far from its box's middle, as a share of the box.
constexpr float kCentreSlack = 0.08f;

// One folder below art/ with its file names, less the extension. The tint flag covers the whole
// list, so a folder holding both kinds appears twice, as "icons" does.
struct Catalogue {
  std::string folder;
  std::vector<std::string> names;
  // White shapes on clear, to be tinted; otherwise the picture has colours of its own.
  bool tinted = false;
};

// The stage exists only to reach the localization service. Flags take their names from the locale
// codes, so a locale without a picture at art/flags/<code>.svg fails the first test.
std::vector<Catalogue> Catalogues() {
  Stage stage{[](Scene&) {}};
  std::vector<std::string> codes;
  for (const Locale& locale : stage.GetEngine().Use<Localization>().Available()) {
    codes.push_back(locale.code);
  }
  return {{"icons", {std::begin(kTintedIcons), std::end(kTintedIcons)}, true},
          {"icons", {std::begin(kColouredIcons), std::end(kColouredIcons)}},
          {"keys", {std::begin(kKeys), std::end(kKeys)}},
          {"pad", {std::begin(kPadButtons), std::end(kPadButtons)}},
          {"flags", codes}};
}

bool Exists(const Sprite& sprite) { return fs::exists(AssetPath("art/" + sprite.art + ".svg")); }

// The view box as the interface reads it: "0 0 width height".
Vec2 ViewBoxSize(const std::string& svg) {
  std::smatch found;
  // Only a view box that starts at "0 0" with single spaces matches; anything else gives a zero
  // size, which CheckPicture turns into a failure.
  if (!std::regex_search(svg, found, std::regex{R"re(viewBox="0 0 ([0-9.]+) ([0-9.]+)")re"})) return Vec2{0};
  return {std::stof(found[1]), std::stof(found[2])};
}

// The bounds start inside out, so the first opaque pixel sets both corners. If no pixel is opaque
// they stay that way and mean nothing.
struct Coverage {
  int opaque = 0;
  int onTheEdge = 0;
  int coloured = 0;
  Vec2 low{1e9f}, high{-1e9f};
};

Coverage Measure(const Pixels& pixels) {
  Coverage coverage;
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      const Color pixel = pixels.At(x, y);
      // Faint pixels of a smoothed outline count neither as drawn nor as coloured.
      if (pixel.w < 0.5f) continue;
      ++coverage.opaque;
      if (x == 0 || y == 0 || x == pixels.width - 1 || y == pixels.height - 1) ++coverage.onTheEdge;
      // White has all three channels near 1, so one low channel is enough to mark a pixel as not
      // white; greys count too.
      if (std::min({pixel.x, pixel.y, pixel.z}) < 0.98f) ++coverage.coloured;
      coverage.low = glm::min(coverage.low, Vec2{x, y});
      // The far corner is the pixel's outer edge: a lone pixel at 3 spans 3 to 4 and has its
      // middle at 3.5.
      coverage.high = glm::max(coverage.high, Vec2{x + 1, y + 1});
    }
  }
  return coverage;
}

// A failed ASSERT leaves only this function, so the caller's loop still checks the remaining
// pictures.
void CheckPicture(const std::string& file, bool tinted) {
  ASSERT_TRUE(fs::exists(AssetPath(file)));
  const std::string svg = ReadAsset(file);
  const Vec2 size = ViewBoxSize(svg);
  ASSERT_GT(size.x * size.y, 0) << "no view box that the interface can read";

  const Pixels pixels = PaintSvg(svg, static_cast<int>(size.x) * kScale, static_cast<int>(size.y) * kScale);
  const Coverage coverage = Measure(pixels);
  // At least a twentieth must be covered: for 48 by 48 pixels, more than 115. Stopping here also
  // keeps empty bounds out of the centring sum below.
  ASSERT_GT(coverage.opaque, pixels.width * pixels.height / 20) << "draws next to nothing";
  EXPECT_EQ(coverage.onTheEdge, 0) << "runs off its box";
  const Vec2 box{pixels.width, pixels.height};
  // With bounds from 10 to 44 in a box of 48, the middle is 27 against 24, and 3 / 48 = 0.0625
  // passes.
  const Vec2 offCentre = glm::abs((coverage.low + coverage.high) / 2.0f - box / 2.0f) / box;
  EXPECT_LT(std::max(offCentre.x, offCentre.y), kCentreSlack) << "lies to one side";
  if (tinted) {
    EXPECT_EQ(coverage.coloured, 0) << "a tint would not colour it evenly";
  } else {
    EXPECT_GT(coverage.coloured, coverage.opaque / 10) << "has no colours of its own";
  }
}

TEST(Pictures, EachIsDrawnWholeCentredAndInTheColoursItIsUsedIn) {
  for (const Catalogue& catalogue : Catalogues()) {
    EXPECT_FALSE(catalogue.names.empty()) << catalogue.folder;
    for (const std::string& name : catalogue.names) {
      const std::string file = "art/" + catalogue.folder + "/" + name + ".svg";
      SCOPED_TRACE(file);
      CheckPicture(file, catalogue.tinted);
    }
  }
}

// Every match of `pattern` in the sources below src/`folder`, each as `format` spells it ("$1/$2").
std::set<std::string> FoundInTheSources(const std::regex& pattern, const std::string& format,
                                        const std::string& folder = "") {
  // Canonical form has no trailing slash; with one, parent_path would give the assets folder
  // itself instead of the folder above it.
  const fs::path sources = fs::canonical(AssetPath("")).parent_path() / "src" / folder;
  std::set<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(sources)) {
    if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
    std::ifstream file{entry.path()};
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    // The iterator points into both the text and the pattern, so each must stay alive until the
    // loop ends.
    for (auto match = std::sregex_iterator(text.begin(), text.end(), pattern);
         match != std::sregex_iterator(); ++match) {
      found.insert(match->format(format));
    }
  }
  return found;
}

TEST(Pictures, EveryOneThatTheSourcesNameIsCataloguedOrExists) {
  std::set<std::string> catalogued;
  for (const Catalogue& catalogue : Catalogues()) {
    for (const std::string& name : catalogue.names) catalogued.insert(catalogue.folder + "/" + name);
  }
  const std::map<std::string, std::string> folders{
      {"Icon", "icons"}, {"KeyPicture", "keys"}, {"PadPicture", "pad"}, {"Flag", "flags"}};
  // Finds only names given as literals: Icon("blossom") becomes "Icon blossom", while
  // Icon(map.icon) is passed over.
  const std::set<std::string> calls =
      FoundInTheSources(std::regex{R"re(\b(Icon|KeyPicture|PadPicture|Flag)\("([^"]+)"\))re"}, "$1 $2",
                        // Only content can name pictures: the rules are given them.
                        "content");
  // An empty result would let the loop below pass without checking anything, so one known name
  // must turn up.
  EXPECT_THAT(calls, testing::Contains("Icon blossom")) << "the search for names finds nothing";
  for (const std::string& call : calls) {
    const std::size_t space = call.find(' ');
    // "Icon blossom" is looked up as "icons/blossom". A function added to the pattern needs an
    // entry in the folders too, or at() throws.
    EXPECT_TRUE(catalogued.contains(folders.at(call.substr(0, space)) + "/" + call.substr(space + 1)))
        << call;
  }

  const std::set<std::string> files = FoundInTheSources(std::regex{R"re("(art/[^"]+\.svg)")re"}, "$1");
  EXPECT_THAT(files, testing::Contains("art/sky/clouds.svg"));
  for (const std::string& file : files) EXPECT_TRUE(fs::exists(AssetPath(file))) << file;
}

// The widgets that pick pictures from tables of their own, built whole, hidden parts included.
TEST(Pictures, TheWidgetsShowOnlyPicturesThatExist) {
  Stage stage{[](Scene& scene) {
    Object& canvas = AddCanvas(scene);
    for (const TouchLayout layout : {TouchLayout::kSchool, TouchLayout::kStreet})
      AddTouchControls(canvas, layout);
    Object& hud = HudRoot(canvas);
    AddControlsHint(hud, HintsFor::kSchool);
    AddBalances(hud);
    AddObjectiveBanner(hud);
    AddConversationPanel(canvas);
    AddGameOverPanel(
        canvas, [] {}, [] {});
    AddBackdrop(canvas);
    AddDialog(canvas, "Title", {560, 420});
    AddStepper(canvas, "Stepper", [](bool) {});
    AddDropdown(canvas, "Dropdown", {"One", "Two"}, [](int) {});
  }};
  int pictures = 0;
  for (const Component* component : stage.GetScene().AllOf(TypeOf<Image>())) {
    const Sprite& sprite = static_cast<const Image*>(component)->sprite;
    if (sprite.art.empty()) continue;
    ++pictures;
    EXPECT_TRUE(Exists(sprite)) << sprite.art;
  }
  // Guards against passing because few or no images were built.
  EXPECT_GT(pictures, 20);
  for (const RushMap& map : kRushMaps) EXPECT_TRUE(Exists(Icon(map.icon))) << map.icon;
}

}  // namespace
}  // namespace content::ui

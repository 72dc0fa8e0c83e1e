/*
 * Dresses a figure by describing each outfit as a list of garments and trimmings for a Tailor,
 * which holds the mesh, the figure and the skin colour. ModelOutfit makes the Tailor and runs one
 * design from a table. Designs that share a cut call a common helper such as SailorSuit, Jacket,
 * Coat or WorkClothes with their own colours, and then add what sets them apart. Heights run up
 * the body, from sock tops at 0.17 to collars near 1.25, and sideways distances are measured from
 * the middle. ModelSatchel works on its own and straps a bag to the back.
 */
#include "content/characters/model/Outfits.h"

#include "content/Palette.h"
#include "content/characters/model/Tailor.h"

namespace content {
namespace {

using namespace palette;

constexpr float kFront = Tailor::kFront, kBack = Tailor::kBack;
// A lower number is a longer garment. Tops that end at the waist rely on a skirt or trousers to
// carry on from there.
constexpr float kTuckedIn = Tailor::kWaistY, kShortHem = 0.89f, kLongHem = 0.82f;
constexpr float kKneeSocks = 0.36f, kAnkleSocks = 0.17f, kTights = 0.5f;
constexpr Color kLeather = Rgb(0x6A4438);
constexpr Color kBlazerCloth = Rgb(0x8C3F55), kKnit = Rgb(0xF3DDAA), kForest = Rgb(0x4C8276);

// A skirt with a line above its hem.
Pattern Piped(const Color& cloth, const Color& line) {
  // The lambda copies both colours, because the references may be to temporaries that are gone by
  // the time the pattern is used. The same goes for the other patterns here.
  return [=](int band, int) { return band == Tailor::kSkirtPipingBand ? line : cloth; };
}

Pattern Hemmed(const Color& cloth, const Color& hem) {
  // Where Piped colours a single band, this colours that band and all those numbered after it.
  return [=](int band, int) { return band >= Tailor::kSkirtPipingBand ? hem : cloth; };
}

Pattern Checked(const Color& cloth, const Color& check) {
  return [=](int band, int column) {
    // The two stripes add up to a mix of 0, 0.3 or 0.6, so the cloth is darkest in the check
    // colour where they cross. Columns go in pairs: band 0, column 2 gives 0.3 + 0.3 = 0.6, while
    // band 1, column 0 gives plain cloth.
    return Lerp(cloth, check, 0.3f * (band % 2 == 0) + 0.3f * (column / 2 % 2));
  };
}

void Pockets(Tailor& tailor, float y, const Color& color) {
  // Each row is a height and two sideways edges. This one makes a flap 12 mm tall.
  tailor.Panels(kFront, {{y, 0.048f, 0.092f}, {y - 0.012f, 0.048f, 0.094f}}, color, 1);
}

// A strip 8 mm wide down the middle. Its callers pass the same hem as they gave to Top, so that it
// ends with the cloth.
void Placket(Tailor& tailor, float hemY, const Color& color) {
  tailor.Panel(kFront, {{1.25f, -0.004f, 0.004f}, {hemY, -0.004f, 0.004f}}, color);
}

void SailorSuit(Tailor& tailor, const Color& blouse, const Color& cloth, const Color& line,
                const Color& socks) {
  tailor.Top(blouse, cloth, kShortHem);
  tailor.LongSleeves(blouse, cloth);
  tailor.SailorCollar(cloth, line);
  tailor.Bow(kFront, 1.122f, 0.058f, kBowRed);
  tailor.Skirt(Piped(cloth, line), true);
  tailor.Stockings(socks, kKneeSocks);
  tailor.Shoes(kLeather, kInk);
}

void Sailor(Tailor& tailor) { SailorSuit(tailor, kSnow, kUniformBlue, kSnow, kNavy); }
// White piping, so that the black collar stands out from the charcoal blouse.
void BlackSailor(Tailor& tailor) { SailorSuit(tailor, kCharcoal, kInk, kSnow, kInk); }

// The upper half only: callers add the legs and shoes, and a bow or tie if they want one. The hem
// has to stay below the pockets, which end at 0.95 - 0.012 = 0.938.
void Jacket(Tailor& tailor, const Color& cloth, float hemY) {
  tailor.Top(cloth, cloth, hemY);
  tailor.LongSleeves(cloth, Shaded(cloth, 0.85f));
  tailor.OpenNeck(kSnow, Shaded(cloth, 0.76f), 0.036f);
  tailor.Buttons(0, 1.03f, 0.97f, 2, kGold);
  Pockets(tailor, 0.95f, Shaded(cloth, 0.76f));
}

void Blazer(Tailor& tailor) {
  Jacket(tailor, kBlazerCloth, 0.87f);
  tailor.Bow(kFront, 1.205f, 0.042f, kGold);
  tailor.Skirt(Checked(kSlate, kMist), true);
  tailor.Stockings(kSnow, kKneeSocks);
  tailor.Shoes(kLeather, kInk);
}

// Shoes are included, but the legs are left to the caller, as the vest is worn with either a skirt
// or trousers.
void SweaterVest(Tailor& tailor, float hemY) {
  tailor.Top(kKnit, kKnit, hemY);
  tailor.ShortSleeves(kSnow, kForest);
  tailor.OpenNeck(kSnow, kForest, 0.014f);
  tailor.Shoes(kLeather, kInk);
}

void Vest(Tailor& tailor) {
  SweaterVest(tailor, 0.88f);
  tailor.Bow(kFront, 1.205f, 0.042f, kCoral);
  tailor.Skirt(Checked(kForest, kNavy), true);
  tailor.Stockings(kForest, kKneeSocks);
}

void HighCollar(Tailor& tailor) {
  constexpr Color kCloth = Rgb(0x46507F);
  tailor.Top(kCloth, kCloth, kLongHem);
  tailor.LongSleeves(kCloth, Shaded(kCloth, 0.85f));
  tailor.StandingCollar(kSnow, 0.044f, 0.04f);
  tailor.StandingCollar(kCloth, 0.038f, 0.047f);
  Placket(tailor, kLongHem, kInk);
  // The five buttons lie between 1.2 and 0.91, within the placket's run from 1.25 to 0.82.
  tailor.Buttons(0, 1.2f, 0.91f, 5, kGold);
  Pockets(tailor, 0.94f, kInk);
  tailor.Trousers(Shaded(kCloth, 0.9f), Shaded(kCloth, 0.8f));
  tailor.Shoes(kLeather, kInk);
}

void BoysBlazer(Tailor& tailor) {
  Jacket(tailor, kBlazerCloth, kLongHem);
  tailor.Tie(kGold, 1.08f);
  tailor.Trousers(kSlate, kSlate);
  tailor.Shoes(kLeather, kInk);
}

void BoysVest(Tailor& tailor) {
  SweaterVest(tailor, 0.85f);
  tailor.Tie(kCoral, 1.08f);
  tailor.Trousers(Shaded(kForest, 0.75f), Shaded(kForest, 0.75f));
}

void GymKit(Tailor& tailor) {
  tailor.Top(kSnow, kSnow, 0.85f);
  tailor.ShortSleeves(kSnow, kCrimson);
  tailor.StandingCollar(kCrimson, 0.02f);
  tailor.Panel(kFront, {{1.13f, -0.06f, 0.06f}, {1.06f, -0.06f, 0.06f}}, kMist);
  // The badge is centred on the panel above: 1.095 is halfway between 1.13 and 1.06.
  tailor.Blossom(kFront, {0, 1.095f}, 0.026f, kCrimson);
  tailor.Trousers(kCrimson, kSnow, 0.46f);
  tailor.Stockings(kSnow, kAnkleSocks);
  tailor.Shoes(kSnow, kCrimson);
}

void Hoodie(Tailor& tailor) {
  tailor.Top(kLavender, kLavender, kLongHem);
  tailor.LongSleeves(kLavender, kSnow, 0.038f);
  tailor.Hood(Shaded(kLavender, 0.92f));
  // The pouch widens from 0.09 at the top to 0.156 at the bottom, and ends 0.09 above the hem.
  tailor.Panel(kFront, {{1, -0.045f, 0.045f}, {0.91f, -0.078f, 0.078f}}, Shaded(kLavender, 0.86f));
  tailor.Panels(kFront, {{1.23f, 0.022f, 0.028f}, {1.12f, 0.024f, 0.03f}}, kSnow);
  tailor.Trousers(kBlue, kBlue);
  tailor.Shoes(kSnow, kPink);
}

void SpringDress(Tailor& tailor) {
  tailor.Top(kBlossom, kSnow, kTuckedIn);
  tailor.ShortSleeves(kBlossom, kSnow);
  tailor.ShirtCollar(kSnow);
  tailor.Buttons(0, 1.18f, 1.04f, 3, kSnow);
  tailor.Belt(0.97f, 0.045f, kRose);
  // The bow has the same height as the belt, so that it looks tied from it. Move the two together.
  tailor.Bow(kBack, 0.97f, 0.09f, kRose);
  tailor.Skirt(Hemmed(kBlossom, kSnow), false);
  tailor.Stockings(kSnow, kTights);
  tailor.Shoes(kRose, kLeather);
}

// Buttoned twice, belted, and down to the knees.
void Coat(Tailor& tailor, const Color& cloth, const Color& trim, const Color& buttons, const Color& boots) {
  tailor.Top(cloth, cloth, kTuckedIn);
  tailor.LongSleeves(cloth, trim, 0.038f);
  for (const float side : kSides) tailor.Buttons(0.032f * side, 1.16f, 1.03f, 3, buttons);
  tailor.Belt(0.965f, 0.032f, trim);
  tailor.Skirt(Hemmed(cloth, trim), false);
  tailor.Stockings(boots, kTights);
  tailor.Shoes(boots, kInk);
}

void WinterCoat(Tailor& tailor) {
  Coat(tailor, kWood, kCream, kLeather, kLeather);
  tailor.StandingCollar(kCrimson, 0.046f, 0.068f);
  // Both edges are on the same side of the middle, so the end of the scarf hangs off centre,
  // drifting outwards as it falls.
  tailor.Panel(kFront, {{1.24f, 0.012f, 0.056f}, {1.05f, 0.03f, 0.08f}}, kCrimson, 4);
}

void Raincoat(Tailor& tailor) {
  Coat(tailor, kLemon, kGold, kSnow, kTeal);
  tailor.Hood(kGold);
}

void Midnight(Tailor& tailor) {
  Coat(tailor, kCharcoal, kBloodDark, kGold, kInk);
  tailor.StandingCollar(kBloodDark, 0.05f, 0.05f);
  tailor.Epaulettes(kBloodDark);
  // The height of 0.965 is that of the belt in Coat, so a change there has to be repeated here.
  tailor.Bow(kBack, 0.965f, 0.1f, kBloodDark);
}

void Festival(Tailor& tailor) {
  tailor.Top(kTeal, kTeal, kTuckedIn);
  tailor.LongSleeves(kTeal, kSnow, 0.066f);
  tailor.StandingCollar(kSnow, 0.026f);
  // The long strip crosses the chest, and the short one below comes from the other shoulder to
  // meet it. At 1.16, where the short one stops between -0.008 and 0.016, the long one covers
  // about -0.010 to 0.014, so the end lies along it.
  tailor.Panel(kFront, {{1.245f, -0.046f, -0.022f}, {1.04f, 0.04f, 0.064f}}, kSnow, 1);
  tailor.Panel(kFront, {{1.245f, 0.022f, 0.046f}, {1.16f, -0.008f, 0.016f}}, kSnow);
  tailor.Blossom(kFront, {-0.06f, 1.11f}, 0.026f, kBlossom);
  tailor.Blossom(kBack, {0, 1.15f}, 0.042f, kBlossom);
  tailor.Belt(1, 0.085f, kLemon);
  tailor.Bow(kBack, 1, 0.11f, kLemon);
  tailor.Skirt(Solid(kPlum), true);
  tailor.Stockings(kSnow, kTights);
  tailor.Shoes(kSnow, kWoodDark);
}

// Shared by the dungarees and the apron. The caller continues it below with trousers or a skirt in
// the same cloth.
void Bib(Tailor& tailor, const Color& cloth) {
  tailor.Panel(kFront, {{1.14f, -0.062f, 0.062f}, {0.95f, -0.08f, 0.08f}}, cloth);
  tailor.Panel(kFront, {{1.09f, -0.032f, 0.032f}, {1.03f, -0.028f, 0.028f}}, Shaded(cloth, 0.82f), 1);
  // The straps reach the bib at its top edge, 1.14, with their outer edges on its corners at
  // 0.062. At the back they draw together as they run down to 0.95.
  tailor.Panels(kFront, {{1.242f, 0.05f, 0.072f}, {1.14f, 0.04f, 0.062f}}, cloth);
  tailor.Panels(kBack, {{1.242f, 0.05f, 0.072f}, {0.95f, 0.015f, 0.037f}}, cloth);
  // Each button sits at 0.05, between the strap's edges of 0.04 and 0.062, just below the line
  // where strap and bib meet.
  for (const float side : kSides) tailor.Buttons(0.05f * side, 1.132f, 0, 1, kGold);
}

void Dungarees(Tailor& tailor) {
  tailor.Top(kLemon, kLemon, kTuckedIn);
  tailor.ShortSleeves(kLemon, kSnow);
  tailor.StandingCollar(kSnow, 0.02f);
  Bib(tailor, kBlue);
  tailor.Trousers(kBlue, kSkyBlue);
  tailor.Shoes(kCoral, kSnow);
}

// A shirt with pockets, tucked into belted trousers.
void WorkClothes(Tailor& tailor, const Color& shirt, const Color& trousers) {
  tailor.Top(shirt, shirt, kTuckedIn);
  tailor.LongSleeves(shirt, Shaded(shirt, 0.85f));
  tailor.ShirtCollar(shirt);
  tailor.Panels(kFront, {{1.15f, 0.036f, 0.086f}, {1.095f, 0.038f, 0.084f}}, Shaded(shirt, 0.85f));
  // The belt covers the join between the tucked shirt and the trousers.
  tailor.Belt(0.955f, 0.03f, kInk);
  tailor.Trousers(trousers, Shaded(trousers, 0.85f));
  tailor.Shoes(kCharcoal, kInk);
}

void Janitor(Tailor& tailor) {
  // Shirt and trousers get the same colour, so that they look like one suit of overalls.
  WorkClothes(tailor, kMint, kMint);
  tailor.Buttons(0, 1.19f, 1.01f, 4, kForest);
}

void Police(Tailor& tailor) {
  WorkClothes(tailor, kSkyBlue, kNavy);
  tailor.Tie(kNavy, 1.02f);
  tailor.Epaulettes(kNavy);
  // The badge is centred 15 mm above the top of the breast pockets that WorkClothes puts at 1.15.
  tailor.Blossom(kFront, {-0.06f, 1.165f}, 0.018f, kGold);
}

void Tracksuit(Tailor& tailor) {
  tailor.Top(kEmerald, kSnow, 0.85f);
  tailor.LongSleeves(kEmerald, kSnow);
  tailor.StandingCollar(kSnow, 0.04f);
  Placket(tailor, 0.85f, kSnow);
  // The same stripe goes on front and back, at the same heights, so that it appears to run round
  // the chest.
  for (const float facing : {kFront, kBack})
    tailor.Panel(facing, {{1.15f, -0.11f, 0.11f}, {1.125f, -0.11f, 0.11f}}, kSnow, 1);
  tailor.Trousers(kEmerald, kSnow);
  tailor.Shoes(kSnow, kOrange);
}

void Captain(Tailor& tailor) {
  tailor.Top(kNavy, kNavy, kLongHem);
  tailor.LongSleeves(kNavy, kGold);
  tailor.StandingCollar(kGold, 0.036f);
  tailor.Epaulettes(kGold);
  for (const float side : kSides) tailor.Buttons(0.036f * side, 1.18f, 0.97f, 4, kGold);
  tailor.Trousers(kSnow, kGold);
  tailor.Shoes(kCharcoal, kInk);
}

void Locked(Tailor& tailor) {
  tailor.Top(kSlate, kSlate, kLongHem);
  tailor.LongSleeves(kSlate, kSlate, 0.038f);
  tailor.Hood(kSlate);
  tailor.Trousers(kSlate, kSlate);
  tailor.Shoes(kIron, kIron);
}

void Suit(Tailor& tailor) {
  Jacket(tailor, kSlate, kLongHem);
  tailor.Tie(kBlue, 1.08f);
  tailor.Trousers(kIron, kIron);
  tailor.Shoes(kCharcoal, kInk);
}

void Cardigan(Tailor& tailor) {
  Jacket(tailor, kCoral, 0.87f);
  tailor.Skirt(Solid(kCream), false);
  tailor.Stockings(kWoodDark, kTights);
  tailor.Shoes(kLeather, kInk);
}

void ShopApron(Tailor& tailor) {
  tailor.Top(kSnow, kSnow, kTuckedIn);
  tailor.LongSleeves(kSnow, kMist);
  tailor.ShirtCollar(kSnow);
  Bib(tailor, kLeaf);
  tailor.Bow(kBack, 0.96f, 0.06f, kLeaf);
  tailor.Skirt(Piped(kLeaf, kSnow), false);
  tailor.Stockings(kIron, kTights);
  tailor.Shoes(kSnow, kLeaf);
}

// In the order of Outfit.
constexpr void (*kDesigns[])(Tailor&) = {Sailor,   Sailor,      Blazer,   Vest,    HighCollar,  BoysBlazer,
                                         BoysVest, BlackSailor, GymKit,   Hoodie,  SpringDress, WinterCoat,
                                         Festival, Dungarees,   Raincoat, Janitor, Tracksuit,   Captain,
                                         Midnight, Locked,      Police,   Suit,    Cardigan,    ShopApron};
// This catches a missing or extra design, provided kShopApron stays the last Outfit, but not two
// designs in the wrong order. Sailor stands in the first two places because two outfits share it.
static_assert(std::size(kDesigns) == static_cast<int>(Outfit::kShopApron) + 1);

}  // namespace

void ModelOutfit(MeshBuilder& mesh, Outfit outfit, Figure figure, const Color& skin) {
  Tailor tailor{mesh, figure, skin};
  // The outfit's value is the index, so kDesigns has to follow the enum exactly.
  kDesigns[static_cast<int>(outfit)](tailor);
}

void ModelSatchel(MeshBuilder& mesh) {
  constexpr Color kHide = Rgb(0xA8604A);
  // This Tailor serves only to lay the straps. Its figure is fixed, so the satchel has the same
  // shape for everyone who carries it.
  Tailor tailor{mesh, Figure::kGirl, kWhite};
  tailor.Panels(kFront, {{1.228f, 0.084f, 0.102f}, {1.13f, 0.088f, 0.104f}, {1.04f, 0.098f, 0.109f}}, kHide,
                4);
  // The first row is the same as for the front straps, so that the two halves meet over the
  // shoulder.
  tailor.Panels(kBack, {{1.228f, 0.084f, 0.102f}, {1.1f, 0.05f, 0.068f}}, kHide, 4);
  const auto bag = mesh.At({0, 1.035f, -0.108f}, Euler(4, 0, 0));
  // The bag's boxes all take this one binding, found for a height of 1.06, so the bag moves as a
  // stiff piece and does not bend with the back.
  mesh.pen.skin = TrunkSkin(1.06f);
  mesh.Outline(0.5f).Paint(kHide).BevelledBox(Vec3{0}, {0.19f, 0.16f, 0.06f}, 0.018f);
  // The flap is slightly wider than the bag, 0.196 against 0.19, and set further back, so that its
  // surfaces do not coincide with the bag's.
  mesh.Paint(Shaded(kHide, 1.15f)).BevelledBox({0, 0.036f, -0.008f}, {0.196f, 0.095f, 0.06f}, 0.016f);
  mesh.Outline(0).Paint(kGold).Box({0, -0.008f, -0.038f}, {0.024f, 0.028f, 0.008f});
}

}  // namespace content

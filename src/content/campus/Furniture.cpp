/*
 * Furnishes the rooms: each builder draws a piece and, where it stands in the way, adds a collider
 * of the same size. Most of them give AddScenery a lambda that opens the frame of a spot, with +z
 * facing the room, and draws in metres around it with the Draw helpers. The wardrobe, the book
 * rack and the clock's hour hand are objects with renderers of their own instead, and are returned
 * so that they can be moved. A frame opened with At, In or Outward must be kept in a named local,
 * for it ends when that local does. Drawing and collider repeat their offsets separately, so
 * change both together.
 */
#include "content/campus/Furniture.h"

#include <cmath>

#include "content/campus/Greenery.h"
#include "content/campus/Spots.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/Tags.h"

namespace content::campus {
namespace {

using namespace palette;
using game::layer::kBarrier;
using game::layer::kWorld;

constexpr Color kDeskFrame = Rgb(0x8A96A8);
constexpr Color kShelfWood = Rgb(0xD8B486);
// A pale sage green steel, with darker trim, as school lockers are painted.
constexpr Color kLockerSteel = Rgb(0xD5E4D8);
constexpr Color kLockerTrim = Rgb(0x7E9488);
// Metres: the dark plinth under a locker's door.
constexpr float kLockerPlinth = 0.1f;
constexpr Color kBags[] = {kNavy, Rgb(0x6B4A3A), kIron, kRose};
// The number of covers must share no factor with the 4 in DrawDesk's book test. Books appear for
// varieties 0, 4, 8, 12 and 16, which pick covers 0, 4, 3, 2 and 1; with four covers each of them
// would pick the first.
constexpr Color kCovers[] = {kSkyBlue, kLemon, kMint, kBlossom, kLavender};

// Metres.
constexpr float kDeskWidth = 0.64f, kDeskDepth = 0.44f;
// The depth of a case with its back to a wall. AddBookcase doubles it for one that stands free.
constexpr float kShelfDepth = 0.34f;
// From the bottom of one row of books to the bottom of the next, board included.
constexpr float kShelfStep = 0.4f;
constexpr float kBoardThickness = 0.03f;
// The y is the height of the upper surface, not the thickness of the board, so the same vector
// serves as the size of the table's collider.
constexpr Vec3 kTableTop{1.8f, 0.72f, 0.9f};
// How far a picture stands before what it is pinned or painted on: less, and the depth buffer could not
// tell the two apart from across the room.
constexpr float kPictureProud = 0.004f;
// Degrees of the hour hand's roll from noon. The hours run toward -roll, so eight is a third of the way back.
constexpr float kEightOClock = 120;

// Draws in the spot's own frame while it lives.
MeshBuilder::Scope In(MeshBuilder& mesh, const Spot& spot) { return mesh.At(spot.position, spot.yaw); }

// Turns the pen to face the spot's +z, for pictures, which face -z of the pen.
MeshBuilder::Scope Outward(MeshBuilder& mesh, float ahead, float height = 0) {
  // The half turn also flips x: the pen's -x is the spot's +x, which is the left of someone facing
  // the piece. Positions given inside this frame therefore read as on the picture, and a small
  // negative z comes nearer to the viewer.
  return mesh.At({0, height, ahead}, 180);
}

template <class List>
const Color& Nth(const List& list, int index) {
  // Wraps round the list, so that Nth(kBags, 6) gives entry 2. The index must not be negative: the
  // cast would make it huge, and the entries would no longer follow in order.
  return list[static_cast<std::size_t>(index) % std::size(list)];
}

void Legs(MeshBuilder& mesh, const Vec3& middle, float halfWidth, float halfDepth, float height,
          float thickness) {
  for (const float x : {-halfWidth, halfWidth}) {
    for (const float z : {-halfDepth, halfDepth}) {
      // The ends of the posts are left out, since they meet the floor and the underside of what
      // they carry.
      mesh.Box(middle + Vec3{x, height / 2, z}, {thickness, height, thickness}, side::kWalls);
    }
  }
}

// Whoever sits here looks toward +z, with the back rest behind at -z. The legs end at 0.42 m,
// exactly the underside of the seat, and the seat's upper surface is at 0.45 m.
void DrawChair(MeshBuilder& mesh, const Color& frame, const Color& wood) {
  mesh.Paint(frame);
  Legs(mesh, Vec3{0}, 0.17f, 0.16f, 0.42f, 0.025f);
  for (const float x : {-0.17f, 0.17f}) {
    mesh.Box({x, 0.63f, -0.16f}, {0.025f, 0.42f, 0.025f}, side::kWalls | side::kTop);
  }
  mesh.Paint(wood).Box({0, 0.435f, 0}, {0.4f, 0.03f, 0.38f});
  mesh.Box({0, 0.74f, -0.17f}, {0.38f, 0.2f, 0.025f});
}

// The origin is the seat, not the desk, which stands kDeskAhead in front. The variety decides the
// clutter by three separate remainders: 0 gives a bag and a book, 7 gives just a pencil case (7 %
// 3 is 1, 7 % 4 is 3, 7 % 5 is 2). It must not be negative, because it also goes to Nth.
void DrawDesk(MeshBuilder& mesh, int variety) {
  const Vec3 middle{0, 0, spots::kDeskAhead};
  mesh.Paint(kDeskFrame);
  Legs(mesh, middle, 0.29f, 0.19f, 0.69f, 0.03f);
  // The tray under the top is open on the side toward the sitter.
  mesh.Box(middle + Vec3{0, 0.62f, 0.03f}, {0.56f, 0.1f, 0.34f}, side::kAll & ~side::kBack);
  mesh.Box(middle + Vec3{0, 0.12f, 0.19f}, {0.58f, 0.02f, 0.02f}, side::kWalls | side::kTop);
  mesh.Paint(kWoodLight)
      .Box(middle + Vec3{0, spots::kDeskHeight - 0.0125f, 0}, {kDeskWidth, 0.025f, kDeskDepth});
  // A bag on its hook, a book or a pencil case: no two rows alike.
  if (variety % 3 != 1) {
    mesh.Paint(Nth(kBags, variety)).Box(middle + Vec3{0.36f, 0.5f, 0}, {0.1f, 0.28f, 0.34f});
  }
  if (variety % 4 == 0) {
    mesh.Paint(Nth(kCovers, variety))
        .Box(middle + Vec3{-0.1f, spots::kDeskHeight + 0.012f, 0.02f}, {0.2f, 0.024f, 0.27f});
  }
  if (variety % 5 == 2) {
    mesh.Paint(kPink).BevelledBox(middle + Vec3{0.12f, spots::kDeskHeight + 0.02f, -0.05f},
                                  {0.2f, 0.04f, 0.06f}, 0.015f);
  }
}

// One shelf's row of books, as a painted front with a few spines standing proud.
void DrawBookRow(MeshBuilder& mesh, float width, float bottom, float front, int variety) {
  const auto facing = Outward(mesh, front - 0.01f, bottom);
  // Two pictures and three starting points make six different rows before they repeat. Variety 5
  // is odd and 5 % 3 is 2, so it shows kMoreBooks from 0.25 to 0.75 of its width.
  const Picture picture = variety % 2 == 0 ? Picture::kBooks : Picture::kMoreBooks;
  // Taken times a half below, this starts the part at 0, 0.125 or 0.25. With a width of 0.5 it
  // ends at 0.75 at the latest, inside the picture.
  const float half = variety % 3 * 0.25f;
  mesh.Paint(kWhite);
  DrawPicturePart(mesh, picture, {0, kShelfStep * 0.42f, 0}, {width, kShelfStep * 0.84f}, {half * 0.5f, 0},
                  {half * 0.5f + 0.5f, 0.5f});
}

// Draws the case centred on its origin and standing on the floor, with the back panel in the
// middle of its depth. The books face +z, and with twoFaced also -z.
void DrawShelves(MeshBuilder& mesh, float width, float height, float depth, bool twoFaced, int variety) {
  mesh.Paint(kShelfWood);
  mesh.Box({-width / 2, height / 2, 0}, {kBoardThickness, height, depth});
  mesh.Box({width / 2, height / 2, 0}, {kBoardThickness, height, depth});
  mesh.Box({0, height - kBoardThickness / 2, 0}, {width, kBoardThickness, depth});
  mesh.Paint(Shaded(kShelfWood, 0.8f))
      .Box({0, height / 2, 0}, {width, height, 0.02f}, side::kFront | side::kBack);
  // Whole shelves that fit, rounded down: 2 m gives 1.9 / 0.4 = 4.75 and so four, with their books
  // standing at 0.08, 0.48, 0.88 and 1.28 m. A case lower than half a metre gets none.
  const int shelves = static_cast<int>((height - 0.1f) / kShelfStep);
  const float inner = width - kBoardThickness;
  for (int shelf = 0; shelf < shelves; ++shelf) {
    const float bottom = 0.08f + kShelfStep * static_cast<float>(shelf);
    mesh.Paint(kShelfWood)
        .Box({0, bottom - kBoardThickness / 2, 0}, {inner, kBoardThickness, depth},
             side::kTop | side::kFront | side::kBack | side::kBottom);
    DrawBookRow(mesh, inner, bottom, depth / 2, variety + shelf);
    if (twoFaced) {
      // Half a turn lets the far side use the same front distance. Its variety is one higher, so
      // that the two sides of a shelf differ.
      const auto back = mesh.At(Vec3{0}, 180);
      DrawBookRow(mesh, inner, bottom, depth / 2, variety + shelf + 1);
    }
  }
}

// The open front lies at z = 0 and the body reaches back to -depth, so that the door, which is
// drawn from z = 0 forward, closes flat against it.
void DrawLockerBody(MeshBuilder& mesh, float width, float height, float depth) {
  // Open at the front, where the door closes it: a back and sides, a top that overhangs a little, a dark
  // plinth, and inside a shelf and the rail for hangers.
  mesh.Paint(kLockerSteel);
  // Back and sides stop where the 3 cm top begins, so that their upper edges do not run through
  // it.
  const float under = height - 0.03f;
  mesh.Box({0, under / 2, -depth}, {width, under, 0.02f});
  for (const float x : {-width / 2, width / 2}) mesh.Box({x, under / 2, -depth / 2}, {0.02f, under, depth});
  mesh.BevelledBox({0, height - 0.015f, -depth / 2}, {width + 0.03f, 0.03f, depth + 0.03f}, 0.01f);
  // Slightly narrower than the cabinet, so that its ends are buried in the thickness of the sides
  // and do not share a plane with their outer faces.
  mesh.Paint(kLockerTrim)
      .Box({0, kLockerPlinth / 2, -depth / 2 + 0.01f}, {width - 0.004f, kLockerPlinth, depth - 0.02f});
  mesh.Paint(Shaded(kLockerSteel, 0.85f))
      .Box({0, height - 0.35f, -depth / 2}, {width - 0.04f, 0.02f, depth - 0.04f});
  // The rail hangs 10 cm below the shelf: at 1.5 m in a locker 1.95 m high, with the shelf at 1.6
  // m.
  mesh.Paint(kSteel).Rod({-width / 2 + 0.03f, height - 0.45f, -depth / 2},
                         {width / 2 - 0.03f, height - 0.45f, -depth / 2}, 0.012f, 5);
}

// Goes down from the top slot in steps of 5 cm, in whatever colour the pen already has.
void DrawLouvres(MeshBuilder& mesh, float middle, float top, int count) {
  for (int slot = 0; slot < count; ++slot)
    mesh.Box({middle, top - 0.05f * slot, 0.032f}, {0.34f, 0.016f, 0.008f});
}

// The hinge is at x = 0 and the leaf reaches toward +x, so that turning the object swings the
// door. A height of 1.95 m gives a leaf from 0.105 to 1.915 m, clear of both the plinth and the
// top of the cabinet. The height must be the one given to DrawLockerBody, or the two will not
// meet.
void DrawLockerDoor(MeshBuilder& mesh, float width, float height) {
  const float doorBottom = kLockerPlinth + 0.005f, doorTop = height - 0.035f;
  const float middle = width / 2, tall = doorTop - doorBottom;
  // The leaf, and a panel pressed into it that catches the light along its edges.
  mesh.Paint(kLockerSteel)
      .BevelledBox({middle, doorBottom + tall / 2, 0.012f}, {width - 0.01f, tall, 0.024f}, 0.006f);
  mesh.Paint(Shaded(kLockerSteel, 1.04f))
      .BevelledBox({middle, doorBottom + tall * 0.45f, 0.026f}, {width - 0.16f, tall * 0.5f, 0.008f}, 0.004f);
  // Louvres for air at the top and the foot, a card for her name, the handle with its lock, and hinges.
  mesh.Paint(kLockerTrim);
  DrawLouvres(mesh, middle, doorTop - 0.12f, 4);
  DrawLouvres(mesh, middle, doorBottom + 0.22f, 3);
  mesh.Paint(kSnow).Box({middle, doorTop - 0.4f, 0.03f}, {0.18f, 0.07f, 0.006f});
  // The trim is 2 cm larger than the card but ends 3 mm behind its face, so that it shows as a
  // border.
  mesh.Paint(kLockerTrim).Box({middle, doorTop - 0.4f, 0.028f}, {0.2f, 0.09f, 0.004f});
  mesh.Paint(kIron).BevelledBox({width - 0.08f, height * 0.52f, 0.04f}, {0.035f, 0.18f, 0.03f}, 0.008f);
  mesh.Paint(kGold).Cylinder({width - 0.08f, height * 0.52f - 0.13f, 0.03f}, 0.014f, 0.02f, 8);
  mesh.Paint(kIron);
  for (const float y : {doorBottom + 0.2f, doorTop - 0.2f})
    mesh.Box({0.006f, y, 0.014f}, {0.012f, 0.1f, 0.03f});
}
}  // namespace

// The spot is where the pupil sits, and the desk lies ahead of it along +z.
void AddDesk(Object& parent, const Spot& seat, int variety) {
  AddScenery(
      parent, "ClassDesk",
      [seat, variety](MeshBuilder& mesh) {
        const auto in = In(mesh, seat);
        DrawDesk(mesh, variety);
        DrawChair(mesh, kDeskFrame, kWood);
      },
      nullptr, kIndoorsDistance);
  // Covers the desk and leaves out the chair, so that the place at the seat stays free. Like the
  // tables and plants it goes on the kBarrier layer, while the tall cases keep AddSolid's default.
  AddSolid(parent, seat, {0, spots::kDeskHeight / 2, spots::kDeskAhead},
           {kDeskWidth, spots::kDeskHeight, kDeskDepth}, kBarrier);
}

void AddTeachersDesk(Object& parent, const Spot& spot) {
  const Vec3 size{1.5f, 0.78f, 0.7f};
  AddScenery(
      parent, "TeachersDesk",
      [spot, size](MeshBuilder& mesh) {
        const auto in = In(mesh, spot);
        mesh.Paint(kWood).Box({0, size.y - 0.02f, 0}, {size.x + 0.06f, 0.04f, size.z + 0.06f});
        mesh.Paint(kWoodLight)
            .Box({0, (size.y - 0.04f) / 2, -0.05f}, {size.x, size.y - 0.04f, size.z - 0.1f});
        mesh.Paint(kWood).Box({0, 0.45f, -0.29f}, {size.x - 0.1f, 0.5f, 0.02f});
        // The register, a pot of chalk and a vase of flowers.
        mesh.Paint(kNavy).Box({-0.4f, size.y + 0.02f, 0.05f}, {0.24f, 0.04f, 0.32f});
        mesh.Paint(kSnow).Cylinder({0.35f, size.y, 0.1f}, 0.05f, 0.09f, 8);
        // The profile runs upward in pairs of radius and height: 6 cm wide at its belly, 8 cm up,
        // and drawn in to 3 cm at the neck.
        mesh.Paint(kSkyBlue).Lathe({0.55f, size.y, -0.1f},
                                   {{0.04f, 0}, {0.06f, 0.08f}, {0.03f, 0.2f}, {0.04f, 0.22f}}, 8);
        mesh.Paint(kLeaf).Cone({0.55f, size.y + 0.2f, -0.1f}, 0.01f, 0.06f, 0.14f, 5);
        mesh.Paint(kPink).Sphere({0.55f, size.y + 0.36f, -0.1f}, 0.06f, 6, 4);
        mesh.Paint(kLemon).Sphere({0.6f, size.y + 0.31f, -0.07f}, 0.045f, 6, 4);
      },
      nullptr, kIndoorsDistance);
  // The collider includes the top's overhang of 3 cm on every side.
  AddSolid(parent, spot, {0, size.y / 2, 0}, size + Vec3{0.06f, 0, 0.06f}, kBarrier);
}

void AddBlackboard(Object& parent, const Spot& spot, float width) {
  constexpr float kBottom = 0.85f, kHeight = 1.25f;
  AddScenery(
      parent, "Blackboard",
      [spot, width](MeshBuilder& mesh) {
        const auto in = In(mesh, spot);
        // The frame shows 6 cm around the slate. From here the layers step toward the room: frame
        // to 0.04 m, slate to 0.05 m, chalk drawing at 0.054 m.
        mesh.Paint(kWoodDark).Box({0, kBottom + kHeight / 2, 0.02f}, {width + 0.12f, kHeight + 0.12f, 0.04f});
        mesh.Paint(kChalkboard)
            .Box({0, kBottom + kHeight / 2, 0.045f}, {width, kHeight, 0.01f}, side::kFront);
        {
          // The turned frame ends with this block, so the tray and the chalks below are again
          // placed in the spot's own frame.
          const auto facing = Outward(mesh, 0.05f + kPictureProud);
          mesh.Paint(kWhite);
          // The drawing is about 1.9 m wide and 1.19 m high whatever the width of the board, and
          // sits left of the middle for the class: by 0.84 m on a board of 4.2 m. On a board
          // narrower than about 3.2 m it would run over the edge.
          DrawPicture(mesh, Picture::kChalk, {-width * 0.2f, kBottom + kHeight / 2, 0},
                      {kHeight * 0.95f * 1.6f, kHeight * 0.95f});
        }
        // The chalk tray hangs below the frame, out of the plane of its underside.
        mesh.Paint(kWood).Box({0, kBottom - 0.05f, 0.08f}, {width, 0.04f, 0.1f});
        mesh.Paint(kSnow).Box({0.4f, kBottom - 0.01f, 0.08f}, {0.1f, 0.02f, 0.02f});
        mesh.Paint(kPink).Box({0.55f, kBottom - 0.01f, 0.08f}, {0.08f, 0.02f, 0.02f});
        mesh.Paint(kLemon).Box({0.25f, kBottom, 0.09f}, {0.14f, 0.04f, 0.05f});
      },
      nullptr, kIndoorsDistance);
}

// The bottom and top are heights above the floor of the notices themselves, and the frame adds 4
// cm beyond them. From 1.45 to 2.45 m, the picture is 1 m high with its middle at 1.95 m. The top
// must be the greater.
void AddNoticeBoard(Object& parent, const Spot& spot, float width, float bottom, float top) {
  AddScenery(
      parent, "NoticeBoard",
      [spot, width, bottom, top](MeshBuilder& mesh) {
        const auto in = In(mesh, spot);
        mesh.Paint(kWoodDark).Box({0, (bottom + top) / 2, 0.015f},
                                  {width + 0.08f, top - bottom + 0.08f, 0.03f});
        const auto facing = Outward(mesh, 0.03f + kPictureProud);
        mesh.Paint(kWhite);
        DrawPicture(mesh, Picture::kNotices, {0, (bottom + top) / 2, 0}, {width, top - bottom});
      },
      nullptr, kIndoorsDistance);
}

// The height is that of the picture's middle: 0.9 m tall at 1.7 m, it reaches from 1.25 to 2.15 m.
// The white mount shows 2 cm around it.
void AddPicture(Object& parent, const Spot& spot, Picture picture, const Vec2& size, float height) {
  AddScenery(
      parent, "Picture",
      [=](MeshBuilder& mesh) {
        const auto in = In(mesh, spot);
        mesh.Paint(kSnow).Box({0, height, 0.008f}, {size.x + 0.04f, size.y + 0.04f, 0.016f});
        const auto facing = Outward(mesh, 0.016f + kPictureProud);
        mesh.Paint(kWhite);
        DrawPicture(mesh, picture, {0, height, 0}, size);
      },
      nullptr, kSmallDistance);
}

void AddBookcase(Object& parent, const Spot& spot, float width, float height, bool freeStanding) {
  const float depth = freeStanding ? 2 * kShelfDepth : kShelfDepth;
  // Taken from the place, so that a case shows the same books on every run. The abs is needed,
  // because a negative variety would give negative remainders in DrawBookRow and start its part
  // outside the picture. At x = -3, z = 2 it is |-9 + 14| = 5.
  const int variety = static_cast<int>(std::abs(spot.position.x * 3 + spot.position.z * 7));
  AddScenery(
      parent, "Bookcase",
      [=](MeshBuilder& mesh) {
        // Moves the case forward by half its depth, so that the spot is on the floor at the middle
        // of its back. The collider below has the same shift in its offset.
        const auto in = mesh.At(spot.At({0, 0, depth / 2}), spot.yaw);
        DrawShelves(mesh, width, height, depth, freeStanding, variety);
      },
      nullptr, kIndoorsDistance);
  AddSolid(parent, spot, {0, height / 2, depth / 2}, {width, height, depth});
}

// Centred on the spot, unlike the pieces that stand against a wall, since its doors face both
// ways.
void AddShoeLockers(Object& parent, const Spot& spot, float width) {
  constexpr float kHeight = 1.7f, kDepth = 0.7f, kCubby = 0.3f;
  AddScenery(
      parent, "ShoeLockers",
      [=](MeshBuilder& mesh) {
        const auto in = In(mesh, spot);
        mesh.Paint(kWood).Box({0, kHeight / 2, 0}, {width, kHeight, kDepth - 0.04f},
                              side::kAll & ~side::kBottom);
        // Rounded down, and filled from the -x end: a width of 2 m gets six columns, and the last
        // 20 cm stay bare. The five rows end at 1.66 m, just under the top at 1.7 m.
        const int columns = static_cast<int>(width / kCubby), rows = 5;
        // Little doors on both faces, each with its name card: front faces only, for they are many.
        for (const float face : {-1.f, 1.f}) {
          const unsigned shown = face > 0 ? side::kFront : side::kBack;
          for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
              const float x = -width / 2 + kCubby * (static_cast<float>(column) + 0.5f);
              const float y = 0.2f + 0.3f * static_cast<float>(row);
              // Neighbouring doors differ in tone like the squares of a chessboard.
              mesh.Paint((row + column) % 2 ? kWoodLight : Rgb(0xEFD2A4))
                  .Box({x, y + 0.13f, face * (kDepth / 2 - 0.01f)}, {kCubby - 0.03f, 0.26f, 0.02f}, shown);
              mesh.Paint(kSnow).Box({x, y + 0.21f, face * (kDepth / 2 + 0.006f)}, {0.1f, 0.035f, 0.012f},
                                    shown);
            }
          }
        }
        // The plinth is set in at the ends, out of the plane of the sides.
        mesh.Paint(kWoodDark).Box({0, 0.05f, 0}, {width - 0.02f, 0.1f, kDepth}, side::kWalls | side::kTop);
        mesh.Box({0, kHeight + 0.02f, 0}, {width + 0.04f, 0.04f, kDepth}, side::kAll & ~side::kBottom);
      },
      nullptr, kIndoorsDistance);
  AddSolid(parent, spot, {0, kHeight / 2, 0}, {width, kHeight, kDepth});
}

void AddCubbies(Object& parent, const Spot& spot, float width) {
  constexpr float kHeight = 1.1f, kDepth = 0.42f, kCubby = 0.4f;
  AddScenery(
      parent, "Cubbies",
      [=](MeshBuilder& mesh) {
        // The spot is at the foot of the wall, so the frame moves forward by half the depth to put
        // the back against it.
        const auto in = mesh.At(spot.At({0, 0, kDepth / 2}), spot.yaw);
        mesh.Paint(kWoodLight)
            .Box({0, kHeight / 2, -0.01f}, {width, kHeight, kDepth - 0.02f}, side::kAll & ~side::kFront);
        mesh.Paint(Shaded(kWood, 0.7f))
            .Box({0, kHeight / 2, -kDepth / 2 + 0.03f}, {width, kHeight, 0.01f}, side::kFront);
        const int columns = static_cast<int>(width / kCubby);
        mesh.Paint(kWood);
        for (int row = 0; row <= 3; ++row) {
          mesh.Box({0, 0.03f + 0.35f * row, 0}, {width, 0.03f, kDepth},
                   side::kTop | side::kFront | side::kBottom);
        }
        // One upright more than there are columns, to close the far end: a width of 6.4 m has 16
        // columns and 17 uprights.
        for (int column = 0; column <= columns; ++column) {
          mesh.Box({-width / 2 + kCubby * column, kHeight / 2, 0}, {0.03f, kHeight, kDepth},
                   side::kLeft | side::kRight | side::kFront);
        }
        for (int column = 0; column < columns; ++column) {
          for (int row = 0; row < 3; ++row) {
            // Leaves some cubbies empty in a pattern that repeats every four columns: row 0 in
            // column 0, row 1 in column 1, row 2 in column 2 and none in column 3. In 16 columns
            // that makes 12 empty ones and 36 bags.
            if ((column * 3 + row * 5) % 4 == 0) continue;
            const float x = -width / 2 + kCubby * (column + 0.5f), y = 0.05f + 0.35f * row;
            mesh.Paint(Nth(kBags, column + row))
                .BevelledBox({x, y + 0.13f, 0.02f}, {0.3f, 0.26f, 0.28f}, 0.04f);
          }
        }
      },
      nullptr, kIndoorsDistance);
  AddSolid(parent, spot, {0, kHeight / 2, kDepth / 2}, {width, kHeight, kDepth});
}

// The pivot is on the floor at the middle of the front, and the cabinet stands behind it, toward
// -z. The root is not turned, so the front faces the parent's +z.
Object& AddWardrobe(Object& parent, std::string name, const Vec3& pivot, float doorYaw) {
  constexpr float kWidth = 0.9f, kHeight = 1.95f, kDepth = 0.44f;
  Object& root = parent.AddChild(std::move(name), pivot);
  // Must be added before the door: whoever holds the root finds the cabinet as child 0 and the
  // door as child 1.
  Object& cabinet = root.AddChild("Cabinet");
  cabinet.Add<MeshRenderer>(
      MeshBuilder::Lazy([](MeshBuilder& mesh) { DrawLockerBody(mesh, kWidth, kHeight, kDepth); }));
  // Reaches from the back to 4 cm behind the front. The door has no collider, so it can swing
  // without pushing anything.
  cabinet.Add<BoxCollider>(Vec3{kWidth, kHeight, kDepth - 0.04f}, Vec3{0, kHeight / 2, -kDepth / 2 - 0.02f});
  Object& door = root.AddChild("Door", {-kWidth / 2, 0, 0});
  door.Add<MeshRenderer>(MeshBuilder::Lazy([](MeshBuilder& mesh) { DrawLockerDoor(mesh, kWidth, kHeight); }));
  // Yaw 0 is shut. A positive yaw carries the leaf toward -z, into the cabinet, so it takes a
  // negative one to open outward.
  door.SetLocalRotation(Euler(0, doorYaw, 0));
  return root;
}

// The object's origin is the lower edge on the west side, and the rack stands from there to x =
// 0.42. A roll of the object thus tips it over that edge, with nothing else to move.
Object& AddBookRack(Object& parent, const Vec3& tippingEdge, float width, int variety) {
  constexpr float kHeight = 2.0f, kDepth = 0.42f;
  Object& rack = parent.AddChild("BookRack", tippingEdge);
  // The book fronts are pictures, so this renderer needs the picture material beside the plain
  // one.
  rack.Add<MeshRenderer>(MeshBuilder::Lazy([=](MeshBuilder& mesh) {
        // Its books face the reading corner, to the west.
        const auto turned = mesh.At({kDepth / 2, 0, 0}, -90);
        DrawShelves(mesh, width, kHeight, kDepth, true, variety);
      }))
      .materials = {Material::Plain(), PictureMaterial()};
  // Part of the rack itself, so it tips over together with the mesh.
  rack.Add<BoxCollider>(Vec3{kDepth, kHeight, width}, Vec3{kDepth / 2, kHeight / 2, 0});
  return rack;
}

void AddReadingTable(Object& parent, const Spot& spot) {
  AddScenery(
      parent, "ReadingTable",
      [spot](MeshBuilder& mesh) {
        const auto in = In(mesh, spot);
        mesh.Paint(kWood).Box({0, kTableTop.y - 0.02f, 0}, {kTableTop.x, 0.04f, kTableTop.z});
        mesh.Paint(kWoodDark);
        Legs(mesh, Vec3{0}, kTableTop.x / 2 - 0.08f, kTableTop.z / 2 - 0.08f, kTableTop.y - 0.04f, 0.06f);
        for (const float x : {-0.45f, 0.45f}) {
          for (const float side : {-1.f, 1.f}) {
            // A chair looks toward +z, so those on the far side take half a turn to face the
            // table.
            const auto chair = mesh.At({x, 0, side * 0.75f}, side > 0 ? 180.f : 0.f);
            DrawChair(mesh, kWoodDark, kWood);
          }
        }
        mesh.Paint(kSkyBlue).Box({-0.3f, kTableTop.y + 0.015f, 0.1f}, {0.22f, 0.03f, 0.3f});
        mesh.Paint(kLemon).Box({0.5f, kTableTop.y + 0.02f, -0.15f}, {0.2f, 0.04f, 0.28f});
      },
      nullptr, kIndoorsDistance);
  // Just the table is solid; the four chairs can be walked through.
  AddSolid(parent, spot, {0, kTableTop.y / 2, 0}, kTableTop, kBarrier);
}

void AddWallBench(Object& parent, const Spot& spot, float width) {
  constexpr float kSeat = 0.42f, kDepth = 0.36f;
  AddScenery(
      parent, "WallBench",
      [=](MeshBuilder& mesh) {
        const auto in = In(mesh, spot);
        mesh.Paint(kWood).Box({0, kSeat - 0.025f, 0}, {width, 0.05f, kDepth});
        mesh.Paint(kSteel);
        // One support at each end and one in the middle, the outer ones 15 cm in from the ends.
        for (const float x : {-width / 2 + 0.15f, 0.f, width / 2 - 0.15f})
          mesh.Box({x, (kSeat - 0.05f) / 2, 0}, {0.05f, kSeat - 0.05f, kDepth - 0.06f}, side::kWalls);
      },
      nullptr, kIndoorsDistance);
  // A filled box from the floor to the seat, without the gap between the supports.
  AddSeat(parent, spot, {0, kSeat / 2, 0}, {width, kSeat, kDepth});
}

// Draws the case, the face and the minute hand as fixed scenery, and returns the hour hand, which
// is an object of its own so that it can turn. The spot is on the floor below the clock, and the
// height is that of its middle.
Ref<Object> AddWallClock(Object& parent, const Spot& spot, float height, float radius) {
  AddScenery(
      parent, "Clock",
      [=](MeshBuilder& mesh) {
        const auto in = In(mesh, spot);
        {
          // The case stands out from the wall toward the room.
          const auto body = mesh.At({0, height, 0}, Euler(90, 0, 0));
          mesh.Paint(kIron).Cylinder(Vec3{0}, radius, 0.05f, 16);
        }
        const auto facing = Outward(mesh, 0.05f + kPictureProud);
        mesh.Paint(kWhite);
        DrawPicture(mesh, Picture::kClockFace, {0, height, 0}, Vec2{radius * 1.8f});
        // The minute hand stands at the hour.
        mesh.Paint(kInk).Box({0, height + radius * 0.35f, -0.004f}, {radius * 0.06f, radius * 0.7f, 0.004f});
      },
      nullptr, kSmallDistance);
  // The dial is read looking along its +z: it faces the room, which is the spot's +z. The hand turns on it.
  Object& dial = parent.AddChild("Dial", spot.At({0, height, 0.062f}));
  // The dial carries the facing, so that the hand's own rotation is a plain roll, whichever wall
  // the clock hangs on.
  dial.SetLocalRotation(Euler(0, spot.yaw + 180, 0));
  Object& hand = dial.AddChild("HourHand");
  // An hour is -30 degrees, so eight is -240, the same as +120, and nine would be 90.
  hand.SetLocalRotation(Euler(0, 0, kEightOClock));
  // Starts a little behind the axis and reaches half the radius. The red hub is set toward the
  // viewer and covers the place where the two hands meet.
  auto& drawn = hand.Add<MeshRenderer>(MeshBuilder::Lazy([radius](MeshBuilder& mesh) {
    mesh.Paint(kInk).Box({0, radius * 0.22f, 0}, {radius * 0.1f, radius * 0.55f, 0.006f});
    mesh.Paint(kCrimson).Box({0, 0, -0.004f}, {radius * 0.14f, radius * 0.14f, 0.01f});
  }));
  drawn.drawDistance = kSmallDistance;
  return hand;
}

void AddCeilingLights(Object& parent, const Area& room, float height, int rows, int perRow) {
  AddScenery(
      parent, "CeilingLights",
      [=](MeshBuilder& mesh) {
        for (int row = 0; row < rows; ++row) {
          for (int at = 0; at < perRow; ++at) {
            // Puts the lamps in the middles of equal cells, with half a gap at the walls: four in
            // a row hang at 1/8, 3/8, 5/8 and 7/8 of the width, and three rows at 1/6, 1/2 and 5/6
            // of the depth.
            const float x = std::lerp(room.west, room.east, (at + 0.5f) / perRow);
            const float z = std::lerp(room.south, room.north, (row + 0.5f) / rows);
            mesh.Paint(kSnow).Box({x, height - 0.04f, z}, {1.3f, 0.08f, 0.22f}, side::kAll & ~side::kTop);
            // Ends 1 cm below the housing, so that the two undersides do not share a plane.
            mesh.Paint(kLampLight).Glow(1).Box({x, height - 0.085f, z}, {1.2f, 0.01f, 0.14f}, side::kBottom);
            // The glow stays on the pen until it is changed, and the next housing must not shine.
            mesh.Glow(0);
          }
        }
      },
      nullptr, kIndoorsDistance);
}

void AddWashingTrough(Object& parent, const Spot& spot, float width) {
  // A little over the wooden rail along the walls, which it hides.
  constexpr float kTop = 0.84f, kDepth = 0.42f;
  // In its own frame the wall is behind, at -z, and the one who washes stands ahead.
  AddScenery(
      parent, "WashingTrough",
      [=](MeshBuilder& mesh) {
        const auto in = mesh.At(spot.At({0, 0, kDepth / 2}), spot.yaw);
        const float back = -kDepth / 2, front = kDepth / 2;
        // The rims sit on the trough's sides, not in their faces.
        constexpr float kRim = 0.04f;
        // Nothing of its back is drawn, which lies against the wall.
        constexpr unsigned kShown = side::kAll & ~side::kBack;
        // Drawn without a top and 4 cm short of the full height: the rims finish the edge and
        // leave the middle open to the basin.
        mesh.Paint(kConcrete).Box({0, (kTop - kRim) / 2, 0}, {width, kTop - kRim, kDepth},
                                  kShown & ~side::kTop);
        mesh.Paint(Shaded(kConcrete, 1.05f));
        mesh.Box({0, kTop - 0.02f, back + 0.04f}, {width, 0.04f, 0.08f}, kShown);
        mesh.Box({0, kTop - 0.02f, front - 0.04f}, {width, 0.04f, 0.08f});
        for (const float x : {-width / 2 + 0.04f, width / 2 - 0.04f})
          mesh.Box({x, kTop - 0.02f, 0}, {0.08f, 0.04f, kDepth}, kShown);
        // The basin's floor, seen between the rims. The 16 cm taken off are the two rims of 8 cm.
        mesh.Paint(Shaded(kConcrete, 0.8f))
            .Box({0, kTop - 0.12f, 0}, {width - 0.16f, 0.01f, kDepth - 0.16f}, side::kTop);
        // The taps, on a pipe along the back.
        const float pipe = back + 0.05f, spout = back + 0.2f, height = kTop + 0.25f;
        mesh.Paint(kSteel).Rod({-width / 2 + 0.05f, height, pipe}, {width / 2 - 0.05f, height, pipe}, 0.02f,
                               6);
        // About one tap for every 60 cm, but at least two. A trough of 2 m gets three, at -0.67, 0
        // and 0.67 m; one of 1 m would get one by its width, and so has two.
        const int taps = std::max(2, static_cast<int>(width / 0.6f));
        for (int tap = 0; tap < taps; ++tap) {
          const float x = -width / 2 + width * (tap + 0.5f) / taps;
          // The pipe is near the wall, so a spout first comes 15 cm forward and then turns down
          // over the basin.
          mesh.Paint(kSteel).Rod({x, height, pipe}, {x, height, spout}, 0.015f, 5);
          mesh.Rod({x, height, spout}, {x, height - 0.1f, spout}, 0.013f, 5);
          mesh.Paint(kSkyBlue).Cylinder({x, height + 0.03f, pipe + 0.05f}, 0.025f, 0.015f, 6);
        }
        // A cake of soap in its net.
        mesh.Paint(kLemon).BevelledBox({width * 0.3f, kTop + 0.06f, back + 0.08f}, {0.08f, 0.04f, 0.05f},
                                       0.015f);
      },
      nullptr, kSmallDistance);
  // Ends at the rim; the pipe and the taps above it are not solid.
  AddSolid(parent, spot, {0, kTop / 2, kDepth / 2}, {width, kTop, kDepth});
}

void AddVendingMachine(Object& parent, const Spot& spot, const Color& body) {
  constexpr Vec3 kSize{1.0f, 1.85f, 0.75f};
  AddScenery(
      parent, "VendingMachine",
      [=](MeshBuilder& mesh) {
        const auto in = mesh.At(spot.At({0, 0, kSize.z / 2}), spot.yaw);
        mesh.Paint(body).BevelledBox({0, kSize.y / 2, 0}, kSize, 0.03f);
        mesh.Paint(kIron).Box({0, 0.06f, 0.02f}, {kSize.x - 0.04f, 0.12f, kSize.z}, side::kFront);
        const auto facing = Outward(mesh, kSize.z / 2 + 0.003f);
        // A part of the picture's light is its own, like a lit front. The glow is set back to 0
        // after it, as in AddCeilingLights.
        mesh.Paint(kWhite).Glow(0.4f);
        DrawPicture(mesh, Picture::kVendingFront, {0, 1.05f, 0}, {0.88f, 1.4f});
        mesh.Glow(0);
      },
      nullptr, kSmallDistance);
  AddSolid(parent, spot, {0, kSize.y / 2, kSize.z / 2}, kSize);
}

void AddPlant(Object& parent, const Vec3& foot, float size) {
  // The place gives the seed, so a plant keeps its shape from run to run, and the unequal factors
  // let plants that share an x or a z differ. The abs keeps it from being negative.
  const int seed = static_cast<int>(std::abs(foot.x * 13 + foot.z * 7));
  AddScenery(
      parent, "Plant", [=](MeshBuilder& mesh) { DrawPottedPlant(mesh, foot, size, seed); }, nullptr,
      kIndoorsDistance);
  // The box grows with the plant and stands on the floor, its middle at half its height: size 1.2
  // makes it 0.96 m tall and 0.48 m wide.
  AddSolid(parent, foot + kUp * 0.4f * size, Vec3{0.4f, 0.8f, 0.4f} * size, kBarrier);
}

}  // namespace content::campus

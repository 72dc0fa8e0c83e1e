#pragma once

#include "content/characters/model/Sculpt.h"

namespace content {

// What a lock of hair swings with, in the order of kHairBones: a tail or a bunch down the back, one at a
// side, or loose hair down one half of the back.
enum class Sway { kNone, kBack, kLeft, kRight, kBackLeft = 5, kBackRight };

// The strokes that every hairstyle is made of. Bearings are degrees from the front toward +x, and heights are
// metres from the centre of the head.
class Stylist {
 public:
  // A lock that starts at the crown, follows the scalp and hangs on from there.
  struct Fall {
    float bearing = 0;
    float tipY = 0;
    float width = 0.05f;
    // Degrees that it drifts around the head on the way to its tip.
    float sweep = 0;
    // Metres that its tip turns out, or in.
    float flick = 0;
    // Metres that it stands off the scalp.
    float volume = 0.006f;
    // Metres that it waves in and out.
    float wave = 0;
    Sway sway = Sway::kNone;
  };

  Stylist(MeshBuilder& mesh, const Color& color, const Color& accent)
      : _mesh(mesh), _color(color), _accent(accent) {}

  // A point of the scalp, by bearing and by degrees above the level of the head's centre.
  static Vec3 Scalp(float bearing, float elevation, float lift = 0);
  static Sway SwayOf(float side) { return side < 0 ? Sway::kLeft : Sway::kRight; }

  // Covers the head down to the hairline.
  void Cap();
  void Lock(const Fall& fall);
  // Copies of a lock from one bearing to another; every second one is shorter by `ragged`.
  void Locks(Fall fall, float lastBearing, int count, float ragged = 0);
  // Locks over the forehead, each given as bearing, height of the tip and sweep.
  void Fringe(std::initializer_list<Vec3> locks, float width = 0.046f);
  // A pair of locks that frame the face.
  void Sidelocks(float tipY, float width = 0.036f);
  // A tuft that stands out from the scalp.
  void Spike(float bearing, float elevation, const Vec3& reach, float width = 0.06f);
  // A gathered bunch along a path, full in the middle and ending in points.
  void Tail(const std::vector<Vec3>& path, float radius, Sway sway);
  void Braid(const Vec3& from, const Vec3& to, Sway sway);
  void Bun(const Vec3& centre, float radius);
  void Cowlick();

  // Ornaments, in the accent colour.
  void Band(const Vec3& centre, const Vec3& axis, float radius);
  void Bow(const Vec3& centre, const Vec3& facing, float size);
  void Headband();
  void Clip(float bearing, float elevation);
  void Flower(float bearing, float elevation);

 private:
  struct Step {
    Vec3 position;
    Vec3 outward;
    float width;
    float shine = 0;
  };

  void Strand(const std::vector<Step>& steps, float thickness, Sway sway);
  Vertex HairVertex(const Vec3& position, Sway sway, float shine = 0) const;

  MeshBuilder& _mesh;
  Color _color;
  Color _accent;
};

// A ribbon's bow that faces +z, `size` metres from its knot to the end of a loop. Uses the pen's colour.
void AddBow(MeshBuilder& mesh, float size);
// Five petals that face +z.
void AddFlower(MeshBuilder& mesh, float radius, const Color& petals);

}  // namespace content

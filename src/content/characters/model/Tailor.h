#pragma once

#include "content/characters/CharacterLook.h"
#include "content/characters/Skeleton.h"
#include "content/characters/model/Sculpt.h"

namespace content {

// Cuts the garments that outfits are put together from, on the skeleton's rest pose. There is no body under
// them: skin is modelled only where it shows. Heights are metres from the floor.
class Tailor {
 public:
  // One level edge of a piece of cloth that is laid on the trunk.
  struct Span {
    float y;
    float fromX;
    float toX;
  };
  static constexpr float kFront = 1, kBack = -1;
  static constexpr float kWaistY = 0.95f, kShoulderY = 1.226f;

  Tailor(MeshBuilder& mesh, Figure figure, const Color& skin);

  // Garments. Every outfit has a top, sleeves, something for the legs and shoes.
  // From the neck, with its `yoke` around it, down to the hem.
  void Top(const Color& cloth, const Color& yoke, float hemY);
  void LongSleeves(const Color& cloth, const Color& cuff, float cuffRadius = 0.032f);
  void ShortSleeves(const Color& cloth, const Color& trim);
  // Knee-length and closed from below, over shorts. Bands count down from the waist; the last two are the
  // hem's, the first of them a narrow band for piping.
  void Skirt(const Pattern& pattern, bool pleated);
  static constexpr int kSkirtPipingBand = 5;
  void Stockings(const Color& socks, float topY);
  void Trousers(const Color& cloth, const Color& stripe, float hemY = 0.07f);
  void Shoes(const Color& upper, const Color& sole);

  // Trimmings.
  // Spans run downward. Higher layers lie over lower ones.
  void Panel(float facing, const std::vector<Span>& spans, const Color& color, int layer = 0);
  // The same, and its mirror image.
  void Panels(float facing, std::vector<Span> spans, const Color& color, int layer = 0);
  void Belt(float y, float height, const Color& color);
  void Buttons(float x, float topY, float bottomY, int count, const Color& color);
  void StandingCollar(const Color& color, float height, float radius = 0.044f);
  void ShirtCollar(const Color& color);
  void SailorCollar(const Color& cloth, const Color& stripe);
  // A V-neck that shows the shirt under a jacket or a vest.
  void OpenNeck(const Color& shirt, const Color& edge, float edgeWidth);
  void Tie(const Color& color, float tipY);
  void Bow(float facing, float y, float size, const Color& color);
  void Blossom(float facing, const Vec2& point, float radius, const Color& color);
  void Hood(const Color& color);
  void Epaulettes(const Color& color);

 private:
  // A ring of an arm or a leg, and the colour from it to the next.
  struct Joint {
    // Along an arm, metres from the shoulder; along a leg, the height.
    float at;
    float radius;
    Color color;
  };

  void Arms(const std::vector<Joint>& joints);
  void Hand(float side);
  void Legs(const std::vector<Joint>& joints, const Color* stripe = nullptr);
  std::vector<Vertex> TrunkRing(float y, float lift) const;
  // Draws in a space that sits on the trunk and faces out of it, while the result lives.
  MeshBuilder::Scope OnTrunk(float facing, const Vec2& point, float lift);

  MeshBuilder& _mesh;
  const Hull& _trunk;
  // How much stouter a boy's limbs are.
  float _girth;
  Color _skin;
};

// The bones that a point of the trunk moves with.
Skin TrunkSkin(float y);
// A point of a skirt as it was cut, at that bearing from the front toward her right and that height.
Vec3 SkirtPoint(float bearing, float y, float lift = 0);

}  // namespace content

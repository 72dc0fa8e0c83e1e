// What she can kill with. Each is drawn in the space of the hand that holds it: the grip at the origin, the
// business end along +z, the edge down and the flat to the sides, as the kill clips aim them.
#pragma once

#include <string_view>

#include "content/Content.h"
#include "engine/render/Mesh.h"

namespace content::props {

enum class WeaponKind { kKnife, kChainsaw, kBat, kScissors, kPipe };
inline constexpr WeaponKind kWeaponKinds[] = {WeaponKind::kKnife, WeaponKind::kChainsaw, WeaponKind::kBat,
                                              WeaponKind::kScissors, WeaponKind::kPipe};

// Its picture in assets/art/icons, and its name, which the school gives the one that lies about.
std::string_view WeaponIconName(WeaponKind kind);
std::string_view WeaponName(WeaponKind kind);

const MeshPtr& WeaponMesh(WeaponKind kind);
// How it lies on the floor, seen from the object it lies under: turned flat, and lifted so that it rests on
// the object's pivot.
Transform WeaponLying(WeaponKind kind);

}  // namespace content::props

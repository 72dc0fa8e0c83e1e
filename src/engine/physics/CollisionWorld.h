// Where every live collider is. Internal to the engine: the game asks Physics.
#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/Convex.h"
#include "engine/physics/Physics.h"

namespace engine {

// The world's record of one collider.
struct Proxy {
  static Proxy& Of(Collider& collider);

  bool Ignores(const Proxy& other) const;

  Collider& collider;
  Convex shape;
  // The box around the shape, without the slack that its place in the tree has.
  btDbvtVolume bounds;
  // Rises in the order in which colliders first went live, and settles every order that play depends on.
  std::uint64_t serial = 0;
  std::uint32_t version = 0;
  bool isScenery = false;
  // Known to move, so it is looked at before every query and not only once a step.
  bool isRestless = false;
  // A volume that is no scenery waits in a tree of its own, for the visitors to be found all at once.
  bool isVolume = false;
  // The tree that holds it: a mover's is that of its layer, a volume's that of the layers it notices.
  int layer = kDefaultLayer;
  LayerMask visitors = kAllLayers;
  btDbvtNode* leaf = nullptr;
  std::vector<Ref<Collider>> ignored;
};

class CollisionWorld {
 public:
  explicit CollisionWorld(const Scene& scene) : _scene(scene) {}

  void Add(Proxy& proxy);
  void Remove(Proxy& proxy);

  // Catch up with objects that have moved: those known to, or all. The first does nothing while nothing in
  // the scene has moved or changed layer since it last ran, which saves a crowd's searches a walk over all
  // of it each.
  void SyncRestless();
  void SyncAll();

  // Pieces of scenery made volumes during play, which keep their places among the scenery, as the last
  // SyncAll found them.
  const std::vector<Proxy*>& SceneryVolumes() const { return _sceneryVolumes; }
  // Everything but scenery, and scenery that has moved.
  const std::vector<Proxy*>& Restless() const { return _restless; }
  // Whatever may come within `margin` of the shape as it moves, in a stable order. The list lasts until
  // the next call.
  const std::vector<Proxy*>& Near(const Convex& shape, const Vec3& motion = Vec3{0}, float margin = 0);
  // The scenery and the movers on the given layers that may come near, keeping only those that pass `keep`,
  // which is cheaper than sorting a crowd to drop most of it. Volumes are left out, as they are no solids.
  template <class Keep>
  const std::vector<Proxy*>& NearSolids(const Convex& shape, const Vec3& motion, LayerMask layers,
                                        Keep keep) {
    SyncRestless();
    _near.clear();
    const btDbvtVolume bounds = BoundsOf(shape, motion);
    Gather(_scenery, bounds);
    GatherMovers(bounds, layers);
    std::erase_if(_near, [&](const Proxy* proxy) { return !keep(*proxy); });
    std::ranges::sort(_near, {}, &Proxy::serial);
    return _near;
  }
  // The same, only among what was scenery when it went live.
  const std::vector<Proxy*>& NearScenery(const Convex& shape, const Vec3& motion = Vec3{0});
  // Only among the rest but volumes, and in no set order: the volumes sort what they find once, all together.
  const std::vector<Proxy*>& NearMovers(const Convex& shape);
  // Each pair of a volume that is no scenery and a mover on a layer that it notices near it, as NearMovers
  // would find it from the volume, in no set order. The volume comes first. Call it after SyncAll, which
  // puts every collider in the tree where it now belongs.
  const std::vector<std::pair<Proxy*, Proxy*>>& VolumesMeetingMovers();

 private:
  // The volumes that notice the same layers.
  struct Volumes {
    LayerMask visitors;
    std::unique_ptr<btDbvt> tree;
  };

  static btDbvtVolume BoundsOf(const Convex& shape, const Vec3& motion = Vec3{0}, float margin = 0);
  bool Sync(Proxy& proxy);
  // Moves one that has become a volume or stopped being one, changed layer or what it notices, to the tree
  // where it now belongs.
  void Settle(Proxy& proxy);
  void GatherNear(const Convex& shape, const Vec3& motion, float margin);
  void Gather(const btDbvt& tree, const btDbvtVolume& bounds);
  void GatherMovers(const btDbvtVolume& bounds, LayerMask layers);
  btDbvt& TreeOf(const Proxy& proxy);
  btDbvt& VolumesNoticing(LayerMask visitors);

  const Scene& _scene;
  // The scene's count of changes when the restless were last caught up with.
  std::uint64_t _syncedAt = 0;
  btDbvt _scenery;
  std::array<btDbvt, kLayerCount> _movers;
  std::vector<Volumes> _volumes;
  std::vector<std::pair<Proxy*, Proxy*>> _meetings;
  btNodeStack _stack;
  std::vector<Proxy*> _all;
  std::vector<Proxy*> _sceneryVolumes;
  std::vector<Proxy*> _restless;
  std::vector<Proxy*> _near;
  std::uint64_t _nextSerial = 1;
};

}  // namespace engine

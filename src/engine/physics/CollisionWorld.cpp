/*
 * Sorts live colliders into trees of bounding boxes and finds those that may be near a shape. What
 * went live as scenery shares one tree, movers have a tree for each layer, and volumes one for
 * each set of layers they notice. The values recorded in a proxy say which tree holds its leaf, so
 * the two must change together. The searches here read the trees as last synced and compare boxes
 * only, so callers sync first and test the shapes themselves. Searches around a shape share one
 * result list.
 */
#include "engine/physics/CollisionWorld.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Bullet.h"

namespace engine {
namespace {

// A mover's place in the tree is this much too large, so that most of its steps need no new one.
constexpr float kSlack = 0.15f;

struct Gatherer final : btDbvt::ICollide {
  explicit Gatherer(std::vector<Proxy*>& list) : found(list) {}
  void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<Proxy*>(leaf->data)); }

  std::vector<Proxy*>& found;
};

struct PairGatherer final : btDbvt::ICollide {
  explicit PairGatherer(std::vector<std::pair<Proxy*, Proxy*>>& list) : found(list) {}
  // The volume's own place in its tree is larger than the volume, and a search from the volume itself would
  // not have reached every mover that this one does.
  void Process(const btDbvtNode* volume, const btDbvtNode* mover) override {
    auto* owner = static_cast<Proxy*>(volume->data);
    if (Intersect(mover->volume, owner->bounds)) {
      found.emplace_back(owner, static_cast<Proxy*>(mover->data));
    }
  }

  std::vector<std::pair<Proxy*, Proxy*>>& found;
};

// Goes by the scenery flag recorded when the collider went live, so scenery turned into a trigger
// later stays out of the volume trees.
bool BelongsWithVolumes(const Proxy& proxy) { return proxy.collider.isTrigger && !proxy.isScenery; }

}  // namespace

btDbvtVolume CollisionWorld::BoundsOf(const Convex& shape, const Vec3& motion, float margin) {
  // The box covers the whole move: an extent of 0.5 moved by 2 along x has its centre shifted by 1
  // and a half width of 1.5, so it runs from -0.5 to 2.5.
  const Vec3 half = motion / 2.0f;
  return btDbvtVolume::FromCE(ToBullet(shape.center + half),
                              ToBullet(shape.Extent() + glm::abs(half) + margin));
}

Proxy& Proxy::Of(Collider& collider) {
  // Made on first use and then owned by the collider, so the pointers in trees and lists stay good
  // while the collider is disabled and enabled again.
  if (!collider._proxy) collider._proxy.reset(new Proxy{collider});
  return *collider._proxy;
}

bool Proxy::Ignores(const Proxy& other) const {
  const auto lists = [](const Proxy& owner, const Proxy& listed) {
    return std::ranges::find(owner.ignored, &listed.collider, &Ref<Collider>::Get) != owner.ignored.end();
  };
  return lists(*this, other) || lists(other, *this);
}

void CollisionWorld::Add(Proxy& proxy) {
  // A collider that is enabled again keeps its first serial, and so its place in sorted results.
  if (proxy.serial == 0) proxy.serial = _nextSerial++;
  proxy.isScenery = proxy.collider.IsScenery();
  proxy.isRestless = !proxy.isScenery;
  proxy.version = proxy.collider.Owner().WorldVersion();
  // Needs isScenery from above, and must itself be set, like layer and visitors, before TreeOf
  // picks the tree.
  proxy.isVolume = BelongsWithVolumes(proxy);
  proxy.layer = proxy.collider.Owner().Layer();
  proxy.visitors = proxy.collider.visitorLayers;
  proxy.shape = proxy.collider.WorldShape();
  proxy.bounds = BoundsOf(proxy.shape);
  proxy.leaf = TreeOf(proxy).insert(proxy.bounds, &proxy);
  _all.push_back(&proxy);
  if (proxy.isRestless) _restless.push_back(&proxy);
}

void CollisionWorld::Remove(Proxy& proxy) {
  // TreeOf goes by the recorded values, so the leaf is found even if the trigger flag or the layer
  // has changed since the last sync.
  TreeOf(proxy).remove(std::exchange(proxy.leaf, nullptr));
  std::erase(_all, &proxy);
  std::erase(_sceneryVolumes, &proxy);
  if (proxy.isRestless) std::erase(_restless, &proxy);
}

btDbvt& CollisionWorld::TreeOf(const Proxy& proxy) {
  if (proxy.isVolume) return VolumesNoticing(proxy.visitors);
  return proxy.isScenery ? _scenery : _movers[static_cast<std::size_t>(proxy.layer)];
}

btDbvt& CollisionWorld::VolumesNoticing(LayerMask visitors) {
  const auto found = std::ranges::find(_volumes, visitors, &Volumes::visitors);
  if (found != _volumes.end()) return *found->tree;
  // The tree is held by pointer, so a reference to it survives growth of the list. It stays when
  // its last volume leaves.
  return *_volumes.emplace_back(visitors, std::make_unique<btDbvt>()).tree;
}

void CollisionWorld::Settle(Proxy& proxy) {
  // Scenery keeps its one tree whatever becomes of it.
  if (proxy.isScenery) return;
  const bool isVolume = BelongsWithVolumes(proxy);
  const int layer = proxy.collider.Owner().Layer();
  const LayerMask visitors = proxy.collider.visitorLayers;
  // Only what picks the tree counts: a volume that changes layer stays put, and so does a mover
  // whose visitors change.
  if (isVolume == proxy.isVolume && (isVolume ? visitors == proxy.visitors : layer == proxy.layer)) return;
  // Copied before the leaf goes, with any slack it had. The removal in turn comes before the new
  // values, as TreeOf reads them.
  const btDbvtVolume bounds = proxy.leaf->volume;
  TreeOf(proxy).remove(proxy.leaf);
  proxy.isVolume = isVolume;
  proxy.layer = layer;
  proxy.visitors = visitors;
  proxy.leaf = TreeOf(proxy).insert(bounds, &proxy);
}

bool CollisionWorld::Sync(Proxy& proxy) {
  // Comes before the version check, since the trigger flag can change on an object that hasn't
  // moved.
  Settle(proxy);
  const std::uint32_t version = proxy.collider.Owner().WorldVersion();
  if (std::exchange(proxy.version, version) == version) return false;
  proxy.shape = proxy.collider.WorldShape();
  proxy.bounds = BoundsOf(proxy.shape);
  // The tree widens what it is given by the slack.
  btDbvtVolume bounds = proxy.bounds;
  // Bullet leaves the tree alone while the leaf's box still contains the new one. Otherwise it
  // widens the box passed in, so a copy goes in and the proxy's own bounds stay tight.
  TreeOf(proxy).update(proxy.leaf, bounds, kSlack);
  return true;
}

void CollisionWorld::SyncRestless() {
  if (std::exchange(_syncedAt, _scene.Changes()) == _scene.Changes()) return;
  for (Proxy* proxy : _restless) Sync(*proxy);
}

void CollisionWorld::SyncAll() {
  // Lets the next SyncRestless return at once if nothing changes in between.
  _syncedAt = _scene.Changes();
  _sceneryVolumes.clear();
  for (Proxy* proxy : _all) {
    // Sync stands first because it must run for every proxy. The exchange adds scenery to the
    // restless just once, at its first move.
    if (Sync(*proxy) && !std::exchange(proxy->isRestless, true)) _restless.push_back(proxy);
    if (proxy->isScenery && proxy->collider.isTrigger) _sceneryVolumes.push_back(proxy);
  }
}

void CollisionWorld::Gather(const btDbvt& tree, const btDbvtVolume& bounds) {
  // Adds to the list without clearing it, so one search can go through several trees.
  Gatherer gatherer{_near};
  tree.collideTVNoStackAlloc(tree.m_root, bounds, _stack, gatherer);
}

void CollisionWorld::GatherMovers(const btDbvtVolume& bounds, LayerMask layers) {
  for (int layer = 0; layer < kLayerCount; ++layer) {
    if (Contains(layers, layer)) Gather(_movers[static_cast<std::size_t>(layer)], bounds);
  }
}

void CollisionWorld::GatherNear(const Convex& shape, const Vec3& motion, float margin) {
  _near.clear();
  const btDbvtVolume bounds = BoundsOf(shape, motion, margin);
  Gather(_scenery, bounds);
  GatherMovers(bounds, kAllLayers);
  for (const Volumes& volumes : _volumes) Gather(*volumes.tree, bounds);
}

const std::vector<Proxy*>& CollisionWorld::Near(const Convex& shape, const Vec3& motion, float margin) {
  GatherNear(shape, motion, margin);
  // The order of a tree's leaves depends on how it was built; serials are unique, so sorting by
  // them gives a repeatable order.
  std::ranges::sort(_near, {}, &Proxy::serial);
  return _near;
}

const std::vector<Proxy*>& CollisionWorld::NearScenery(const Convex& shape, const Vec3& motion) {
  _near.clear();
  Gather(_scenery, BoundsOf(shape, motion));
  std::ranges::sort(_near, {}, &Proxy::serial);
  return _near;
}

const std::vector<std::pair<Proxy*, Proxy*>>& CollisionWorld::VolumesMeetingMovers() {
  _meetings.clear();
  PairGatherer gatherer{_meetings};
  // Volumes that notice a few layers never go down the trees of the others, however crowded.
  for (const Volumes& volumes : _volumes) {
    for (int layer = 0; layer < kLayerCount; ++layer) {
      if (!Contains(volumes.visitors, layer)) continue;
      // A volume sits in one tree and a mover in one layer's tree, so no pair is found twice.
      volumes.tree->collideTT(volumes.tree->m_root, _movers[static_cast<std::size_t>(layer)].m_root,
                              gatherer);
    }
  }
  return _meetings;
}

const std::vector<Proxy*>& CollisionWorld::NearMovers(const Convex& shape) {
  _near.clear();
  GatherMovers(BoundsOf(shape), kAllLayers);
  return _near;
}

}  // namespace engine

#include "game/player/PromptLook.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Rect.h"
#include "game/Buttons.h"
#include "game/Tags.h"
#include "game/frame/ConfigGame.h"
#include "game/murder/Carry.h"
#include "game/murder/KillScriptSolo.h"
#include "game/murder/WeaponInventory.h"
#include "game/player/ObjectInCameraView.h"
#include "game/player/PromptCrowd.h"
#include "game/player/SightLine.h"
#include "game/students/NpcMain.h"

namespace game {
namespace {

// How far above its point each kind of prompt floats, in metres: over a weapon on the floor, over a
// student's head, over a body's hips, and over the bone by which a body is lifted.
constexpr float kOverWeapon = 0.3f;
constexpr float kOverHead = 1.8f;
constexpr float kOverHips = 0.8f;
constexpr float kOverBone = 0.3f;
// The skeleton is a student's second child.
constexpr std::size_t kSkeletonChild = 1;
// Metres short of the offer's point at which the sight line stops, so that the floor it lies on never
// counts as standing in the way.
constexpr float kSightMargin = 0.05f;

}  // namespace

void PromptLook::Start() {
  _player = GetScene().FindWithTag(tag::kPlayer);
  if (!notStudant && Owner().Children().size() > kSkeletonChild) pelvis = Owner().Child(kSkeletonChild);
  _objectInCameraView = Owner().GetOrAdd<ObjectInCameraView>();
}

// Near enough, the prompt stands in for the marker; a little farther, only the marker shows. Nothing shows
// for what is off screen, nor while she is busy, since she could not act on it then.
void PromptLook::LateUpdate() {
  const bool visible = _objectInCameraView && _objectInCameraView->IsOwnerVisible();
  if (!_player || !visible || ConfigGame::isInteracting) {
    RemoveWidgets();
    return;
  }
  std::optional<Offer> offer = CurrentOffer();
  if (offer && !InSight(*offer)) offer.reset();
  const float distance = offer ? Distance(_player->Position(), offer->point) : 0;
  if (offer && distance < ConfigGame::DistancePromptInteract) {
    const Vec3 anchor = offer->point + kUp * offer->height;
    const bool fresh = !_promptObject;
    _promptObject.Show(GetScene(), _promptTemplate, anchor);
    if (fresh) _promptObject.SetLit(false);
    _promptObject.SetText(offer->worded ? PromptWords(GetScene(), offer->words, offer->name)
                                        : std::string{offer->words});
    if (!offer->button.empty()) _promptObject.SetButton(offer->button);
    if (Rect* box = _promptObject.Box()) PromptCrowd::Join(GetScene(), *box, _promptObject.IsLit(), distance);
    _triangleObject.Remove();
    return;
  }
  _promptObject.Remove();
  if (offer && distance < ConfigGame::DistanceTriangleInteract) {
    _triangleObject.Show(GetScene(), _triangleTemplate, offer->point + kUp * offer->height);
  } else {
    _triangleObject.Remove();
  }
}

std::optional<PromptLook::Offer> PromptLook::CurrentOffer() const {
  const Object& self = Owner();
  if (self.HasTag(tag::kWeapon)) {
    const auto* collider = Get<Collider>();
    // A weapon that she has taken hides its collider until she drops it again.
    if (!collider || !collider->IsEnabled()) return std::nullopt;
    return Offer{self.Position(), kOverWeapon, _textToShow, {}, {}, false};
  }
  if (self.HasTag(tag::kStudent)) return StudentOffer();
  if (self.HasTag(tag::kDead) && !ConfigGame::isCarry) {
    return Offer{self.Position(), kOverBone, "Carry", {}, button::kY};
  }
  return std::nullopt;
}

// A living student can be talked to, or killed by an armed player; a body that lies free can be dragged.
std::optional<PromptLook::Offer> PromptLook::StudentOffer() const {
  const auto* victim = Get<KillScriptSolo>();
  if (!victim || !victim->isDead) {
    const auto* student = Get<NpcMain>();
    const std::string_view name = student ? std::string_view{student->_name} : std::string_view{};
    if (WeaponInventory::isArmed) return Offer{Owner().Position(), kOverHead, "Kill {}", name, button::kKill};
    return Offer{Owner().Position(), kOverHead, "Talk to {}", name, button::kInteract};
  }
  const auto* carry = Get<Carry>();
  if (!carry || carry->isCarry || !pelvis || pelvis->Children().empty()) return std::nullopt;
  return Offer{pelvis->Child(0).Position(), kOverHips, "Drag", {}, button::kInteract};
}

// Nothing is offered through a wall: her targeting could not reach it there, so a prompt would do nothing.
// Looked at only within the marker's reach, where either widget could show.
bool PromptLook::InSight(const Offer& offer) const {
  if (Distance(_player->Position(), offer.point) >= ConfigGame::DistanceTriangleInteract) return true;
  return InHerSight(Use<Physics>(), *_player, offer.point + kUp * offer.height, kSightMargin);
}

void PromptLook::RemoveWidgets() {
  _promptObject.Remove();
  _triangleObject.Remove();
}

}  // namespace game

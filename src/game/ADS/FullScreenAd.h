#pragma once

#include <memory>
#include <string>

#include "engine/services/AdProvider.h"
#include "game/Game.h"

namespace game {

class StoreOutfit;

// Sees a full-screen ad through from request to reward. It stands apart from the component that owns it,
// because the answers may come when that component's scene is long gone.
class FullScreenAd : public AdListener, public std::enable_shared_from_this<FullScreenAd> {
 public:
  FullScreenAd(Engine& engine, std::string unit) : _engine(engine), _unit(std::move(unit)) {}

  // The item to unlock when an ad ends. The last request wins.
  void SetReward(StoreOutfit& outfit);
  void Load();
  void Show();

  void OnAdShowFailure(const std::string& unit, AdError error, const std::string& message) override;
  void OnAdShowComplete(const std::string& unit, AdCompletion completion) override;

 protected:
  const std::string& Unit() const { return _unit; }
  static std::string Describe(AdError error, const std::string& message);

 private:
  Engine& _engine;
  std::string _unit;
  Ref<StoreOutfit> _reward;
  std::string _rewardKey;
};

}  // namespace game

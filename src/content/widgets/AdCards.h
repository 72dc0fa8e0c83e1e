// How the game's own ads look: a slim banner with a tip, and a full-screen card that holds the game still
// until the player closes it. They follow the player into the next scene if it loads while they are up. A
// card never lands on a title or a result that is being read: it waits until it has been.
#pragma once

#include <functional>
#include <string>

#include "content/Content.h"
#include "engine/services/HouseAds.h"

namespace content {

class AdCards final : public AdDisplay {
 public:
  // Long enough to read a tip: closing a card sooner counts as skipping it.
  static constexpr double kWatchSeconds = 5;

  explicit AdCards(Engine& engine) : _engine(engine) {}

  void ShowBanner(BannerPosition position) override;
  void HideBanner() override;
  void ShowCard(const std::string& unit, std::function<void(AdCompletion)> closed) override;
  void Update() override;
  bool MayCover() const override;

 private:
  void BuildBanner(Scene& scene);
  void BuildCard(Scene& scene);
  void CloseCard();
  // Time stands still and the mouse is free while a card is up; both come back as the game has them.
  void Suspend();
  void Resume();

  Engine& _engine;
  bool _bannerWanted = false;
  BannerPosition _bannerPosition = BannerPosition::kBottomCenter;
  Ref<Object> _banner;

  std::function<void(AdCompletion)> _closed;
  Ref<Object> _card;
  double _cardSince = 0;
  int _shownCount = 0;
  float _scaleBefore = 1;
};

}  // namespace content

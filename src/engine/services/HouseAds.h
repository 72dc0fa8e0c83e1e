#pragma once

#include <deque>
#include <optional>
#include <set>
#include <vector>

#include "engine/services/AdProvider.h"

namespace engine {

// How the built-in ads look: the game supplies its own art.
class AdDisplay {
 public:
  virtual ~AdDisplay() = default;

  virtual void ShowBanner(BannerPosition position) = 0;
  virtual void HideBanner() = 0;
  // Covers the game with a card, and calls `closed` once the player has dismissed it.
  virtual void ShowCard(const std::string& unit, std::function<void(AdCompletion)> closed) = 0;
  // Once a frame, before the answers: keeps what is up on the screen of whichever scene is now running.
  virtual void Update() {}
  // Whether a card may come up now. One that may not waits, in its turn, until it may.
  virtual bool MayCover() const { return true; }
};

// The built-in provider. It needs no network, and shows one card at a time, in the order of asking, each
// when the display lets it.
class HouseAds final : public AdProvider {
 public:
  enum class Call { kInitialize, kLoad, kShow, kLoadBanner };

  explicit HouseAds(std::unique_ptr<AdDisplay> display) : _display(std::move(display)) {}

  bool IsSupported() const override { return true; }
  bool IsInitialized() const override { return _initialized; }
  void Initialize(const std::string& gameId, bool testMode, Done done, Failed failed) override;
  void Load(const std::string& unit, std::shared_ptr<AdListener> listener) override;
  void Show(const std::string& unit, std::shared_ptr<AdListener> listener) override;
  void SetBannerPosition(BannerPosition position) override { _bannerPosition = position; }
  void LoadBanner(const std::string& unit, Done loaded, Failed failed) override;
  void ShowBanner(const std::string& unit, BannerCallbacks callbacks) override;
  void HideBanner() override;
  void Pump() override;
  std::string UnitOnScreen() const override { return _card ? _card->unit : _bannerUnit; }

  // The calls that are to fail as they would offline, for trying out how the game copes.
  std::set<Call> failing;

 private:
  struct Card {
    std::string unit;
    std::shared_ptr<AdListener> listener;
  };

  void Answer(Call call, Done done, Failed failed);
  void ShowNextCard();

  std::unique_ptr<AdDisplay> _display;
  std::vector<Done> _answers;
  std::multiset<std::string> _loaded;
  std::deque<Card> _waiting;
  std::optional<Card> _card;
  BannerPosition _bannerPosition = BannerPosition::kBottomCenter;
  std::string _bannerUnit;
  Done _bannerHidden;
  bool _initialized = false;
};

}  // namespace engine

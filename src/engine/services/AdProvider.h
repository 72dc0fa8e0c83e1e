// What the game needs of an ad service. Every answer comes in a later frame, never from inside the request.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

enum class AdError { kNoConnection, kNotLoaded };
enum class AdCompletion { kWatched, kSkipped, kUndetermined };
enum class BannerPosition { kTopCenter, kBottomCenter };

std::string_view NameOf(AdError error);

// Follows one full-screen ad. The provider keeps it alive until it has been answered, which may well be
// after the scene that asked has gone.
class AdListener {
 public:
  virtual ~AdListener() = default;

  virtual void OnAdLoaded(const std::string& unit) = 0;
  virtual void OnAdFailedToLoad(const std::string& unit, AdError error, const std::string& message) = 0;
  virtual void OnAdShowFailure(const std::string& unit, AdError error, const std::string& message) = 0;
  virtual void OnAdShowStart(const std::string& /*unit*/) {}
  virtual void OnAdShowClick(const std::string& /*unit*/) {}
  virtual void OnAdShowComplete(const std::string& unit, AdCompletion completion) = 0;
};

class AdProvider {
 public:
  using Done = std::function<void()>;
  using Failed = std::function<void(AdError error, const std::string& message)>;

  // Any of these may be empty.
  struct BannerCallbacks {
    Done shown;
    Done clicked;
    Done hidden;
  };

  virtual ~AdProvider() = default;

  virtual bool IsSupported() const = 0;
  virtual bool IsInitialized() const = 0;
  virtual void Initialize(const std::string& gameId, bool testMode, Done done, Failed failed) = 0;

  virtual void Load(const std::string& unit, std::shared_ptr<AdListener> listener) = 0;
  virtual void Show(const std::string& unit, std::shared_ptr<AdListener> listener) = 0;

  virtual void SetBannerPosition(BannerPosition position) = 0;
  virtual void LoadBanner(const std::string& unit, Done loaded, Failed failed) = 0;
  virtual void ShowBanner(const std::string& unit, BannerCallbacks callbacks) = 0;
  // The banner stays loaded.
  virtual void HideBanner() = 0;

  // Delivers the answers that are ready. Called once a frame, also while the game is suspended.
  virtual void Pump() = 0;
  // The full-screen unit that is showing, else the banner's, else empty.
  virtual std::string UnitOnScreen() const = 0;
};

}  // namespace engine

/*
 * Plays the part of an ad service in memory. Requests queue their answers in _answers, and Pump
 * runs them later, so callers are not called back from inside a request. A unit goes from _loaded
 * to _waiting when its show is answered, then to _card while it is on display.
 */
#include "engine/services/HouseAds.h"

#include <utility>

namespace engine {

void HouseAds::Answer(Call call, Done done, Failed failed) {
  // The choice is made when the call comes in, so a later change to failing leaves queued answers
  // as they are.
  if (failing.contains(call)) {
    done = [failed = std::move(failed)] { failed(AdError::kNoConnection, "the service cannot be reached"); };
  }
  _answers.push_back(std::move(done));
}

void HouseAds::Initialize(const std::string& /*gameId*/, bool /*testMode*/, Done done, Failed failed) {
  const auto succeed = [this, done = std::move(done)] {
    _initialized = true;
    done();
  };
  Answer(Call::kInitialize, succeed, std::move(failed));
}

void HouseAds::Load(const std::string& unit, std::shared_ptr<AdListener> listener) {
  const auto succeed = [this, unit, listener] {
    _loaded.insert(unit);
    listener->OnAdLoaded(unit);
  };
  Answer(Call::kLoad, succeed, std::bind_front(&AdListener::OnAdFailedToLoad, listener, unit));
}

void HouseAds::Show(const std::string& unit, std::shared_ptr<AdListener> listener) {
  const auto succeed = [this, unit, listener] {
    // Takes out a single copy: a unit loaded twice can be shown twice, and a third show fails.
    if (_loaded.extract(unit)) {
      _waiting.push_back({unit, listener});
    } else {
      listener->OnAdShowFailure(unit, AdError::kNotLoaded, "the unit has not been loaded");
    }
  };
  Answer(Call::kShow, succeed, std::bind_front(&AdListener::OnAdShowFailure, listener, unit));
}

void HouseAds::LoadBanner(const std::string& /*unit*/, Done loaded, Failed failed) {
  Answer(Call::kLoadBanner, std::move(loaded), std::move(failed));
}

void HouseAds::ShowBanner(const std::string& unit, BannerCallbacks callbacks) {
  _answers.push_back([this, unit, callbacks = std::move(callbacks)] {
    _bannerUnit = unit;
    _bannerHidden = callbacks.hidden;
    _display->ShowBanner(_bannerPosition);
    if (callbacks.shown) callbacks.shown();
  });
}

void HouseAds::HideBanner() {
  // An empty unit means that no banner is up, so hiding twice reports hidden once.
  if (std::exchange(_bannerUnit, {}).empty()) return;
  _display->HideBanner();
  if (_bannerHidden) _answers.push_back(_bannerHidden);
}

void HouseAds::Pump() {
  _display->Update();
  // The queue is emptied before it is run, so answers added by these callbacks go into a fresh one
  // and wait for the next Pump.
  for (const Done& answer : std::exchange(_answers, {})) answer();
  if (!_card && !_waiting.empty() && _display->MayCover()) ShowNextCard();
}

void HouseAds::ShowNextCard() {
  _card = std::move(_waiting.front());
  _waiting.pop_front();
  _display->ShowCard(_card->unit, [this](AdCompletion completion) {
    // Frees the slot for the next card, while the copy keeps the listener alive until its answer
    // has run.
    const Card closed = *std::exchange(_card, std::nullopt);
    _answers.push_back([closed, completion] { closed.listener->OnAdShowComplete(closed.unit, completion); });
  });
  _card->listener->OnAdShowStart(_card->unit);
}

}  // namespace engine

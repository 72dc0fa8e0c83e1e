#pragma once

#include <memory>

#include "engine/core/Service.h"
#include "engine/services/AdProvider.h"

namespace engine {

// Holds the ad provider that the app has chosen.
class Ads final : public Service {
 public:
  using Service::Service;

  void SetProvider(std::unique_ptr<AdProvider> provider) { _provider = std::move(provider); }
  bool HasProvider() const { return _provider != nullptr; }
  AdProvider& Provider() const { return *_provider; }

 private:
  std::unique_ptr<AdProvider> _provider;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Service.h"

namespace engine {

struct EngineConfig {
  // Where saves and photos go. Empty keeps saved values in memory only.
  std::string dataDir;
  std::uint64_t seed = 1;
  // The game runs on a phone.
  bool mobile = false;
  // Development switches are honoured. Only tools and tests set this.
  bool authoring = false;
  // Where the mix goes: nowhere, to the sound device, or to a buffer that a test can listen to.
  enum class Sound { kSilent, kDevice, kLoopback } sound = Sound::kSilent;
  // Names of component classes in the order in which they are called. The rest follow by name.
  std::vector<std::string> callOrder;
};

// One run of the app: its settings and its services. It needs no window, GL context or sound device.
class Engine {
 public:
  explicit Engine(EngineConfig config = {});

  const EngineConfig& Config() const { return _config; }

  template <class T>
  T& Use() {
    return _services.Use<T>(*this);
  }
  // The service if anything has used it yet, else null.
  template <class T>
  T* Find() const {
    return _services.Find<T>();
  }

 private:
  EngineConfig _config;
  Registry<Service> _services;
};

}  // namespace engine

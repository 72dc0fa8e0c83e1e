#include "game/player/Cine.h"

#include "engine/camera/OrbitRig.h"
#include "engine/platform/Application.h"
#include "game/frame/ConfigGame.h"

namespace game {
namespace {

// The mouse's and the right stick's pace on the desktop: degrees of turn, and shares of the height range,
// per second at full stick.
constexpr float kDesktopTurnSpeed = 200;
constexpr float kDesktopTiltSpeed = 2;

}  // namespace

void Cine::Start() {
  if (ConfigGame::isMobile || (_test && Use<Application>().IsAuthoring())) {
    XSensiInicial = cam->xAxis.maxSpeed;
    YSensiInicial = cam->yAxis.maxSpeed;
    return;
  }
  cam->yAxis.maxSpeed = kDesktopTiltSpeed;
  cam->xAxis.maxSpeed = kDesktopTurnSpeed;
  SetEnabled(false);
}

// On a phone the fingers turn the view, so the rig's own inputs are muted, except while `Background` shows.
void Cine::Update() {
  const bool ownInput = Background && Background->IsActive();
  cam->xAxis.maxSpeed = ownInput ? XSensiInicial : 0;
  cam->yAxis.maxSpeed = ownInput ? YSensiInicial : 0;
}

}  // namespace game

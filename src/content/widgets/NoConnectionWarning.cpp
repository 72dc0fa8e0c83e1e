/*
 * Puts an interstitial and a connection check on one object, points each at the other, and gives
 * the check a dialog to use as its warning, whose two buttons call back into the check.
 */
#include "content/widgets/NoConnectionWarning.h"

#include "content/widgets/Widgets.h"
#include "game/ADS/CheckInternet.h"
#include "game/ADS/InterstitialAds.h"

namespace content::ui {
namespace {

constexpr Vec2 kWarningSize{620, 360};

}  // namespace

Ref<game::InterstitialAds> AddInterstitialWithWarning(Scene& scene, Object& canvas) {
  Object& ads = scene.Create("Ads");
  auto& interstitial = ads.Add<game::InterstitialAds>();
  auto& check = ads.Add<game::CheckInternet>();
  interstitial._checkNet = check;
  check.intAds = interstitial;
  check.checkStart = true;

  const Dialog warning = AddDialog(canvas, Tr("Interface", "NoConnection"), kWarningSize);
  AddLabel(warning.body, Tr("Interface", "NoConnectionText"), Sized(0, 110));
  // The buttons' callbacks outlive this function, so each carries its own copy of this Ref.
  const Ref<game::CheckInternet> checking{check};
  AddButton(
      warning.body, Tr("Interface", "TryAgain"), [checking] { checking->TryAgain(); }, kLine, Look::kPrimary,
      Icon("replay"));
  AddButton(warning.body, Tr("Interface", "Offline"), [checking] { checking->Offline(); });
  warning.root.SetActive(false);
  check.noConnectionWarning = warning.root;
  return interstitial;
}

}  // namespace content::ui

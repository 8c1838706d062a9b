/*
 * Connects the dialog's two choices to the ad manager and to the level. Yes gives the manager two
 * method names to answer with, and the outcome arrives as a call to one of them, so both must stay
 * in the method table under exactly those names.
 */
#include "Scripts/WatchVideoDialogScript.h"

#include "AdsScripts/AdsManager.h"
#include "platform/core/World.h"

void WatchVideoDialogScript::OnEnable() {
  kTransition.SlideIn(dialog);
}

void WatchVideoDialogScript::Start() {
  adsManager = AdsManager::Find(world());
}

void WatchVideoDialogScript::YesClicked() {
  // The answer comes by name and is dropped if this dialog's level is gone by then.
  if (adsManager) adsManager->ShowRewardedVideoAd(this, "CallBackMethod", "NotNowClicked");
}

void WatchVideoDialogScript::NotNowClicked() {
  // Asks for the slide alone; switching this object off and the fail dialog on is left to
  // HideDialog.
  kTransition.SlideOut(dialog, &gameObject());
}

void WatchVideoDialogScript::HideDialog() {
  gameObject().SetActive(false);
  if (levelFailedDialog) levelFailedDialog->SetActive(true);
}

void WatchVideoDialogScript::CallBackMethod() {
  if (GameObject* car = world().FindWithTag("Car")) car->SendMessage("ContinueFromCrash");
  gameObject().SetActive(false);
}

const MethodTable& WatchVideoDialogScript::Methods() const {
  static const MethodTable table{Method("YesClicked", &WatchVideoDialogScript::YesClicked),
                                 Method("NotNowClicked", &WatchVideoDialogScript::NotNowClicked),
                                 Method("HideDialog", &WatchVideoDialogScript::HideDialog),
                                 Method("CallBackMethod", &WatchVideoDialogScript::CallBackMethod)};
  return table;
}

/*
 * Polls a key in Update and passes the enabled state along the components in `cams`, with `camNum`
 * as the shared position, which relies on Start having filled the list before the first switch.
 */
#include "Whale/CameraManager.h"

#include "Whale/CamSmoothFollowScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"

void CameraManager::Start() {
  cams = gameObject().GetComponents<CamSmoothFollowScript>();
}

void CameraManager::Update() {
  if (world().Get<Input>().GetKeyDown("c")) SwitchCamera();
}

void CameraManager::SwitchCamera() {
  SetCamEnabled(camNum, false);
  camNum = camNum < 2 ? camNum + 1 : 0;
  SetCamEnabled(camNum, true);
}

void CameraManager::SetCamEnabled(int index, bool value) {
  if (index >= 0 && index < static_cast<int>(cams.size()) && cams[index])
    cams[index]->SetEnabled(value);
}

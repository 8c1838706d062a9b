/*
 * Undoes the state a failed level leaves behind, in answer to one message.
 */
#include "Whale/ContinueFromCrashScript.h"

#include "GameState/Constansts.h"
#include "Scripts/TimeScript.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"

void ContinueFromCrashScript::ContinueFromCrash() {
  // While this flag is true, TimeScript::Update does not count and WhaleInputController::Update
  // makes the body kinematic again, so the steps below depend on it.
  Constansts::isLevelFail = false;
  if (gameUI) gameUI->SetActive(true);
  if (timeScript) timeScript->AddTime(extraSeconds);
  if (auto* body = GetComponent<Rigidbody>()) body->isKinematic = false;
  if (levelFailDialog) levelFailDialog->SetActive(false);
  if (watchVideoDialog) watchVideoDialog->SetActive(false);
}

const MethodTable& ContinueFromCrashScript::Methods() const {
  static const MethodTable table{
      Method("ContinueFromCrash", &ContinueFromCrashScript::ContinueFromCrash)};
  return table;
}

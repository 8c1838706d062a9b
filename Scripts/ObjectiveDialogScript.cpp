/*
 * Drives a timed reveal as a chain of callbacks: Start launches ShowSequence, the end of the slide
 * calls TypeObjectiveText, and the typewriter's completion calls showOkButton. The last two links
 * are method names that must match the strings in Methods. Taps can cut the chain short, and
 * tapCount tells the slide's end that they did.
 */
#include "Scripts/ObjectiveDialogScript.h"

#include "GameState/Constansts.h"
#include "GameState/LevelsData.h"
#include "Scripts/AutoType.h"
#include "Scripts/Sfx.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Text.h"

void ObjectiveDialogScript::Start() {
  // An objective already held in the game state is kept; only an empty one is looked up by level
  // number.
  if (Constansts::levelObj.empty()) {
    LevelsData data;
    Constansts::levelObj = data.GetLevelObjective(Constansts::levelNum);
  }
  if (objText) objText->text = Constansts::levelObj;
  // Tied to this dialog's object: the typewriter may outlive it.
  if (autoType) autoType->OnComplete.AddListener(this, "showOkButton");
  StartCoroutine(ShowSequence(0.5f));
}

Coroutine ObjectiveDialogScript::ShowSequence(float delay) {
  co_await WaitForSeconds(delay);
  if (bg) bg->SetActive(true);
  if (!dialog) co_return;
  dialog->SetActive(true);
  // Counted from Start, typing begins after 0.5 s of waiting, 0.2 s of delay and 0.55 s of
  // sliding, 1.25 s in all.
  world()
      .Get<Tweener>()
      .MoveLocal(dialog, Vector3::zero(), 0.55f)
      .SetDelay(0.2f)
      .SetEase(Ease::OutExpo)
      .SetOnComplete(&gameObject(), "TypeObjectiveText");
}

void ObjectiveDialogScript::showOkButton() {
  if (okButton) okButton->SetActive(true);
}

void ObjectiveDialogScript::OkClicked() {
  if (Sfx::EffectsOn(world().Get<Prefs>()) && buttonSound) buttonSound->Play();
  tapCount = 0;
  if (gameplayUI) gameplayUI->SetActive(true);
  gameObject().SetActive(false);
}

void ObjectiveDialogScript::EmptyAreaClicked() {
  // The test sees the count before the increment: 0 on the first tap returns, 1 on the second goes
  // on, 2 and above return.
  if (tapCount++ != 1) return;
  // Typing stops first, or it could write over the full text set next.
  if (autoType) autoType->StopTyping();
  if (objText) objText->text = Constansts::levelObj;
  showOkButton();
}

void ObjectiveDialogScript::TypeObjectiveText() {
  // OK may close the dialog before its slide-in ends: then there is nothing left to type into.
  if (!gameObject().activeInHierarchy() || tapCount >= 2 || !autoType || !objText) return;
  objText->text.clear();
  autoType->TypeText(Constansts::levelObj, objText);
}

const MethodTable& ObjectiveDialogScript::Methods() const {
  static const MethodTable table{
      Method("showOkButton", &ObjectiveDialogScript::showOkButton),
      Method("OkClicked", &ObjectiveDialogScript::OkClicked),
      Method("EmptyAreaClicked", &ObjectiveDialogScript::EmptyAreaClicked),
      Method("TypeObjectiveText", &ObjectiveDialogScript::TypeObjectiveText)};
  return table;
}

#include "scenes/HideWith.h"

#include "platform/core/GameObject.h"

void HideWith::OnEnable() {
  for (const ObjectRef& ref : hidden_)
    if (GameObject* o = ref.get()) o->SetActive(true);
  hidden_.clear();
}

void HideWith::OnDisable() {
  // Going with the scene is not going away: nothing is switched while the scene is removed.
  if (gameObject().destroyPending()) return;
  for (const ObjectRef& ref : companions) {
    GameObject* o = ref.get();
    if (!o || !o->activeSelf()) continue;
    o->SetActive(false);
    hidden_.push_back(ref);
  }
}

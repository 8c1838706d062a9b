/*
 * Switches the show list on before the hide list off, so an object in both ends up off.
 */
#include "scenes/ShowWith.h"

#include "platform/core/GameObject.h"

void ShowWith::OnEnable() {
  for (GameObject* o : show) o->SetActive(true);
  for (GameObject* o : hide) o->SetActive(false);
}

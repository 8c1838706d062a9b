/*
 * Drains a health percentage in timed steps, with canUpdate as the gate between the per-frame
 * check and the cool-down coroutines.
 */
#include "Scripts/HealthScript.h"

#include <cmath>
#include <string>

#include "platform/core/World.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Text.h"

void HealthScript::Update() {
  timer += world().time.deltaTime;
  // Timer values from 9.5 to 10.5 give 10; 59.5 and above gives 60, which joins the window at 0
  // after the wrap.
  seconds = static_cast<int>(Mathf::RoundHalfEven(std::fmod(timer, 60.0f)));
  if (seconds % 10 == 0 && canUpdate) StartCoroutine(UpdateHealth());
}

void HealthScript::OnEnable() {
  if (!canUpdate) StartCoroutine(CoolDown());
}

void HealthScript::UpdateHealth(int val) {
  health = Mathf::Clamp(health + val, 0, 100);
  ShowHealth();
}

Coroutine HealthScript::UpdateHealth() {
  // Closed before the wait, or the next frame would take another point.
  canUpdate = false;
  UpdateHealth(-1);
  co_await WaitForSeconds(1.2);
  canUpdate = true;
}

Coroutine HealthScript::CoolDown() {
  co_await WaitForSeconds(1.2);
  canUpdate = true;
}

void HealthScript::ShowHealth() {
  if (healthText) healthText->text = std::to_string(health) + "%";
}

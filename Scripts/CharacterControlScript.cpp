/*
 * Reads the axes once a frame and passes the latest values on at the physics steps, so several
 * steps within one frame reuse the same input.
 */
#include "Scripts/CharacterControlScript.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/Animator.h"

void CharacterControlScript::Start() {
  m_Animator = GetComponent<Animator>();
}

void CharacterControlScript::Update() {
  Input& input = world().Get<Input>();
  v = input.GetAxis("Vertical");
  h = input.GetAxis("Horizontal");
  // Any keyboard input shuts out both joystick axes: with h = 1 and v = 0, v stays 0.
  if (h == 0 && v == 0) {
    h = input.GetVirtualAxis("Horizontal");
    v = input.GetVirtualAxis("Vertical");
  }
}

void CharacterControlScript::FixedUpdate() {
  if (!m_Animator) return;
  m_Animator->SetFloat("Walk", v);
  m_Animator->SetFloat("Turn", h);
}

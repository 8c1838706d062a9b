/*
 * Sorts whatever enters the whale's trigger volume by tag first and by name second, and runs the
 * matching reaction. Fish and coins are destroyed and reported to the level script found in Start,
 * while the chest, barrel and net open the level-complete dialog directly. The sound, dialog and
 * level references may be null, and each is tested where it is used.
 */
#include "Scripts/CollisionDetectionScript.h"

#include "Scripts/LevelScript.h"
#include "Scripts/Sfx.h"
#include "Scripts/Vibration.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/Prefs.h"
#include "platform/tween/Tweener.h"

namespace {
// The factor multiplies the current speed, so changes build up: 5 becomes 6 on entry and 3 on
// exit, and the next pass starts from 3.
void ScaleAgentSpeed(GameObject& object, float factor) {
  if (auto* agent = object.GetComponentInParent<NavMeshAgent>()) agent->speed *= factor;
}
}  // namespace

void CollisionDetectionScript::Start() {
  if (GameObject* level = world().FindWithTag("Level"))
    levelScript = level->GetComponent<LevelScript>();
}

void CollisionDetectionScript::OnTriggerEnter(Collider& other) {
  GameObject& object = other.gameObject();
  // Tags are tested before names, so a prey fish that also has "Fish" in its name is eaten, not
  // sped up.
  if (object.tag == "Fish") {
    if (!bloodParticles.empty())
      world().Instantiate(bloodParticles, object.transform().position(),
                          object.transform().rotation());
    PlayOneShot(fishEatAudio);
    Vibration::Short(world());
    world().Destroy(&object);
    if (levelScript) levelScript->UpdateFishCount();
  } else if (object.tag == "Coin") {
    if (Sfx::EffectsOn(world().Get<Prefs>())) PlayOneShot(coinAudio);
    Vibration::Short(world());
    world().Destroy(&object);
    if (levelScript) levelScript->UpdateCoinsCount();
  } else if (object.name.find("Fish") != std::string::npos) {
    ScaleAgentSpeed(object, 1.2f);
  } else if (object.name == "Chest") {
    CompleteLevel();
  } else if (object.name == "Barrel") {
    ThrowBarrel(other);
    CompleteLevel();
  } else if (object.name == "Net") {
    world().Get<Tweener>().MoveLocalY(&object, 420, 0).SetSpeed(4).SetEase(Ease::Linear);
    CompleteLevel();
  }
}

void CollisionDetectionScript::OnTriggerExit(Collider& other) {
  // 0.5 rather than 1 / 1.2 on purpose: a fish that swims past the whale comes out slower.
  if (other.gameObject().name.find("Fish") != std::string::npos)
    ScaleAgentSpeed(other.gameObject(), 0.5f);
}

void CollisionDetectionScript::ThrowBarrel(Collider& collider) {
  GameObject& barrel = collider.gameObject();
  PlayOneShot(barrelAudio);
  if (Transform* child = barrel.transform().GetChild(1)) child->gameObject().SetActive(false);
  Rigidbody* body = collider.attachedRigidbody();
  // The barrel's own body is the second choice; with neither there is no throw, but the barrel
  // still goes after 2 seconds.
  if (!body) body = barrel.GetComponent<Rigidbody>();
  if (body) {
    body->AddForce(Vector3(0, 198000, 0), ForceMode::Force);
    Random& random = world().random;
    // a and b give each axis its direction and share, n the common strength: 0.5, -1 and 20000
    // make a torque of (10000, 0, -20000).
    const float a = random.Range(-1.0f, 1.0f);
    const float b = random.Range(-1.0f, 1.0f);
    const int n = random.Range(10000, 50000);
    body->AddRelativeTorque(Vector3(a * n, 0, b * n), ForceMode::Force);
  }
  world().Destroy(&barrel, 2);
}

void CollisionDetectionScript::PlayOneShot(AudioClip* clip) {
  if (_audioSource && clip) _audioSource->PlayOneShot(clip);
}

void CollisionDetectionScript::CompleteLevel() {
  if (levelCompleteDialog) levelCompleteDialog->SetActive(true);
}

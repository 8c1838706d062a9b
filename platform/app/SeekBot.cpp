/*
 * Drives the whale to a target with two queued fingers, one call of Step per frame. The first call
 * picks the nearest target, puts a contact recorder on the whale and lowers both fingers; later
 * calls test for contact, count down the time and then steer. The objects are held through
 * ObjectRef and looked up again on each call, because either may be destroyed between frames. A
 * seek under way ends through Release, which lifts the fingers.
 */
#include "platform/app/SeekBot.h"

#include <cmath>
#include <limits>
#include <vector>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Collider.h"
#include "platform/ui/UiAutomation.h"

namespace {

// These numbers differ from the script's own fingers (1000 and 1001), so a seek does not move or
// lift a touch the script is holding.
constexpr int kJoystickFinger = 1101;
constexpr int kMoveFinger = 1102;

// Sits on the whale while a seek runs and remembers what its colliders touched.
class ContactProbe : public Component {
 public:
  std::vector<uint64_t> touched;
  void OnTriggerEnter(Collider& other) override {
    // Ids of the parents are recorded too, so touching a collider on a child counts as touching
    // the target above it. Ids, unlike pointers, can still be compared after the object is gone.
    for (GameObject* o = &other.gameObject(); o; o = o->parent()) touched.push_back(o->id());
  }
};

bool Touched(const ContactProbe& probe, uint64_t id) {
  for (uint64_t t : probe.touched)
    if (t == id) return true;
  return false;
}

// Where the whale eats: the centre of its trigger volume, else its position.
Vector3 MouthOf(GameObject& whale) {
  for (Collider* c : whale.GetComponents<Collider>())
    if (c->isTrigger) return whale.transform().TransformPoint(c->center);
  return whale.transform().position();
}

}  // namespace

GameObject* SeekBot::Nearest(const std::string& target, GameObject& whale) const {
  Vector3 from = MouthOf(whale);
  GameObject* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  world_.VisitActive([&](GameObject& o) {
    // Objects waiting to be destroyed are passed over, so a target just eaten is not picked again
    // by the next seek.
    if ((o.tag == target || o.name == target) && &o != &whale && !o.destroyPending()) {
      float d = Vector3::Distance(from, o.transform().position());
      if (d < bestDistance) {
        bestDistance = d;
        best = &o;
      }
    }
    return true;
  });
  return best;
}

void SeekBot::Release() {
  Input& input = world_.Get<Input>();
  if (joystickDown_) input.QueuePointerUp(kJoystickFinger, joystickCentre_);
  if (moveDown_) input.QueuePointerUp(kMoveFinger, movePoint_);
  joystickDown_ = moveDown_ = false;
  // The probe is switched off but left on the whale, where the next seek finds it and uses it
  // again.
  if (GameObject* p = probe_.get())
    for (auto* c : p->GetComponents<ContactProbe>()) c->SetEnabled(false);
}

bool SeekBot::Step(const std::string& target, double timeout, bool first, std::string& error) {
  Input& input = world_.Get<Input>();
  if (first) {
    GameObject* whale = world_.Find("Whale");
    if (!whale) {
      error = "seek " + target + ": there is no active object named Whale";
      return false;
    }
    GameObject* goal = Nearest(target, *whale);
    if (!goal) {
      error = "seek " + target + ": no active object with that tag or name";
      return false;
    }
    whale_ = ObjectRef(whale);
    target_ = ObjectRef(goal);
    ContactProbe* probe = whale->GetComponent<ContactProbe>();
    if (!probe) probe = whale->AddComponent<ContactProbe>();
    probe->SetEnabled(true);
    // Contacts from an earlier seek must go, or they could end this one at once.
    probe->touched.clear();
    probe_ = ObjectRef(whale);
    // Counts 60 frames to the second, rounded up: 10 s gives 600 frames, 0.01 s gives 1.
    framesLeft_ = static_cast<long>(std::ceil(timeout * 60.0));
    if (!FindJoystick(world_, joystickCentre_, joystickRadius_, error) ||
        !FindPointerTarget(world_, "MovePressed", true, movePoint_, error)) {
      error = "seek " + target + ": " + error;
      return false;
    }
    input.QueuePointerDown(kJoystickFinger, joystickCentre_);
    input.QueuePointerDown(kMoveFinger, movePoint_);
    joystickDown_ = moveDown_ = true;
    return true;
  }

  GameObject* whale = whale_.get();
  GameObject* goal = target_.get();
  ContactProbe* probe = whale ? whale->GetComponent<ContactProbe>() : nullptr;
  // A target that is gone counts as reached. Contact is tested before the time limit, so a touch
  // in the last frame still counts. Past the next check both whale and goal are non-null, which
  // the code below relies on.
  bool reached = !goal || !goal->activeInHierarchy() || goal->destroyPending() ||
                 (probe && Touched(*probe, goal->id()));
  if (reached || !whale) {
    Release();
    return false;
  }
  if (framesLeft_-- <= 0) {
    Release();
    Vector3 w = MouthOf(*whale), g = goal->transform().position();
    char buf[240];
    std::snprintf(buf, sizeof buf,
                  "seek %s: not reached within %g s (%.1f units away; whale at %.1f %.1f %.1f, "
                  "target at %.1f %.1f %.1f)",
                  target.c_str(), timeout, lastDistance_, w.x, w.y, w.z, g.x, g.y, g.z);
    error = buf;
    return false;
  }

  // Steer: turn towards the target's bearing, rise or dive towards its depth, and keep the
  // move button held unless the target is behind (then turn on the spot).
  Vector3 mouth = MouthOf(*whale);
  Vector3 to = goal->transform().position() - mouth;
  lastDistance_ = to.magnitude();
  // The angle is measured from +z towards +x, as yaw is: a target straight along +x has bearing
  // 90.
  float bearing = std::atan2(to.x, to.z) * Mathf::Rad2Deg;
  // Takes the shorter way round: facing 350 with a bearing of 10 gives 20, not -340.
  float yawError = Mathf::DeltaAngle(whale->transform().eulerAngles().y, bearing);
  // Full deflection from 20 degrees of yaw error or 2 units of height, less when closer: 10
  // degrees off gives 0.5, 1 unit below gives -0.5.
  float h = Mathf::Clamp(yawError / 20.0f, -1.0f, 1.0f);
  float v = Mathf::Clamp(to.y / 2.0f, -1.0f, 1.0f);
  input.QueuePointerMove(kJoystickFinger, joystickCentre_ + Vector2{h, v} * joystickRadius_);
  // A distant target keeps the button held even when it is behind: 90 degrees off at 30 units
  // moves, at 10 units it turns on the spot.
  bool wantMove = std::fabs(yawError) < 75.0f || lastDistance_ > 25.0f;
  if (wantMove && !moveDown_) input.QueuePointerDown(kMoveFinger, movePoint_);
  if (!wantMove && moveDown_) input.QueuePointerUp(kMoveFinger, movePoint_);
  moveDown_ = wantMove;
  return true;
}

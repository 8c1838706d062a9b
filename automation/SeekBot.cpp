/*
 * Steers the whale to a target through queued pointer events, one call of Step per frame. A call
 * with `start` set picks the target, finds the controls' positions and puts both fingers down;
 * later calls reuse those positions, so they count on the layout staying put. A probe component on
 * the whale gathers contacts, which Step compares with the target's id. A later call that ends the
 * seek goes through Release first, which lifts whichever fingers are still down.
 */
#include "automation/SeekBot.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "GameState/Constansts.h"
#include "Whale/WhaleInputController.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Collider.h"
#include "platform/ui/UiAutomation.h"

namespace {

// The bot's own fingers, clear of the mouse (0), real touches and the script's fingers.
constexpr int kJoystickFinger = 1101;
constexpr int kMoveFinger = 1102;

// Sits on the whale while a seek runs and remembers what its colliders touched.
class ContactProbe : public Component {
 public:
  std::vector<uint64_t> touched;
  void OnTriggerEnter(Collider& other) override {
    // Parents are recorded too, since the collider touched may sit on a child of the object
    // sought.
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

// Distances run from the whale's mouth to each candidate's position, not to its colliders. On a
// tie the object visited first wins; nullptr means no match.
GameObject* Nearest(World& world, const std::string& target, GameObject& whale) {
  Vector3 from = MouthOf(whale);
  GameObject* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  world.VisitActive([&](GameObject& o) {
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

// The level is won or lost: the whale is frozen and nothing is left to chase.
bool LevelOver() {
  return Constansts::isLevelComplete || Constansts::isLevelFail;
}

}  // namespace

void SeekBot::Release(World& world) {
  Input& input = world.Get<Input>();
  if (joystickDown_) input.QueuePointerUp(kJoystickFinger, joystickCentre_);
  if (moveDown_) input.QueuePointerUp(kMoveFinger, movePoint_);
  joystickDown_ = moveDown_ = false;
  if (GameObject* whale = whale_.get())
    for (auto* c : whale->GetComponents<ContactProbe>()) c->SetEnabled(false);
}

SeekStatus SeekBot::Start(World& world, const std::string& target, double timeoutSeconds,
                          std::string& error) {
  // Cleared before the lookups, so a start that fails leaves no whale, target or held finger on
  // record.
  whale_ = ObjectRef();
  target_ = ObjectRef();
  joystickDown_ = moveDown_ = false;
  GameObject* whale = world.Find("Whale");
  if (!whale) {
    error = "seek " + target + ": there is no active object named Whale";
    return SeekStatus::Failed;
  }
  GameObject* goal = Nearest(world, target, *whale);
  if (!goal) {
    error = "seek " + target + ": no active object with that tag or name";
    return SeekStatus::Failed;
  }
  if (!FindJoystick(world, joystickCentre_, joystickRadius_, error) ||
      !FindPointerTarget(world, "MovePressed", true, movePoint_, error)) {
    error = "seek " + target + ": " + error;
    return SeekStatus::Failed;
  }
  whale_ = ObjectRef(whale);
  target_ = ObjectRef(goal);
  ContactProbe* probe = whale->GetComponent<ContactProbe>();
  if (!probe) probe = whale->AddComponent<ContactProbe>();
  probe->SetEnabled(true);
  // Contacts left from an earlier seek could otherwise count as reaching this target at once.
  probe->touched.clear();
  framesLeft_ = Time::FramesFor(timeoutSeconds);
  Input& input = world.Get<Input>();
  input.QueuePointerDown(kJoystickFinger, joystickCentre_);
  input.QueuePointerDown(kMoveFinger, movePoint_);
  joystickDown_ = moveDown_ = true;
  return SeekStatus::Steering;
}

SeekStatus SeekBot::Step(World& world, const std::string& target, double timeoutSeconds, bool start,
                         std::string& error) {
  // Checked before `start`, so a seek asked for once the level has ended returns Over without
  // looking anything up.
  if (LevelOver()) {
    if (!start) Release(world);
    return SeekStatus::Over;
  }
  if (start) return Start(world, target, timeoutSeconds, error);

  GameObject* whale = whale_.get();
  GameObject* goal = target_.get();
  ContactProbe* probe = whale ? whale->GetComponent<ContactProbe>() : nullptr;
  // Tested before the time limit, so a touch seen on the last frame still counts. The null test
  // comes first because the later ones dereference `goal`.
  bool reached = !goal || !goal->activeInHierarchy() || goal->destroyPending() ||
                 (probe && Touched(*probe, goal->id()));
  if (reached || !whale) {
    Release(world);
    return SeekStatus::Reached;
  }
  Vector3 mouth = MouthOf(*whale);
  Vector3 to = goal->transform().position() - mouth;
  // With framesLeft_ at 3, three calls steer and the fourth fails; the call that started the seek
  // isn't counted.
  if (framesLeft_-- <= 0) {
    Release(world);
    Vector3 g = goal->transform().position();
    char buf[240];
    std::snprintf(buf, sizeof buf,
                  "seek %s: not reached within %g s (%.1f units away; whale at %.1f %.1f %.1f, "
                  "target at %.1f %.1f %.1f)",
                  target.c_str(), timeoutSeconds, to.magnitude(), mouth.x, mouth.y, mouth.z, g.x,
                  g.y, g.z);
    error = buf;
    return SeekStatus::Failed;
  }

  // Steer: turn towards the target's bearing, rise or dive towards its depth, and keep the
  // move button held unless the target is close behind (then turn on the spot).
  Input& input = world.Get<Input>();
  float distance = to.magnitude();
  float bearing = std::atan2(to.x, to.z) * Mathf::Rad2Deg;
  float yawError = Mathf::DeltaAngle(whale->transform().eulerAngles().y, bearing);
  // Full deflection from 20 degrees of error and proportional below it: 10 degrees off gives 0.5,
  // so the turn eases off as the whale lines up.
  float h = Mathf::Clamp(yawError / 20.0f, -1.0f, 1.0f);
  // Full from 2 units of height difference; a target 1 unit below gives -0.5.
  float v = Mathf::Clamp(to.y / 2.0f, -1.0f, 1.0f);
  // A player who chose inverted controls pushes down to rise.
  if (auto* controls = whale->GetComponent<WhaleInputController>();
      controls && controls->invertRise)
    v = -v;
  input.QueuePointerMove(kJoystickFinger, joystickCentre_ + Vector2{h, v} * joystickRadius_);
  // A target 90 degrees off at 10 units releases the button; the same bearing at 30 units keeps it
  // held.
  bool wantMove = std::fabs(yawError) < 75.0f || distance > 25.0f;
  // Events are queued only when the wanted state changes; moveDown_ remembers the last one sent,
  // and Release relies on it.
  if (wantMove && !moveDown_) input.QueuePointerDown(kMoveFinger, movePoint_);
  if (!wantMove && moveDown_) input.QueuePointerUp(kMoveFinger, movePoint_);
  moveDown_ = wantMove;
  return SeekStatus::Steering;
}

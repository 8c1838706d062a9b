/*
 * Checks how a rigidbody turns forces, torques, drag, gravity and a moved transform into motion.
 * The tests place balls through the fixture, set a velocity or queue a push, advance the world and
 * compare the result with arithmetic for a fixed step of 0.02 s. A push takes effect in the next
 * step, so it has to be added before the call that advances the world. Gravity is off unless a
 * test asks for it, which leaves the push as the only cause of motion.
 */
#include <cmath>

#include "tests/platform/physics/PhysicsFixture.h"

namespace {

using RigidbodyTest = PhysicsFixture;

struct ForceCase {
  ForceMode mode;
  float mass;
  // Force gives F * dt / m, so 79.2 at mass 50 and 19.8 at mass 200. Impulse drops dt (3960),
  // Acceleration drops the mass (also 3960), and VelocityChange drops both.
  float expectedDeltaV;  // for a force of 198000 along y
};

class ForceModeTest : public PhysicsFixture, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModeTest, OneStepChangesTheVelocityAsTheModeSays) {
  const ForceCase& c = GetParam();
  GameObject* barrel = Ball({0, 0, 0});
  Rigidbody* rb = barrel->GetComponent<Rigidbody>();
  rb->mass = c.mass;
  rb->AddForce({0, 198000, 0}, c.mode);
  Steps(1);
  EXPECT_NEAR(rb->velocity().y, c.expectedDeltaV, c.expectedDeltaV * 1e-4f);
  // The position already moves with the new velocity in the same step: 79.2 * 0.02 = 1.584 in the
  // first case. Moving before updating the velocity would leave the ball at 0.
  EXPECT_NEAR(barrel->transform().position().y, c.expectedDeltaV * 0.02f, c.expectedDeltaV * 1e-4f);
  // The force was used up by that step.
  Steps(1);
  EXPECT_NEAR(rb->velocity().y, c.expectedDeltaV, c.expectedDeltaV * 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ForceCase{ForceMode::Force, 50, 198000 * 0.02f / 50},
                                           ForceCase{ForceMode::Force, 200, 198000 * 0.02f / 200},
                                           ForceCase{ForceMode::Impulse, 50, 198000 / 50.0f},
                                           ForceCase{ForceMode::VelocityChange, 50, 198000},
                                           ForceCase{ForceMode::Acceleration, 50, 198000 * 0.02f}));

TEST_F(RigidbodyTest, RelativeTorqueTurnsAboutTheBodysOwnAxesAndTorqueAboutTheWorlds) {
  GameObject* a = Ball({0, 0, 0});
  GameObject* b = Ball({5, 0, 0});
  // Both balls face the same way, so only the frame in which the torque is read can make their
  // spins differ.
  for (GameObject* o : {a, b}) o->transform().SetEulerAngles({0, 90, 0});
  a->GetComponent<Rigidbody>()->AddRelativeTorque({2, 0, 0}, ForceMode::VelocityChange);
  b->GetComponent<Rigidbody>()->AddTorque({2, 0, 0}, ForceMode::VelocityChange);
  Steps(1);
  Vector3 ownRight = Quaternion::Euler(0, 90, 0) * Vector3::right();  // (0, 0, -1)
  Vector3 wa = a->GetComponent<Rigidbody>()->angularVelocity();
  Vector3 wb = b->GetComponent<Rigidbody>()->angularVelocity();
  EXPECT_NEAR(Vector3::Distance(wa, ownRight * 2), 0, 2e-3f) << wa.x << " " << wa.y << " " << wa.z;
  EXPECT_NEAR(Vector3::Distance(wb, {2, 0, 0}), 0, 2e-3f);
}

TEST_F(RigidbodyTest, TorqueInForceModeIsDividedByTheInertia) {
  // A solid ball: I = 0.4 m r^2 = 0.4 * 2 * 0.25 = 0.2, so dw = 10 * 0.02 / 0.2 = 1 rad/s.
  GameObject* ball = Ball({0, 0, 0}, 0.5f);
  Rigidbody* rb = ball->GetComponent<Rigidbody>();
  rb->mass = 2;
  rb->angularDrag = 0;
  rb->AddTorque({0, 10, 0});
  Steps(1);
  EXPECT_NEAR(rb->angularVelocity().y, 1.0f, 1e-3f);
  // After 1 s at 1 rad/s the ball has turned by one radian about y.
  Steps(49);
  // Quaternion::Angle answers in degrees, hence the factor 57.29578: 50 steps of 0.02 rad make
  // about 57.3 degrees.
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), ball->transform().rotation()),
              50 * 0.02f * 57.29578f, 0.5f);
}

TEST_F(RigidbodyTest, KinematicBodiesIgnoreForcesAndVelocitiesAndFollowTheirTransform) {
  GameObject* o = Ball({0, 0, 0}, 0.5f, true);
  Rigidbody* rb = o->GetComponent<Rigidbody>();
  rb->SetVelocity({3, 0, 0});
  Steps(5);
  // Five steps at 3 m/s cover 0.3 m, which proves the body moved freely before it is made
  // kinematic.
  EXPECT_GT(o->transform().position().x, 0.2f);
  // The whale freezes like this when a level ends.
  rb->isKinematic = true;
  rb->SetVelocity({3, 0, 0});
  rb->AddForce({0, 1000, 0}, ForceMode::Impulse);
  Vector3 frozen = o->transform().position();
  Steps(10);
  EXPECT_EQ(o->transform().position(), frozen);
  EXPECT_EQ(rb->velocity(), Vector3::zero());
  // Gravity is still switched on for this body, so staying at exactly 7 shows that a kinematic
  // body keeps the place its transform is given.
  o->transform().localPosition = {0, 7, 0};
  Steps(3);
  EXPECT_EQ(o->transform().position(), Vector3(0, 7, 0));
}

TEST_F(RigidbodyTest, GravityDragAndAMovedTransformAreHonoured) {
  GameObject* falling = Ball({0, 0, 0}, 0.5f, true);
  GameObject* dragged = Ball({5, 0, 0});
  dragged->GetComponent<Rigidbody>()->drag = 1;
  dragged->GetComponent<Rigidbody>()->SetVelocity({1, 0, 0});
  Steps(50);
  EXPECT_NEAR(falling->GetComponent<Rigidbody>()->velocity().y, -9.81f, 1e-3f);
  // 50 steps of 1 / (1 + 0.02): about 0.37 of the speed is left.
  EXPECT_NEAR(dragged->GetComponent<Rigidbody>()->velocity().x, std::pow(1 / 1.02f, 50.0f), 1e-3f);

  // Without gravity the fall speed stays at 9.81, so the step after the move shows that the body
  // keeps its velocity and continues from the new place: 100 - 0.1962.
  world.Get<PhysicsWorld>().SetGravity({0, 0, 0});
  falling->transform().localPosition = {0, 100, 0};  // a spawn point moves it
  Steps(1);
  EXPECT_NEAR(falling->transform().position().y, 100 - 9.81f * 0.02f, 1e-3f);
  EXPECT_NEAR(falling->GetComponent<Rigidbody>()->velocity().y, -9.81f, 1e-3f);
}

TEST_F(RigidbodyTest, TimeScaleSlowsTheSteps) {
  GameObject* o = Ball({0, 0, 0}, 0.5f, true);
  // 60 frames add up to 1 s of real time but only 0.00005 s of scaled time, far less than one
  // fixed step, so the position must be exactly zero.
  world.time.timeScale = 0.00005f;
  for (int i = 0; i < 60; ++i) world.Frame(1.0 / 60.0);
  EXPECT_EQ(o->transform().position(), Vector3::zero());
  world.time.timeScale = 1;
  for (int i = 0; i < 60; ++i) world.Frame(1.0 / 60.0);
  // One step changes the speed by about 0.196, so the tolerance allows for one step more or less
  // than 50 in that second.
  EXPECT_NEAR(o->GetComponent<Rigidbody>()->velocity().y, -9.81f, 0.25f);
}

}  // namespace

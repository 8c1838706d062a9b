#include <string>

#include "GameState/PrefKeys.h"
#include "Scripts/AutoType.h"
#include "Scripts/ObjectiveDialogScript.h"
#include "tests/game/GameFixture.h"

namespace {

// The objective dialog as a level lays it out: a background that is also the empty area to
// tap, a panel below the screen with the objective label (and its typewriter) and the OK
// button, the gameplay HUD it shows on OK, and the click source.
struct ObjectiveDialog : GameFixture {
  ObjectiveDialogScript* dialog = nullptr;
  GameObject *root = nullptr, *bg = nullptr, *panel = nullptr, *ok = nullptr, *hud = nullptr;
  Text* text = nullptr;

  void Build(int levelNum) {
    Constansts::levelNum = levelNum;
    world.Build([&] {
      hud = Object("GameUI", CanvasObject(), false);
      GameObject* clicks = Object("ButtonSound");
      root = Object("ObjectiveDialog", CanvasObject());
      dialog = root->AddComponent<ObjectiveDialogScript>();
      bg = Panel("Bg", root, {0, 0}, {1280, 720}, false);
      bg->AddComponent<Button>()->onClick.AddListener(dialog, "EmptyAreaClicked");
      panel = Panel("Panel", root, {0, -600}, {600, 400}, false);
      text = Label("ObjText", panel);
      text->raycastTarget = false;
      text->gameObject().AddComponent<RectTransform>()->sizeDelta = {500, 200};
      Source(&text->gameObject(), Clip("Type"));
      ok = &MakeButton("Ok", panel, {0, -150}, {160, 60}, dialog, "OkClicked", false)->gameObject();

      dialog->dialog = panel;
      dialog->bg = bg;
      dialog->objText = text;
      dialog->okButton = ok;
      dialog->autoType = text->gameObject().AddComponent<AutoType>();
      dialog->gameplayUI = hud;
      dialog->buttonSound = Source(clicks, Clip("Click"));
    });
  }
  // A tap on the background, beside the panel.
  void TapEmptyArea() { TapAt({40, 40}); }
  // Through the slide-in, until the typewriter has begun.
  void OpenDialog() { Seconds(1.3); }
  void TypeToTheEnd() { Seconds(Constansts::levelObj.size() * (0.2 + 1.0 / 60) + 0.5); }
};

TEST_F(ObjectiveDialog, SlidesInAfterHalfASecondAndTypesTheObjectiveThenShowsOk) {
  Build(3);
  const std::string objective = "FIND THE GOLD CHEST";
  Frames(1);
  EXPECT_EQ(Constansts::levelObj, objective);  // taken from the table when empty
  EXPECT_EQ(text->text, objective);
  Seconds(0.45);
  EXPECT_FALSE(bg->activeSelf());
  EXPECT_FALSE(panel->activeSelf());
  Seconds(0.1);  // 0.55 s
  EXPECT_TRUE(bg->activeSelf());
  EXPECT_TRUE(panel->activeSelf());
  Seconds(0.1);  // 0.67 s: the slide's own 0.2 s delay is not over
  EXPECT_EQ(panel->transform().localPosition.y, -600);
  Seconds(0.2);  // 0.87 s: moving, exponential ease-out covers most of the way early
  const float y = panel->transform().localPosition.y;
  EXPECT_GT(y, -300);
  EXPECT_LT(y, 0);
  EXPECT_EQ(text->text, objective);
  EXPECT_FALSE(ok->activeSelf());

  Seconds(0.4);  // 1.27 s: arrived at 1.25 s, the label cleared and typing begun
  EXPECT_EQ(panel->transform().localPosition, Vector3::zero());
  EXPECT_FALSE(text->text.empty());
  EXPECT_LT(text->text.size(), objective.size());
  EXPECT_EQ(objective.rfind(text->text, 0), 0u);
  EXPECT_FALSE(ok->activeSelf());

  TypeToTheEnd();
  EXPECT_EQ(text->text, objective);
  EXPECT_TRUE(ok->activeSelf());
}

TEST_F(ObjectiveDialog, OnlyTheSecondTapOnTheEmptyAreaCompletesTheText) {
  Constansts::levelObj = "EAT 20 FISH BEFORE TIME RUNS OUT!";  // written by the level controller
  Build(1);
  OpenDialog();
  Seconds(0.5);
  TapEmptyArea();
  EXPECT_EQ(dialog->tapCount, 1);
  EXPECT_FALSE(ok->activeSelf());
  EXPECT_LT(text->text.size(), Constansts::levelObj.size());

  TapEmptyArea();
  EXPECT_EQ(dialog->tapCount, 2);
  EXPECT_EQ(text->text, Constansts::levelObj);
  EXPECT_TRUE(ok->activeSelf());
  Seconds(2);
  EXPECT_EQ(text->text, Constansts::levelObj);  // the typewriter stopped for good

  ok->SetActive(false);  // a third tap shows nothing again
  TapEmptyArea();
  EXPECT_EQ(dialog->tapCount, 3);
  EXPECT_FALSE(ok->activeSelf());
}

TEST_F(ObjectiveDialog, TwoQuickTapsBeforeTheSlideEndsAreNotTypedOver) {
  Build(3);
  Seconds(0.8);
  TapEmptyArea();
  TapEmptyArea();
  Seconds(1);
  EXPECT_EQ(text->text, "FIND THE GOLD CHEST");
  EXPECT_TRUE(ok->activeSelf());
}

TEST_F(ObjectiveDialog, OkClicksWithEffectsOnThenShowsTheHudAndCloses) {
  for (int sfx : {0, 1}) {
    SCOPED_TRACE(sfx);
    ClearScene();
    world.Get<AudioSystem>().ClearPlayed();
    prefs.SetInt(PrefKeys::Sfx, sfx);
    Build(3);
    OpenDialog();
    TypeToTheEnd();
    ASSERT_TRUE(Tap("OkClicked"));
    EXPECT_EQ(PlayCount("Click"), sfx == 0 ? 1 : 0);
    EXPECT_TRUE(hud->activeSelf());
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(dialog->tapCount, 0);
  }
}

TEST_F(ObjectiveDialog, OkDuringTheSlideInLeavesNothingToTypeIntoTheClosedDialog) {
  Build(1);
  ok->SetActive(true);  // a scene may show OK from the start
  Seconds(1.1);         // the panel is nearly in; its slide ends at 1.25 s
  ASSERT_TRUE(Tap("OkClicked"));
  EXPECT_FALSE(root->activeSelf());
  world.log.Clear();
  Seconds(2);
  EXPECT_EQ(text->text, Constansts::levelObj);  // never cleared for typing
  EXPECT_TRUE(world.log.lines().empty());
}

}  // namespace

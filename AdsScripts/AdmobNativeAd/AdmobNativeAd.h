// The panel that would show a native ad of the first network: a placeholder whose references
// the scene may set. Nothing fills them in, since native ads are never served.
#pragma once

#include "platform/core/Component.h"

class GameObject;
class RawImage;
class Text;

class AdmobNativeAd : public Component {
 public:
  bool canShow = false;
  GameObject* nativeAdPanel = nullptr;
  RawImage* adChoices = nullptr;
  RawImage* adImage = nullptr;
  RawImage* adIcon = nullptr;
  Text* adHeadline = nullptr;
  Text* adBodyText = nullptr;
  Text* adAdvertiser = nullptr;
  Text* adCallToAction = nullptr;
};

#include "scenes/home/HomeSceneBuilder.h"

void BuildHomeScene(GameObject& root) {
    root.AddChild("Camera");
}

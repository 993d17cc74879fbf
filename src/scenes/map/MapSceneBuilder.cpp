#include "scenes/map/MapSceneBuilder.h"

void BuildMapScene(GameObject& root) {
    root.AddChild("Camera");
}

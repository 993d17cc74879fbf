// Builds the stories, and the window that ends the tutorial. All are switched off.
#pragma once

#include "popups/story/PopupTutorial.h"
#include "popups/story/StoryTutorial.h"

/// The story of that name in assets/config/Stories.toml. "intro" leads into the level, the others to the map.
StoryTutorial& BuildStory(GameObject& canvas, std::string_view name);
/// With the story that follows it.
PopupTutorial& BuildTutorialEnd(GameObject& canvas);

// Builds the questions and notices of the home screen. Each is added to the canvas switched off.
#pragma once

#include "meta/prompts/MessagingPopup.h"
#include "meta/prompts/PanelTermOfService.h"
#include "meta/prompts/PopupQuit.h"

PopupQuit& BuildQuitBox(GameObject& canvas);
PanelTermOfService& BuildTermsPanel(GameObject& canvas);
/// The map has one too.
MessagingPopup& BuildMessagePrompt(GameObject& canvas);

#pragma once
// The animation host of the windows that draw the hero's figure.

#include "graphics/Animation.h"

// Forwards to whichever hero is current, so a hero the server rebuilds (a second base info)
// never leaves a window's model calling into the one it replaced.
IAnimaEventHandler* heroAnimaHost();

#pragma once
// A rich-text label of the overhead captions (name lines, titles, timers) that the actor
// classes add under their own tags.

#include <string>

#include "engine/Geometry.h"

class Actor;
class UI;

namespace overhead {
// A centred one-line-per-'\n' label of text size 18 on the overhead render layer, added to
// `owner` under `tag` (replacing what had it); returns it.
UI* addLabel(Actor* owner, const std::string& text, int tag, float scale);
// Places a label centred at (x, y) of its owner.
void placeCentred(UI* label, float x, float y);
// A label's size: its own when it has one, else that of its laid-out text.
float labelWidth(const UI* label);
float labelHeight(const UI* label);
// The height of the owner's body selection box, or -1 while the body is not loaded.
float bodyHeight(Actor* owner);
}  // namespace overhead

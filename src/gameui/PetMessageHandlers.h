#pragma once
// The choices the companion message handlers make, apart from showing them.

#include <string>

namespace petmsg {
// The tip text of a card level-up or break-through result; on success also the sound to play
// (null for none).
int breakResultText(int result, bool breakSent, bool levelCaughtUp, const char** sound);
// The tip of a successful gift: the points alone at gift level 0 or below, else level and points.
std::string giftResultText(int giftLevel, int giftPoints);
}  // namespace petmsg

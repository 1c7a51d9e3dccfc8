#pragma once
// What the contest, territory war and guard battle pages share: widget functions and the rules
// they compute (the event date line, the arrow angle, the minutes left, the result tips).
#include <string>

#include "UI/UI/PanelRoot.h"

class UI;
class CPlayer;

namespace contest {

using panelroot::bindTouch;
using panelroot::dataInt;
using panelroot::intData;
using panelroot::setShown;
void setText(UI* parent, const char* name, const std::string& text);
// A player or guild name from the server, escaped so that it shows as written.
void setName(UI* parent, const char* name, const std::string& playerText);
void tip(int text);

// Text 1703 with the start's month, day, hour and minute, the end's hour and minute and the
// weekday text 1709 + weekday; the start is broken down as UTC, the end `lengthMinutes` later
// on the 24-hour clock.
std::string eventDate(long long startSeconds, int lengthMinutes);
// Radians counter-clockwise from the positive x axis, 0 to 2 pi; due east is 2 pi.
float arrowAngle(float dx, float dy);
// Whole minutes shown for a countdown: (truncated seconds) / 60 + 1.
int minutesShown(float seconds);
// The text of a result code in a table of {code, text} pairs ending with {0, 0} after the
// last; 0 when the code is not listed.
struct CodeText {
    int code;
    int text;
};
int textOfCode(const CodeText* table, int count, int code);
// Shows the tip of a code listed in the table; other codes show nothing.
void tipOfCode(const CodeText* table, int count, int code);
// The friend (16) or foe (10) name style of a player against the hero's guild and ally.
int guildFightStyle(const CPlayer& player, long long heroGuild, long long heroAlly);
// The ordinary name style: 2 with state flag 0x4000, 1 with 0x8000, else 3.
int ordinaryStyle(const CPlayer& player);
// Recolours every other player of the map: friend or foe while `fight`, else the ordinary
// style. Nothing without a hero or an actor registry.
void recolourPlayers(bool fight);

}  // namespace contest

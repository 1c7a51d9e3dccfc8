#pragma once
// Helpers the guild window's page files share.

#include <cstdint>
#include <string>

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIEvent.h"

class CHero;
struct GuildMemberData;

namespace guildui {

constexpr const char* kLandPack = "Origin/wen/bpzd.wen";

// Places a page at the integer centre of its container.
void centreIn(UI* page, UI* box);
using panelroot::setShown;
void bind(UI* w, TEventType type, UIEventFun fn);
// A row button's selection mark: a touch-less "select" child showing "TargetLock.png".
UI* addSelectMark(UI* button);
CHero* hero();
// Points the salary page's land picture at the currently loaded pack.
void refreshLandPicture(UI* salaryPage);

}  // namespace guildui

// The outline style of a member row: offline 21, the chairman 14, the hero 10, others 4.
int guildMemberRowStyle(const GuildMemberData& m, int64_t heroId);
// The online column of a member row in style s.
std::string guildMemberOnlineText(int style, int online);

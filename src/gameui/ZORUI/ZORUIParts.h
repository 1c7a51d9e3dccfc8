#pragma once
// What the companion window's files share: small widget helpers and the message-box
// callbacks of the window.
#include <string>

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UIEvent.h"

struct PlayerPetData;
class UI;

namespace zorui {

void bind(UI* w, TEventType type, UIEventFun fn, void* data);
using panelroot::setShown;
using panelroot::setText;
// A floating tip with the numbered text.
void tip(int text);
using panelroot::dataInt;
using panelroot::intData;
// A widget of the layout type (UIType_*) with its name and size.
using panelroot::plainWidget;
// Whether a picture name from a table names a file (an empty cell gives just its folder).
inline bool namesFile(const std::string& path) {
    return !path.empty() && path.back() != '/';
}
// The companion at fight location 1, null without one.
const PlayerPetData* fightingPet();

}  // namespace zorui

// The yes/no answers of the change, refresh and buy-all boxes.
void MsgBoxChangeZOR(enMSG answer, void*, void* dataId);
void MsgRefreshShop(enMSG answer, void*, void*);
void MsgBuyAllItem(enMSG answer, void*, void*);

/*
 * Runs a small state machine per button that flies eight quick-action icons out of the menu's
 * origin and back. `init` binds the widgets and precomputes each flight path, `show` only sets the
 * wanted direction and the starting states, and `HeadMenuUpdate` advances the flight every frame
 * through `update`. A tap arrives at `onIconClick`, which acts on the player id and name stored
 * last by `setPlayerIDAndName`, so those must be set before the menu is used. Except for an
 * unknown index, each action ends by closing the menu.
 */
#include "gameui/TargetHeadMenu.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/MapSettingCfg.h"
#include "common/OpenFunctionConfig.h"
#include "game/Actor/Actor.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/PlayerLook.h"
#include "game/Chat/Chat.h"
#include "game/Friend/Friend.h"
#include "game/Map/Map.h"
#include "game/Team/TeamLogicCfg.h"
#include "gameui/ConSalesBank/ConSalesBank.h"
#include "gameui/ConvoySystem/ConvoySystem.h"
#include "gameui/FlowersUI.h"
#include "gameui/PlayerTrade/PlayerTrade.h"
#include "gameui/SlaveSystem/SlaveSystemRows.h"
#include "protocol/toplist.h"

namespace {

constexpr int kMapTypeNormal = 1;

// Squared distance, so the per-frame arrival test needs no square root.
float dist2(const eng::Point& a, const eng::Point& b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

}  // namespace

// Entering a state applies its visibility and position once; asking for the current state again
// does nothing. The state is recorded even when the widget is missing.
void TargetMenuData::changeState(signed char s) {
    if (s == state) return;
    state = s;
    if (!button) return;
    switch (s) {
        case Closed:
            button->setVisible(false);
            button->setPosition(closedPos);
            break;
        // No position is set here: the flight starts where Closed parked the button.
        case Opening:
            button->setVisible(true);
            speed = kSpeed;
            break;
        case Open:
            button->setPosition(openPos);
            break;
        case Closing:
            speed = kSpeed;
            button->setPosition(openPos);
            break;
        default:
            break;
    }
}

// Moves one button by one frame. `elapsed` counts from the last `show`, and `delay` holds the
// button back until that much time has passed; with a delay of 0 it starts on the first update.
// State None matches no case, so a button stays still until the first `show`.
void TargetMenuData::update(float dt, float elapsed, bool open) {
    if (!button) return;
    switch (state) {
        case Closed:
            if (open && elapsed >= delay) {
                // Touches are ignored during the flight and accepted again on arrival.
                button->setIgnoreTouch(true);
                changeState(Opening);
            }
            break;
        case Opening: {
            const eng::Point p = button->getPosition();
            const eng::Point next(p.x + dir.x * speed * dt, p.y + dir.y * speed * dt);
            // Arrival is measured from the starting point: once the next step would cover the
            // whole path, `changeState` sets the exact end position, so a long frame cannot
            // overshoot.
            if (dist2(closedPos, next) >= distance2) {
                button->setIgnoreTouch(false);
                changeState(Open);
            } else {
                button->setPosition(next);
            }
            break;
        }
        case Open:
            if (!open && elapsed >= delay) {
                button->setIgnoreTouch(true);
                changeState(Closing);
            }
            break;
        case Closing: {
            const eng::Point p = button->getPosition();
            const eng::Point next(p.x - dir.x * speed * dt, p.y - dir.y * speed * dt);
            // The same test mirrored: the way back is complete when the distance from openPos
            // reaches the full path.
            if (dist2(openPos, next) >= distance2) {
                button->setIgnoreTouch(false);
                changeState(Closed);
            } else {
                button->setPosition(next);
            }
            break;
        }
        default:
            break;
    }
}

// Compares pointers only and never reads through m_pRoot, so it still works when the old widget no
// longer exists. With nothing loaded and m_pRoot null the two are equal, and the answer is false.
bool CTargetHeadMenu::rootGone() const {
    return UIManager::Instance()->findUI(kFile) != m_pRoot;
}

bool CTargetHeadMenu::init() {
    UIManager* manager = UIManager::Instance();
    UI* root = manager->findUI(kFile);
    // A root already registered under the file is reused; loading happens only when there is none.
    if (!root) root = manager->loadUI(kFile, false, 0);
    if (!root) return false;
    m_pRoot = root;
    root->setVisible(false);
    root->setEvent(TEventType_TouchBegan, onHeadMenuClose, nullptr);
    root->setUpdateFunc(HeadMenuUpdate);
    for (int i = 0; i < kButtons; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "QuickButton%d", i + 1);
        TargetMenuData& b = m_buttons[i];
        // Resetting to state None matters: the first `show(true)` asks for Closed, which would be
        // skipped as unchanged if the button already started there.
        b = TargetMenuData();
        b.button = root->findUI(name);
        // A layout without this button is accepted; its null pointer makes `update` and
        // `changeState` leave it alone.
        if (!b.button) continue;
        if (i == kHiddenButton) b.button->setVisible(false);
        // The button index travels inside the user-data pointer itself, and `onHeadMenuIconUP`
        // casts it back.
        b.button->setEvent(TEventType_TouchEnded, onHeadMenuIconUP,
                           reinterpret_cast<void*>(static_cast<intptr_t>(i)));
        // The position held at this moment becomes the open place, so it has to be read before any
        // state change moves the button.
        b.openPos = b.button->getPosition();
        // Half the size to the left and above the origin: a 60 x 60 button rests at (-30, -30).
        b.closedPos = eng::Point(static_cast<float>(-(b.button->getWidth() / 2)),
                                 static_cast<float>(-(b.button->getHeight() / 2)));
        // For a path from (-30, -30) to (270, 370) the differences are 300 and 400, so distance2
        // is 250000, the length 500 and dir (0.6, 0.8). At kSpeed 500 that flight takes about one
        // second.
        b.distance2 = dist2(b.closedPos, b.openPos);
        const float len = std::sqrt(b.distance2);
        // A zero-length path would divide by zero; with a zero direction the arrival test 0 >= 0
        // succeeds on the first step instead.
        b.dir = len > 0.f
                    ? eng::Point((b.openPos.x - b.closedPos.x) / len, (b.openPos.y - b.closedPos.y) / len)
                    : eng::Point(0.f, 0.f);
    }
    m_initialised = true;
    return true;
}

// Drops the widget pointers without touching the widgets. Clearing m_bOpen lets the next
// `show(true)` pass its unchanged check; the player id and name are kept.
void CTargetHeadMenu::unInit() {
    m_bOpen = false;
    m_initialised = false;
    m_pRoot = nullptr;
    for (TargetMenuData& b : m_buttons) {
        b.state = TargetMenuData::None;
        b.button = nullptr;
    }
}

void CTargetHeadMenu::setPlayerIDAndName(long long id, const std::string& name) {
    m_playerId = id;
    m_name = name;
}

// Opening snaps each button to Closed, even one still flying back, and `update` then launches it.
// Closing normally puts the buttons at their open places so that they fly home from there, while
// `instant` hides them at once.
void CTargetHeadMenu::show(bool open, bool instant) {
    if (open == m_bOpen) return;
    m_bOpen = open;
    if (open) {
        for (int i = 0; i < kButtons; ++i) {
            // Skipped in both directions, so this button stays in state None and keeps the
            // invisibility `init` gave it.
            if (i == kHiddenButton) continue;
            m_buttons[i].changeState(TargetMenuData::Closed);
            m_buttons[i].delay = 0.f;
        }
        m_fElapsed = 0.f;
        if (m_pRoot) {
            m_pRoot->setVisible(true);
            UIManager::Instance()->setOnlyMessage(m_pRoot);
        }
        return;
    }
    for (int i = kButtons - 1; i >= 0; --i) {
        if (i == kHiddenButton) continue;
        m_buttons[i].changeState(instant ? TargetMenuData::Closed : TargetMenuData::Open);
        m_buttons[i].delay = 0.f;
    }
    m_fElapsed = 0.f;
    // Ends the exclusive touch routing at once, while the buttons may still be flying back.
    UIManager::Instance()->setOnlyMessage(nullptr);
}

void CTargetHeadMenu::update(float dt) {
    m_fElapsed += dt;
    for (TargetMenuData& b : m_buttons) b.update(dt, m_fElapsed, m_bOpen);
}

void CTargetHeadMenu::onIconClick(int index) {
    switch (index) {
        case 0:
            askPlayerLook(m_playerId);
            break;
        case 1:
            CFriend::Instance()->AddFriend(m_playerId, m_name, EFriend_Friend);
            break;
        case 2:
            gTeamLogicCfg->inviteCreateJoinTeam(m_playerId);
            break;
        case 3:
            CPlayerTrade::InviteTrade(m_playerId, m_name);
            break;
        case 4:
            CChat::instance()->setChatToPlayer(m_name);
            break;
        case 5:
            capture();
            // `capture` closes the menu itself, in a manner that depends on its outcome, so the
            // common close below is bypassed.
            return;
        case 6:
            CConSalesBank::instance()->onCheckPlayerItems(m_playerId, m_name);
            break;
        case 7:
            CFlowersUI::instance()->Open(m_playerId, m_name);
            break;
        default:
            return;
    }
    show(false, false);
}

// Checks run in order and the first one that fails picks the message; a missing hero closes the
// menu silently. Refusals in this chain let the buttons fly back, while a locked function or a
// sent request hides them at once.
void CTargetHeadMenu::capture() {
    Actor* hero = world::hero();
    ActorManager* actors = ActorManager::current();
    Map* map = actors ? actors->getMap() : nullptr;
    const MapSettingData* setting = map ? map->getMapSettingData() : nullptr;
    const int mapId = map ? map->getMapID() : 0;
    if (!hero) {
    } else if (hero->isDead()) {
        // Being dead and being on a convoy share this text.
        tip(2458);
    } else if (!setting || setting->type != kMapTypeNormal || mapId == 600 ||
               (mapId >= 501 && mapId <= 510) || mapId == 39) {
        tip(2472);
    } else if (ConvoySystem::Instance()->getConvoyFlag()) {
        // Here 0 is the value that refuses; any other value lets the capture go on.
        tip(2458);
    } else if (setting->prohibit == 0) {
        tip(559);
    } else {
        // The capture needs its function unlocked and remembers the target for the coolie
        // fight that follows.
        if (!OpenFunctionConfig::instance()->isFunctionOpen(28)) {
            tip(1616);
            show(false, true);
            return;
        }
        gSlaveSystemTargetID = m_playerId;
        pk::U2GS_HeroActive ask;
        ask.targetId = m_playerId;
        ask.action = 1;
        ask.Send();
        show(false, true);
        return;
    }
    show(false, false);
}

void onHeadMenuIconUP(UI*, void* data) {
    CTargetHeadMenu::instance()->onIconClick(static_cast<int>(reinterpret_cast<intptr_t>(data)));
}

void onHeadMenuClose(UI*, void*) {
    CTargetHeadMenu::instance()->show(false, false);
}

bool HeadMenuUpdate(UI* ui, float dt) {
    CTargetHeadMenu* menu = CTargetHeadMenu::existing();
    // The update function stays attached to the widget, so a root that the menu no longer uses
    // must not drive the current buttons.
    if (menu && menu->getRoot() == ui) menu->update(dt);
    return false;
}

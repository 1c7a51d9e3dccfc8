/*
 * Asks the server where a named player is and puts the answer into the chat. ShowUI opens the
 * window with an empty name box, SendToPlayer checks the typed name and sends the lookup, and the
 * reply comes back through pk::OnGS2U_lookupPlayerResult to onResult. Nothing is remembered
 * between request and reply, so onResult works from the message alone. Init has to load the layout
 * first, since ShowUI does nothing without a root.
 */
#include "gameui/FindServerPerson/FindServerPerson.h"

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIEditNew.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/MapSettingCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "game/Actor/Hero.h"
#include "game/Chat/Chat.h"
#include "protocol/player.h"

namespace {
constexpr const char* kLayout = "chazhao.ui";

void tip(const std::string& text) {
    MessageTips::instance()->showMessageTips(text);
}
}  // namespace

bool CFindServerPerson::rootGone() {
    return !panelroot::held(m_root, kLayout);
}

void CFindServerPerson::Init() {
    m_root = UIManager::Instance()->loadUIOrNull(kLayout, true, 0);
    if (!m_root) return;
    m_root->setVisible(false);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(m_root, 2, false);
    m_nameBox = dynamic_cast<UIEditNew*>(m_root->findUI("LoginInputBox1"));
    // One callback serves all three buttons and tells them apart by tag: 0 sends the name, while 1
    // and 2 both just close the window.
    const std::pair<const char*, int> buttons[] = {{"YES", 0}, {"CloseButton1", 1}, {"NO", 2}};
    for (const auto& [name, tag] : buttons)
        panelroot::bindTagged(m_root, name, &FindServerPersonBtn, tag, TEventType_TouchBegan);
    m_initialised = true;
}

// Only forgets the pointers and does not remove the layout itself, so m_root and m_nameBox must
// not be used again until Init has run.
void CFindServerPerson::UnInit() {
    m_root = nullptr;
    m_nameBox = nullptr;
    m_initialised = false;
}

bool CFindServerPerson::isShow() const {
    return m_root && m_root->isVisible();
}

void CFindServerPerson::ShowUI(bool show) {
    if (!m_root) return;
    if (show) {
        // Cleared on each opening, so a name left from the last search cannot be sent by accident.
        if (m_nameBox) m_nameBox->setText("");
        CMainUIOpenCloseHandle::instance()->OpenUI(m_root);
    } else {
        CMainUIOpenCloseHandle::instance()->CloseUI(m_root);
    }
}

void CFindServerPerson::SendToPlayer() {
    // A layout without the input box counts as an empty name and ends in the same tip.
    const std::string name = m_nameBox ? m_nameBox->getText() : std::string();
    if (name.empty()) {
        tip(CText::GetText(3217));
        return;
    }
    CHero* hero = currentHero();
    if (hero && hero->GetName() == name) {
        tip(CText::GetText(3218));
        return;
    }
    pk::U2GS_lookupPlayer ask;
    ask.name = name;
    ask.Send();
}

void CFindServerPerson::onResult(const pk::GS2U_lookupPlayerResult& msg) {
    switch (msg.result) {
        case 0: {
            if (const MapSettingData* map = MapSettingCfg::instance()->getMapSettingCfgData(msg.mapId)) {
                // The name comes from another player: no markup of its own inside the link.
                const std::string link =
                    SafeFormat("<D=%d,%d,%d>%s,%s,%d,%d</D>", msg.mapId, msg.x, msg.y,
                               StringUtil::escapeRichText(msg.name), map->name, msg.x, msg.y);
                // With map 7 and position 12, 34 the link reads "<D=7,12,34>name,map
                // name,12,34</D>". If the map id has no configuration row, no chat line is
                // written, but the window still closes.
                const std::string line =
                    SafeFormat(CText::GetText(3140).c_str(), static_cast<int>(msg.textParam), link);
                if (CChat* chat = CChat::instance()) chat->addSystemLine(line);
                Log::GetInstance()->info_out("player lookup answered map=%d", msg.mapId);
            }
            ShowUI(false);
            return;
        }
        case 1:
            tip(CText::GetText(3141));
            ShowUI(false);
            return;
        case 2:
            tip(CText::GetText(3142));
            ShowUI(false);
            return;
        // Unlike the handled results, an unknown code leaves the window open, so the player can
        // try another name.
        default:
            tip(SafeFormat("Message:%d", static_cast<int>(msg.result)));
            return;
    }
}

void CFindServerPerson::FindServerPersonBtn(UI* button, void*) {
    if (!button) return;
    CFindServerPerson* panel = instance();
    if (button->getTag() == 0)
        panel->SendToPlayer();
    else
        panel->ShowUI(false);
}

void pk::OnGS2U_lookupPlayerResult(pk::GS2U_lookupPlayerResult* msg) {
    if (msg) CFindServerPerson::instance()->onResult(*msg);
}

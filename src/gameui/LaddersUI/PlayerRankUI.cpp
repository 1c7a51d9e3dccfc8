// The ladder's top-ten window.
#include "gameui/LaddersUI/PlayerRankUI.h"

#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/TitleCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "game/Actor/Hero.h"
#include "game/Chat/Chat.h"
#include "protocol/player.h"

namespace {

// Player ids up to this are the server's stand-ins, not players one can talk to.
constexpr long long kLastRobotId = 2000;
// Vertical distance between two rows, used by ShowData to place them.
constexpr float kRowHeight = 43.f;

// Ranks 1, 2 and 3 have titles 101, 102 and 103. Anything else, 0 and negative ranks included,
// shares title 104.
int titleOfRank(int rank) {
    return rank >= 1 && rank <= 3 ? 100 + rank : 104;
}

}  // namespace

// With a null list the row stays empty, which lets ShowData create it first and call Init itself.
CPlayerRankUI::PlayerRankInfo::PlayerRankInfo(const pk::LaddersTopTen* record, UI* list) {
    if (list) Init(record, list);
}

// Loads the row's layout as a child of the list and fills it from the record. The widgets belong
// to the list's tree and the row just points at them. If the layout is missing, the row keeps id 0
// and null widgets, which its other methods check for.
void CPlayerRankUI::PlayerRankInfo::Init(const pk::LaddersTopTen* record, UI* list) {
    if (!record || !list) return;
    m_root = list->loadChild("TTpaihangbangList.ui");
    if (!m_root) return;
    m_sex = static_cast<signed char>(record->sex);
    m_camp = static_cast<signed char>(record->camp);
    m_level = static_cast<signed char>(record->level & 0xff);
    m_playerId = record->playerId;
    // The layout counts its labels from 1, so index 0 is "PanelBase31" and index 3 is
    // "PanelBase34".
    for (int i = 0; i < 4; ++i) m_labels[i] = m_root->findUI(SafeFormat("PanelBase3%d", i + 1));
    m_lock = m_root->findUI("TargetLock1");
    m_title = dynamic_cast<UIAnimation*>(m_root->findUI("chenghao"));
    if (m_title) m_title->setPosition(m_title->getPosition().x, m_title->getPosition().y - 5);
    if (m_lock) {
        // The selection mark stays hidden until setSelcetState picks this row, and it ignores
        // touches so that it can't take the taps meant for the row.
        m_lock->setVisible(false);
        m_lock->setIgnoreTouch(true);
    }
    // The tap carries the address of the record itself, an element of m_records. That vector must
    // not be changed while rows exist, or onSelectItem would read a dead pointer. The const_cast
    // is there just to fit the void* parameter; onSelectItem reads it as const again.
    if (UI* tap = m_root->findUI("null1"))
        tap->setEvent(TEventType_TouchEnded, &onSelectItem, const_cast<pk::LaddersTopTen*>(record));
    // The raw name is kept for the chat, while the label gets an escaped copy so that markup
    // characters in a name are shown as plain text.
    m_name = record->name;
    if (m_labels[0]) m_labels[0]->setText(StringUtil::escapeRichText(record->name));
    if (m_labels[1]) m_labels[1]->setText(SafeFormat("%d", record->level));
    if (m_labels[2]) m_labels[2]->setText(StringUtil::escapeRichText(record->guildName));
    if (m_labels[3]) m_labels[3]->setText(SafeFormat("%d", record->rank));
    // Adds to the 5 already taken off above: the first rank's title ends 10 below its layout
    // position, the others 15.
    const int drop = record->rank == 1 ? 5 : 10;
    const TitleData* title = CTitleCfg::instance()->getTitleDataById(titleOfRank(record->rank));
    if (m_title && title) {
        const eng::Point p = m_title->getPosition();
        m_title->setPosition(p.x + 20, p.y - drop);
        m_title->setScale(0.7f);
        m_title->setAnimationInfo(0, ACTORTYPE_OTHER_SFX, title->icon, 1.0f, -1, 0, 1);
    }
}

void CPlayerRankUI::PlayerRankInfo::SetPosition(float x, float y) {
    if (m_root) m_root->setPosition(x, y, false);
}

// Forgets the widgets without freeing them, as the list's tree owns them.
void CPlayerRankUI::PlayerRankInfo::UnInit() {
    m_lock = nullptr;
    for (UI*& l : m_labels) l = nullptr;
    m_root = nullptr;
    m_title = nullptr;
}

CPlayerRankUI::~CPlayerRankUI() {
    for (PlayerRankInfo* r : m_rows) delete r;
}

void CPlayerRankUI::init() {
    if (m_root) return;
    // Set before the load, so it is true even if the layout is missing. m_root is then still null,
    // and ShowPlayerRankUI tries the load again next time.
    m_initialised = true;
    m_root = UIManager::Instance()->loadUIOrNull("TTpaihangbang.ui", true, 0);
    if (!m_root) return;
    m_root->setVisible(false);
    m_root->setMonopolizeTouch(true);
    m_list = dynamic_cast<UIScrollView*>(m_root->findUI("PanelBase21"));
    if (m_list) m_list->SetScrollType(4);
    m_close = m_root->findUI("CloseButton1");
    if (m_close) m_close->setEvent(TEventType_TouchBegan, &gClosePlayerRankPanel, nullptr);
}

// Loads the window on first use, shows it and asks for fresh data. Until the reply reaches
// LoadData, the rows of the previous request stay on view.
void CPlayerRankUI::ShowPlayerRankUI(bool show) {
    if (!show) {
        ClosePlayerRankUI();
        return;
    }
    if (!m_root) init();
    if (!m_root) return;
    m_root->setVisible(true);
    SendToFreShPanel();
}

void CPlayerRankUI::ClosePlayerRankUI() {
    if (m_root) m_root->setVisible(false);
}

void CPlayerRankUI::SendToFreShPanel() {
    // Without a hero there is no id to ask with, so no request goes out and the window keeps what
    // it has.
    if (CHero* hero = currentHero()) {
        pk::U2GS_LaddersRankingInit ask;
        ask.playerId = hero->getActorID();
        ask.Send();
    }
}

void CPlayerRankUI::LoadData(const pk::GS2U_LaddersTopTen* msg) {
    // A null message keeps the present rows.
    if (!msg) return;
    // The rows point into the list: they go before it is replaced.
    clearRows();
    // The records are copied because the rows' tap events point into them long after the message
    // has been handled.
    m_records = msg->rows;
    ShowData();
}

// Deleting a row frees just the C++ object; its widgets are removed with the list's children
// afterwards. Doing one without the other would leave rows pointing at dead widgets, or widgets
// without a row.
void CPlayerRankUI::clearRows() {
    for (PlayerRankInfo* r : m_rows) delete r;
    m_rows.clear();
    if (m_list) m_list->removeAllChildrenWithCleanup(true);
}

void CPlayerRankUI::ShowData() {
    if (!m_list) return;
    // LoadData has cleared the rows already; repeating it here lets ShowData be called alone
    // without doubling them.
    clearRows();
    const float h = static_cast<float>(m_list->getHeight());
    for (size_t i = 0; i < m_records.size(); ++i) {
        auto* row = new PlayerRankInfo(nullptr, nullptr);
        row->Init(&m_records[i], m_list);
        // Rows are laid from the list's top edge downwards. In a list 430 high the first row sits
        // at 430 - 43 - 5 = 382 and the second at 339.
        row->SetPosition(10, h - kRowHeight * static_cast<float>(i + 1) - 5);
        m_rows.push_back(row);
    }
}

// Moves the selection mark to the tapped player's row and opens the chat's player menu for him.
// The loop runs through the whole list, since the other rows must lose their marks.
void CPlayerRankUI::setSelcetState(long long playerId) {
    for (PlayerRankInfo* r : m_rows) {
        if (r->m_playerId != playerId) {
            if (r->m_lock) r->m_lock->setVisible(false);
            continue;
        }
        CChat* chat = CChat::instance();
        chat->AddChatPlayerInfo(r->m_name, playerId, r->m_sex, r->m_camp, r->m_level);
        // The menu is looked up, not loaded. If it isn't there, the row is still marked and the
        // player is still handed to the chat.
        if (UI* menu = UIManager::Instance()->findUI("ChatPlayMenu.ui")) {
            // The menu takes the player's id and the chat his name, so both must be set before the
            // menu is shown.
            menu->setGuideID64(playerId);
            chat->setPlayerNameByNameMenu(r->m_name);
            menu->setVisible(true);
            for (const char* name : {"FrameList1", "PanelType21", "Button111"})
                if (UI* w = menu->findUI(name)) w->setVisible(false);
            for (const char* name : {"FrameList2", "PanelType22"})
                if (UI* w = menu->findUI(name)) w->setVisible(true);
            UIManager::Instance()->topUI(menu);
        }
        if (r->m_lock) r->m_lock->setVisible(true);
    }
}

void CPlayerRankUI::UnInit() {
    for (PlayerRankInfo* r : m_rows) delete r;
    m_rows.clear();
    // The widgets are dropped, not freed. A null m_root is what makes the next init load the
    // layout again.
    m_root = nullptr;
    m_list = nullptr;
    m_close = nullptr;
    m_initialised = false;
}

void gClosePlayerRankPanel(UI*, void*) {
    CPlayerRankUI::instance()->ClosePlayerRankUI();
}

void onSelectItem(UI*, void* data) {
    const auto* record = static_cast<const pk::LaddersTopTen*>(data);
    CHero* hero = currentHero();
    if (!record || !hero || record->playerId == hero->getActorID() || record->playerId <= kLastRobotId)
        return;
    CPlayerRankUI::instance()->setSelcetState(record->playerId);
}

void pk::OnGS2U_LaddersTopTen(pk::GS2U_LaddersTopTen* msg) {
    CPlayerRankUI::instance()->LoadData(msg);
    if (msg) Log::GetInstance()->info_out("ladder: top ten of %zu row(s)", msg->rows.size());
}

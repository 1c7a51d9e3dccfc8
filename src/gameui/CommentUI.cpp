/*
 * Fills numbered widget sets from the rating table and reports the player's taps to the server.
 * init gives the widgets of a row their handlers and stores the entry id twice: as callback data
 * for the handlers and as a tag that updateAward matches on. A tapped link sends the share message
 * first and then opens the page through a replaceable function pointer. The done state is not kept
 * here: updateAward reads it from the player variables when the panel is shown, after a link is
 * tapped and when variable 3 or 52 changes.
 */
#include "gameui/CommentUI.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <thread>

#include "CustomerCenter/CustomerCenter.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "common/CommentCfg.h"
#include "common/ItemCfg.h"
#include "common/Variant.h"
#include "engine/FileUtils.h"
#include "game/Actor/HeroEvents.h"
#include "gameui/GameMainUI.h"
#include "gameui/ItemRow/ItemRow.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/WorldLife/WorldLife.h"
#include "protocol/player.h"

namespace {

constexpr const char* kFile = "pingjia.ui";
constexpr int kLinkPauseMs = 2000;

// The pause holds the calling thread: the server hears of the share before the browser
// takes the player away.
void openAfterPause(int ms, const std::string& url) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    CustomerCenter::instance()->open_url(url.c_str());
}
CCommentUI::LinkOpener g_open = &openAfterPause;

using panelroot::child;

void hide(UI* ui) {
    if (ui) ui->setVisible(false);
}

// Row ids travel as callback data.
void* idData(int id) {
    return reinterpret_cast<void*>(static_cast<intptr_t>(id));
}
// Undoes idData: id 3 travels as the pointer value 3 and comes back as 3. The pointer is just a
// number and must not be dereferenced.
int dataId(void* data) {
    return static_cast<int>(reinterpret_cast<intptr_t>(data));
}

void sendShare(int id) {
    pk::U2GS_Share share;
    share.kind = static_cast<int8_t>(CCommentUI::shareType(id));
    share.Send();
}

}  // namespace

// Replaces the function onComment calls for later links. Null puts the pausing default back, so
// g_open can be called without a check.
void CCommentUI::setLinkOpener(LinkOpener opener) {
    g_open = opener ? opener : &openAfterPause;
}

int CCommentUI::shareType(int id) {
    switch (id) {
        case 1:
            return 4;
        case 2:
            return 5;
        case 3:
            return 6;
        case 4:
            return 11;
        default:
            return 0;
    }
}

// Forgets the root without unloading the layout. m_clicked keeps its values until init resets
// those of the rows it fills.
void CCommentUI::unInit() {
    CCommentUI* panel = &object();
    panel->m_initialised = false;
    panel->m_root = nullptr;
    panel->m_isShowInfo = false;
}

void CCommentUI::init() {
    // Without the layout there is nothing to build; the next access tries again.
    if (!panelroot::layoutExists(kFile)) return;
    m_root = UIManager::Instance()->loadUI(kFile, true, 0);
    if (!m_root) return;
    m_root->setVisible(false);
    panelroot::bindTouch(m_root, "CloseButton1", &onClose);

    const CCommentCfg::CommentMap rows = CCommentCfg::instance()->getCommentDataMap();
    int n = 0;
    for (const auto& [id, row] : rows) {
        // Widgets are numbered by position, not by id: the first entry of the map gets
        // itembuttonz1 whatever its id, and entries after the fourth are left out.
        if (n == kEntries) break;
        ++n;
        if (UI* award = child(m_root, "itembuttonz%d", n)) {
            award->setEvent(TEventType_TouchEnded, &onAward, idData(id));
            award->setTag(id);
            award->setVisible(false);
        }
        if (UI* link = child(m_root, "tzbuttonz%d", n)) {
            link->setEvent(TEventType_TouchEnded, &onComment, idData(id));
            link->setTag(id);
        }
        if (UI* icon = child(m_root, "icon%d", n)) icon->setImageByFullPath(row.icon, false);
        if (UI* desc = child(m_root, "null%d", n)) desc->setText(row.miaoshu);
        if (UI* done = child(m_root, "title_lingqu%d", n)) {
            done->setIgnoreTouch(true);
            done->setTag(id);
        }
        setItem(n, row.itemID, row.itemNum);
        m_clicked[n - 1] = false;
    }
    // n now holds the number of rows filled. With two entries it is 2, so the widgets numbered 3
    // and 4 are hidden; with four the loop does not run.
    for (int k = n + 1; k <= kEntries; ++k) {
        for (const char* f :
             {"title_lingqu%d", "tzbuttonz%d", "itembuttonz%d", "icon%d", "null%d", "GridBase%d"})
            hide(child(m_root, f, k));
    }
    m_initialised = true;
}

void CCommentUI::setItem(int n, int itemId, int count) {
    UI* cell = child(m_root, "GridBase%d", n);
    if (!cell) return;
    // Tag and children are cleared ahead of the item check, so an unknown item id leaves an empty
    // cell with tag 0, which onShowTips treats as nothing to show.
    cell->setTag(0);
    cell->setEvent(TEventType_TouchEnded, &onShowTips, nullptr);
    const ItemData* item = ItemCfg::instance()->findItemDataByID(itemId);
    cell->removeAllChildrenWithCleanup(true);
    if (!item) return;
    UIData rec;
    rec.name = "item";
    rec.width = cell->getWidth();
    rec.height = cell->getHeight();
    rec.align = UIAlignBits(4);
    if (UI* icon = rec.createUI()) {
        icon->setPosition(0, 2);
        icon->setIgnoreTouch(true);
        cell->addChild(icon, 0);
        icon->setPosition((cell->getWidth() - icon->getWidth()) / 2,
                          (cell->getHeight() - icon->getHeight()) / 2);
        icon->setImageByFullPath("Icon/ItemIcon/" + item->iconFile, false);
    }
    cell->setTag(itemId);
    cell->setPlayEffect(true);
    cell->setUIEffectType(static_cast<UIMusicEffect_Type>(0));
    // Sixteen bytes hold any 32-bit count: the longest, -2147483648, takes 11 characters and the
    // terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%d", count);
    cell->setText(text, 0, 68);
}

// The index is zero-based: 0 to 3 are stored, anything else is ignored.
void CCommentUI::setIsClick(int index, bool clicked) {
    if (index >= 0 && index < kEntries) m_clicked[index] = clicked;
}

void CCommentUI::setCanAward(int n, bool visible) {
    if (UI* award = child(m_root, "itembuttonz%d", n)) award->setVisible(visible);
}

void CCommentUI::show(bool visible) {
    if (m_root) m_root->setVisible(visible);
    if (visible) updateAward();
}

void CCommentUI::updateAward() {
    for (const auto& [id, row] : CCommentCfg::instance()->getCommentDataMap()) {
        // Any set bit counts: bit 31 masks to a negative value.
        const bool done =
            Variant::instance()->getPlayerVariantFlag(row.playerVariant, row.playerVariantBit) != 0;
        // The widget number may differ from the entry id, so all four sets are searched by tag.
        // Title and link get opposite visibility.
        for (int n = 1; n <= kEntries; ++n) {
            UI* title = child(m_root, "title_lingqu%d", n);
            if (title && title->getTag() == id) title->setVisible(done);
            UI* link = child(m_root, "tzbuttonz%d", n);
            if (link && link->getTag() == id) link->setVisible(!done);
        }
    }
    gMainUI.showMainShortBtn(CGameMainUI::eMainShortBtn_Comment, false);
}

void CCommentUI::listenToModels() {
    worldlife::listening().add(heroEvents().playerVariableChanged, [](int index) {
        if (index == 3 || index == 52) instance()->updateAward();
    });
}

void CCommentUI::onClose(UI*, void*) {
    instance()->show(false);
}

void CCommentUI::onComment(UI* ui, void* data) {
    const int id = dataId(data);
    const CommentData* row = CCommentCfg::instance()->getCommentData(id);
    if (!row) return;
    // A copy of the address, so that it does not depend on the table row during the calls and the
    // pause that follow.
    const std::string web = row->web;
    CCommentUI* panel = instance();
    panel->setIsClick(id - 1, true);
    panel->updateAward();
    // Must come after updateAward, which shows the link again as long as the entry's bit is not
    // set.
    if (ui) ui->setVisible(false);
    sendShare(id);
    g_open(kLinkPauseMs, web);
}

// Sends the same message as a link does, but opens no page.
void CCommentUI::onAward(UI*, void* data) {
    sendShare(dataId(data));
}

void CCommentUI::onShowTips(UI* ui, void*) {
    if (!ui) return;
    CCommentUI* panel = instance();
    // The tag is the item id stored by setItem; without one the current tip selection is cleared
    // instead.
    panel->setIsShowInfo(ui->getTag() > 0);
    if (!panel->getIsShowInfo()) {
        ItemTipsUI::instance()->setSelectedCell(nullptr, false);
        return;
    }
    if (const ItemData* item = ItemCfg::instance()->findItemDataByID(ui->getTag()))
        itemrow::showTips(*item, ui, itemrow::screenRect(ui));
}

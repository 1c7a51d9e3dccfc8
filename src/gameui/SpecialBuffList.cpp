/*
 * Two message handlers at the end put reported buffs into m_Buffs, keyed by buff type, and pass
 * the VIP type on to its own window instead. The map is the source for the screen: setBuffIcon()
 * rebuilds the icon grid from it after a message or an expiry changes it, and an icon's tag leads
 * a tap back to its entry and on to setBuffDesc(). update() ends buffs by comparing entries with
 * the engine clock. The widget pointers may be null, and storing and expiring buffs still works
 * then.
 */
#include "gameui/SpecialBuffList.h"

#include <array>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/base/SafeFormat.h"
#include "engine/Clock.h"
#include "gameui/VIPZORUI/VIPZORUI.h"
#include "protocol/player.h"

namespace {

constexpr const char* kFile = "TS_Bufflist.ui";
const eng::Color3B kWhite(255, 255, 255);

// The description split at its first two backslash-n pairs; later pairs stay as written.
std::string descriptionLines(const std::string& desc) {
    // Two splits at most plus the remainder fill exactly these three slots: a\nb\nc\nd becomes a,
    // b and c\nd.
    std::string parts[3];
    size_t count = 0;
    size_t from = 0;
    while (count < 2) {
        const size_t at = desc.find("\\n", from);
        if (at == std::string::npos) break;
        parts[count++] = desc.substr(from, at - from);
        from = at + 2;
    }
    parts[count++] = desc.substr(from);
    std::string out = "<C=255,255,255>";
    for (size_t i = 0; i < count; ++i) {
        if (i) out += '\n';
        out += parts[i];
    }
    out += "</C>";
    return out;
}

}  // namespace

double playerSpeItemData::timeLeft() const {
    // 600 seconds received at clock 1000 leave 510 at clock 1090. Nothing is counted down in the
    // entry itself, so a skipped frame loses no time.
    return secondsLeft + receivedAt - eng::Clock::now();
}

void CSpecialBuffList::init() {
    UIManager* manager = UIManager::Instance();
    if (UI* loaded = manager->findUIByName(kFile)) {
        // Built elsewhere: taken as it is, and looked for again on the next access.
        m_pRoot = loaded;
        // The cast gives null if the node is absent or of another type; the methods that use the
        // two views check for that.
        m_pIconList = dynamic_cast<UIScrollView*>(loaded->findUI("null2"));
        m_pDesc = dynamic_cast<UIScrollView*>(loaded->findUI("null3"));
        return;
    }
    m_pRoot = manager->loadUI(kFile, true, 0);
    // A missing layout is not read again every frame; the buffs are kept all the same.
    m_initialised = true;
    if (!m_pRoot) return;
    m_pRoot->setVisible(false);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(m_pRoot, 2, true);
    m_pIconList = dynamic_cast<UIScrollView*>(m_pRoot->findUI("null2"));
    m_pDesc = dynamic_cast<UIScrollView*>(m_pRoot->findUI("null3"));
    panelroot::bindEvent(m_pRoot, "TipsClose1", TEventType_TouchBegan, &CSpecialBuffList::onBtnCloseBuffUI,
                         nullptr);
}

void CSpecialBuffList::unInit() {
    CSpecialBuffList* list = &object();
    list->m_initialised = false;
    list->m_bOpenBuffList = false;
    list->m_bSelect = false;
    list->m_iSelectType = 0;
    list->m_Icons.clear();
    list->m_Buffs.clear();
    list->m_Expired.clear();
    // Only the pointers are dropped here, the widgets are not destroyed. While they are null, the
    // drawing methods skip their widget work.
    list->m_pRoot = nullptr;
    list->m_pIconList = nullptr;
    list->m_pDesc = nullptr;
}

void CSpecialBuffList::setBuffInfoVec(const pk::GS2U_PlayerSpeItemInfo* info) {
    if (!info) return;
    // A repeated type overwrites its entry, so the new report replaces the remaining time instead
    // of adding to it. receivedAt and secondsLeft have to change together, as timeLeft() combines
    // them.
    playerSpeItemData& buff = m_Buffs[info->buffType];
    buff.receivedAt = eng::Clock::now();
    buff.itemId = info->itemId;
    buff.secondsLeft = info->value;
    buff.buffType = info->buffType;
}

void CSpecialBuffList::setBuffIcon() {
    // Cleared before the null check and before the children are removed, so the vector keeps no
    // pointers to old icons.
    m_Icons.clear();
    if (!m_pIconList) return;
    m_pIconList->removeAllChildrenWithCleanup(true);
    m_pIconList->resetStartPos();
    m_pIconList->SetScrollType(ScrollViewType_Vertical);
    if (m_Buffs.empty()) return;
    const int w = m_pIconList->getWidth();
    const int h = m_pIconList->getHeight();
    const std::array<int, 4> columnX = {10, w / 4, w / 2, 3 * w / 4};
    // Each column has its own cursor, moving down from 10 below the top. With a 240 by 200 view
    // the columns start at x 10, 60, 120 and 180, the first row lies at y 142 and the fifth icon
    // at y 94, back in the first column.
    std::array<int, 4> cursor = {h - 10, h - 10, h - 10, h - 10};
    size_t n = 0;
    for (const auto& [type, buff] : m_Buffs) {
        const size_t column = n++ % 4;
        const ItemData* item = ItemCfg::instance()->findItemDataByID(buff.itemId);
        if (!item) continue;
        UIData record;
        record.type = 2;
        UI* icon = record.createUI();
        if (!icon) continue;
        icon->setImageByFullPath("Icon/ItemIcon/" + item->iconFile, false);
        icon->setSize(kIconSize, kIconSize);
        // The tag is the key into m_Buffs. The icon holds no pointer to the entry, so a tap looks
        // it up afresh.
        icon->setTag(type);
        icon->setEvent(TEventType_TouchEnded, &CSpecialBuffList::OnBtnToLookBuffInfo, nullptr);
        m_pIconList->addChild(icon);
        icon->setVisible(true);
        icon->setPosition(columnX[column], cursor[column] - kIconSize);
        cursor[column] -= kIconSize;
        m_Icons.push_back(icon);
    }
}

std::string CSpecialBuffList::timeLine(long long s, int type) {
    if (isUntimed(type)) return {};
    // 3725 seconds give 1 hour and 2 minutes. Exactly 3600 still falls to the last case and reads
    // 60 minutes, and 119 reads 1 minute because the division drops the rest.
    if (s >= 3601)
        return SafeFormat("<C=255,135,0>%s<C=0,255,0>%ld</C>%s<C=0,255,0>%ld</C>%s</C>\n",
                          CText::GetText(979), s / 3600, CText::GetText(115), (s % 3600) / 60,
                          CText::GetText(116));
    if (s <= 60)
        return SafeFormat("<C=255,135,0>%s<C=0,255,0>%ld</C>%s</C>\n", CText::GetText(979), s,
                          CText::GetText(1678));
    return SafeFormat("<C=255,135,0>%s<C=0,255,0>%ld</C>%s</C>\n", CText::GetText(979), s / 60,
                      CText::GetText(116));
}

void CSpecialBuffList::setBuffDesc(const playerSpeItemData& buff) {
    if (!m_pDesc) return;
    // The time is a snapshot taken at this call; the text does not count down by itself until
    // something calls this method again.
    const double left = buff.timeLeft();
    const long long s = static_cast<long long>(left);
    std::string text;
    UIText::addStrItemToString(text, timeLine(s, buff.buffType), kWhite, false);
    if (const ItemData* item = ItemCfg::instance()->findItemDataByID(buff.itemId))
        UIText::addStrItemToString(text, descriptionLines(item->desc), kWhite, false);
    m_pDesc->removeAllChildrenWithCleanup(true);
    m_pDesc->SetScrollType(ScrollViewType_Vertical);
    // The cast above cuts toward zero, so s is negative only from a full second past the end.
    // Untimed types are exempt because their computed time goes negative while they are still
    // active.
    if (s < 0 && !isUntimed(buff.buffType)) text.clear();
    UIText* rich = UIText::initUITextWithString(
        text, 16, eng::Size(static_cast<float>(m_pDesc->getWidth()), 0), 17, true);
    if (!rich) return;
    const float viewH = static_cast<float>(m_pDesc->getHeight());
    const float textH = static_cast<float>(rich->getHeight());
    // Text taller than the view is placed so that y plus its height equals the view height: 160 in
    // a view of 100 gives y -60. Shorter text is centred: 40 in 100 gives y 30.
    rich->setPosition(eng::Point(0, textH > viewH ? viewH - textH : (viewH - textH) / 2));
    m_pDesc->addChild(rich);
}

void CSpecialBuffList::isShowBuffUI(bool show) {
    if (m_pRoot) {
        if (show) {
            CMainUIOpenCloseHandle::instance()->OpenUI(m_pRoot);
            if (!m_Buffs.empty()) {
                // The map is ordered by type, so opening the window selects the lowest active
                // type.
                const auto& first = *m_Buffs.begin();
                setBuffDesc(first.second);
                m_iSelectType = first.first;
                m_bSelect = true;
            }
        } else {
            CMainUIOpenCloseHandle::instance()->CloseUI(m_pRoot);
            if (m_pDesc) m_pDesc->removeAllChildrenWithCleanup(true);
        }
    }
    // Set even when there is no root, so the flag follows the request and not what is on screen.
    m_bOpenBuffList = show;
}

const playerSpeItemData* CSpecialBuffList::getBuffInfoByType(int type) const {
    auto it = m_Buffs.find(type);
    return it == m_Buffs.end() ? nullptr : &it->second;
}

bool CSpecialBuffList::findBuffById(int itemId) const {
    // The map is keyed by type, so finding an item takes a scan of the entries.
    for (const auto& entry : m_Buffs)
        if (entry.second.itemId == itemId) return true;
    return false;
}

void CSpecialBuffList::update(float) {
    if (m_Buffs.empty()) return;
    for (const auto& [type, buff] : m_Buffs) {
        // An untimed buff is judged by its reported number alone; elapsed time must not end it.
        // Ended types are collected first because erasing inside this loop would invalidate its
        // iterator.
        const bool over = isUntimed(type) ? buff.secondsLeft == 0 : buff.timeLeft() <= 0;
        if (over) m_Expired.push_back(type);
    }
    if (m_Expired.empty()) return;
    for (int type : m_Expired) {
        auto it = m_Buffs.find(type);
        if (it == m_Buffs.end()) continue;
        if (const playerSpeItemData* selected = getBuffInfoByType(m_iSelectType)) setBuffDesc(*selected);
        m_Buffs.erase(it);
    }
    setBuffIcon();
    // The vector outlives the call. A type left in it would be erased on the next pass even if the
    // server had just reported it again.
    m_Expired.clear();
    if (m_Buffs.empty()) showItemBuffIcon(false);
}

void CSpecialBuffList::showItemBuffIcon(bool show) {
    UI* head = UIManager::Instance()->findUIByName("PlayerHead.ui");
    panelroot::setShown(head, "PlayerBufGrid0", show);
}

void CSpecialBuffList::OnBtnToLookBuffInfo(UI* widget, void*) {
    if (!widget) return;
    CSpecialBuffList* list = instance();
    const int type = widget->getTag();
    const playerSpeItemData* buff = list->getBuffInfoByType(type);
    if (!buff) return;
    list->setBuffDesc(*buff);
    list->m_iSelectType = type;
    list->m_bSelect = true;
}

void CSpecialBuffList::onBtnCloseBuffUI(UI*, void*) {
    instance()->isShowBuffUI(false);
}

void pk::OnGS2U_SpecItemInfo(pk::GS2U_SpecItemInfo* msg) {
    if (!msg || msg->buffList.empty()) return;
    CSpecialBuffList* list = CSpecialBuffList::instance();
    for (const pk::GS2U_PlayerSpeItemInfo& info : msg->buffList) {
        if (info.buffType == CSpecialBuffList::kVipBuffType) {
            // The VIP window counts its buff down from these seconds.
            VIPZORUI::object().setBuffTime(info.value);
            // A message holding just the VIP buff ends here, leaving the icons and the HUD button
            // untouched.
            if (msg->buffList.size() == 1) return;
            continue;
        }
        list->setBuffInfoVec(&info);
    }
    // Drawn once after the loop, so a long list costs one rebuild. Entries the message does not
    // mention stay in the map.
    list->setBuffIcon();
    CSpecialBuffList::showItemBuffIcon(true);
}

void pk::OnGS2U_PlayerSpeItemInfo(pk::GS2U_PlayerSpeItemInfo* msg) {
    if (!msg) return;
    if (msg->buffType == CSpecialBuffList::kVipBuffType) {
        VIPZORUI::object().setBuffTime(msg->value);
        return;
    }
    CSpecialBuffList* list = CSpecialBuffList::instance();
    CSpecialBuffList::showItemBuffIcon(true);
    // A report with 0 seconds is stored like any other; the next update() finds it over, removes
    // it and hides the button if it was the last.
    list->setBuffInfoVec(msg);
    list->setBuffIcon();
}

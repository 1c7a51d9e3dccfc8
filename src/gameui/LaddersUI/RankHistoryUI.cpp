// The ladder fight history window.
#include "gameui/LaddersUI/RankHistoryUI.h"

#include <ctime>

#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "common/CText.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "gameui/LaddersUI/ChampionRankUI.h"

// m_initialised is set at the very end, so a missing layout leaves it unset.
void RankHistoryUI::init() {
    m_root = UIManager::Instance()->loadUIOrNull("TTfightlishi.ui", true, 0);
    if (!m_root) return;
    m_list = dynamic_cast<UIScrollView*>(m_root->findUI("null1"));
    m_root->setVisible(false);
    m_root->setMonopolizeTouch(true);
    if (UI* close = m_root->findUI("CloseButton1"))
        close->setEvent(TEventType_TouchEnded, &gCloseTianTiHistroy, nullptr);
    if (m_list) m_list->SetScrollType(4);
    m_initialised = true;
}

// Does nothing until the layout is loaded. Hiding leaves the old text in place, and showing with a
// null message empties the list.
void RankHistoryUI::ShowRankHistoryUI(bool show, const pk::GS2U_LaddersHistoryResult* msg) {
    if (!m_root) return;
    m_root->setVisible(show);
    if (show) UpdateUI(msg);
    if (show && msg) Log::GetInstance()->info_out("ladder: history of %zu line(s)", msg->entries.size());
}

std::string RankHistoryUI::lineOf(const pk::LaddersHistory& r, int n) {
    // The time is read as unsigned 32-bit seconds, so a value with the top bit set becomes a date
    // after 2038 and not one before 1970. The stamp is in UTC, whatever the device's time zone.
    const std::time_t t = static_cast<std::time_t>(static_cast<uint32_t>(r.time));
    std::tm tm{};
    gmtime_r(&t, &tm);
    // tm counts years from 1900 and months from 0, so 124 and 0 are printed as [2024]-[01].
    const std::string stamp = SafeFormat("[%04d]-[%02d]-[%02d] %02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1,
                                         tm.tm_mday, tm.tm_hour, tm.tm_min);
    // Hands back a copy that lives until the end of the return statement using it, long enough for
    // its c_str().
    auto text = [](int id) { return CText::GetText(id); };
    const std::string name = StringUtil::escapeRichText(r.name);
    // The arguments differ by event type, so the placeholders of a text have to follow the list in
    // its own case.
    switch (r.eventType) {
        case 1:
            return SafeFormat(text(1970).c_str(), n, stamp, name, r.rank, r.textValue);
        case 2:
            return SafeFormat(text(1971).c_str(), n, stamp, name, r.textValue);
        case 3:
            return SafeFormat(text(1975).c_str(), n, stamp, name, r.rank, r.textValue);
        case 4:
            return SafeFormat(text(1976).c_str(), n, stamp, name, r.rank);
        case 5:
            return SafeFormat(text(1973).c_str(), n, stamp, name);
        case 6:
            // A rank of 0 is shown as 2001; other ranks are shown as they are.
            return SafeFormat(text(1972).c_str(), n, stamp, name, r.rank == 0 ? 2001 : r.rank);
        case 7:
            // This event names no player: textByte takes that place, widened to int so that it is
            // passed as a number.
            return SafeFormat(text(1974).c_str(), n, stamp, static_cast<int>(r.textByte), r.textValue);
        case 8:
            return SafeFormat(text(2163).c_str(), n, stamp, name, r.textValue);
        case 9:
            return SafeFormat(text(2164).c_str(), n, stamp, name);
        default:
            // An unknown type gives an empty line, yet UpdateUI still counts it, so the next
            // record's number skips one.
            return std::string();
    }
}

// The old lines go before the message is looked at, so a null or empty history leaves an empty
// window and not the previous text.
void RankHistoryUI::UpdateUI(const pk::GS2U_LaddersHistoryResult* msg) {
    if (!m_list) return;
    m_list->removeAllChildrenWithCleanup(true);
    m_text.clear();
    if (!msg || msg->entries.empty()) return;
    int n = 1;
    for (const pk::LaddersHistory& r : msg->entries)
        UIText::addStrItemToString(m_text, lineOf(r, n++), eng::Color3B(255, 255, 255), true);
    // The whole history is one text widget, 386 wide, whose height is known only once it is built.
    UIText* body = UIText::initUITextWithString(m_text, 20.f, eng::Size(386, 0), 17, true);
    if (!body) return;
    m_list->addChild(body, 0);
    // Lines the text's top up with the list's top. In a list 300 high, a body of 120 sits at 180
    // and one of 500 at -200, with its end reached by scrolling.
    body->setPosition(0.f, static_cast<float>(m_list->getHeight()) - static_cast<float>(body->getHeight()),
                      false);
}

void RankHistoryUI::UnInit() {
    m_initialised = false;
    m_root = nullptr;
    m_list = nullptr;
}

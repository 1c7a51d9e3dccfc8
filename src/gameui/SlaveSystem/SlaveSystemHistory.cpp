// The coolie window's history view: the last events, newest first, as one block of rich text.
#include <ctime>

#include "UI/UI/MessageTips.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "common/CText.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "game/Actor/Hero.h"
#include "gameui/SlaveSystem/SlaveSystemMainUI.h"

namespace {

// Turns the protocol's history records into one block of rich text and places it in the window's
// scroll view. UpdateHistory empties the view, fetches the records and hands them with the hero's
// id to slaveHistoryText, which builds a numbered line with a time for each record. eventLine
// chooses the wording by event type and fills in the names prepared for it. Lines keep the order
// in which the records come.
std::string text(int n) {
    return CText::GetText(n);
}

// The event's line after its time prefix; `first` and `second` are the display names.
std::string eventLine(const pk::SlaveSystemHistory& e, long long heroId, const std::string& first,
                      const std::string& second) {
    const int type = e.eventType;
    if (type >= 1 && type <= 20) {
        // Types 1 to 20 use texts 2315 to 2334. firstFlag decides which of the two names is passed
        // first.
        const std::string t = text(2314 + type);
        return e.firstFlag ? slaveNamesInText(t, first, second) : slaveNamesInText(t, second, first);
    }
    auto three = [&](int n) { return SafeFormat(text(n).c_str(), first, second, e.value); };
    // A value that the type does not expect raises a tip with the type number, and the line falls
    // back to text 0.
    auto unexpected = [&]() {
        MessageTips::instance()->showMessageTips(SafeFormat("Error:%d", type));
        return three(0);
    };
    switch (type) {
        case 31:
        case 32:
        case 33:
        case 34: {
            // Each of these types has two neighbouring texts: type 33 uses 2391 for value 0 and
            // 2392 for value 23.
            const int base = 2387 + (type - 31) * 2;
            if (e.value == 0) return three(base);
            if (e.value == 23) return three(base + 1);
            return unexpected();
        }
        case 35:
            return three(2395);
        case 36:
            return three(2396);
        case 37:
            return e.value == 0 ? three(2397) : unexpected();
        case 38:
            if (e.firstId == heroId)
                return e.firstFlag ? SafeFormat(text(2492).c_str(), second)
                                   : SafeFormat(text(2405).c_str(), e.value);
            return e.secondFlag ? SafeFormat(text(2492).c_str(), first)
                                : SafeFormat(text(2405).c_str(), e.value);
        case 39:
            return SafeFormat(text(2466).c_str(), e.value);
        case 40:
            // These lines take the names from the record, not from first and second, so they need
            // their own escaping. When the hero is one side, the other side's name is enough.
            if (e.firstId == heroId)
                return SafeFormat(text(2512).c_str(), StringUtil::escapeRichText(e.secondName));
            if (e.secondId == heroId)
                return SafeFormat(text(2511).c_str(), StringUtil::escapeRichText(e.firstName));
            return SafeFormat(text(2509).c_str(), StringUtil::escapeRichText(e.firstName),
                              StringUtil::escapeRichText(e.secondName));
        case 0:
            return SafeFormat(text(0).c_str(), first, second);
        default:
            return three(0);
    }
}

}  // namespace

std::string slaveHistoryText(const std::vector<pk::SlaveSystemHistory>& events, long long heroId) {
    const std::string me = text(144);
    std::string block;
    int i = 1;
    for (const pk::SlaveSystemHistory& e : events) {
        std::string first = StringUtil::escapeRichText(e.firstName);
        std::string second = StringUtil::escapeRichText(e.secondName);
        // The id check keeps a missing hero, passed as 0, from matching a record whose id is 0.
        if (heroId != 0 && e.firstId == heroId)
            first = me;
        else if (heroId != 0 && e.secondId == heroId)
            second = me;
        const time_t when = static_cast<time_t>(e.time);
        std::tm local{};
        localtime_r(&when, &local);
        // tm_mon counts from 0, hence the + 1: a first event with tm_mon 2 and tm_mday 5 at 9:07
        // starts "1.[03]-[05] 09:07".
        const std::string prefix = SafeFormat("%d.[%02d]-[%02d] %02d:%02d", i, local.tm_mon + 1,
                                              local.tm_mday, local.tm_hour, local.tm_min);
        UIText::addStrItemToString(block, prefix + eventLine(e, heroId, first, second),
                                   eng::Color3B(255, 255, 255), i > 1);
        ++i;
    }
    return block;
}

void CSlaveSystemMainUI::UpdateHistory() {
    if (!m_pHistory || !heldMain()) return;
    // Runs before the empty check, so an empty history also removes the old lines.
    m_pHistory->removeAllChildrenWithCleanup(true);
    std::vector<pk::SlaveSystemHistory> events;
    CSlaveSystemProtocol::instance()->GetHistoryData(events);
    if (events.empty()) return;
    CHero* hero = currentHero();
    const std::string block = slaveHistoryText(events, hero ? hero->getActorID() : 0);
    UIText* lines = UIText::initUITextWithString(
        block, 20, eng::Size(static_cast<float>(m_pHistory->getWidth()), 0), 17, true);
    if (!lines) return;
    m_pHistory->addChild(lines);
    // Lines up the top edges: a view 300 high with a block 420 high gives y = -120, and the
    // surplus hangs below.
    lines->setPosition(0, m_pHistory->getHeight() - lines->getHeight());
}

/*
 * Reads two gift tables into lists sorted by the recharge they need, and tests the first list
 * against the hero's total and the claimed bits. Reached and claimed are separate answers, and the
 * last two queries combine them. The hero's total and the bits are read afresh on each call, so
 * only the tables themselves are held here.
 */
#include "common/RechargeGiftCfg.h"

#include <algorithm>
#include <cstdlib>

#include "common/FeatureTable.h"
#include "common/Session/Session.h"
#include "common/Variant.h"

namespace {
// The hero's total recharge; false while there is no hero.
bool heroRecharge(int& total) {
    const HeroFacts* hero = Session::get().heroFacts();
    total = hero ? hero->rechargeAmount : 0;
    return hero != nullptr;
}

void readGifts(const char* group, bool keepEmptySlots, std::vector<std::unique_ptr<CGiftInfo>>& out) {
    // Frees the gifts of the earlier load, so pointers handed out before init() must not be used
    // after it.
    out.clear();
    using D = CGiftInfo;
    withTable(group, group, [&](const TTable& t) {
        const auto cItem = ftab::columns(t, "item%d", 0, 5), cCount = ftab::columns(t, "count%d", 0, 5),
                   cBind = ftab::columns(t, "bind%d", 0, 5), cFlash = ftab::columns(t, "flash%d", 0, 5);
        forEachRow<D>(t, {{{"type", &D::type}, {"ammount", &D::ammount}}}, [&](D& gift, const TableRow& at) {
            // The id is set before the sort, so it keeps naming the table row and not the place in
            // the sorted list.
            gift.id = at.index;
            for (int n = 0; n < 6; ++n) {
                CGiftInfo::SItemInfo item{at.field(cItem[n]), at.field(cCount[n]), at.field(cBind[n]),
                                          at.field(cFlash[n])};
                // With the empty slots kept, items[n] is column n and there are six entries.
                // Without them the list closes up: items only in slots 0 and 3 give items[0] and
                // items[1].
                if (keepEmptySlots || item.item != 0) gift.items.push_back(item);
            }
            out.push_back(std::make_unique<D>(std::move(gift)));
        });
    });
    // std::sort does not keep the order of equal elements, so gifts needing the same amount may
    // stand in either order.
    std::sort(out.begin(), out.end(),
              [](const auto& a, const auto& b) { return sort_by_need_recharged(a.get(), b.get()); });
}

const CGiftInfo* byId(const std::vector<std::unique_ptr<CGiftInfo>>& gifts, int id) {
    for (const auto& g : gifts) {
        if (g->id == id) return g.get();
    }
    return nullptr;
}
}  // namespace

bool sort_by_need_recharged(const CGiftInfo* a, const CGiftInfo* b) {
    return a && b && a->ammount < b->ammount;
}

CRechargeGift* CRechargeGift::instance() {
    static CRechargeGift cfg;
    return &cfg;
}

CRechargeGift::CRechargeGift() {
    init();
}

void CRechargeGift::init() {
    readGifts("player_recharge_gift", true, m_gifts);
    readGifts("player_recharge_gold", false, m_feedback);
}

// The argument's type chooses the overload: a TGiftType searches by kind, a plain int by row id.
// Passing gift->type without a cast would therefore search for an id.
const CGiftInfo* CRechargeGift::getGift(TGiftType type) const {
    for (const auto& g : m_gifts) {
        if (g->type == static_cast<int>(type)) return g.get();
    }
    return nullptr;
}

const CGiftInfo* CRechargeGift::getGift(int id) const {
    return byId(m_gifts, id);
}

const CGiftInfo* CRechargeGift::getFeedBackGift(int id) const {
    return byId(m_feedback, id);
}

bool CRechargeGift::isGetable(int id) const {
    const CGiftInfo* gift = getGift(id);
    int total = 0;
    // Without a hero nothing is claimable, not even a gift that needs 0.
    if (!gift || !heroRecharge(total)) return false;
    return total >= gift->ammount;
}

bool CRechargeGift::isGeted(int id) const {
    // The bit is numbered by the gift's type, not by its id, so two rows of the same type are
    // claimed together.
    const CGiftInfo* gift = getGift(id);
    // A kind outside 0..31 has no claimed bit and reads as not claimed.
    return gift && Variant::instance()->getPlayerVariantFlag(1, gift->type) != 0;
}

bool CRechargeGift::isRechargeReached(TGiftType type) const {
    const CGiftInfo* gift = getGift(type);
    // The claimed bit alone is enough, so a claimed gift counts as reached even if the total reads
    // lower or there is no hero.
    return gift && (isGetable(gift->id) || isGeted(gift->id));
}

bool CRechargeGift::hasGiftGetable() const {
    int total = 0;
    if (!heroRecharge(total)) return false;
    // The feedback gifts take no part in this test.
    for (const auto& g : m_gifts) {
        if (g->ammount <= total && !isGeted(g->id)) return true;
    }
    return false;
}

void SetData(std::string& text, int& first, int& second) {
    first = 0;
    second = 0;
    const size_t cut = text.find('_');
    if (cut == std::string::npos) return;
    first = std::atoi(text.substr(0, cut).c_str());
    // atoi stops at the first character that is no digit, so "12_34_56" gives 12 and 34, and "_5"
    // gives 0 and 5.
    second = std::atoi(text.c_str() + cut + 1);
}

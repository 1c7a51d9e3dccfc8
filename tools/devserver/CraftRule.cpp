// The game server's crafting at the acupoint and alchemy panels: gem composition (placed gems
// or a whole stack four at a time, after the table "PointCompose") and medicine making, locked
// to one medicine or not. The outcome is fixed, so a run knows it: a composition succeeds when
// its chance reaches 100 %, a making when the material's rate does.

#include <algorithm>

#include "DevServer.h"
#include "protocol_server/Protocol.h"

namespace devserver {

namespace srv = pk::srv;

namespace {

// GS2U_DiamondCompose and GS2U_FastDiamondComposeAck.
constexpr int8_t kComposed = 1, kMoneyShort = -1, kGemsGone = -2, kComposeFailed = -3, kNoProtection = -4;
// GS2U_CreateDrugReturn.
constexpr int kMade = 1, kLocked = 2, kMakeFailed = 0, kMaterialShort = -1, kLockGoldShort = -3;

}  // namespace

// Registers the handlers for gem composition, one-key composition, medicine making and its lock.
// The composing and making handlers follow one pattern: settle a result code first, change money
// and bag only when the request can be carried out, then send the bag changes before the result.
// An attempt that fails on its chance still costs something and is not counted as refused.
void DevServer::setUpCrafts() {
    // The handlers run after this function has returned, so they capture this helper by value; a
    // reference to the local would dangle.
    auto inWorld = [this](const char* what) { return senderInWorld(what) != nullptr; };

    m_game.on<srv::U2GS_DiamondCompose>([this, inWorld](srv::U2GS_DiamondCompose& m) {
        Client& c = *m_current;
        if (!inWorld("gem composition")) return;
        // The placed gems: stacks of the bag, all of one gem, four at most.
        int gem = 0, placed = 0;
        // An empty request starts as not held, gets no recipe and ends as kGemsGone.
        bool held = !m.items.empty();
        for (const srv::itemUse& use : m.items) {
            const Stack* s = m_items.find(c.playerId, use.itemId);
            // While gem is still 0 the first stack sets the kind, and later stacks must match it.
            // On a mismatch the loop stops, so the log line shows only the gems counted up to
            // there.
            if (!s || s->location != 0 || use.count <= 0 || s->amount < use.count ||
                (gem && s->item != gem)) {
                held = false;
                break;
            }
            gem = s->item;
            placed += use.count;
        }
        const GemRecipe* recipe = held ? m_crafts.gem(gem) : nullptr;
        ItemBook::State& bag = m_items.of(c.playerId);
        std::vector<BagChange> changes;
        int8_t result = kComposed;
        if (!recipe || placed > CraftBook::kGemsAtOnce)
            result = kGemsGone;
        else if (bag.money < recipe->cost)
            result = kMoneyShort;
        else if (m.useProtectItem && m_items.count(c.playerId, recipe->protect) < 1)
            result = kNoProtection;
        else {
            // The cost is due for the attempt, so it is taken before the outcome is known and is
            // lost on a failure too.
            m_items.setMoney(c.playerId, bag.money - recipe->cost);
            // The rate is per gem in hundredths of a percent: at 2500, four gems reach 10000 and
            // succeed, while three reach 7500 and fail.
            const bool sure = recipe->rate * placed >= 10000;
            // Collects the changes of each removal so that the client gets them all in one send.
            // Capturing by reference is fine here because the lambda is used only within this
            // call.
            auto take = [&](int item, int n) {
                const std::vector<BagChange> t = m_items.take(c.playerId, item, n);
                changes.insert(changes.end(), t.begin(), t.end());
            };
            // A sure composition leaves the protection item in the bag, although the check above
            // required one; only a failure uses it up.
            if (sure) {
                take(gem, placed);
                const std::vector<BagChange> a = m_items.add(c.playerId, recipe->target, 1);
                changes.insert(changes.end(), a.begin(), a.end());
            } else if (m.useProtectItem) {
                take(recipe->protect, 1);  // the gems stay
                result = kComposeFailed;
            } else {
                take(gem, placed);
                result = kComposeFailed;
            }
        }
        log("game: client %d: \"%s\" composes %d of gem %d into gem %d%s: %d", c.serial, c.name.c_str(),
            placed, gem, recipe ? recipe->target : 0, m.useProtectItem ? " with protection" : "", result);
        m_refused = result != kComposed && result != kComposeFailed;
        sendBagChanges(c, changes);
        if (!m_refused) sendMoney(c);
        send(c, srv::GS2U_DiamondCompose{result});
    });

    m_game.on<srv::U2GS_DiamondFastCompose>([this, inWorld](srv::U2GS_DiamondFastCompose& m) {
        Client& c = *m_current;
        if (!inWorld("one-key gem composition")) return;
        const Stack* s = m_items.find(c.playerId, m.gemItemId);
        const GemRecipe* recipe = s && s->location == 0 ? m_crafts.gem(s->item) : nullptr;
        // Copied out of the stack, since the log line needs the gem's number after take() has
        // changed the bag.
        const int gem = s ? s->item : 0;
        ItemBook::State& bag = m_items.of(c.playerId);
        // Whole groups of four only: 11 gems allow 2 rounds and leave 3 in the stack. Money can
        // lower this further, so 150 coins at a cost of 50 would allow 3 rounds but the gems still
        // limit it to 2. A recipe that costs nothing skips the division.
        int times = recipe ? s->amount / CraftBook::kGemsAtOnce : 0;
        if (recipe && recipe->cost > 0) times = std::min(times, bag.money / recipe->cost);
        int8_t result = kComposed;
        std::vector<BagChange> changes;
        // A recipe exists only when the stack was found, so testing it first keeps s from being
        // read as null. With four gems or more at hand, zero rounds below can only come from the
        // money.
        if (!recipe || s->amount < CraftBook::kGemsAtOnce)
            result = kGemsGone;
        else if (times == 0)
            result = kMoneyShort;
        else {
            // Four gems make one at the table's chance; below 100 % they are lost.
            const bool sure = recipe->rate * CraftBook::kGemsAtOnce >= 10000;
            // All rounds share one outcome: they are paid for together and either each yields a
            // gem or none does.
            m_items.setMoney(c.playerId, bag.money - times * recipe->cost);
            changes = m_items.take(c.playerId, gem, times * CraftBook::kGemsAtOnce);
            if (sure) {
                const std::vector<BagChange> a = m_items.add(c.playerId, recipe->target, times);
                changes.insert(changes.end(), a.begin(), a.end());
            } else {
                result = kComposeFailed;
            }
        }
        log("game: client %d: \"%s\" composes gem %d with one key: %d time(s), %d", c.serial, c.name.c_str(),
            gem, result == kComposed || result == kComposeFailed ? times : 0, result);
        m_refused = result != kComposed && result != kComposeFailed;
        sendBagChanges(c, changes);
        if (!m_refused) sendMoney(c);
        send(c, srv::GS2U_FastDiamondComposeAck{result});
    });

    m_game.on<srv::U2GS_GetDoDrug>([this, inWorld](srv::U2GS_GetDoDrug&) {
        Client& c = *m_current;
        if (!inWorld("medicine making")) return;
        // The panel draws the lock from its own choice; the opening only asks.
        log("game: client %d: \"%s\" opens the medicine making (locked to %d)", c.serial, c.name.c_str(),
            m_crafts.locked(c.playerId));
    });

    // A material of the bag in an amount: its rate, or 0 when it is no alchemy material or short.
    auto materialRate = [this](int64_t player, int material, int amount) {
        const ItemRow* row = m_items.row(material);
        // The zero returned here is what both callers read as material short, so they need no
        // checks of their own on the item or the amount.
        if (!row || row->elixirValue <= 0 || amount <= 0 || m_items.count(player, material) < amount)
            return 0;
        return CraftBook::medicineRate(row->elixirValue, amount);
    };

    // Locking pays gold according to the material's rate and stores the chosen medicine for later
    // making. The material is only measured, not taken.
    m_game.on<srv::U2GS_lockDrug>([this, inWorld, materialRate](srv::U2GS_lockDrug& m) {
        Client& c = *m_current;
        if (!inWorld("medicine lock")) return;
        const int rate = materialRate(c.playerId, m.materialItemId, m.count);
        // A tenth of the rate, rounded up: a rate of 95 costs 10 gold and a rate of 1 costs 1.
        const int cost = (rate + 9) / 10;
        Purse& purse = m_shop.of(c.playerId);
        int result = kLocked;
        // A medicine number outside the known range gets the same answer as missing material. The
        // rate must be tested before the gold, because a rate of 0 gives a cost of 0 that any
        // purse could pay.
        if (m.medicineId < CraftBook::kFirstMedicine || m.medicineId > CraftBook::kLastMedicine || rate == 0)
            result = kMaterialShort;
        else if (purse.gold < cost)
            result = kLockGoldShort;
        else {
            purse.gold -= cost;
            m_shop.save(c.playerId);
            m_crafts.lock(c.playerId, m.medicineId);
        }
        log("game: client %d: \"%s\" locks the making to medicine %d (%d of item %d, %d gold): %d", c.serial,
            c.name.c_str(), m.medicineId, m.count, m.materialItemId, result == kLocked ? cost : 0, result);
        m_refused = result != kLocked;
        if (result == kLocked) sendPurse(c);
        send(c, srv::GS2U_CreateDrugReturn{result, m.medicineId});
    });

    m_game.on<srv::U2GS_CreateDrug>([this, inWorld, materialRate](srv::U2GS_CreateDrug& m) {
        Client& c = *m_current;
        if (!inWorld("medicine making")) return;
        const int rate = materialRate(c.playerId, m.materialItemId, m.count);
        // With no lock set, locked() gives 0 and the first medicine is made.
        const int medicine =
            m_crafts.locked(c.playerId) ? m_crafts.locked(c.playerId) : CraftBook::kFirstMedicine;
        // Three outcomes: 0 is refused, 1 to 99 fails, 100 or more succeeds.
        int result = rate == 0 ? kMaterialShort : rate >= 100 ? kMade : kMakeFailed;
        std::vector<BagChange> changes;
        // The material is used up on a failed making as well; only a success adds the medicine,
        // one per request however large the amount.
        if (rate > 0) {
            changes = m_items.take(c.playerId, m.materialItemId, m.count);
            if (result == kMade) {
                const std::vector<BagChange> a = m_items.add(c.playerId, medicine, 1);
                changes.insert(changes.end(), a.begin(), a.end());
            }
        }
        log("game: client %d: \"%s\" makes medicine %d from %d of item %d (rate %d%%): %d", c.serial,
            c.name.c_str(), medicine, m.count, m.materialItemId, rate, result);
        m_refused = result == kMaterialShort;
        sendBagChanges(c, changes);
        // The medicine's number goes out only with a success; otherwise the client gets 0.
        send(c, srv::GS2U_CreateDrugReturn{result, result == kMade ? medicine : 0});
    });
}

}  // namespace devserver

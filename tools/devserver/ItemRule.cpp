// The game server's answers to the bag requests: use, wear and take off, destroy, sell, sort,
// the storage moves and password, opening cells and crafting (the rules are in Items.cpp).

#include <algorithm>

#include "DevServer.h"
#include "protocol_server/Protocol.h"

namespace devserver {

namespace srv = pk::srv;

namespace {

// The six refine values are read by position, in the same order in which ItemBook::loadItems fills
// refineCap, so a change of order in one place needs the same change in the other. Location and
// cell are cast down to the widths of the message fields.
srv::ItemInfo infoOf(int64_t playerId, const Stack& s, const UpgradeBook& upgrades) {
    srv::ItemInfo i;
    i.id = s.id;
    i.owner_id = playerId;
    i.location = static_cast<int8_t>(s.location);
    i.cell = static_cast<int16_t>(s.cell);
    i.amount = s.amount;
    i.item_data_id = s.item;
    i.binded = s.bound ? 1 : 0;
    const std::array<int, 6> v = upgrades.refined(s.id);
    i.damage_add = v[0];
    i.def_add = v[1];
    i.mdamage_add = v[2];
    i.mdef_add = v[3];
    i.critical_value = v[4];
    i.physic_res = v[5];
    return i;
}

// Property kinds of PlayerPropertyChanged.
constexpr int8_t kLifeProperty = 1;
constexpr int8_t kMoneyProperty = 12;

}  // namespace

// Sorts a copy, by location and then by cell, so that the book's own order stays as it is. That
// order matters: ItemBook::add and ItemBook::take walk the stacks in it, so sorting in place would
// change which stack is filled or emptied first.
void DevServer::sendBag(Client& c) {
    ItemBook::State& st = m_items.of(c.playerId);
    srv::PlayerBagInit bag;
    std::vector<Stack> stacks = st.stacks;
    std::sort(stacks.begin(), stacks.end(), [](const Stack& a, const Stack& b) {
        return a.location != b.location ? a.location < b.location : a.cell < b.cell;
    });
    for (const Stack& s : stacks) bag.items.push_back(infoOf(c.playerId, s, m_upgrade));
    send(c, bag);
}

// Sends one message per change, in the order given. The records hold copies of the stacks taken
// when the change was made, so a destroyed stack can still be reported after the book has dropped
// it.
void DevServer::sendBagChanges(Client& c, const std::vector<BagChange>& changes) {
    for (const BagChange& b : changes) {
        switch (b.kind) {
            case BagChange::Kind::added:
                send(c, srv::PlayerGetItem{infoOf(c.playerId, b.stack, m_upgrade)});
                break;
            case BagChange::Kind::destroyed:
                send(c, srv::PlayerDestroyItem{b.stack.id, 0});
                break;
            case BagChange::Kind::amount: {
                srv::PlayerItemAmountChanged changed;
                changed.id = b.stack.id;
                changed.amount = b.stack.amount;
                send(c, changed);
                break;
            }
            case BagChange::Kind::moved:
                send(c, srv::PlayerItemLocationCellChanged{b.stack.id, static_cast<int8_t>(b.stack.location),
                                                           static_cast<int16_t>(b.stack.cell)});
                break;
        }
    }
}

// Sends the balance itself and not a difference, so it has to be called after the book has changed
// the money.
void DevServer::sendMoney(Client& c) {
    srv::PlayerPropertyChanged props;
    props.changes.push_back(srv::PlayerPropertyChangeValue{kMoneyProperty, m_items.of(c.playerId).money});
    send(c, props);
}

// The helper lambdas in here are locals, so the handlers that need them keep copies; holding them
// by reference would leave dangling references once this method returns. The handlers look at
// m_current when a message is handled, not when they are registered, so it must point at the
// sender while they run.
void DevServer::setUpItems() {
    auto inWorld = [this](const char* what) { return senderInWorld(what) != nullptr; };

    m_game.on<srv::PlayerRequestUseItem>([this, inWorld](srv::PlayerRequestUseItem& m) {
        Client& c = *m_current;
        if (!inWorld("item use")) return;
        // The item id is read before the use, because using up a stack erases it and leaves this
        // pointer dangling. The log line and the cooldown still need the id afterwards.
        const Stack* s = m_items.at(c.playerId, m.location, m.cell);
        const int item = s ? s->item : 0;
        int heal = 0, result = 0;
        const std::vector<BagChange> changes =
            m_items.use(c.playerId, m.location, m.cell, m.count, heal, result);
        // Healing stops at the maximum: 80 of 100 with a heal of 50 becomes 100. The life is set
        // here, ahead of the log line and the property message, so that both show the new value.
        if (result == 0 && heal > 0 && c.life > 0) c.life = std::min(c.lifeMax, c.life + heal);
        log("game: client %d: \"%s\" uses %d of cell %d/%d (item %d): %d, life %d", c.serial, c.name.c_str(),
            m.count, m.location, m.cell, item, result, c.life);
        m_refused = result != 0;
        sendBagChanges(c, changes);
        if (result == 0 && heal > 0 && c.life > 0) {
            srv::PlayerPropertyChanged props;
            props.changes.push_back(srv::PlayerPropertyChangeValue{kLifeProperty, c.life});
            send(c, props);
        }
        const ItemRow* row = m_items.row(item);
        // The cooldown goes out only after a use that worked, and only when the row has both a
        // cooldown type and a time. A zero in either, which is also what intOf gives for a missing
        // column, means no cooldown message.
        if (result == 0 && row && row->cdTypeID > 0 && row->cdTime > 0) {
            srv::GS2U_PlayerItemCDUpdate cd;
            cd.cd = srv::PlayerItemCDInfo{static_cast<int8_t>(row->cdTypeID), row->cdTime, row->cdTime};
            send(c, cd);
        }
        send(c, srv::PlayerUseItemResult{m.location, m.cell, result});
    });

    // Shared by the three put-on requests below. The book tells the kinds of equipment apart by
    // the item's own row, not by which of the requests came in.
    auto wear = [this, inWorld](int64_t id, bool on) {
        Client& c = *m_current;
        if (!inWorld("wearing")) return;
        int result = 0;
        // Worn life is measured before and after the change, not read from the piece, because
        // putting one on can push out another. Replacing a piece of 50 life with one of 80 gives a
        // gain of 30.
        const int lifeBefore = m_items.wornLife(c.playerId);
        const std::vector<BagChange> changes = m_items.wear(c.playerId, id, on, result);
        log("game: client %d: \"%s\" %s %lld: %d", c.serial, c.name.c_str(), on ? "puts on" : "takes off",
            static_cast<long long>(id), result);
        for (const BagChange& b : changes)
            if (b.kind == BagChange::Kind::moved && b.stack.location == 0)
                log("game: client %d: \"%s\" has %lld in bag cell %d", c.serial, c.name.c_str(),
                    static_cast<long long>(b.stack.id), b.stack.cell);
        m_refused = result != 0;
        sendBagChanges(c, changes);
        if (result != 0) return;
        sendFightPoints(c);
        // A piece's life moves the maximum; a living hero gains or keeps what it can hold.
        if (const int gained = m_items.wornLife(c.playerId) - lifeBefore) {
            c.lifeMax += gained;
            // A gain raises the life together with the maximum, while a loss only cuts it to the
            // new maximum. From 80 of 100, a piece of 50 life gives 130 of 150; taking it off at
            // 120 of 150 gives 100 of 100. With life 0 only the maximum moves.
            if (c.life > 0) c.life = std::min(gained > 0 ? c.life + gained : c.life, c.lifeMax);
            send(c, srv::ActorLifeUpdate{c.playerId, c.life, c.lifeMax});
        }
    };
    m_game.on<srv::RequestPlayerEquipPutOnNew>(
        [wear](srv::RequestPlayerEquipPutOnNew& m) { wear(m.itemId, m.putOn); });
    m_game.on<srv::RequestPlayerMountEquipPutOn>(
        [wear](srv::RequestPlayerMountEquipPutOn& m) { wear(m.itemId, m.putOn); });
    m_game.on<srv::RequestPlayerPetEquipPutOn>(
        [wear](srv::RequestPlayerPetEquipPutOn& m) { wear(m.itemId, m.putOn); });

    m_game.on<srv::RequestDestroyItem>([this, inWorld](srv::RequestDestroyItem& m) {
        Client& c = *m_current;
        if (!inWorld("destroying")) return;
        int result = 0;
        const std::vector<BagChange> changes = m_items.destroy(c.playerId, m.id, result);
        log("game: client %d: \"%s\" destroys %lld: %d", c.serial, c.name.c_str(),
            static_cast<long long>(m.id), result);
        m_refused = result != 0;
        sendBagChanges(c, changes);
    });

    m_game.on<srv::RequestSellItem>([this, inWorld](srv::RequestSellItem& m) {
        Client& c = *m_current;
        if (!inWorld("selling")) return;
        int result = 0;
        // What is sold can be bought back for what it brought.
        const Stack* sold = m_items.find(c.playerId, m.id);
        // The copy must be made before the sale, which erases the stack and leaves the pointer
        // dangling.
        const Stack kept = sold ? *sold : Stack{};
        const int before = m_items.of(c.playerId).money;
        const std::vector<BagChange> changes = m_items.sell(c.playerId, m.id, result);
        // The proceeds are the difference in money around the call, so the price rule stays in
        // ItemBook::sell alone: 100 before and 160 after passes on 60.
        if (result == 0) soldToStore(c, kept, m_items.of(c.playerId).money - before);
        log("game: client %d: \"%s\" sells %lld: %d, money %d", c.serial, c.name.c_str(),
            static_cast<long long>(m.id), result, m_items.of(c.playerId).money);
        m_refused = result != 0;
        sendBagChanges(c, changes);
        if (result == 0) sendMoney(c);
    });

    m_game.on<srv::RequestPlayerBagOrder>([this, inWorld](srv::RequestPlayerBagOrder& m) {
        Client& c = *m_current;
        if (!inWorld("sorting")) return;
        // Only the bag (0) and the storage (1) can be sorted. For another location the loop below
        // runs over an empty list, no cells are sent and the answer is -1.
        const bool known = m.location == 0 || m.location == 1;
        srv::ItemBagCellSet cells;
        std::vector<BagChange> gone;
        for (const Stack& s : known ? m_items.sort(c.playerId, m.location) : std::vector<Stack>{}) {
            // ItemBook::sort returns a stack that was merged away with amount 0 and cell -1. It
            // goes out as destroyed and must stay off the cell list, where it would name a cell
            // that does not exist.
            if (s.amount == 0) {
                gone.push_back({BagChange::Kind::destroyed, s});
                continue;
            }
            cells.cells.push_back(srv::ItemBagCellSetData{s.location, s.cell, s.id});
        }
        log("game: client %d: \"%s\" sorts location %d: %zu stacks", c.serial, c.name.c_str(), m.location,
            cells.cells.size());
        // The stacks merged away are reported first, so the amounts and cells that follow speak
        // only of stacks that remain.
        sendBagChanges(c, gone);
        if (known) {
            // The amounts of merged stacks follow before the cells.
            for (const srv::ItemBagCellSetData& e : cells.cells)
                if (const Stack* s = m_items.find(c.playerId, e.id))
                    sendBagChanges(c, {{BagChange::Kind::amount, *s}});
            send(c, cells);
        }
        send(c, srv::PlayerBagOrderResult{m.location, known ? 0 : -1});
    });

    auto across = [this, inWorld](int from, int cell, int count) {
        Client& c = *m_current;
        if (!inWorld("storage move")) return;
        const ItemBook::State& st = m_items.of(c.playerId);
        // Stays -1 when the password test below stops the move, so that refusal gives the same
        // code as an empty cell or a full target.
        int result = -1;
        std::vector<BagChange> changes;
        // Taking out of a storage behind a password needs the password first.
        if (from == 0 || st.passwordHash.empty() || st.unlocked)
            changes = m_items.moveAcross(c.playerId, from, cell, count, result);
        log("game: client %d: \"%s\" moves cell %d of location %d across (%d): %d", c.serial, c.name.c_str(),
            cell, from, count, result);
        m_refused = result != 0;
        sendBagChanges(c, changes);
    };
    m_game.on<srv::RequestMoveBagItemToStorage>(
        [across](srv::RequestMoveBagItemToStorage& m) { across(0, m.cell, m.count); });
    m_game.on<srv::RequestMoveStorageBagItem>(
        [across](srv::RequestMoveStorageBagItem& m) { across(1, m.cell, m.count); });

    m_game.on<srv::RequestPlayerBagCellOpen>([this, inWorld](srv::RequestPlayerBagCellOpen& m) {
        Client& c = *m_current;
        if (!inWorld("opening cells")) return;
        // The request carries the wanted total, not a number of cells to add: with 40 open, 50
        // opens ten more and 40 is refused.
        const bool opened = m_items.openCells(c.playerId, m.location, m.cellCount);
        log("game: client %d: \"%s\" opens cells of container %d up to %d: %s", c.serial, c.name.c_str(),
            m.location, m.cellCount, opened ? "done" : "refused");
        if (opened) {
            const ItemBook::State& st = m_items.of(c.playerId);
            srv::PlayerBagCellEnableChanged changed;
            changed.enabledCells = m.location == 0 ? st.bagCells : st.storageCells;
            changed.location = m.location;
            send(c, changed);
        }
        send(c, srv::PlayerBagCellOpenResult{static_cast<int8_t>(opened ? 1 : -1)});
    });

    // The password itself never reaches the log.
    m_game.on<srv::RequestChangeStorageBagPassWord>([this, inWorld](srv::RequestChangeStorageBagPassWord& m) {
        Client& c = *m_current;
        if (!inWorld("storage password")) return;
        const bool had = !m_items.of(c.playerId).passwordHash.empty();
        // The mode has to fit the state: 0 sets a first password and needs none to exist, 1
        // replaces one and needs the old. A success answers with the number of its mode. Otherwise
        // 3 stays, whether the mode did not fit or the book refused the password.
        int result = 3;
        if (m.mode == 0 && !had && m_items.changePassword(c.playerId, "", m.newPassword) == 0) result = 0;
        if (m.mode == 1 && had && m_items.changePassword(c.playerId, m.oldPassword, m.newPassword) == 0)
            result = 1;
        log("game: client %d: \"%s\" storage password change (mode %d): %d", c.serial, c.name.c_str(), m.mode,
            result);
        send(c, srv::PlayerStorageBagPassWordChanged{result});
    });
    m_game.on<srv::PlayerImportPassWord>([this, inWorld](srv::PlayerImportPassWord& m) {
        Client& c = *m_current;
        if (!inWorld("password")) return;
        // Only type 0 is checked against the book. Another type answers 2, the number
        // enterPassword also gives when no password is set.
        const int result = m.passwordType == 0 ? m_items.enterPassword(c.playerId, m.password) : 2;
        log("game: client %d: \"%s\" enters the storage password: %d", c.serial, c.name.c_str(), result);
        send(c, srv::PlayerImportPassWordResult{result});
    });
    // The development server does not make the player wait: a forced unlock is done at once.
    m_game.on<srv::RequestUnlockingStorageBagPassWord>(
        [this, inWorld](srv::RequestUnlockingStorageBagPassWord&) {
            Client& c = *m_current;
            if (!inWorld("forced unlock")) return;
            m_items.clearPassword(c.playerId);
            log("game: client %d: \"%s\" storage password removed", c.serial, c.name.c_str());
            send(c, srv::PlayerUnlockTimesChanged{0});
            // The 2 shares a message with the 0, 1 and 3 of the password change above, so the four
            // numbers must stay distinct.
            send(c, srv::PlayerStorageBagPassWordChanged{2});
        });

    // The bag's storage button opens the storage from anywhere.
    m_game.on<srv::VIPPlayerOpenStorageRequest>([this, inWorld](srv::VIPPlayerOpenStorageRequest&) {
        if (!inWorld("remote storage")) return;
        log("game: client %d: \"%s\" opens the storage", m_current->serial, m_current->name.c_str());
        send(*m_current, srv::VIPPlayerOpenStorageResult{0});
    });

    m_game.on<srv::RequestEquipDecompose>([this, inWorld](srv::RequestEquipDecompose& m) {
        Client& c = *m_current;
        if (!inWorld("resolving")) return;
        std::array<int, 6> materials{};
        int result = 0;
        // The request has five fixed places, and ItemBook::resolve skips those that hold 0, so
        // fewer pieces can be sent. On a refusal the materials come back as zeros, and the answer
        // below still goes out with them.
        const std::vector<BagChange> changes = m_items.resolve(
            c.playerId, {m.itemId1, m.itemId2, m.itemId3, m.itemId4, m.itemId5}, materials, result);
        log("game: client %d: \"%s\" resolves equipment: %d", c.serial, c.name.c_str(), result);
        sendBagChanges(c, changes);
        auto n = [&materials](size_t i) { return static_cast<int16_t>(materials[i]); };
        send(c, srv::ResultEquipDecompose{result, n(0), n(1), n(2), n(3), n(4), n(5)});
    });

    m_game.on<srv::StartCompound>([this, inWorld](srv::StartCompound& m) {
        Client& c = *m_current;
        if (!inWorld("crafting")) return;
        int result = 0;
        const std::vector<BagChange> changes = m_items.craft(c.playerId, m.makeItemId, result);
        log("game: client %d: \"%s\" crafts item %d: %d", c.serial, c.name.c_str(), m.makeItemId, result);
        m_refused = result != 0;
        // A refusal ends here with the book's code. The bag and the money are unchanged then, so
        // there is nothing else to send. A success is answered by CompoundBaseInfo instead of this
        // result.
        if (result != 0) return send(c, srv::StartCompoundResult{static_cast<int8_t>(result)});
        sendBagChanges(c, changes);
        sendMoney(c);
        const ItemBook::State& st = m_items.of(c.playerId);
        send(c, srv::CompoundBaseInfo{st.compoundExp, st.compoundLevel, m.makeItemId});
    });
}

}  // namespace devserver

// The development game server's mount: the list on entering, growth steps (bless value, stars
// and ranks), the model transformation, feeding, and riding as the players around see it.
// Every change reaches the client as the mount record (712) before the result.

#include "DevServer.h"
#include "protocol_server/Protocol.h"

namespace devserver {

namespace srv = pk::srv;

namespace {

// Turns the stored mount into the record sent to the client. The level is narrowed to eight bits
// and model numbers to sixteen, so a level above 127 would not survive the trip. Both the list and
// the update messages are built from it, so a field changed here changes in both.
srv::mountInfo mountRecord(const MountRecord& m) {
    srv::mountInfo r;
    r.mountId = m.id;
    r.level = static_cast<int8_t>(m.level);
    r.equipped = 1;
    r.progress = m.bless;
    // The rider's look: the mount table's row of this level (the model worn, else its own).
    r.modelLevel = static_cast<int16_t>(m.model > 0 ? m.model : m.level);
    for (const auto& [model, expiry] : m.exModels)
        r.exModels.push_back(srv::mountExModel{static_cast<int16_t>(model), expiry});
    return r;
}

}  // namespace

// The level whose look the players around see: a chosen model wins, and model 0 means none is
// chosen. A level 12 mount with model 5 looks like level 5, and with model 0 like level 12.
// mountRecord applies the same choice to its model level, so the two must be kept in step.
int DevServer::mountLook(const MountRecord& m) const {
    return m.model > 0 ? m.model : m.level;
}

// The reply is a list, but a character has one mount record here, so it holds exactly one entry.
void DevServer::sendMounts(Client& c) {
    srv::GS2U_QueryMyMountInfoResult list;
    list.mounts.push_back(mountRecord(m_growth.of(c.playerId).mount));
    send(c, list);
}

// A price of zero or less succeeds without touching the purse or sending anything. A purse that is
// too small returns false and stays as it was. Otherwise the new sum is stored first, so that
// sendMoney follows the change.
bool DevServer::payMoney(Client& c, int money) {
    if (money <= 0) return true;
    const int purse = m_items.of(c.playerId).money;
    if (purse < money) return false;
    m_items.setMoney(c.playerId, purse - money);
    sendMoney(c);
    return true;
}

// Registers the mount handlers on the game connection. They all start with inWorld, which looks up
// the current client when a message arrives, not at registration, and they stop when it returns
// null.
void DevServer::setUpMounts() {
    auto inWorld = [this]() -> Client* {
        Client& c = *m_current;
        // A player id of 0 means the client has no character in the world yet. Such a request is
        // marked refused and gets no answer.
        if (c.playerId) return &c;
        m_refused = true;
        log("game: client %d: mount request outside the world ignored", c.serial);
        return nullptr;
    };

    m_game.on<srv::U2GS_QueryMyMountInfo>([this, inWorld](srv::U2GS_QueryMyMountInfo&) {
        if (Client* c = inWorld()) sendMounts(*c);
    });

    // One request may take many growth steps. Costs are taken step by step inside the loop, while
    // saving and telling the players around happen once after it, for the final state.
    m_game.on<srv::U2GS_LevelUpRequest>([this, inWorld](srv::U2GS_LevelUpRequest& m) {
        Client* c = inWorld();
        if (!c) return;
        GrowthRecord& g = m_growth.of(c->playerId);
        // This stays the result when the request names another mount, because the loop condition
        // then fails before the first step.
        MountGrow r = MountGrow::notOwned;
        // Kept for the comparison after the loop: a run that only gained bless value leaves the
        // level alone and sends no fight points.
        const int levelBefore = g.mount.level;
        // Automatic growth repeats until a star comes or the material or money runs out.
        for (int step = 0; m.mountId == g.mount.id && step < 100; ++step) {
            int item = 0, count = 0, money = 0;
            // The row and the stocks are read anew on each pass, because the step before may have
            // changed the level and has spent material and money.
            const GrowthBook::MountRow row = m_growth.mountRow(g.mount.level);
            const MountGrow now = m_growth.grow(g, m_items.count(c->playerId, row.item),
                                                m_items.of(c->playerId).money, item, count, money);
            if (now != MountGrow::bless && now != MountGrow::star && now != MountGrow::rank) {
                // A refusal after steps that were taken reports the last step taken.
                if (step == 0) r = now;
                break;
            }
            r = now;
            if (item > 0) sendBagChanges(*c, m_items.take(c->playerId, item, count));
            payMoney(*c, money);
            // Without automatic growth one step is enough. With it, a star or rank also ends the
            // run, so one request brings at most one of them.
            if (m.autoGrow == 0 || now != MountGrow::bless) break;
        }
        if (r == MountGrow::bless || r == MountGrow::star || r == MountGrow::rank) {
            m_growth.save(c->playerId);
            send(*c, srv::GS2U_MountInfoUpdate{mountRecord(g.mount)});
            // A star or a rank changes the mount's part of the fight points.
            if (g.mount.level != levelBefore)
                send(*c, srv::GS2U_UpdateOnePonit{m_growth.mountRow(g.mount.level).points, 2});
            // With a chosen model the look does not depend on the level, so growth changes nothing
            // the others can see and no message goes out.
            if (g.mount.riding && g.mount.model == 0) {
                for (Client* n : neighbours(*c))
                    send(*n, srv::GS2U_MountModel{c->playerId, mountLook(g.mount)});
                send(*c, srv::GS2U_MountModel{c->playerId, mountLook(g.mount)});
            }
        }
        log("game: client %d: \"%s\" grows its mount: level %d, bless %d (%d)", c->serial, c->name.c_str(),
            g.mount.level, g.mount.bless, static_cast<int>(r));
        send(*c, srv::GS2U_MountOPResult{m.mountId, static_cast<int8_t>(r)});
    });

    m_game.on<srv::U2GS_MountCompoundModel>([this, inWorld](srv::U2GS_MountCompoundModel& m) {
        Client* c = inWorld();
        if (!c) return;
        MountRecord& mount = m_growth.of(c->playerId).mount;
        // Zero stands for "accepted" until the change is made. For a level 7 mount without a
        // model, and with a table row for level 5: asking for 9 gives -1, for 5 gives 0, then for
        // 0 gives 1 (cancelled), and for 0 once more gives -3.
        int result = 0;
        if (m.mountId != mount.id)
            result = -2;
        else if (m.modelId < 0 ||
                 (m.modelId > 0 && (m.modelId > mount.level || !m_growth.mountLevelExists(m.modelId))))
            result = -1;  // a model of a level the mount has not reached
        else if (m.modelId == 0 && mount.model == 0)
            result = -3;  // nothing to cancel
        if (result == 0) {
            const bool cancel = m.modelId == 0;
            // Storing 0 is the cancelling itself: mountLook then falls back to the mount's own
            // level in the messages below.
            mount.model = m.modelId;
            m_growth.save(c->playerId);
            send(*c, srv::GS2U_MountInfoUpdate{mountRecord(mount)});
            if (mount.riding) {
                for (Client* n : neighbours(*c))
                    send(*n, srv::GS2U_MountModel{c->playerId, mountLook(mount)});
                send(*c, srv::GS2U_MountModel{c->playerId, mountLook(mount)});
            }
            result = cancel ? 1 : 0;
        }
        log("game: client %d: \"%s\" changes its mount's model to %d: %d", c->serial, c->name.c_str(),
            m.modelId, result);
        send(*c, srv::GS2U_MountCompoundModelResult{static_cast<int8_t>(result)});
    });

    m_game.on<srv::U2GS_RequestMountFeedInfo>([this, inWorld](srv::U2GS_RequestMountFeedInfo&) {
        Client* c = inWorld();
        if (!c) return;
        const MountRecord& mount = m_growth.of(c->playerId).mount;
        send(*c, srv::GS2U_FeedInfoResponse{
                     static_cast<int16_t>(mount.feed[0]), static_cast<int16_t>(mount.feed[1]),
                     static_cast<int16_t>(mount.feed[2]), static_cast<int16_t>(mount.feed[3])});
    });

    m_game.on<srv::U2GS_MountFeed>([this, inWorld](srv::U2GS_MountFeed& m) {
        Client* c = inWorld();
        if (!c) return;
        MountRecord& mount = m_growth.of(c->playerId).mount;
        // The thousands of a feed id name its group, and groups 1 to 4 lie at indexes 0 to 3. Step
        // 2003 belongs to group 2 and is compared with feed[1].
        const int group = m.feedId / 1000;
        int result = 1;  // not a step the mount stands on, or the last step
        int item = 0, count = 0, nextItem = 0, nextCount = 0;
        // The group range is tested before it is used as an index. The step must be the one the
        // group stands on, and the following step must exist too, which is why feeding from the
        // last step leaves the result at 1.
        if (m.feedId > 0 && group >= 1 && group <= 4 &&
            mount.feed[static_cast<size_t>(group - 1)] == m.feedId &&
            m_growth.feedRow(m.feedId, item, count) && m_growth.feedRow(m.feedId + 1, nextItem, nextCount)) {
            if (item > 0 && m_items.count(c->playerId, item) < count) {
                result = -1;
            } else {
                // The material is known to suffice at this point. A step that names no item is
                // free and only moves on.
                if (item > 0 && count > 0) sendBagChanges(*c, m_items.take(c->playerId, item, count));
                mount.feed[static_cast<size_t>(group - 1)] = m.feedId + 1;
                m_growth.save(c->playerId);
                result = 0;
            }
        }
        // A group outside 1 to 4 reads index 0 merely to stay inside the array; that value is not
        // sent, since the result is then not 0. After feeding from 2003 the value is 2004, while a
        // refusal sends back the step asked for.
        const int value = mount.feed[group >= 1 && group <= 4 ? static_cast<size_t>(group - 1) : 0];
        log("game: client %d: \"%s\" feeds its mount from step %d: %d", c->serial, c->name.c_str(), m.feedId,
            result);
        send(*c, srv::GS2U_FeedResult{static_cast<int8_t>(result),
                                      static_cast<int16_t>(result == 0 ? value : m.feedId)});
    });

    m_game.on<srv::U2GS_MountUpRequest>([this, inWorld](srv::U2GS_MountUpRequest&) {
        Client* c = inWorld();
        if (!c) return;
        MountRecord& mount = m_growth.of(c->playerId).mount;
        // The growth and model handlers read this flag to decide whether a new look must be shown
        // to the players around.
        mount.riding = true;
        const srv::GS2U_MountUp up{c->playerId, static_cast<int16_t>(mountLook(mount)), 0};
        send(*c, up);
        for (Client* n : neighbours(*c)) send(*n, up);
        log("game: client %d: \"%s\" rides its mount (model %d)", c->serial, c->name.c_str(),
            mountLook(mount));
    });

    m_game.on<srv::U2GS_MountDownRequest>([this, inWorld](srv::U2GS_MountDownRequest&) {
        Client* c = inWorld();
        if (!c) return;
        m_growth.of(c->playerId).mount.riding = false;
        // The same message goes to the rider and to the neighbours, as with mounting, so all of
        // them see the same change.
        const srv::GS2U_MountDown down{c->playerId, 0};
        send(*c, down);
        for (Client* n : neighbours(*c)) send(*n, down);
        log("game: client %d: \"%s\" gets off its mount", c->serial, c->name.c_str());
    });
}

}  // namespace devserver

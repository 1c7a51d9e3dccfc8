// The development game server's mail: a mail names its receiver by name and may carry up to
// two bag stacks (or pieces of them) and money, which leave the sender at once; the receiver
// lists, reads, takes (into its bag through the bag rules) and deletes. A receiver on line hears
// of a new mail. Times are the server's clock.

#include <chrono>

#include "DevServer.h"
#include "protocol_server/Protocol.h"

namespace devserver {

namespace srv = pk::srv;

namespace {

int64_t nowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

// Attaches the mail book to the store's database, then registers one handler per mail message. The
// handlers act for m_current and first ask ready whether that client has a character in the world.
// Bag and money changes go through m_items, mail changes through m_mail, and the client is told of
// its new bag and money by separate messages.
void DevServer::setUpMail() {
    m_mail.attach(m_store.handle());
    // The handlers take ready by copy, since they run long after this local is gone. A client
    // turned away here gets no answer, only the log line and m_refused.
    auto ready = [this](const char* what) {
        if (m_current->playerId) return true;
        m_refused = true;
        log("game: client %d: %s outside the world ignored", m_current->serial, what);
        return false;
    };

    // Every check comes before the first change, so a refused mail leaves the bag, the money and
    // the receiver's box as they were.
    m_game.on<srv::RequestSendMail>([this, ready](srv::RequestSendMail& m) {
        Client& c = *m_current;
        if (!ready("mail")) return;
        // A positive receiver id wins over the name, which is looked up only when no id was given.
        const int64_t to = m.receiverId > 0 ? m.receiverId : characterNamed(m_store.handle(), m.receiverName);
        const auto receiver = to > 0 ? m_store.character(to) : std::nullopt;
        ItemBook::State& bag = m_items.of(c.playerId);
        // The attachments named, each checked against the sender's bag.
        struct Part {
            int64_t id;
            int count;
        };
        std::vector<Part> parts;
        bool itemsOk = true;
        // An id of zero or less means an unused attachment place. Comparing with parts[0] is
        // enough to catch the same stack named twice, as there are just two places.
        for (const Part p : {Part{m.item1Id, m.item1Count}, Part{m.item2Id, m.item2Count}}) {
            if (p.id <= 0) continue;
            const Stack* s = m_items.find(c.playerId, p.id);
            const ItemRow* row = s ? m_items.row(s->item) : nullptr;
            // A count of zero or less means the whole stack. From a stack of 10, a count of 0
            // mails 10, a count of 3 mails 3, and a count of 12 fails the next check.
            const int count = p.count <= 0 && s ? s->amount : p.count;
            // Location 0 is the bag. The value 2 in operate bars an item from mail; an item
            // without a row has no such bar.
            if (!s || s->location != 0 || s->bound || count > s->amount || (row && (row->operate & 2)) ||
                (!parts.empty() && parts[0].id == p.id))
                itemsOk = false;
            else
                parts.push_back(Part{p.id, count});
        }
        // The first failing check names the result, so an empty title together with a bound item
        // answers badTitle. Past the first check the receiver is known to exist, which the code
        // after the refusal relies on.
        MailResult r = MailResult::sent;
        if (!receiver)
            r = MailResult::noReceiver;
        else if (to == c.playerId)
            r = MailResult::toSelf;
        else if (m.title.empty() || m.title.size() > MailBook::kMaxTitle)
            r = MailResult::badTitle;
        else if (m.content.size() > MailBook::kMaxBody)
            r = MailResult::badBody;
        else if (hasControlBytes(m.title) || hasControlBytes(m.content))
            r = MailResult::badText;
        else if (!itemsOk)
            r = MailResult::badItem;
        else if (m.gold < 0 || m.gold > bag.money)
            r = MailResult::moneyShort;
        else if (m_mail.box(to).size() >= MailBook::kMaxMails)
            r = MailResult::boxFull;
        log("game: client %d: \"%s\" mails \"%s\" (%zu item(s), money %d): %d", c.serial, c.name.c_str(),
            receiver ? receiver->name.c_str() : logText(m.receiverName).c_str(), parts.size(), m.gold,
            static_cast<int>(r));
        m_refused = r != MailResult::sent;
        if (r != MailResult::sent) return send(c, srv::RequestSendMailAck{static_cast<int8_t>(r)});
        Mail mail;
        mail.receiver = to;
        mail.sender = c.playerId;
        mail.senderName = c.name;
        mail.title = m.title;
        mail.body = m.content;
        mail.money = m.gold;
        mail.sentAt = nowSeconds();
        // The counts in parts are already resolved to real amounts. The mail's copy of the item
        // and stack id is made before destroy, because s must not be read once its stack is gone.
        for (const Part& p : parts) {
            Stack* s = m_items.find(c.playerId, p.id);
            mail.items.push_back(MailItem{s->item, p.count, s->id});
            if (p.count == s->amount) {
                int result = 0;
                sendBagChanges(c, m_items.destroy(c.playerId, p.id, result));
            } else {
                // Mailing 3 of a stack of 10 leaves 7 in the same cell, so the client only needs
                // an amount change.
                s->amount -= p.count;
                m_items.changed(c.playerId, *s);
                sendBagChanges(c, {BagChange{BagChange::Kind::amount, *s}});
            }
        }
        // The amount was checked against the bag's money above, so the sender's balance cannot go
        // below zero here.
        if (m.gold > 0) {
            m_items.setMoney(c.playerId, bag.money - m.gold);
            sendMoney(c);
        }
        // The mail is kept before the receiver is told, so a list requested in response already
        // shows it.
        const int64_t id = m_mail.post(std::move(mail));
        send(c, srv::RequestSendMailAck{0});
        if (Client* o = playerById(to)) send(*o, srv::InformNewMail{});
        log("game: mail %lld from \"%s\" to \"%s\" kept", static_cast<long long>(id), c.name.c_str(),
            receiver->name.c_str());
    });

    m_game.on<srv::RequestUnReadMail>([this, ready](srv::RequestUnReadMail&) {
        if (!ready("unread mail count")) return;
        send(*m_current, srv::RequestUnReadMailAck{m_mail.unread(m_current->playerId)});
    });

    m_game.on<srv::RequestMailList>([this, ready](srv::RequestMailList&) {
        Client& c = *m_current;
        if (!ready("mail list")) return;
        srv::RequestMailListAck out;
        for (const Mail& m : m_mail.box(c.playerId)) {
            srv::MailInfo i;
            i.mailId = m.id;
            i.extra1 = m.receiver;
            i.readState = m.read ? 1 : 0;
            // The keep time is 2592000 seconds, so a mail sent at second 1000000 carries 3592000
            // as its expiry.
            i.expireTime = static_cast<int32_t>(m.sentAt + MailBook::kKeepSeconds);
            i.senderId = m.sender;
            i.senderName = m.senderName;
            i.title = m.title;
            i.content = m.body;
            i.hasItems = m.items.empty() ? 0 : 1;
            i.gold = m.money;
            i.receiveTime = static_cast<int32_t>(m.sentAt);
            out.mails.push_back(std::move(i));
        }
        log("game: client %d: \"%s\" lists %zu mail(s)", c.serial, c.name.c_str(), out.mails.size());
        send(c, out);
        // This step runs after the list has been sent and only for a character below
        // mailListLevel. Once raised, it fails this test, so later lists send no further level
        // change.
        if (c.level < m_world.mailListLevel) {
            // The sample world's step up for the menu's level-gated entries.
            c.level = m_world.mailListLevel;
            srv::PlayerPropertyChanged up;
            up.changes.push_back(srv::PlayerPropertyChangeValue{0, c.level});
            send(c, up);
            // The player head sums its Power from these, not from the level.
            sendFightPoints(c);
            log("game: client %d: \"%s\" rises to level %d", c.serial, c.name.c_str(), c.level);
            // Its team and guild see the new level.
            teamMoved(c);
            if (const GuildRecord* g = m_guilds.guildOf(c.playerId))
                for (Client* o : guildOnLine(*g))
                    send(*o, srv::GS2U_GuildMemberLevelChanged{c.playerId, static_cast<int16_t>(c.level)});
        }
    });

    m_game.on<srv::RequestMailItemInfo>([this, ready](srv::RequestMailItemInfo& m) {
        Client& c = *m_current;
        if (!ready("mail attachment query")) return;
        const Mail* mail = m_mail.find(c.playerId, m.mailId);
        // An unknown mail gets no answer, only the log line and m_refused.
        if (!mail) {
            m_refused = true;
            return log("game: client %d: \"%s\" asks for the attachments of no mail %lld", c.serial,
                       c.name.c_str(), static_cast<long long>(m.mailId));
        }
        srv::RequestMailItemInfoAck out;
        out.mailId = mail->id;
        // The attachment's index serves as its cell, and the id is that of the sender's stack, not
        // of one in the receiver's bag.
        for (size_t i = 0; i < mail->items.size(); ++i) {
            srv::ItemInfo info;
            info.id = mail->items[i].stackId;
            info.owner_id = c.playerId;
            info.cell = static_cast<int16_t>(i);
            info.amount = mail->items[i].amount;
            info.item_data_id = mail->items[i].item;
            out.items.push_back(info);
        }
        // Asking for the attachments counts as reading the mail. The mail pointer stays good, as
        // markRead only changes the flag.
        m_mail.markRead(c.playerId, m.mailId);
        send(c, out);
    });

    m_game.on<srv::MailReadNotice>([this, ready](srv::MailReadNotice& m) {
        Client& c = *m_current;
        if (!ready("mail read notice")) return;
        m_mail.markRead(c.playerId, m.mailId);
        log("game: client %d: \"%s\" reads mail %lld", c.serial, c.name.c_str(),
            static_cast<long long>(m.mailId));
    });

    m_game.on<srv::RequestAcceptMailItem>([this, ready](srv::RequestAcceptMailItem& m) {
        Client& c = *m_current;
        if (!ready("mail attachment")) return;
        const Mail* mail = m_mail.find(c.playerId, m.mailId);
        // Each attachment is counted as needing a free cell of its own, even if it could join a
        // stack already there. Two attachments with one free cell give bagFull, while a mail with
        // money alone can be taken with a full bag.
        int freeCells = 0;
        const int cells = m_items.of(c.playerId).bagCells;
        for (int cell = 0; cell < cells; ++cell) freeCells += m_items.at(c.playerId, 0, cell) ? 0 : 1;
        // The missing mail has to be ruled out first, since the later tests read through the
        // pointer.
        MailTakeResult r = !mail                                              ? MailTakeResult::noMail
                           : !mail->hasAttachments()                          ? MailTakeResult::nothing
                           : freeCells < static_cast<int>(mail->items.size()) ? MailTakeResult::bagFull
                                                                              : MailTakeResult::taken;
        log("game: client %d: \"%s\" takes the attachments of mail %lld: %d", c.serial, c.name.c_str(),
            static_cast<long long>(m.mailId), static_cast<int>(r));
        m_refused = r != MailTakeResult::taken;
        if (r == MailTakeResult::taken) {
            for (const MailItem& it : mail->items)
                sendBagChanges(c, m_items.add(c.playerId, it.item, it.amount));
            if (mail->money > 0) {
                m_items.setMoney(c.playerId, m_items.of(c.playerId).money + mail->money);
                sendMoney(c);
            }
            // This comes last because it clears the list the loop above walks and the money added
            // above. Afterwards the mail has no attachments, so a second request answers nothing
            // and pays out no more.
            m_mail.emptied(c.playerId, m.mailId);
        }
        send(c, srv::RequestAcceptMailItemAck{static_cast<int32_t>(r)});
    });

    // Removes the mail whether or not it was read or still carries attachments. The client gets no
    // answer message.
    m_game.on<srv::RequestDeleteMail>([this, ready](srv::RequestDeleteMail& m) {
        Client& c = *m_current;
        if (!ready("mail removal")) return;
        const bool removed = m_mail.remove(c.playerId, m.mailId);
        m_refused = !removed;
        log("game: client %d: \"%s\" deletes mail %lld: %s", c.serial, c.name.c_str(),
            static_cast<long long>(m.mailId), removed ? "done" : "no such mail");
    });

    m_game.on<srv::RequestDeleteReadMail>([this, ready](srv::RequestDeleteReadMail& m) {
        Client& c = *m_current;
        if (!ready("mail removal")) return;
        // Only read mails without attachments go this way.
        int n = 0;
        // Ids that don't qualify are skipped without stopping the rest. An id listed twice counts
        // once, as the second find comes back null.
        for (int64_t id : m.mailIds) {
            const Mail* mail = m_mail.find(c.playerId, id);
            if (mail && mail->read && !mail->hasAttachments() && m_mail.remove(c.playerId, id)) ++n;
        }
        log("game: client %d: \"%s\" deletes %d read mail(s)", c.serial, c.name.c_str(), n);
    });
}

}  // namespace devserver

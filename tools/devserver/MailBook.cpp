/*
 * Keeps mail boxes in memory, one vector per receiver in id order, and writes changes through to
 * SQLite when a database is attached. A box is read from its tables on first use, after which the
 * memory copy answers the reads. New mail takes its id from one counter shared by the boxes, so
 * attach has to come before post for that counter to pass the stored ids. Without a database the
 * same calls work on memory alone.
 */
#include "MailBook.h"

#include <algorithm>

#include "Store.h"

namespace devserver {

bool MailBook::attach(sqlite3* db) {
    m_db = db;
    m_boxes.clear();
    if (!db) return true;
    if (!execSql(
            db,
            "CREATE TABLE IF NOT EXISTS mail (id INTEGER PRIMARY KEY, receiver INTEGER NOT NULL,"
            " sender INTEGER NOT NULL, sender_name TEXT NOT NULL, title TEXT NOT NULL, body TEXT NOT NULL,"
            " money INTEGER NOT NULL, read INTEGER NOT NULL, sent_at INTEGER NOT NULL);"
            "CREATE TABLE IF NOT EXISTS mail_item (mail INTEGER NOT NULL, slot INTEGER NOT NULL,"
            " item INTEGER NOT NULL, amount INTEGER NOT NULL, stack INTEGER NOT NULL);"))
        return false;
    // Stored mails push the counter past their highest id: with 41 as the highest it goes to 42. A
    // counter that is already higher stays where it is.
    Statement last(db, "SELECT MAX(id) FROM mail");
    if (last.step() == SQLITE_ROW && last.integer(0) >= m_next) m_next = last.integer(0) + 1;
    return true;
}

std::vector<Mail>& MailBook::of(int64_t receiver) {
    // The entry is made even for a receiver without mail, so an empty box is also queried only
    // once.
    auto [it, fresh] = m_boxes.try_emplace(receiver);
    if (!fresh || !m_db) return it->second;
    Statement st(m_db,
                 "SELECT id, sender, sender_name, title, body, money, read, sent_at FROM mail"
                 " WHERE receiver = ?1 ORDER BY id");
    st.bind(1, receiver);
    while (st.step() == SQLITE_ROW) {
        Mail m;
        m.id = st.integer(0);
        m.receiver = receiver;
        m.sender = st.integer(1);
        m.senderName = st.text(2);
        m.title = st.text(3);
        m.body = st.text(4);
        m.money = static_cast<int>(st.integer(5));
        m.read = st.integer(6) != 0;
        m.sentAt = st.integer(7);
        Statement items(m_db, "SELECT item, amount, stack FROM mail_item WHERE mail = ?1 ORDER BY slot");
        items.bind(1, m.id);
        while (items.step() == SQLITE_ROW)
            m.items.push_back(MailItem{static_cast<int>(items.integer(0)), static_cast<int>(items.integer(1)),
                                       items.integer(2)});
        it->second.push_back(std::move(m));
    }
    return it->second;
}

std::vector<Mail> MailBook::box(int64_t receiver) {
    std::vector<Mail> out = of(receiver);
    std::reverse(out.begin(), out.end());
    return out;
}

int MailBook::unread(int64_t receiver) {
    int n = 0;
    for (const Mail& m : of(receiver)) n += m.read ? 0 : 1;
    return n;
}

// The pointer leads into the box's vector, so a later post to this box or remove from it can leave
// it dangling.
Mail* MailBook::find(int64_t receiver, int64_t mailId) {
    for (Mail& m : of(receiver))
        if (m.id == mailId) return &m;
    return nullptr;
}

int64_t MailBook::post(Mail m) {
    // The box has to be loaded before the INSERT. Loaded after it, the box would already hold the
    // new row and push_back would add the mail a second time.
    std::vector<Mail>& box = of(m.receiver);
    m.id = m_next++;
    if (m_db) {
        Statement st(m_db,
                     "INSERT INTO mail (id, receiver, sender, sender_name, title, body, money, read, sent_at)"
                     " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
        st.bind(1, m.id).bind(2, m.receiver).bind(3, m.sender).bind(4, m.senderName).bind(5, m.title);
        st.bind(6, m.body).bind(7, static_cast<int64_t>(m.money)).bind(8, int64_t{m.read}).bind(9, m.sentAt);
        st.step();
        for (size_t i = 0; i < m.items.size(); ++i) {
            Statement it(
                m_db, "INSERT INTO mail_item (mail, slot, item, amount, stack) VALUES (?1, ?2, ?3, ?4, ?5)");
            it.bind(1, m.id).bind(2, static_cast<int64_t>(i)).bind(3, static_cast<int64_t>(m.items[i].item));
            it.bind(4, static_cast<int64_t>(m.items[i].amount)).bind(5, m.items[i].stackId).step();
        }
    }
    box.push_back(std::move(m));
    return box.back().id;
}

// Money goes with the read flag because emptied changes both. The mail_item rows are not touched
// here.
void MailBook::saveFlags(const Mail& m) {
    if (!m_db) return;
    Statement st(m_db, "UPDATE mail SET read = ?2, money = ?3 WHERE id = ?1");
    st.bind(1, m.id).bind(2, int64_t{m.read}).bind(3, static_cast<int64_t>(m.money)).step();
}

void MailBook::markRead(int64_t receiver, int64_t mailId) {
    Mail* m = find(receiver, mailId);
    if (!m || m->read) return;
    m->read = true;
    saveFlags(*m);
}

void MailBook::emptied(int64_t receiver, int64_t mailId) {
    Mail* m = find(receiver, mailId);
    if (!m) return;
    m->items.clear();
    m->money = 0;
    m->read = true;
    saveFlags(*m);
    if (m_db) {
        Statement st(m_db, "DELETE FROM mail_item WHERE mail = ?1");
        st.bind(1, mailId).step();
    }
}

// Erasing shifts the later mails of the box, so pointers from find must not be used afterwards.
bool MailBook::remove(int64_t receiver, int64_t mailId) {
    std::vector<Mail>& box = of(receiver);
    const auto it = std::find_if(box.begin(), box.end(), [&](const Mail& m) { return m.id == mailId; });
    if (it == box.end()) return false;
    box.erase(it);
    if (m_db) {
        Statement a(m_db, "DELETE FROM mail WHERE id = ?1");
        a.bind(1, mailId).step();
        Statement b(m_db, "DELETE FROM mail_item WHERE mail = ?1");
        b.bind(1, mailId).step();
    }
    return true;
}

bool hasControlBytes(const std::string& text) {
    // As unsigned char, UTF-8 bytes from 0x80 up cannot compare as negative and so fall below
    // 0x20. Tab and carriage return do count as control bytes.
    for (unsigned char c : text)
        if ((c < 0x20 && c != '\n') || c == 0x7F) return true;
    return false;
}

}  // namespace devserver

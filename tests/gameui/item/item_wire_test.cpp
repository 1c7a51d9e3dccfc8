// Item messages as they come off the wire: the player module's dispatcher decodes them and
// reaches the bag's handlers; a cut-off or lying body registers nothing.
#include "ItemFixture.h"
#include "protocol/Dispatch.h"

using namespace itemtest;

namespace {

// Each test builds a record, turns it into bytes with encode and passes them to deliver, which
// calls the dispatcher with the message id, so decoding and handling run together. Results are
// read back from the bag's cells and counts and from the size of the registry.
class ItemWire : public ItemFixture {
protected:
    template <class R>
    static std::string encode(const R& r) {
        // The record must fit in these 8192 bytes, and the buffer is then cut to what was written,
        // so the body's length is exact. The check is an EXPECT because gtest's ASSERT macros
        // can't be used in a function that returns a value.
        std::string buf(8192, '\0');
        pk::Writer w(buf.data(), buf.data() + buf.size());
        EXPECT_TRUE(write(w, r));
        buf.resize(static_cast<size_t>(w.written()));
        return buf;
    }
    static void deliver(int id, const std::string& body) {
        DoMessage_player(id, body.data(), static_cast<int>(body.size()));
    }
};

TEST_F(ItemWire, DecodedMessagesReachTheBag) {
    enterWorld();
    pk::PlayerBagInit init;
    init.items = {info(1, kPotion, 5, 0, 2), info(2, kShard, 1, 2, 0)};
    deliver(pk::PlayerBagInit::kId, encode(init));
    EXPECT_EQ(shown(0, 2), 1);
    EXPECT_EQ(shown(2, 0), 2);

    pk::PlayerItemAmountChanged more;
    more.id = 1;
    more.amount = 8;
    deliver(pk::PlayerItemAmountChanged::kId, encode(more));
    // The message names the stack by server id alone, and the count goes from 5 to 8: the amount
    // replaces the old one and is not added.
    EXPECT_EQ(bag->getItemCountInBag(kPotion), 8);

    pk::PlayerDestroyItem gone;
    gone.id = 2;
    deliver(pk::PlayerDestroyItem::kId, encode(gone));
    EXPECT_EQ(registered(), 1u);
}

TEST_F(ItemWire, CutOffBodiesRegisterNothing) {
    enterWorld();
    pk::PlayerBagInit init;
    init.items = {info(1, kPotion, 5, 0, 2), info(2, kShard, 1, 0, 3)};
    const std::string whole = encode(init);
    struct Case {
        const char* what;
        std::string body;
    };
    // The count is two bytes, low byte first, so 30 00 reads as 48 while only two records follow.
    std::string lying = whole;
    lying[0] = '\x30';  // claims 48 records
    lying[1] = '\x00';
    const Case cases[] = {
        {"empty", ""},
        {"count only", whole.substr(0, 2)},
        {"half a record", whole.substr(0, 2 + 30)},
        {"one byte short", whole.substr(0, whole.size() - 1)},
        {"count larger than the records", lying},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        deliver(pk::PlayerBagInit::kId, c.body);
        pk::PlayerGetItem get;
        get.info = info(3, kPotion, 1, 0, 4);
        // The single-item message is cut as well, to the case's length but at most 40 bytes, so
        // the longer cases still send it incomplete.
        deliver(pk::PlayerGetItem::kId, encode(get).substr(0, std::min<size_t>(c.body.size(), 40)));
        EXPECT_EQ(registered(), 0u);
    }
}

}  // namespace

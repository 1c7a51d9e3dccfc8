// The protocol as a whole: every message id is declared once, the totals of the player module
// hold, and the module dispatchers together answer each server-to-client id exactly once and
// no other id.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "protocol/Dispatch.h"
#include "protocol/ProtocolSupport.h"

namespace {

std::vector<pk::MessageInfo> catalogue() {
    int n = 0;
    const pk::MessageInfo* all = pk::messageCatalogue(&n);
    return {all, all + n};
}

TEST(MessageCatalogue, IdsAndNamesAreDistinctAndAscending) {
    const auto all = catalogue();
    ASSERT_FALSE(all.empty());
    std::set<std::string> names;
    for (size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(all[i].name);
        if (i > 0) {
            EXPECT_LT(all[i - 1].id, all[i].id);
        }
        EXPECT_TRUE(names.insert(all[i].name).second);
        EXPECT_TRUE(all[i].toClient || all[i].toServer);
        EXPECT_GT(all[i].id, 0);
        EXPECT_LT(all[i].id, 4096);  // the id word keeps 12 bits for the id
    }
}

TEST(MessageCatalogue, PlayerModuleAndTheGameServerModulesHaveTheirTotals) {
    int secondHalfRequests = 0, secondHalfServer = 0, secondHalfBoth = 0, gameModules = 0;
    for (const pk::MessageInfo& m : catalogue()) {
        const std::string module = m.module;
        if (module == "player" || module == "team" || module == "battle" || module == "toplist") ++gameModules;
        if (module == "player" && m.id >= 1201 && m.id <= 1756) {
            if (m.toClient && m.toServer) ++secondHalfBoth;
            else if (m.toServer) ++secondHalfRequests;
            else ++secondHalfServer;
        }
        if (m.id >= 1201 && m.id <= 1756) {
            EXPECT_EQ(module, "player") << m.name;
        }
    }
    EXPECT_EQ(secondHalfRequests, 207);
    EXPECT_EQ(secondHalfServer, 300);
    EXPECT_EQ(secondHalfBoth, 0);
    EXPECT_EQ(gameModules, 1064);  // player, team, battle and rank-list modules
}

std::map<int, int> g_claims;
void countClaim(int id, const void*) { ++g_claims[id]; }

TEST(MessageCatalogue, EveryServerMessageIsAnsweredByExactlyOneDispatcher) {
    std::map<int, const pk::MessageInfo*> byId;
    const auto all = catalogue();
    for (const pk::MessageInfo& m : all) byId[m.id] = &m;

    g_claims.clear();
    pk::setReceiveObserver(&countClaim);
    // An empty body: most records are dropped as malformed, which still counts as answered;
    // the few without fields reach their (default) handler.
    const char none = 0;
    for (int id = 0; id < 4096; ++id) pk::dispatchToModules(id, &none, 0);
    pk::setReceiveObserver(nullptr);

    int answered = 0;
    for (int id = 0; id < 4096; ++id) {
        const auto it = byId.find(id);
        const int expected = (it != byId.end() && it->second->toClient) ? 1 : 0;
        const int got = g_claims.count(id) ? g_claims[id] : 0;
        EXPECT_EQ(got, expected) << "id " << id << (it != byId.end() ? std::string(" ") + it->second->name : "");
        answered += got;
    }
    EXPECT_GT(answered, 600);
    // Numbers of nested records of the player module never reach a dispatcher.
    for (int nested : {1200, 1210, 1224, 1226, 1443, 1532, 1674, 1745}) {
        EXPECT_EQ(byId.count(nested), 0u) << nested;
        EXPECT_EQ(g_claims.count(nested), 0u) << nested;
    }
}

}  // namespace

// The player module from 1200 on holds its 207 requests and 300 server messages; together
// with the first half, team, battle and rank-list modules that makes 1,064 messages; the
// numbers of its nested records never name a message.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/RecordSamples.h"

namespace {

using samples::Direction;

TEST(PlayerTotals, SecondHalfAndTheGameServerModulesHaveTheirMessages) {
    int requests = 0, serverMessages = 0, both = 0, gameModules = 0;
    std::set<int> ids;
    for (const samples::RecordCase& c : samples::allRecords()) {
        if (c.direction == Direction::Nested) continue;
        const std::string module = c.module;
        if (module == "player" || module == "team" || module == "battle" || module == "toplist")
            ++gameModules;
        ids.insert(c.id);
        if (c.id < 1200 || c.id > 1756) continue;
        EXPECT_EQ(module, "player") << c.name;
        if (c.direction == Direction::Both)
            ++both;
        else if (c.direction == Direction::ToServer)
            ++requests;
        else
            ++serverMessages;
    }
    EXPECT_EQ(requests, 207);
    EXPECT_EQ(serverMessages, 300);
    EXPECT_EQ(both, 0);
    EXPECT_EQ(gameModules, 1064);
    for (int nested : {1200, 1210, 1224, 1226, 1271, 1443, 1532, 1615, 1674, 1713, 1745}) {
        EXPECT_EQ(ids.count(nested), 0u) << nested;
    }
    EXPECT_EQ(ids.count(1730) + ids.count(1731), 0u);  // no record is known for them
}

}  // namespace

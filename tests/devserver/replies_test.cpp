/*
 * Loads reply rules from JSON text through devserver::Replies and compares the encoded bodies with
 * the bytes the message structs themselves give. Broken texts must fail to load with an error that
 * points at the line or field, and must keep the server from starting. The last test plays a
 * request over a real connection to see what answers when no rule covers it.
 */
#include "Replies.h"

#include "DevServerFixture.h"

namespace devtest {
namespace {

TEST_F(DevServerTest, RepliesAreEncodedByNameThroughTheGeneratedWriters) {
    // Messages can be given by name or by number: 838 is expected to come out as
    // RequestUnReadMailAck, and the rule for 988 is found by that number.
    writeReplies(R"({"replies": [
      {"request": "U2GS_QueryMyMountInfo", "send": [
        {"message": "GS2U_QueryMyMountInfoResult", "fields": {"mounts": [
          {"mountId": 5, "level": 2, "modelLevel": 3, "exModels": [{"modelId": 9, "extra1": -1}]}]}},
        {"message": 838, "fields": {"count": 4}}]},
      {"request": 988, "send": [{"message": "GS2U_HeartBeatAck"}]}
    ]})");
    devserver::Replies replies;
    std::vector<std::string> errors;
    ASSERT_TRUE(replies.load(m_dir.file("replies.json"), errors)) << (errors.empty() ? "" : errors[0]);
    const auto& mount = replies.lookup(pk::msgid::U2GS_QueryMyMountInfo);
    ASSERT_EQ(mount.size(), 2u);
    EXPECT_EQ(mount[0].id, pk::msgid::GS2U_QueryMyMountInfoResult);
    pk::GS2U_QueryMyMountInfoResult want;
    want.mounts.resize(1);
    want.mounts[0].mountId = 5;
    want.mounts[0].level = 2;
    want.mounts[0].modelLevel = 3;
    want.mounts[0].exModels = {pk::mountExModel{9, -1}};
    // Comparing whole bodies checks field order, widths and list nesting at once, down to the -1
    // inside exModels.
    EXPECT_EQ(mount[0].body, testsupport::NetTestServer::bodyOf(want));
    pk::RequestUnReadMailAck mail;
    mail.count = 4;
    EXPECT_EQ(mount[1].id, pk::msgid::RequestUnReadMailAck);
    EXPECT_EQ(mount[1].body, testsupport::NetTestServer::bodyOf(mail));
    EXPECT_EQ(replies.lookup(988).size(), 1u);
    EXPECT_TRUE(replies.lookup(pk::msgid::U2GS_RequestLogin).empty());
}

TEST_F(DevServerTest, MistakesInTheRepliesFileNameTheirLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"{\"replies\": [\n{\"request\": \"NoSuchMessage\", \"send\": []}]}",
         "replies.json:2: \"request\" must name"},
        {"{\"replies\": [\n{\"request\": \"GS2U_LoginResult\", \"send\": []}]}",
         "replies.json:2: \"request\" must name"},
        {"{\"replies\": [{\"request\": 710, \"send\": [\n\n{\"message\": \"U2GS_HeartBeat\"}]}]}",
         "replies.json:3: \"message\" must name a message the server sends"},
        {"{\"replies\": [{\"request\": 710, \"send\": [\n{\"message\": 838, \"fields\": {\"cuont\": 1}}]}]}",
         "replies.json:2: RequestUnReadMailAck: cuont: no such field"},
        {"{\"replies\": [{\"request\": 710, \"send\": [\n{\"message\": 838, \"fields\": {\"count\": "
         "3000000000}}]}]}",
         "count: not an integer of its width"},
        {"{\"replies\": [{\"request\": 710, \"send\": [{\"message\": 711, \"fields\":\n {\"mounts\": "
         "[{\"level\": 300}]}}]}]}",
         "replies.json:2: GS2U_QueryMyMountInfoResult: mounts[0].level: not an integer of its width"},
        {"{\"replies\": [\n\n  {\"request\": 710,, }]}", "replies.json:3: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Each text replaces the one before, so the last broken one is what startServer meets
        // after the loop.
        writeReplies(c.text);
        devserver::Replies replies;
        std::vector<std::string> errors;
        EXPECT_FALSE(replies.load(m_dir.file("replies.json"), errors));
        // Stops the test here, since errors[0] below needs at least one entry.
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
        EXPECT_EQ(replies.size(), 0u);
    }
    // The server does not start on a broken file.
    EXPECT_FALSE(startServer());
}

TEST_F(DevServerTest, ARequestWithoutARuleGetsItsScriptedReply) {
    ASSERT_TRUE(startServer());
    std::string key;
    // loginRoad fills key, which the game connection needs, so it has to run first.
    const auto chosen = loginRoad("dev-account", key);
    FrameClient gs(ports().game, key);
    gameLogin(gs, chosen);
    // The server clock request has no rule of its own: its answer is the scripted one.
    gs.send(pk::U2GS_SysTime{1});
    pk::GS2U_SysTime time;
    ASSERT_TRUE(gs.receive(time));
    EXPECT_EQ(time.seconds, 7);
    EXPECT_EQ(time.kind, 1);
}

}  // namespace
}  // namespace devtest

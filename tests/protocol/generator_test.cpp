// The generator itself: byte blocks and unsigned fields of the sample module, a handler
// defined here replacing the generated default, and schema mistakes refused with their line.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "protocol/ProtocolSupport.h"
#include "protocol/sample.h"
#include "support/TempDir.h"

namespace {

// Copies of the received blocks, so they can be compared after the handler has returned.
std::vector<std::string> g_voices;
int g_voiceCalls = 0;

}  // namespace

// A feature's handler: it must be the one called, not the generated default.
void pk::OnSampleVoice(pk::SampleVoice* msg) {
    ++g_voiceCalls;
    // The block is a bare pointer with no terminator, so its size has to come from voiceLength.
    g_voices.emplace_back(msg->voice, static_cast<size_t>(msg->voiceLength));
}

namespace {

// What the request handler saw, and a body it delivers again from inside itself.
std::vector<std::pair<std::vector<int32_t>, std::vector<std::string>>> g_requests;
// Empty means that no nested delivery is wanted. A test fills it before it dispatches, and the
// handler uses it up once.
std::string g_nestedBody;

}  // namespace

// Records the values and labels of each request. With a nested body waiting, it dispatches that
// one first and then reads its own labels again, so a record overwritten by the inner message
// would show in the result.
void pk::OnSampleRequest(pk::SampleRequest* msg) {
    std::vector<std::string> labels;
    for (const pk::SampleItem& item : msg->items) labels.push_back(item.label);
    if (!g_nestedBody.empty()) {
        const std::string nested = std::move(g_nestedBody);
        // Must be empty before the dispatch below, which enters this same handler again and would
        // otherwise find the body still waiting. The move alone does not promise an empty string.
        g_nestedBody.clear();
        DoMessage_sample(pk::msgid::SampleRequest, nested.data(), static_cast<int>(nested.size()));
        // The outer record is untouched by the message handled meanwhile.
        labels.clear();
        for (const pk::SampleItem& item : msg->items) labels.push_back(item.label);
    }
    // Added after the nested call, so the inner request stands before the outer one in g_requests.
    g_requests.emplace_back(msg->values, labels);
}

namespace {

// The buffer of 4096 bytes is enough for the sample records used here; a record that outgrew it
// would fail the expectation.
template <class R>
std::string encodeSample(const R& r) {
    std::string buf(4096, '\0');
    pk::Writer w(buf.data(), buf.data() + buf.size());
    EXPECT_TRUE(write(w, r));
    buf.resize(static_cast<size_t>(w.written()));
    return buf;
}

TEST(Generator, ByteBlockTravelsWithItsCountAndHandlerDefinedHereRuns) {
    const std::string voice = "\x01\x02\x03\x04\x05";
    pk::SampleVoice v;
    v.playerId = -1;
    // The count is an ordinary field that the sender sets, and it has to match the block that
    // voice points to. The string must also outlive v.
    v.voiceLength = static_cast<int32_t>(voice.size());
    v.voice = voice.data();
    v.flags = 0xFFFE;
    const std::string body = encodeSample(v);
    // The literal contains zero bytes, so its length of 12 is given: 8 for the player id and 4 for
    // the count. The 5 voice bytes and the 2 of flags follow, 19 in all.
    EXPECT_EQ(body, std::string("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x05\x00\x00\x00", 12) + voice + "\xFE\xFF");

    g_voiceCalls = 0;
    g_voices.clear();
    DoMessage_sample(pk::msgid::SampleVoice, body.data(), static_cast<int>(body.size()));
    EXPECT_EQ(g_voiceCalls, 1);
    ASSERT_EQ(g_voices.size(), 1u);
    EXPECT_EQ(g_voices[0], voice);

    // A count past the end, and a negative count, reach no handler.
    std::string longer = body;
    // Byte 8 is the low byte of the count, right after the int64 id. It now announces 64 bytes
    // where 7 are left.
    longer[8] = 0x40;
    DoMessage_sample(pk::msgid::SampleVoice, longer.data(), static_cast<int>(longer.size()));
    std::string negative = body;
    // Byte 11 is the high byte of the same count, and 0x80 there sets the sign bit.
    negative[11] = static_cast<char>(0x80);
    DoMessage_sample(pk::msgid::SampleVoice, negative.data(), static_cast<int>(negative.size()));
    EXPECT_EQ(g_voiceCalls, 1);
}

TEST(Generator, MessageWithoutHandlerIsDecodedAndDropped) {
    static int seen = 0;
    // The static keeps its value when the test is repeated in one process, so it starts from zero
    // here.
    seen = 0;
    pk::setReceiveObserver([](int id, const void* r) {
        if (id == pk::msgid::SampleUnhandled && r) ++seen;
    });
    const std::string body = "\x01\x00\x00\x80";
    DoMessage_sample(pk::msgid::SampleUnhandled, body.data(), 4);
    // Taken away again so that messages in later tests do not reach this lambda.
    pk::setReceiveObserver(nullptr);
    EXPECT_EQ(seen, 1);  // the weak default ran and did nothing
}

TEST(Generator, UnsignedListsAndNestedRecordsRoundTrip) {
    pk::SampleRequest r;
    r.values = {-1, 0, 7};
    r.items = {{0xFFFF, "a"}, {1, ""}};
    r.stamp = 0xFFFFFFFFFFFFFFFFull;
    const std::string bytes = encodeSample(r);
    // The terms follow the wire: a count and three int32 values, a count and two items, then the
    // stamp. An item is a uint16 and a string, so "a" gives 2 + 3 bytes and the empty label 2 + 2.
    // The sum is 33.
    EXPECT_EQ(bytes.size(), 2u + 12u + 2u + (2u + 3u) + (2u + 2u) + 8u);
    pk::SampleRequest back;
    pk::Reader rd(bytes.data(), static_cast<int>(bytes.size()));
    ASSERT_TRUE(pk::ReadSampleRequest(rd, back));
    EXPECT_EQ(back, r);
}

TEST(Generator, SendRefusesARecordThatWouldNotFitTheSendBuffer) {
    pk::SampleRequest r;
    r.items.resize(40);
    // A label of 30000 characters stays below the int16 limit of 32767, so the refusal comes from
    // the total size and not from a single string.
    for (auto& item : r.items) item.label.assign(30000, 'x');  // 40 * 30 KB: over 1 MB
    EXPECT_FALSE(r.Send());
    r.items.resize(30);  // about 900 KB: fits
    EXPECT_TRUE(r.Send());
}

// -- schema mistakes ---------------------------------------------------------------------

struct GenRun {
    int status;
    std::string output;
};

// Writes the schema and a module list into dir, runs the generator on them and collects its output
// and status. The schema name matters, because the expected messages quote it along with the line.
GenRun protogen(const std::string& dir, const std::string& schemaName, const std::string& schema) {
    testsupport::writeFile(dir + "/" + schemaName, schema);
    // Module m owns the ids 100 to 200, which puts id 300 outside its range, and q is not listed
    // at all.
    testsupport::writeFile(dir + "/modules.list", "battle DoMessage_battle 101-101\nm DoMessage_m 100-200\n");
    const std::string cmd = std::string(PYTHON3) + " " + PROTOGEN_PY + " --out " + dir + "/out --modules " +
                            dir + "/modules.list " + dir + "/" + schemaName + " 2>&1";
    GenRun run{0, {}};
    FILE* p = popen(cmd.c_str(), "r");
    char buf[512];
    while (p && fgets(buf, sizeof buf, p)) run.output += buf;
    run.status = p ? pclose(p) : -1;
    return run;
}

TEST(Generator, SchemaMistakesAreRefusedWithTheirLine) {
    struct Case {
        const char* what;
        std::string schema;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"numbering slip", "module m\nbase 100\nrecord 100 A\n    int8 x\nmessage 102 B to-client\n",
         "m.schema:5: B takes id 101"},
        {"record used before it is declared", "module m\nmessage 100 B to-client\n    list<A> xs\nrecord A\n",
         "m.schema:3: unknown record A"},
        {"unknown type", "module m\nmessage 100 B to-client\n    int24 x\n", "m.schema:3: unknown type"},
        {"duplicate id", "module m\nmessage 100 A to-client\nmessage 100 B to-server\n",
         "m.schema:3: id 100"},
        {"id outside the range", "module m\nmessage 300 A to-client\n", "outside the m module's range"},
        {"bytes without its count", "module m\nmessage 100 A to-client\n    int16 n\n    bytes data\n",
         "m.schema:4: bytes needs an int32"},
        {"keyword as a name", "module m\nmessage 100 A to-client\n    int8 new\n", "bad field name"},
        {"duplicate field", "module m\nmessage 100 A to-client\n    int8 x\n    int8 x\n", "appears twice"},
        {"missing direction", "module m\nmessage 100 A\n", "m.schema:2"},
        {"list of strings", "module m\nmessage 100 A to-client\n    list<string> xs\n",
         "integers or records"},
        {"module not listed", "module q\n", "not in"},
    };
    testsupport::TempDir tmp;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the schema begins with "module q" and names the file after its module.
        const std::string name = c.schema.rfind("module q", 0) == 0 ? "q.schema" : "m.schema";
        GenRun r = protogen(tmp.path(), name, c.schema);
        EXPECT_NE(r.status, 0);
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    }
    // A correct schema in the same directory with the same module list passes, so the refusals
    // above come from the schemas and not from the setup.
    GenRun ok = protogen(tmp.path(), "m.schema",
                         "module m\nbase 100\nrecord 100 A\n    int8 x\nmessage 101 B both\n    A a\n");
    EXPECT_EQ(ok.status, 0) << ok.output;
}

}  // namespace

namespace {

TEST(Generator, EachMessageDecodesAfreshAndAHandlerMayReceiveItsOwnKindAgain) {
    pk::SampleRequest big;
    for (int i = 0; i < 40; ++i) big.values.push_back(i);
    // The labels are long enough to need memory of their own, so a record that is reused would
    // have old text to leave behind.
    big.items = {{1, std::string(200, 'x')}, {2, "second label, long enough to leave the string"}};
    pk::SampleRequest small;
    small.values = {7};
    small.items = {{3, std::string(70, 's')}};  // long enough to be decoded into the kept record
    const std::string bigBody = encodeSample(big), smallBody = encodeSample(small);

    // A short message after a long one of the same kind keeps nothing of the long one.
    g_requests.clear();
    DoMessage_sample(pk::msgid::SampleRequest, bigBody.data(), static_cast<int>(bigBody.size()));
    DoMessage_sample(pk::msgid::SampleRequest, smallBody.data(), static_cast<int>(smallBody.size()));
    ASSERT_EQ(g_requests.size(), 2u);
    EXPECT_EQ(g_requests[0].first.size(), 40u);
    EXPECT_EQ(g_requests[0].second[0], std::string(200, 'x'));
    EXPECT_EQ(g_requests[1].first, std::vector<int32_t>{7});
    EXPECT_EQ(g_requests[1].second, std::vector<std::string>{small.items[0].label});

    // The handler of the long message handles the short one before it returns.
    g_requests.clear();
    // The outer message is still being handled when the inner one of the same kind is decoded, so
    // the two must not share one record.
    g_nestedBody = smallBody;
    DoMessage_sample(pk::msgid::SampleRequest, bigBody.data(), static_cast<int>(bigBody.size()));
    ASSERT_EQ(g_requests.size(), 2u);
    // The inner request finishes first and is therefore at index 0. The outer one follows with all
    // its 40 values and its own labels.
    EXPECT_EQ(g_requests[0].first, std::vector<int32_t>{7});
    EXPECT_EQ(g_requests[1].first.size(), 40u);
    ASSERT_EQ(g_requests[1].second.size(), 2u);
    EXPECT_EQ(g_requests[1].second[1], big.items[1].label);

    // A body that ends early reaches no handler, and the next whole one decodes in full.
    g_requests.clear();
    // The stamp is the last field and takes 8 bytes, so cutting 3 makes the read fail after both
    // lists have been decoded. The next message must not find any of that.
    DoMessage_sample(pk::msgid::SampleRequest, bigBody.data(), static_cast<int>(bigBody.size()) - 3);
    DoMessage_sample(pk::msgid::SampleRequest, smallBody.data(), static_cast<int>(smallBody.size()));
    ASSERT_EQ(g_requests.size(), 1u);
    EXPECT_EQ(g_requests[0].second, std::vector<std::string>{small.items[0].label});
}

}  // namespace

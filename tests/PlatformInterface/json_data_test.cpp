#include <gtest/gtest.h>

#include <string>

#include "PlatformInterface/JsonData.h"

TEST(JsonData, ReadsMembersOfArrayElements) {
    initJsonData(R"([{"id": 7, "price": "600", "rate": 1.5, "ok": true, "name": "gold"},
                     /* the reader keeps comments */ {"id": -2}])");
    ASSERT_EQ(JsonData_size(), 2);
    EXPECT_EQ(getJsonData_int(0, "id"), 7);
    EXPECT_EQ(getJsonData_string(0, "price"), "600");
    EXPECT_DOUBLE_EQ(getJsonData_double(0, "rate"), 1.5);
    EXPECT_TRUE(getJsonData_bool(0, "ok"));
    EXPECT_EQ(getJsonData_int(1, "id"), -2);
    EXPECT_EQ(getJsonData_string(1, "price"), "");
    EXPECT_EQ(getJsonData_int(1, "missing"), 0);
    EXPECT_EQ(getJsonData_int(2, "id"), 0);
    EXPECT_EQ(getJsonData_int(-1, "id"), 0);
}

TEST(JsonData, BadDocumentsAndValuesReadAsNull) {
    struct Case {
        const char* text;
        int size;
    } cases[] = {{"", 0}, {"[1, 2", 0}, {R"({"id": 1})", 0}, {"[1, \"x\"]", 2}};
    for (const Case& c : cases) {
        initJsonData(c.text);
        EXPECT_EQ(JsonData_size(), c.size) << c.text;
        EXPECT_EQ(getJsonData_int(0, "id"), 0) << c.text;
        EXPECT_EQ(getJsonData_string(0, "id"), "") << c.text;
    }
    // Values that do not convert to the asked kind.
    initJsonData(R"([{"name": "gold", "list": [1], "big": 1e20, "obj": {"a": 1}}])");
    EXPECT_EQ(getJsonData_int(0, "name"), 0);
    EXPECT_EQ(getJsonData_int(0, "big"), 0);
    EXPECT_EQ(getJsonData_string(0, "list"), "");
    EXPECT_FALSE(getJsonData_bool(0, "obj"));
    EXPECT_DOUBLE_EQ(getJsonData_double(0, "name"), 0.0);
}

TEST(JsonData, DeleteCharacterKeepsTheOthersInOrder) {
    char quoted[] = "\"word\" \"x\"";
    EXPECT_STREQ(DeleteChararcter(quoted, '"'), "word x");
    char none[] = "";
    EXPECT_STREQ(DeleteChararcter(none, 'a'), "");
    EXPECT_EQ(DeleteChararcter(nullptr, 'a'), nullptr);
}

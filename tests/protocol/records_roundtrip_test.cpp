// Every record of every schema against the bytes the generator worked out for it on its own:
// field widths, order, little-endian integers, counts, nested records, byte blocks, and
// refusal of every truncated body. The per-record checks are generated (see RoundTrip.h).

#include <gtest/gtest.h>

#include "RoundTrip.h"

namespace {

TEST(RecordsRoundTrip, EveryRecordEncodesToItsBytesAndDecodesBack) {
    roundtrip::Results res;
    roundtrip::checkAll(res);
    EXPECT_EQ(res.checked, roundtrip::kRecordCount);
    for (const std::string& f : res.failures) ADD_FAILURE() << f;
}

}  // namespace

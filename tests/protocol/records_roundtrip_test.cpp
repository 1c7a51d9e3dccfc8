// Every record of every schema against the bytes the generator worked out for it on its own,
// apart from the C++ codec: field widths, order, little-endian integers, counts, nested
// records, byte blocks. The per-record checks are generated (see RoundTrip.h).

#include <gtest/gtest.h>

#include "RoundTrip.h"

namespace {

TEST(RecordsRoundTrip, EveryRecordEncodesToTheBytesWorkedOutApartAndDecodesBack) {
    roundtrip::Results res;
    int declared = 0;
    for (auto part :
         {&roundtrip::checkPart0, &roundtrip::checkPart1, &roundtrip::checkPart2, &roundtrip::checkPart3,
          &roundtrip::checkPart4, &roundtrip::checkPart5, &roundtrip::checkPart6, &roundtrip::checkPart7}) {
        declared += part(res);
    }
    EXPECT_EQ(res.checked, declared);
    EXPECT_GE(res.checked, 1369);  // every record of the eight modules' schemas
    for (const std::string& f : res.failures) ADD_FAILURE() << f;
}

}  // namespace

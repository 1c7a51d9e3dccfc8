// libFuzzer target: pool texts are outside input. The first byte picks the service, the rest
// is the text: the checked formatter with a fixed set of arguments, the encoding conversions,
// the UTF-8 test, the sex-word resolution and the name test.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/Session/Session.h"
#include "common/base/Language.h"
#include "common/base/SafeFormat.h"
#include "common/base/Util.h"

namespace {
// The hero whose sex the sex words resolve by, for the whole run.
const int g_heroObject = 0;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t selector = data[0];
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (selector % 5) {
        case 0: {
            std::string s = SafeFormat(text.c_str(), 42, "name", 3.5, -7LL, 'x', std::string("abc"), 9u);
            char buf[16];
            SafeFormatTo(buf, sizeof buf, text.c_str(), "a", 1);
            (void)s;
            break;
        }
        case 1: {
            std::string a = text, b = text;
            GBKToUTF8(a);
            UTF8ToGBK(b);
            break;
        }
        case 2:
            (void)_isTextUTF8(text.data(), text.size());
            break;
        case 3: {
            Session& session = Session::get();
            if (!session.heroFactsOf(&g_heroObject)) session.heroCreated(&g_heroObject);
            session.heroFactsOf(&g_heroObject)->sex = selector & 1;
            (void)CUtil::getStringBySex(text);
            break;
        }
        case 4:
            (void)isNeedChangeName(text);
            break;
    }
    return 0;
}

/*
 * Runs one record type through encoding, decoding and encoding again, and returns the first step
 * that goes wrong as text, or an empty string. The Ops table hides the record's type, so Held
 * makes and drops the records as void pointers. Once the bytes in exact match the expected ones,
 * the later steps read from them and compare against them.
 */
#include "RoundTrip.h"

namespace roundtrip {

namespace {

struct Held {
    const Ops& ops;
    void* p;
    explicit Held(const Ops& o) : ops(o), p(o.make()) {}
    ~Held() { ops.drop(p); }
    // A copy would share p, and both destructors would drop it.
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
};

bool encodeInto(const Ops& ops, const void* record, std::vector<char>& buf, int* written) {
    pk::Writer w(buf.data(), buf.data() + buf.size());
    const bool ok = ops.write(w, record);
    *written = w.written();
    return ok;
}

}  // namespace

std::string check(const char* name, const Ops& ops, const char* expectedBytes, int size) {
    const std::string expected(expectedBytes, static_cast<size_t>(size));
    const std::string who = std::string(name) + ": ";
    Held r(ops);
    ops.fill(r.p, 0);

    std::vector<char> exact(static_cast<size_t>(size));
    int written = -1;
    if (!encodeInto(ops, r.p, exact, &written) || written != size)
        return who + "does not encode into its size";
    if (std::string(exact.begin(), exact.end()) != expected) return who + "encodes to other bytes";
    // A record of size 0 has no shorter buffer, and size - 1 would wrap around in the cast.
    if (size > 0) {
        std::vector<char> small(static_cast<size_t>(size - 1));
        if (encodeInto(ops, r.p, small, &written)) return who + "encodes into a buffer one byte short";
    }

    Held back(ops);
    pk::Reader rd(exact.data(), size);
    if (!ops.read(rd, back.p) || rd.offset() != size) return who + "does not decode back exactly";
    if (ops.equal && !ops.equal(back.p, r.p)) return who + "decodes to another record";
    std::vector<char> again(static_cast<size_t>(size));
    if (!encodeInto(ops, back.p, again, &written) || again != exact)
        return who + "decoded record encodes differently";

    Held reused(ops);
    // Salt 5 gives other contents than salt 0, so a decoder that appends to a list instead of
    // replacing it is caught.
    ops.fill(reused.p, 5);
    pk::Reader rd2(exact.data(), size);
    if (!ops.read(rd2, reused.p) || !encodeInto(ops, reused.p, again, &written) || again != exact)
        return who + "decoding over a filled record leaves old contents";
    return {};
}

}  // namespace roundtrip

#pragma once
// The server-side dispatcher: one per server object, so several servers live in one process.
// The program sets a handler per client-to-server message; dispatch decodes the body into
// the record (bounded like the client's decoders) and calls it.
//
//   pk::srv::Dispatcher d;
//   d.on<pk::srv::U2GS_HeartBeat>([this](pk::srv::U2GS_HeartBeat& m) { ... });
//   switch (d.dispatch(id, body, length)) { ... }

#include <functional>
#include <unordered_map>

#include "protocol/Codec.h"
#include "protocol_server/Messages.h"

namespace pk::srv {

enum class DispatchResult {
    handled,     // decoded and handed to its handler
    notHandled,  // a well-formed client message without a handler
    unknownId,   // no message the client sends has this id
    malformed,   // the body does not hold the record; no handler ran
};

class Dispatcher {
public:
    template <class R, class F>
    void on(F handler) {
        static_assert(R::kToServer, "a server handles what the client sends");
        m_handlers[R::kId] = [h = std::move(handler)](Reader& rd) {
            R record{};
            if (!read(rd, record)) return false;
            h(record);
            return true;
        };
    }

    bool handles(int id) const { return m_handlers.count(id) != 0; }

    DispatchResult dispatch(int id, const char* body, int length) const {
        auto it = m_handlers.find(id);
        if (it != m_handlers.end()) {
            Reader rd(body, length);
            return it->second(rd) ? DispatchResult::handled : DispatchResult::malformed;
        }
        const MessageInfo* m = findMessage(id);
        if (!m || !m->toServer()) return DispatchResult::unknownId;
        return m->check(body, length) ? DispatchResult::notHandled : DispatchResult::malformed;
    }

private:
    std::unordered_map<int, std::function<bool(Reader&)>> m_handlers;
};

}  // namespace pk::srv

/*
 * Sends records as frames through the connection's shared send buffer, and holds the diagnostic
 * hook and the error line that the dispatchers in the header use.
 */
#include "protocol/ProtocolSupport.h"

#include "common/Net/Net.h"
#include "common/Net/NetEnv.h"
#include "common/base/Log.h"

namespace pk {

namespace detail {
ReceiveObserver g_receiveObserver = nullptr;
}

void setReceiveObserver(ReceiveObserver observer) {
    detail::g_receiveObserver = observer;
}

void detail::reportDropped(int id, const Reader& rd) {
    // Sizes only: the content of a message never goes to the log.
    Log::GetInstance()->error_limited(
        "malformed body", "ReceiveMessage ID:%d dropped: body of %d bytes is malformed at byte %d", id,
        rd.size(), rd.offset());
}

bool detail::sendMessage(int16_t id, const void* record, WriteFn write) {
    Net& net = g_Net;
    std::lock_guard<std::mutex> lock(net.sendLock());
    char* frame = net.m_GlobalMsgBuffer;
    // The body is written behind room left for the header, because its length is known only
    // afterwards. The lock stays held through sendData, as the frame still lies in the shared
    // buffer.
    Writer w(frame + Net::kHeaderSize, frame + Net::kBufferSize);
    if (!write(w, record)) {
        netenv::error("SendMessage ID:%d refused: the record does not fit a frame of %d bytes", id,
                      Net::kBufferSize);
        return false;
    }
    // The length counts the header too: a 10-byte body gives kHeaderSize + 10.
    const int32_t length = Net::kHeaderSize + w.written();
    std::memcpy(frame, &length, 4);
    std::memcpy(frame + 4, &id, 2);
    Log::GetInstance()->debug_out("SendMessage ID:%d", id);
    net.sendData(frame, length);
    return true;
}

}  // namespace pk

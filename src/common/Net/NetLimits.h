#pragma once
// Every limit of the connection in one place. The defaults are the values the game runs with;
// tests may lower them through Net::setLimitsForTests so a deadline of seconds runs in
// milliseconds.

#include <cstddef>

struct NetLimits {
    // A connect (name resolution included) gives up after this long.
    int connectTimeoutMs = 10000;
    // What one main-loop frame reads and hands to the dispatch; the rest waits for the next
    // frame, in order. 256 KB a frame is 10 MB/s at 40 frames a second.
    int recvBytesPerFrame = 256 * 1024;
    int recvMessagesPerFrame = 500;
    // A frame whose first bytes came this long ago and which is still incomplete ends the
    // connection.
    int partialFrameMs = 30000;
    // A game server that sends no byte for this long is gone: it answers every heartbeat,
    // which goes out every 10 s (every 20 s while the app is in the background). The login
    // server gets as long once it owes an answer.
    int silenceMs = 45000;
    // Frames further apart than the heartbeat's 10 s mean the client itself stalled: it read
    // nothing and sent no heartbeat, so the game server had nothing to answer. Its silence then
    // counts from the first heartbeat sent since the frame before the stall (the background
    // heartbeat's, say), or from the frame that ends the stall.
    int frameGapMs = 10000;
};

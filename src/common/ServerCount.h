#pragma once
// Counts that a server sends and that the client turns into widgets, rows or storage.

#include <cstddef>

// Whether `count` items of `what` fit `most`, what the window or its table can hold. A count
// past it (or below zero) is logged once, as "<what>: <count> refused (at most <most>)", and the
// caller drops the message: a hostile count never builds more than a page.
bool serverCountFits(const char* what, long long count, long long most);

#pragma once
// A screen whose layout or table could not be read says so once and offers the repair, which
// unpacks the resources again: otherwise it would wait with no button that works.

#include <string>

namespace login {

// The notice for the file or table `what`. The content's texts have none for it, and the text
// pool may be what failed, so the words are the client's own.
std::string UnreadableText(const std::string& what);
// Logs and shows the notice for `what` unless `shown` is set, then sets it. Its button starts
// the repair.
void ReportUnreadable(const std::string& what, bool& shown);

}  // namespace login

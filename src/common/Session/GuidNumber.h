#pragma once
// The current hero's local sequence numbers, as the hero and the flying effects' widget names
// draw them: fresh for each new hero object of the session. Main thread only.

namespace session {

// The next number (1 to 10000, then 0 and on); 0 without a hero.
int nextGuidNumber();

}  // namespace session

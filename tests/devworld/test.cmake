# Each run drives the desktop host, its software renderer and the development servers, so only a
# few run at once: a crowded machine stretches their frames past what the scripts wait for.
set(TEST_DISCOVERED_PROPERTIES PROCESSORS 4)

# Each run drives the desktop host, its software renderer and the development servers: a run
# takes about one core, paced by its frames, and holds two slots so that runs do not crowd each
# other's frames past what the scripts wait for (the servers' timers run on the clock).
# The renderer draws with two threads: one a core would only crowd the machine when many runs
# draw at once. The runs are the longest tests, so they start first. A run takes up to three
# minutes on a quiet machine; a crowded one may take more than twice that, which is no failure.
set(TEST_DISCOVERED_PROPERTIES PROCESSORS 2 COST 10000 TIMEOUT 900
    ENVIRONMENT_MODIFICATION LP_NUM_THREADS=set:2)

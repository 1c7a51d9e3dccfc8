# The bridge to the app's Java side runs in a VM; the JSON records need none.
test_program(PlatformInterface_bridge PROPERTIES bridge.cmake SOURCES BridgeTest.cpp
  channel_login_test.cpp exports_test.cpp java_calls_test.cpp kakao_test.cpp pages_test.cpp
  payment_test.cpp receipts_test.cpp sdk_login_test.cpp)

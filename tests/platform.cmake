mimble_test(platform_test SOURCES platform_test.cpp LINKS mimble_platform)

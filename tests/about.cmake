mimble_test(about_test SOURCES about_test.cpp LINKS mimble_windows)

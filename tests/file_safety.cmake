mimble_test(file_safety_test SOURCES file_safety_test.cpp LINKS mimble_app)

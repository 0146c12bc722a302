mimble_test(monkey_test SOURCES monkey_test.cpp LINKS mimble_app)

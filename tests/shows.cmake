mimble_test(shows_test SOURCES shows_test.cpp LINKS mimble_app)

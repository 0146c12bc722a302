mimble_test(render_art_test SOURCES render_art_test.cpp LINKS mimble_render)

mimble_test(songs_test SOURCES songs_test.cpp LINKS songsynth_lib)

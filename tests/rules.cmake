mimble_test(rules_test SOURCES rules_test.cpp LINKS mimble_rules)
mimble_test(rules_notation_test SOURCES rules_notation_test.cpp LINKS mimble_rules)

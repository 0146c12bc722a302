# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
mimble_test(rules_test SOURCES rules_test.cpp LINKS mimble_rules)
mimble_test(rules_notation_test SOURCES rules_notation_test.cpp LINKS mimble_rules)
mimble_test(rules_mate_test SOURCES rules_mate_test.cpp forced_mate.cpp LINKS mimble_rules)

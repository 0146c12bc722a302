#pragma once

#include <string>

namespace mimble::booktool {

// The help text of the program (empty command) or of one command; empty when the
// command is unknown.
std::string helpText(const std::string& command);

}  // namespace mimble::booktool

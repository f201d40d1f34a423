/*
 * Prints a line of trouble to stderr the first time its cause is reported, and cuts that cause out
 * of an error text.
 */
#include "playerfiles/Trouble.h"

#include <cstdio>

bool Trouble::sayOnce(const std::string& cause, const std::string& line) {
    if (!said.insert(cause).second)
        return false;
    std::fprintf(stderr, "rotorstorm: %s\n", line.c_str());
    return true;
}

// Takes what follows the last ": ", so "a: b: disk full" gives "disk full"; a text without one is
// its own cause.
std::string Trouble::causeOf(const std::string& error) {
    const std::size_t colon = error.rfind(": ");
    return colon == std::string::npos ? error : error.substr(colon + 2);
}

#include "host/About.h"

std::string AboutText() {
    return "Pennyrow " PENNYROW_VERSION "\n"
           "A desktop tape calculator with a running total.\n"
           "\n"
           "Copyright (C) " PENNYROW_COPYRIGHT_YEAR " The Pennyrow developers.\n"
           "It is free software under the MIT licence.\n"
           "\n"
           "Home page: " PENNYROW_HOMEPAGE "\n"
           "Source code: " PENNYROW_REPOSITORY "\n";
}

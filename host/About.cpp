/*
 * Joins the program's name and version to one translated text, in which Fill puts the year, home
 * page and repository for %1 to %3.
 */
#include "host/About.h"

#include "tape/Translate.h"

std::string AboutText() {
    // The version macro must be a string literal, since it joins its neighbours at compile time.
    return "Pennyrow " PENNYROW_VERSION "\n" +
           Fill(Tr("About", "A desktop tape calculator with a running total.\n"
                            "\n"
                            "Copyright (C) %1 The Pennyrow developers.\n"
                            "It is free software under the MIT licence.\n"
                            "\n"
                            "Home page: %2\n"
                            "Source code: %3\n"),
                PENNYROW_COPYRIGHT_YEAR, PENNYROW_HOMEPAGE, PENNYROW_REPOSITORY);
}

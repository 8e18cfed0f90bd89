// Writes the window's own icon as the PNG the desktop shows in its menus, so
// the installed icon is always the very image the window carries.
#include <QImage>
#include <cstdio>

#include "app/WindowIcon.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: pennyrow-makeicon OUT.png\n", stderr);
        return 2;
    }
    if (!WindowIconImage().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "pennyrow-makeicon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}

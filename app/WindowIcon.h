// The window's own icon, which the build also writes as the menu icon.
#pragma once

#include <QImage>

// The 32 x 32 window icon: a white plus on a green band.
QImage WindowIconImage();

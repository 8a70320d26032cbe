// SPDX-License-Identifier: MIT
#include "pictures/picture_font.h"

namespace koax {

QFont UiFont(int designedPixels, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    // A designed 13 gives 12 pixels and 11 gives 10; setPixelSize needs a size above zero.
    font.setPixelSize(designedPixels - 1);
    font.setBold(bold);
    return font;
}

} // namespace koax

/*
 * Chooses both pictures once, at the start, with the theme's number as the index.
 */
#include "core/backdrop/ThemeAuto.h"

#include "core/Theme.h"

void ThemeAuto::Start() {
    const Theme theme = CurrentTheme();
    const auto index = size_t(theme);
    p1->SetPicture(list1.at(index));
    p2->SetPicture(list2.at(theme == Theme::Desert ? index + 1 : index));
}

#include "screens/TitleTurns.h"

TitleTurns::Page TitleTurns::pageAt(uint32_t elapsedMs) const {
    if (!withTable)
        return Page::Title;
    return elapsedMs % (kTitleMs + kTableMs) < kTitleMs ? Page::Title : Page::Table;
}

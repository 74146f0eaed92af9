// Bilingual texts at the widget boundary: the pair's form in the current
// interface language as a QString.
#pragma once

#include "texts/bilingual.h"

#include <QString>

inline QString UiText(const BiText& text) { return QString::fromUtf8(Choose(text)); }

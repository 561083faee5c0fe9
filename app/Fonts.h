#pragma once

#include <QFont>

// "宋体" at a point size, or the nearest Song-style face for Simplified Chinese.
QFont SongFont(qreal pointSize);

// "华文行楷" at a point size, or the nearest cursive (kai) face for Simplified Chinese.
QFont XingkaiFont(qreal pointSize);

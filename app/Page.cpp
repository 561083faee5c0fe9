#include "app/Page.h"

#include "common/Controls.h"

Page::Page(int index, QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("Pic(%1)").arg(index));
    // Created out of view; the page switching brings the selected one in.
    setGeometry(TwipsRect(-20000, 480, 6015, 3975));
}

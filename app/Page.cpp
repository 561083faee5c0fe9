#include "app/Page.h"

#include "app/PagePlacement.h"
#include "common/widgets/Controls.h"
#include "names/MainWindowNames.h"

Page::Page(int index, QWidget* window) : QWidget(window) {
    setObjectName(main_window::kPages[index]);
    // Created out of view; the page switching brings the selected one in.
    setGeometry(TwipsRect(page_placement::kOutOfView, page_placement::kTop, page_placement::kWidth,
                          page_placement::kHeight));
}

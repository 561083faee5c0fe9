/*
 * Page 0 holds one label, the program title, placed by TwipsRect, centred and set with
 * XingkaiFont(21.75).
 */
#include "app/TitlePage.h"

#include "app/Fonts.h"
#include "common/widgets/Controls.h"
#include "names/MainWindowNames.h"

#include <QLabel>

TitlePage::TitlePage(QWidget* window) : Page(0, window) {
    QLabel* title = AddLabel(this, title_page::kTitle, QStringLiteral("Orvanta"),
                             TwipsRect(720, 1560, 4695, 495));
    title->setAlignment(Qt::AlignCenter);
    title->setFont(XingkaiFont(21.75));
}

#include "app/Application.h"

#include "app/ClassicStyle.h"
#include "app/EnterPressesButton.h"
#include "app/Fonts.h"
#include "working/WorkingTextView.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Qt's standard texts (dialog buttons, the tab strip's scroll buttons, a field's context
// menu) in Simplified Chinese, from Debian's qt6-translations-l10n. Without the file Qt keeps
// its English texts, and the boxes this program shows set their Chinese buttons themselves.
void loadChineseQtTexts(QApplication& app) {
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_zh_CN"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

void SetUpApplication(QApplication& app) {
    // The name title bars show: a box with an empty title shows "Orvanta" there, not the
    // program's file name "orvanta".
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Orvanta"));
    QApplication::setStyle(new ClassicStyle);
    loadChineseQtTexts(app);
    // Boxes are top-level windows: they take the window's face only from the application.
    QApplication::setFont(SongFont(9));
    app.installEventFilter(new EnterPressesButton(&app));
    // Screen readers hear the windows as windows and the working as written.
    InstallWindowAccessibility();
}

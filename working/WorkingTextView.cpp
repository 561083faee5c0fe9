/*
 * Gives screen readers the working text and the program's own windows through a factory installed
 * once. The working view is exposed as read-only multi-line text whose value, ranges and length
 * all come from the view's spokenText(), so powers and tables are read in spoken form rather than
 * as the rich text shown. It reports no cursor, selection, geometry or attributes. Top-level
 * windows with the main, working or factor-table object name get a window interface; any other
 * object gets none from this factory.
 */
#include "working/WorkingTextView.h"

#include "names/FactorTableNames.h"
#include "names/MainWindowNames.h"
#include "names/WorkingWindowNames.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

// The working's text as an accessible text: what WorkingTextView::spokenText() says, read
// only, without a cursor or a selection of its own.
class AccessibleWorkingText : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit AccessibleWorkingText(WorkingTextView* view)
        : QAccessibleWidget(view, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // Read-only with the EditableText role: the text can be navigated but not changed.
        s.readOnly = true;
        s.multiLine = true;
        return s;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return spoken();
        return QAccessibleWidget::text(t);
    }

    // QAccessibleTextInterface
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // Offsets count into the spoken string, the same one characterCount measures.
    QString text(int start, int end) const override { return spoken().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(spoken().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

  private:
    // The cast holds because Factory creates this interface only for a WorkingTextView.
    QString spoken() const { return static_cast<const WorkingTextView*>(widget())->spokenText(); }
};

// The object names of the program's own top-level windows.
bool IsProgramWindow(const QWidget* widget) {
    static const QStringList kWindows{QLatin1String(main_window::kWindow),
                                      QLatin1String(working_window::kWindow),
                                      QLatin1String(factor_table::kWindow)};
    // Both checks are needed: a child widget carrying one of these names is not a window.
    return widget->isWindow() && kWindows.contains(widget->objectName());
}

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (className == QLatin1String("WorkingTextView"))
        return new AccessibleWorkingText(static_cast<WorkingTextView*>(object));
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && IsProgramWindow(widget))
        return new QAccessibleWidget(widget, QAccessible::Window);
    // Null leaves the object to Qt's other factories and its default interfaces.
    return nullptr;
}

} // namespace

void InstallWindowAccessibility() {
    // A function-local static runs its initializer once, so repeated calls never install the
    // factory twice.
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

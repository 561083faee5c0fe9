/*
 * Creates standard Qt controls named and placed in twips inside their parent, and stores each
 * focus-taking control's tab index as a dynamic property. ApplyFocusOrder later gathers those
 * properties from the whole window and chains the controls in ascending index, so it has to run
 * after every control has been created.
 */
#include "common/widgets/Controls.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr const char* kTabIndex = "tabIndex";

// Returns the control with its own type so each Add function can go on configuring it.
template <class Control> Control* place(Control* control, const char* name, QRect twips) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(twips);
    return control;
}

} // namespace

int Twips(int twips) {
    // Rounded to the nearest pixel: 1215 twips give 81, 100 give 6.67 and so 7.
    return static_cast<int>(std::lround(twips / 15.0));
}

// Each value is rounded on its own, so a width under 8 twips becomes 0 pixels.
QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}

void SetTabIndex(QWidget* control, int tabIndex) {
    control->setProperty(kTabIndex, tabIndex);
}

QLabel* AddLabel(QWidget* parent, const char* name, const QString& caption, QRect twips) {
    return place(new QLabel(caption, parent), name, twips);
}

QLineEdit* AddTextField(QWidget* parent, const char* name, QRect twips, int tabIndex,
                        Qt::Alignment alignment) {
    auto* field = place(new QLineEdit(parent), name, twips);
    field->setAlignment(alignment | Qt::AlignVCenter);
    // Raises QLineEdit's default limit of 32767 characters.
    field->setMaxLength(std::numeric_limits<int>::max()); // fields have no length limit
    SetTabIndex(field, tabIndex);
    return field;
}

QPushButton* AddButton(QWidget* parent, const char* name, const QString& caption, QRect twips,
                       int tabIndex) {
    auto* button = place(new QPushButton(caption, parent), name, twips);
    // Enter and Escape press no button of this window.
    button->setAutoDefault(false);
    button->setDefault(false);
    SetTabIndex(button, tabIndex);
    return button;
}

QRadioButton* AddOption(QWidget* parent, const char* name, const QString& caption, QRect twips,
                        int tabIndex) {
    auto* option = place(new QRadioButton(caption, parent), name, twips);
    SetTabIndex(option, tabIndex);
    return option;
}

QGroupBox* AddFrame(QWidget* parent, const char* name, const QString& caption, QRect twips) {
    return place(new QGroupBox(caption, parent), name, twips);
}

void ApplyFocusOrder(QWidget* window) {
    std::vector<std::pair<int, QWidget*>> order;
    // findChildren searches the whole tree, so controls inside frames and panels take part too;
    // every widget carrying the property is ordered, whatever its value.
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        const QVariant index = widget->property(kTabIndex);
        if (index.isValid())
            order.emplace_back(index.toInt(), widget);
    }
    // std::sort is not stable: two controls with the same index may end in either order.
    std::sort(order.begin(), order.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    // Each control is chained after the one before it; with fewer than two controls nothing is
    // set.
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1].second, order[i].second);
}

#pragma once

#include <QRect>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// Layout is given in twips; 15 twips make one logical pixel.
int Twips(int twips);
QRect TwipsRect(int left, int top, int width, int height);

// The standard controls of a group, each named, placed in twips inside its parent and,
// where it takes the focus, given its place in the window's focus order (see
// ApplyFocusOrder).
QLabel* AddLabel(QWidget* parent, const char* name, const QString& caption, QRect twips);
QLineEdit* AddTextField(QWidget* parent, const char* name, QRect twips, int tabIndex,
                        Qt::Alignment alignment = Qt::AlignLeft);
QPushButton* AddButton(QWidget* parent, const char* name, const QString& caption, QRect twips,
                       int tabIndex);
QRadioButton* AddOption(QWidget* parent, const char* name, const QString& caption, QRect twips,
                        int tabIndex);
QGroupBox* AddFrame(QWidget* parent, const char* name, const QString& caption, QRect twips);

// Gives a control its place in the focus order of the window.
void SetTabIndex(QWidget* control, int tabIndex);

// Chains the focus order of every control under window by ascending tab index.
void ApplyFocusOrder(QWidget* window);

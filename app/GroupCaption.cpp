/*
 * Names calculator groups by walking up to the nearest frame and adding each checked option's text
 * after a middle dot; GroupCaptions lists every name such a walk can produce on a page, and
 * OptionsOfCaption splits a name back.
 */
#include "app/GroupCaption.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QWidget>

namespace {

const QChar kSeparator(0x00B7); // ·

// The walk starts at the widget itself, so a frame passed in is its own frame.
const QGroupBox* FrameOf(const QWidget* group) {
    for (const QWidget* widget = group; widget; widget = widget->parentWidget())
        if (const auto* frame = qobject_cast<const QGroupBox*>(widget))
            return frame;
    return nullptr;
}

} // namespace

QString GroupCaption(const QWidget* group) {
    const QGroupBox* frame = FrameOf(group);
    if (!frame)
        return group->objectName();
    QString caption = frame->title();
    // Each checked option is added, so "年金系数" with "预付年金" checked gives "年金系数·预付年金".
    for (const QRadioButton* option : frame->findChildren<QRadioButton*>())
        if (option->isChecked())
            caption += kSeparator + option->text();
    return caption;
}

QStringList GroupCaptions(const QWidget* page) {
    QStringList captions;
    for (const QGroupBox* frame : page->findChildren<QGroupBox*>()) {
        const QList<QRadioButton*> options = frame->findChildren<QRadioButton*>();
        if (options.isEmpty())
            captions << frame->title();
        for (const QRadioButton* option : options)
            captions << frame->title() + kSeparator + option->text();
    }
    return captions;
}

QStringList OptionsOfCaption(const QString& caption) {
    QStringList parts = caption.split(kSeparator);
    // Dropping the first part drops the title; a caption without a separator gives an empty list.
    parts.removeFirst();
    return parts;
}

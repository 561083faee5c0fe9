#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// How the history names a calculator group: its frame's title, and the option chosen in the
// frame where it has options ("系列收付款项的折现率·等额", "年金系数·预付年金").
QString GroupCaption(const QWidget* group);
// Every name GroupCaption gives the groups of a page, in the page's order: each frame once
// for each of its options.
QStringList GroupCaptions(const QWidget* page);
// The options a caption names after its title ("等额"), in order.
QStringList OptionsOfCaption(const QString& caption);

#pragma once

#include "names/MainWindowNames.h"

#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

// The tab bar of the window's tab strip, whether that control is the bar
// itself, a tab widget around it, or a container holding one; nullptr when there is none.
inline QTabBar* TabBarOf(QWidget& window) {
    auto* strip = window.findChild<QWidget*>(main_window::kTabStrip);
    if (!strip)
        return nullptr;
    if (auto* bar = qobject_cast<QTabBar*>(strip))
        return bar;
    if (auto* tabs = qobject_cast<QTabWidget*>(strip))
        return tabs->tabBar();
    return strip->findChild<QTabBar*>();
}

// Whether the widget is the tab strip or belongs to it (the keyboard focus of a tab
// widget sits on its bar).
inline bool IsTabStrip(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (w->objectName() == QLatin1String(main_window::kTabStrip))
            return true;
    return false;
}

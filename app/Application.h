#pragma once

class QApplication;

// Gives the application its name, look and manners, once, before the window is created: the
// display name "Orvanta", the classic style, Qt's own texts in Simplified Chinese whatever
// the locale, the window's face for every text (message and input boxes included), and
// Return or Enter pressing the focused push button as Space does.
void SetUpApplication(QApplication& app);

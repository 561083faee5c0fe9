#pragma once

#include "working/CashFlowDiagramData.h"

#include <QFont>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPaintDevice;

// Where each piece of a cash-flow diagram goes, for a width, in the units of the paint device
// its font is measured on. Every size follows the font's line height, so the drawing scales
// with its text: on screen at any scale, in an image, on a PDF page.

// A period's tick on the axis and the number under it.
struct CashFlowTickPlace {
    int period = 0;
    QString text; // "3"; "n", "n−1" where the number of periods is unknown
    qreal x = 0;
    QRectF textRect;
};

// "…" on the axis for the periods first … last left out, and where arrows were left out
// with them, "…" where they would have been: above the axis, below it, or neither (a null
// rectangle).
struct CashFlowElisionPlace {
    int first = 0;
    int last = 0;
    qreal x = 0;
    QRectF textRect;
    QRectF hiddenAbove;
    QRectF hiddenBelow;
};

// An arrow drawn, from its base on the axis (or under the tick's number, going down) to its
// tip, and its label. A label moved away from the tip to clear another is joined to it by a
// dotted leader.
struct CashFlowArrowPlace {
    double time = 0;
    int direction = 1; // +1 up, −1 down
    QString label;
    bool unknown = false;
    QPointF base;
    QPointF tip;
    QRectF labelRect;
    bool ledToLabel = false;
};

// What is unknown, "i = ?", "n = ?", beyond the end of the axis.
struct CashFlowNotePlace {
    QString text;
    QRectF rect;
};

struct CashFlowLayout {
    QSizeF size; // wider than asked for only where even the sparest axis needs the room
    qreal axisY = 0;
    qreal axisStart = 0; // the axis runs from here to its arrowhead at axisEnd
    qreal axisEnd = 0;
    QList<CashFlowTickPlace> ticks;
    QList<CashFlowElisionPlace> elisions;
    QList<CashFlowArrowPlace> arrows;
    QList<CashFlowNotePlace> notes;
    // The strokes: the width of a line, an arrowhead's length and half its width, and how far
    // a tick mark reaches either side of the axis.
    qreal lineWidth = 1;
    qreal headLength = 0;
    qreal headHalfWidth = 0;
    qreal tickReach = 0;

    // Every text drawn: the ticks' numbers, each "…", the labels and the notes.
    QList<QRectF> textRects() const;
};

// The font of what is unknown: the labels of unknown arrows and the notes.
QFont CashFlowUnknownFont(const QFont& font);

// The diagram laid out in the given width with the given font, measured on the device (the
// screen where none is given). The axis is the fullest of CashFlowAxisChoices whose ticks
// have room and whose labels find a place clear of each other and of the arrows within three
// rows of their tips.
CashFlowLayout LayOutCashFlow(const CashFlow& flow, qreal width, const QFont& font,
                              const QPaintDevice* device = nullptr);

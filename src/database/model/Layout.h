#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>

// The positions of a preview template. Written to layout strings: never renumber.
enum LAYOUT_ZONE : int {
    ZONE_CENTER = 0,
    ZONE_RIGHT = 1,
    ZONE_BOTTOM = 2,
    ZONE_LEFT = 3,
    ZONE_HEADER = 4,
    ZONE_HEADER_RIGHT = 5,
};

// Where and how the item preview shows one field.
struct layoutFieldType {
    int zone = ZONE_CENTER; // may be out of range
    QString key;            // may name no field
    QColor titleColor = Qt::black;
    QColor valueColor = Qt::black;
    int auxValue = 100;
    QFont titleFont;
    QFont valueFont;
    bool titleVisible = true;
    bool valueVisible = true;
    QString separator = QStringLiteral("none");    // "none", "above" or "below"
    QString alignment = QStringLiteral("none");    // "none", "left", "right" or "center"
    QString imageNamePos = QStringLiteral("hide"); // "hide", "top" or "bottom"
};

// One layout of the item preview.
struct layoutType {
    static constexpr char kDefaultName[] = "Default";
    static constexpr char kBuiltInTemplate[] = "default";

    QString name;
    QList<layoutFieldType> fields;
    QString templateName = kBuiltInTemplate;
};

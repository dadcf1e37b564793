#pragma once
// Internal: conversions between the layer's UTF-8 texts and Qt's.

#include "object/CString.h"

#include <QCoreApplication>
#include <QString>

inline QString ToQString(const char* text) {
    return QString::fromUtf8(text ? text : "");
}
inline QString ToQString(const CString& text) {
    return QString::fromStdString(text.str());
}
inline CString FromQString(const QString& text) {
    return CString(text.toStdString());
}

// The translation of text under context, or text itself; empty for null.
inline QString Translated(const char* context, const char* text) {
    return text ? QCoreApplication::translate(context, text) : QString();
}

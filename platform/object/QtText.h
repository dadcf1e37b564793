#pragma once
// Internal: conversions between the layer's UTF-8 texts and Qt's.

#include "object/CString.h"

#include <QCoreApplication>
#include <QString>

#include <cstring>

inline QString ToQString(const char* text) {
    return QString::fromUtf8(text ? text : "");
}
inline QString ToQString(const CString& text) {
    return QString::fromStdString(text.str());
}
inline CString FromQString(const QString& text) {
    return CString(text.toStdString());
}

// The system's words for an errno value, in the user's language.
inline QString SystemErrorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// The translation of text under context, or text itself; empty for null.
inline QString Translated(const char* context, const char* text) {
    return text ? QCoreApplication::translate(context, text) : QString();
}

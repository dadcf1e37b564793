#pragma once
// Drives a dialog's window the way a user does: finds controls by their object names, types into
// them and clicks them with QTest's key and mouse events.

#include "dialog/CDialog.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

inline QWidget* Control(const CDialog& dialog, int id) {
    QWidget* window = dialog.GetSafeWidget();
    return window ? window->findChild<QWidget*>(QStringLiteral("control%1").arg(id)) : nullptr;
}

inline QLineEdit* Box(const CDialog& dialog, int id) {
    return qobject_cast<QLineEdit*>(Control(dialog, id));
}

inline QString LabelText(const CDialog& dialog, int id) {
    const auto* label = qobject_cast<QLabel*>(Control(dialog, id));
    return label ? label->text() : QStringLiteral("<no label %1>").arg(id);
}

// Makes the dialog's window without a modal loop and shows it, active.
inline void ShowModeless(CDialog& dialog) {
    ASSERT_TRUE(dialog.Create());
    dialog.ShowWindow(SW_SHOW);
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.GetSafeWidget()));
}

inline void TypeInto(const CDialog& dialog, int id, const QString& text) {
    QLineEdit* box = Box(dialog, id);
    ASSERT_NE(box, nullptr) << "no edit box " << id;
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClicks(box, text);
}

inline void Click(const CDialog& dialog, int id) {
    auto* button = qobject_cast<QPushButton*>(Control(dialog, id));
    ASSERT_NE(button, nullptr) << "no push button " << id;
    QTest::mouseClick(button, Qt::LeftButton);
}

inline QString FocusName() {
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("<nothing>");
}

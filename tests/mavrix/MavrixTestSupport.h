#pragma once
// Starting Mavrix's application object inside a test, as the layer's main does, and finding
// the parts of its main window.

#include "MainFrm.h"
#include "Mavrix.h"
#include "object/AfxRes.h"
#include "resource/Resources.h"
#include "window/CFrameWnd.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <QtTest/QTest>

#include <functional>
#include <vector>

// Runs act on the next modal window once it shows, while the caller sits in its exec().
inline void WhenModalShows(std::function<void(QWidget&)> act) {
    QTimer::singleShot(5, [act] {
        if (QWidget* modal = QApplication::activeModalWidget())
            act(*modal);
        else
            WhenModalShows(act);
    });
}

// Closes the next message box once it shows and hands back its text.
inline void ReadNextMessage(QString& text) {
    WhenModalShows([&text](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        ASSERT_NE(box, nullptr);
        text = box->text();
        box->accept();
    });
}

// While it lives, closes every modal window that shows: a message box is accepted and its text
// kept, any other dialog is refused and its title kept.
class ModalCatcher {
public:
    ModalCatcher() {
        m_timer.callOnTimeout([this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                messages.push_back(box->text());
                box->accept();
            } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialogs.push_back(dialog->windowTitle());
                dialog->reject();
            }
        });
        m_timer.start(5);
    }

    QStringList messages;
    QStringList dialogs;

private:
    QTimer m_timer;
};

class MavrixTest : public testing::Test {
protected:
    void TearDown() override {
        if (theApp.m_pMainWnd)
            theApp.m_pMainWnd->DestroyWindow();
    }

    // InitInstance with these arguments; the main frame, or null when start-up ended.
    CMainFrame* Start(std::vector<CString> arguments = {}) {
        theApp.m_pszAppName = AfxLoadString(AFX_IDS_APP_TITLE);
        theApp.m_arguments = std::move(arguments);
        if (!theApp.InitInstance())
            return nullptr;
        m_frame = dynamic_cast<CMainFrame*>(theApp.m_pMainWnd);
        m_frame->OnIdleUpdateCmdUI();
        return m_frame;
    }

    QMainWindow& Window() const { return *static_cast<QMainWindow*>(m_frame->GetSafeWidget()); }
    QAction* Action(UINT id) const { return m_frame->GetCommandAction(id); }
    QString Caption() const { return Window().windowTitle(); }

    QMenu* Popup(const QString& title) const {
        for (QAction* action : Window().menuBar()->actions()) {
            if (action->text() == title)
                return action->menu();
        }
        return nullptr;
    }

    // The menu's items as shown: texts with the shortcut after a tab, "-" for separators;
    // hidden items left out.
    static std::vector<QString> Items(const QMenu& menu) {
        std::vector<QString> items;
        for (QAction* action : menu.actions()) {
            if (action->isVisible())
                items.push_back(action->isSeparator() ? QStringLiteral("-") : Shown(*action));
        }
        return items;
    }

    static QString Shown(const QAction& action) {
        if (action.shortcut().isEmpty())
            return action.text();
        return action.text() + '\t' + action.shortcut().toString(QKeySequence::NativeText);
    }

    CMainFrame* m_frame = nullptr;
};

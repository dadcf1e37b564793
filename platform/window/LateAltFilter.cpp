#include "window/LateAltFilter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

#include <algorithm>

namespace {

// A key held back by the bridge is late by its time out at most; an older one is no such key
// (the window system's clock has wrapped around).
constexpr quint64 kLatestHeldBack = 5000; // milliseconds

} // namespace

void LateAltFilter::Install() {
    static LateAltFilter* filter = nullptr;
    if (!filter) {
        filter = new LateAltFilter;
        filter->setParent(qApp);
        qApp->installEventFilter(filter);
    }
}

bool LateAltFilter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (IsLate(key))
            return true;
        m_newestKey = std::max(m_newestKey, key.timestamp());
        return false;
    }
    case QEvent::Show:
        if (qobject_cast<QMenu*>(watched))
            m_menuOpenedAt = m_newestKey;
        return false;
    default:
        return false;
    }
}

bool LateAltFilter::IsLate(const QKeyEvent& key) const {
    return key.key() == Qt::Key_Alt && key.timestamp() < m_menuOpenedAt &&
           m_menuOpenedAt - key.timestamp() <= kLatestHeldBack &&
           qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

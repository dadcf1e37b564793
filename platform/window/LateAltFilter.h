#pragma once
// Internal: keeps an open menu from closing on the Alt that opened it. While a screen reader
// listens, Qt's accessibility bridge holds each key back until the reader has seen it (up to a
// tenth of a second), but a menu bar's Alt+letter opens its menu at once: the Alt then arrives
// at the open menu, which closes on Alt. Such an Alt is older, by the window system's clock,
// than the key that opened the menu; this filter drops it. Later Alts close menus as ever.

#include <QObject>

class QKeyEvent;

class LateAltFilter : public QObject {
public:
    static void Install(); // once for the application; later calls do nothing

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsLate(const QKeyEvent& key) const;

    quint64 m_newestKey = 0;    // the newest key's time seen so far
    quint64 m_menuOpenedAt = 0; // the newest key's time when a menu last opened
};

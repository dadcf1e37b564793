#include "app/CRecentFileList.h"

#include "app/CWinApp.h"
#include "object/QtText.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>

#include <algorithm>

namespace {

constexpr int kMenuTextWidth = 50; // in average characters of the menu's font

} // namespace

CRecentFileList::CRecentFileList(LPCTSTR section, LPCTSTR entryFormat, int size)
    : m_section(section), m_entryFormat(entryFormat), m_size(size) {}

CString CRecentFileList::EntryName(int index) const {
    CString name;
    name.Format(m_entryFormat, index + 1);
    return name;
}

CString CRecentFileList::GetMenuText(int index) const {
    QString path = QDir::toNativeSeparators(ToQString(m_files.at(index)));
    const QString home = QDir::homePath();
    if (path.startsWith(home + '/'))
        path = '~' + path.mid(home.size());
    // A long path gives up its middle, so the menu keeps a readable width; both ends stay.
    const QFontMetrics metrics(QApplication::font("QMenu"));
    path = metrics.elidedText(path, Qt::ElideMiddle, kMenuTextWidth * metrics.averageCharWidth());
    path.replace('&', QStringLiteral("&&")); // not a mnemonic
    return FromQString(QStringLiteral("&%1 %2").arg(index + 1).arg(path));
}

void CRecentFileList::Add(LPCTSTR path) {
    const CString entry(path);
    std::erase(m_files, entry);
    m_files.insert(m_files.begin(), entry);
    if (GetCount() > m_size)
        m_files.resize(static_cast<size_t>(m_size));
}

void CRecentFileList::Remove(int index) {
    m_files.erase(m_files.begin() + index);
}

void CRecentFileList::ReadList(const CWinApp& app) {
    m_files.clear();
    for (int index = 0; index < m_size; ++index) {
        const CString path = app.GetProfileString(m_section, EntryName(index));
        if (!path.IsEmpty())
            m_files.push_back(path);
    }
}

void CRecentFileList::WriteList(CWinApp& app) const {
    app.RemoveProfileSection(m_section);
    for (int index = 0; index < GetCount(); ++index)
        app.WriteProfileString(m_section, EntryName(index), m_files[static_cast<size_t>(index)]);
}

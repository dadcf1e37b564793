/*
 * Keeps a list of paths, newest first, and beside it what this run added and removed. Add and
 * Remove update all three lists, and MergeWith replays the two records over a list read afresh
 * from the settings. WriteList replaces the whole section, so another instance's entries survive
 * only if ReadSavedList and MergeWith ran just before.
 */
#include "app/CRecentFileList.h"

#include "app/CWinApp.h"
#include "object/OutsideText.h"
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

CString CRecentFileList::GetToolTipText(int index) const {
    return AfxVisibleText(m_files.at(index).str());
}

CString CRecentFileList::GetMenuText(int index) const {
    QString path = QDir::toNativeSeparators(ToQString(GetToolTipText(index)));
    const QString home = QDir::homePath();
    // The slash spares look-alikes: with home /home/ann, /home/ann/x becomes ~/x but /home/anna/x
    // stays whole.
    if (path.startsWith(home + '/'))
        path = '~' + path.mid(home.size());
    // A long path gives up its middle, so the menu keeps a readable width; both ends stay.
    const QFontMetrics metrics(QApplication::font("QMenu"));
    // Shortened before "&" is doubled, so the width counts what the menu shows and no "&&" pair is
    // cut in half.
    path = metrics.elidedText(path, Qt::ElideMiddle, kMenuTextWidth * metrics.averageCharWidth());
    path.replace('&', QStringLiteral("&&")); // not a mnemonic
    // The path goes in last, so a "%1" inside a file name is not filled in.
    return FromQString(QStringLiteral("&%1 %2").arg(index + 1).arg(path));
}

namespace {

// path must not refer to an element of files, because the erase shifts elements before the insert
// reads it.
void PutFirst(std::vector<CString>& files, const CString& path) {
    std::erase(files, path);
    files.insert(files.begin(), path);
}

} // namespace

void CRecentFileList::Add(LPCTSTR path) {
    const CString entry(path);
    PutFirst(m_files, entry);
    PutFirst(m_added, entry);
    // Without this, MergeWith would drop a file that was removed and then opened again.
    std::erase(m_removed, entry);
    if (GetCount() > m_size)
        m_files.resize(static_cast<size_t>(m_size));
}

void CRecentFileList::Remove(int index) {
    const CString path = m_files.at(static_cast<size_t>(index));
    m_files.erase(m_files.begin() + index);
    std::erase(m_added, path);
    m_removed.push_back(path);
}

// With size 4, c added, a removed and current a, b, c, the result is c, b. Earlier entries of
// m_files found in neither list drop out.
void CRecentFileList::MergeWith(const std::vector<CString>& current) {
    std::vector<CString> merged;
    const auto take = [&merged, this](const CString& path) {
        const bool listed = std::find(merged.begin(), merged.end(), path) != merged.end();
        const bool removed = std::find(m_removed.begin(), m_removed.end(), path) != m_removed.end();
        if (!listed && !removed && static_cast<int>(merged.size()) < m_size)
            merged.push_back(path);
    };
    std::for_each(m_added.begin(), m_added.end(), take);
    std::for_each(current.begin(), current.end(), take);
    m_files = std::move(merged);
}

std::vector<CString> CRecentFileList::ReadSavedList(const CWinApp& app) const {
    std::vector<CString> files;
    for (int index = 0; index < m_size; ++index) {
        const CString path = app.GetProfileString(m_section, EntryName(index));
        // Gaps close up: entries 1 and 3 alone give a list of two.
        if (!path.IsEmpty())
            files.push_back(path);
    }
    return files;
}

void CRecentFileList::ReadList(const CWinApp& app) {
    m_files = ReadSavedList(app);
}

void CRecentFileList::WriteList(CWinApp& app) const {
    // Clears old entries first; otherwise a list shrunk from four to three would leave the fourth
    // to be read back.
    app.RemoveProfileSection(m_section);
    for (int index = 0; index < GetCount(); ++index)
        app.WriteProfileString(m_section, EntryName(index), m_files[static_cast<size_t>(index)]);
}

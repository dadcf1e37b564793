#pragma once
// The recent-file list of the File menu: the most recent first, each path once, at most a
// fixed number. It is read from and written to one section of the application's settings,
// one entry per file named with a format such as "File%d", numbered from 1. Paths are kept as
// bytes, as Linux names files. Another instance may write the same section while this one
// runs; MergeWith keeps both runs' files.

#include "object/CString.h"

#include <vector>

class CWinApp;

class CRecentFileList {
public:
    CRecentFileList(LPCTSTR section, LPCTSTR entryFormat, int size);

    int GetSize() const { return m_size; } // how many it can hold
    int GetCount() const { return static_cast<int>(m_files.size()); }
    const CString& operator[](int index) const { return m_files.at(index); }
    // "&1 /path/of/file", the home folder shown as "~", a long path shortened in the middle;
    // control characters show as symbols and bytes that are not UTF-8 as U+FFFD. operator[]
    // gives the path itself.
    CString GetMenuText(int index) const;
    CString GetToolTipText(int index) const; // the whole path, shown as GetMenuText shows it

    void Add(LPCTSTR path); // to the front; a path already listed moves there
    void Remove(int index);

    void ReadList(const CWinApp& app);
    std::vector<CString> ReadSavedList(const CWinApp& app) const; // the section as it is now
    void WriteList(CWinApp& app) const;
    // Becomes this run's files, the most recent first, then current (the list as another
    // instance left it since) in its order without the files this run removed; each path
    // once, at most GetSize().
    void MergeWith(const std::vector<CString>& current);

private:
    CString EntryName(int index) const;

    CString m_section;
    CString m_entryFormat;
    int m_size;
    std::vector<CString> m_files;
    std::vector<CString> m_added;   // by this run, the most recent first
    std::vector<CString> m_removed; // by this run
};

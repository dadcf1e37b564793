#pragma once
// The recent-file list of the File menu: the most recent first, each path once, at most a
// fixed number. It is read from and written to one section of the application's settings,
// one entry per file named with a format such as "File%d", numbered from 1. Paths are kept as
// bytes, as Linux names files.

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
    // bytes that are not UTF-8 show replaced. operator[] gives the path itself.
    CString GetMenuText(int index) const;

    void Add(LPCTSTR path); // to the front; a path already listed moves there
    void Remove(int index);

    void ReadList(const CWinApp& app);
    void WriteList(CWinApp& app) const;

private:
    CString EntryName(int index) const;

    CString m_section;
    CString m_entryFormat;
    int m_size;
    std::vector<CString> m_files;
};

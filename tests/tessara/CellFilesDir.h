#pragma once
// A temporary folder made the current directory for as long as the object lives, with cell
// files written into it; the directory before is restored at the end.

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

// An entry of a lower triangle: row i, position j (j at most i).
struct TriangleEntry {
    int i;
    int j;
    long value; // as written in the file
};

// The 190 integers of a lower triangle, row per line, 0 except for the entries given.
inline std::string TriangleText(std::initializer_list<TriangleEntry> entries) {
    std::string text;
    for (int i = 1; i <= 19; ++i) {
        for (int j = 1; j <= i; ++j) {
            long value = 0;
            for (const TriangleEntry& entry : entries)
                if (entry.i == i && entry.j == j)
                    value = entry.value;
            text += std::to_string(value) + (j == i ? "\n" : " ");
        }
    }
    return text;
}

class CellFilesDir {
public:
    CellFilesDir() : m_previous(std::filesystem::current_path()) {
        std::filesystem::current_path(m_dir.path().toStdString());
    }
    ~CellFilesDir() { std::filesystem::current_path(m_previous); }
    CellFilesDir(const CellFilesDir&) = delete;
    CellFilesDir& operator=(const CellFilesDir&) = delete;

    void Write(const char* name, const std::string& text) const {
        std::ofstream(m_dir.filePath(name).toStdString()) << text;
    }

private:
    std::filesystem::path m_previous;
    QTemporaryDir m_dir;
};

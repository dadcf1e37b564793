#pragma once

// A 3x3 matrix of doubles addressed as in the formulas: rows and columns 1 to 3.
// Row 0 and column 0 of the storage are spare so that subscripts match the indices;
// they are never read. Every operation writes its result before reading it; the elements start
// at zero only so that copying a fresh matrix reads no indeterminate values.
class Matrix3 {
public:
    double& operator()(int row, int column) { return m_element[row][column]; }
    double operator()(int row, int column) const { return m_element[row][column]; }

private:
    double m_element[4][4]{};
};

#pragma once
// Internal: a file written through its descriptor with every write checked. The first failure
// (a full disk, a quota, an I/O error) is kept and later writes fail at once; Sync makes sure
// what was written reached the file, and Close that closing lost nothing. A PDF writer that
// drops write errors is given this device, so a file cut short is never taken as written.

#include <QIODevice>
#include <QString>

class CheckedFile : public QIODevice {
public:
    explicit CheckedFile(int descriptor); // takes it over; open for writing
    ~CheckedFile() override;              // closes it if Close did not
    CheckedFile(const CheckedFile&) = delete;
    CheckedFile& operator=(const CheckedFile&) = delete;

    int Descriptor() const { return m_descriptor; }
    bool Sync();             // false when a write failed or the data did not reach the file
    bool Close();            // Sync, then close; false on any failure
    QString Failure() const; // the first failure's reason; empty when none

protected:
    qint64 readData(char* data, qint64 size) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool Fail(int error);

    int m_descriptor;
    int m_error = 0;
};

#include "print/PdfJob.h"

#include "print/SpoolFile.h"

#include <QPdfWriter>
#include <QPrinter>

PdfJob::PdfJob(std::unique_ptr<PdfFileTarget> target, const QPrinter& settings,
               const QString& title)
    : m_target(std::move(target)) {
    const int descriptor = m_target ? m_target->Open() : OpenSpoolFile(m_failure);
    if (descriptor < 0) {
        if (m_target)
            m_failure = m_target->Failure();
        return;
    }
    m_file = std::make_unique<CheckedFile>(descriptor);
    m_writer = std::make_unique<QPdfWriter>(m_file.get());
    m_writer->setResolution(settings.resolution());
    m_writer->setPageLayout(settings.pageLayout());
    m_writer->setTitle(title);
}

PdfJob::~PdfJob() = default;

QPagedPaintDevice* PdfJob::Device() const {
    return m_writer.get();
}

bool PdfJob::Finish() {
    if (!m_file)
        return false;
    const bool written = m_target ? m_file->Close() : m_file->Sync();
    if (!written) {
        m_failure = m_file->Failure();
        return false;
    }
    if (m_target && !m_target->Commit()) {
        m_failure = m_target->Failure();
        return false;
    }
    return true;
}

int PdfJob::SpoolDescriptor() const {
    return m_file ? m_file->Descriptor() : -1;
}

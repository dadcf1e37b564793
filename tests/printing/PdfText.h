#pragma once
// The words of a PDF file as pdftotext -bbox -raw reads them back, in the order they were
// drawn, with their boxes in points; the number of pages, and the size of the last.

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <vector>

struct PdfWord {
    QString text;
    double x; // left edge, points from the page's left
    double y; // top edge, points from the page's top
    double right;
    double bottom;
};

struct PdfText {
    std::vector<PdfWord> words;
    int pages = 0;
    double pageWidth = 0; // points
    double pageHeight = 0;
    bool read = false; // pdftotext ran and succeeded
};

inline PdfText ReadPdfText(const QString& path) {
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-bbox", "-raw", path, "-"});
    PdfText result;
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return result;
    result.read = true;
    const QString xhtml = QString::fromUtf8(pdftotext.readAllStandardOutput());
    result.pages = static_cast<int>(xhtml.count("<page "));
    static const QRegularExpression page(R"re(<page width="([0-9.]+)" height="([0-9.]+)")re");
    for (const QRegularExpressionMatch& match : page.globalMatch(xhtml)) {
        result.pageWidth = match.captured(1).toDouble();
        result.pageHeight = match.captured(2).toDouble();
    }
    static const QRegularExpression word(
        R"re(<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re");
    for (const QRegularExpressionMatch& match : word.globalMatch(xhtml))
        result.words.push_back({match.captured(5), match.captured(1).toDouble(),
                                match.captured(2).toDouble(), match.captured(3).toDouble(),
                                match.captured(4).toDouble()});
    return result;
}

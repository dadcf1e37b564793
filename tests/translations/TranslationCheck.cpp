// Checks translation files: every text translated, and each translation keeps what the program
// relies on in its source: the %-arguments, the mnemonics ("&File"), the line breaks that
// separate a prompt from its tooltip, --help's lines within 80 columns, and the shortcut after a
// tab, which must be written as Qt
// names that key in the language ("Strg+N"), since the menu shows Qt's name in its place.
// Usage: translation-check FILE.ts...; exit status 1 on a fault, 77 when everything checked was
// right but Qt's own translations were missing to check the shortcuts.

#include <QFile>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

struct Message {
    QString context;
    QString source;
    QString translation;
    bool finished = false;
};

struct TranslationFile {
    QString language; // "de_DE"
    std::vector<Message> messages;
};

TranslationFile Read(const QString& path) {
    TranslationFile file;
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly))
        return file;
    QXmlStreamReader xml(&input);
    QString context;
    Message message;
    bool numerus = false;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("TS")) {
            file.language = xml.attributes().value("language").toString();
        } else if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            message = {context, xml.readElementText(), {}, false};
        } else if (xml.name() == QLatin1String("message")) {
            numerus = xml.attributes().value("numerus") == QLatin1String("yes");
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value("type").toString();
            message.finished = type.isEmpty();
            if (!numerus) {
                message.translation = xml.readElementText();
                file.messages.push_back(message);
                continue;
            }
            // Each plural form is checked as a translation of its own.
            while (xml.readNextStartElement()) {
                message.translation = xml.readElementText();
                file.messages.push_back(message);
            }
        }
    }
    return file;
}

// printf conversions in order, then Qt's numbered arguments and count ("%n") sorted.
QStringList Arguments(const QString& text) {
    static const QRegularExpression printf(
        QStringLiteral("%[-+ #0]*\\d*(?:\\.\\d+)?l{0,2}[sdifgxuc%]"));
    static const QRegularExpression numbered(QStringLiteral("%(?:\\d+|n)"));
    QStringList found;
    for (const auto& match : printf.globalMatch(text))
        found.append(match.captured());
    QStringList positions;
    for (const auto& match : numbered.globalMatch(text))
        positions.append(match.captured());
    positions.sort();
    return found + positions;
}

// How many mnemonic marks a line holds ("&&" is a plain ampersand).
int Mnemonics(QString line) {
    line.remove(QStringLiteral("&&"));
    return static_cast<int>(line.count('&'));
}

// Texts of the resource tables: a line break separates forms (prompt and tooltip) that must
// stay apart; elsewhere a translation may break its lines where its language needs.
bool KeepsLines(const QString& context) {
    return context == QLatin1String("Menu") || context == QLatin1String("String") ||
           context == QLatin1String("Dialog");
}

constexpr qsizetype kHelpColumns = 80;

QStringList Faults(const Message& message, bool shortcutsChecked) {
    QStringList faults;
    if (!message.finished || message.translation.isEmpty())
        return {QStringLiteral("no translation")};
    // A translation can reorder numbered arguments, never printf's conversions.
    static const QRegularExpression printf(
        QStringLiteral("%[-+ #0]*\\d*(?:\\.\\d+)?l{0,2}[sdifgxuc]"));
    if (message.source.contains(printf))
        faults << QStringLiteral("the source has a printf conversion: values go in as %1 to %9");
    if (Arguments(message.source) != Arguments(message.translation))
        faults << QStringLiteral("arguments %1 became %2")
                      .arg(Arguments(message.source).join(' '),
                           Arguments(message.translation).join(' '));
    const QStringList sourceLines = message.source.split('\n');
    const QStringList lines = message.translation.split('\n');
    if (KeepsLines(message.context) && sourceLines.size() != lines.size()) {
        faults << QStringLiteral("%1 lines became %2").arg(sourceLines.size()).arg(lines.size());
    } else if (KeepsLines(message.context)) {
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (Mnemonics(sourceLines[i]) != Mnemonics(lines[i]))
                faults << QStringLiteral("mnemonic lost or added in line %1").arg(i + 1);
    } else if (Mnemonics(message.source) != Mnemonics(message.translation)) {
        faults << QStringLiteral("mnemonic lost or added");
    }
    // --help is read on an 80-column terminal; a line holding an argument is measured there.
    if (message.context == QLatin1String("Usage")) {
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (!lines[i].contains('%') && lines[i].size() > kHelpColumns)
                faults << QStringLiteral("line %1 is %2 characters wide, over %3 for --help")
                              .arg(i + 1)
                              .arg(lines[i].size())
                              .arg(kHelpColumns);
    }
    const qsizetype sourceTab = message.source.indexOf('\t');
    const qsizetype tab = message.translation.indexOf('\t');
    if ((sourceTab < 0) != (tab < 0)) {
        faults << QStringLiteral("shortcut lost or added");
    } else if (sourceTab >= 0 && shortcutsChecked) {
        const QKeySequence key =
            QKeySequence::fromString(message.source.mid(sourceTab + 1), QKeySequence::PortableText);
        const QString qtName = key.toString(QKeySequence::NativeText);
        if (message.translation.mid(tab + 1) != qtName)
            faults << QStringLiteral("shortcut written \"%1\", Qt names it \"%2\"")
                          .arg(message.translation.mid(tab + 1), qtName);
    }
    return faults;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bool faulty = false;
    bool shortcutsUnchecked = false;
    for (const QString& path : app.arguments().mid(1)) {
        const TranslationFile file = Read(path);
        if (file.messages.empty()) {
            std::printf("%s: no texts read\n", qPrintable(path));
            faulty = true;
            continue;
        }
        // Qt's names of keys in the file's language, while its texts are checked.
        auto qt = std::make_unique<QTranslator>();
        const bool haveQtNames =
            qt->load(QStringLiteral("qtbase_") + file.language.section('_', 0, 0),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        if (haveQtNames)
            QCoreApplication::installTranslator(qt.get());
        else
            shortcutsUnchecked = true;
        for (const Message& message : file.messages) {
            for (const QString& fault : Faults(message, haveQtNames)) {
                std::printf("%s: %s \"%s\": %s\n", qPrintable(path), qPrintable(message.context),
                            qPrintable(message.source), qPrintable(fault));
                faulty = true;
            }
        }
        QCoreApplication::removeTranslator(qt.get());
    }
    if (faulty)
        return 1;
    if (shortcutsUnchecked) {
        std::printf("Qt's own translations are missing (install qt6-translations-l10n), so the "
                    "shortcuts' names were not checked\n");
        return 77;
    }
    return 0;
}

// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// One entry of a catalogue. A context's own comment for its translators is an entry
// without a source text, and is left out.
struct Entry {
    QString context;
    QString source;
    QString comment;        // the disambiguation, part of the entry's identity
    QStringList translations;  // one, or one per plural form
    QString type;           // "unfinished", "obsolete", "vanished" or empty
    QString key() const { return context + QLatin1Char('\x1f') + source + QLatin1Char('\x1f') + comment; }
    QString where() const { return context + QStringLiteral(": \"") + source + QLatin1Char('"'); }
};

struct Catalogue {
    QString language;
    QList<Entry> entries;
    QString error;
};

Catalogue readCatalogue(const QString& path)
{
    Catalogue catalogue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        catalogue.error = file.errorString();
        return catalogue;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("message") && !entry.source.isEmpty())
            catalogue.entries.append(entry);
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            catalogue.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            entry = Entry{context, {}, {}, {}, {}};
        } else if (name == QLatin1String("source")) {
            entry.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            entry.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            // Plural forms run together here; numerusForms() reads them one by one.
            entry.type = xml.attributes().value(QLatin1String("type")).toString();
            entry.translations = {xml.readElementText(QXmlStreamReader::IncludeChildElements)};
        }
    }
    if (xml.hasError())
        catalogue.error = xml.errorString();
    return catalogue;
}

// Plural forms are read apart: the translation's text alone would run them together.
QList<QStringList> numerusForms(const QString& path)
{
    QList<QStringList> forms;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return forms;
    QXmlStreamReader xml(&file);
    bool numerus = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("message")) {
            numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            if (numerus)
                forms.append(QStringList());
        } else if (numerus && xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
            forms.last().append(xml.readElementText());
        }
    }
    return forms;
}

// "%1", "%2", "%n" as a sorted list (each placeholder once per use).
QStringList placeholders(const QString& text)
{
    static const QRegularExpression marker(QStringLiteral("%(\\d+|n)"));
    QStringList found;
    for (auto match = marker.globalMatch(text); match.hasNext();)
        found.append(match.next().captured());
    found.sort();
    return found;
}

// The letters marked with "&" for a keyboard shortcut; "&&" is a plain "&".
QStringList mnemonics(const QString& text)
{
    QStringList found;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        found.append(text[i + 1].toLower());
    }
    return found;
}

QString cataloguePath(const QString& language)
{
    return QDir(QStringLiteral(MIMBLE_CATALOGUES)).filePath(QStringLiteral("mimble_%1.ts").arg(language));
}

}  // namespace

// The catalogues in translations/: complete, each entry's placeholders and keyboard
// marks kept, and in step with the program's sources.
class CataloguesTest : public QObject {
    Q_OBJECT
    QSet<QString> sourceKeys_;  // every entry lupdate finds in the sources today
    QString lupdateError_;

private slots:
    void initTestCase()
    {
        QTemporaryDir scratch;
        const QString fresh = scratch.filePath(QStringLiteral("fresh.ts"));
        QProcess lupdate;
        lupdate.start(QStringLiteral(MIMBLE_LUPDATE),
                      {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                       QStringLiteral("-I"), QStringLiteral(MIMBLE_SOURCES),
                       QStringLiteral("@" MIMBLE_TRANSLATED_SOURCES), QStringLiteral("-ts"), fresh});
        if (!lupdate.waitForFinished(120000) || lupdate.exitCode() != 0)
            lupdateError_ = QString::fromLocal8Bit(lupdate.readAllStandardError()) + lupdate.errorString();
        for (const Entry& entry : readCatalogue(fresh).entries)
            sourceKeys_.insert(entry.key());
    }

    void catalogue_data()
    {
        QTest::addColumn<QString>("language");
        const QStringList files = QDir(QStringLiteral(MIMBLE_CATALOGUES)).entryList({QStringLiteral("mimble_*.ts")});
        QVERIFY(!files.isEmpty());
        for (const QString& file : files) {
            const QString language = file.mid(7).chopped(3);
            QTest::newRow(qPrintable(language)) << language;
        }
    }

    // Every entry translated, none left over from texts that are gone.
    void catalogue()
    {
        QFETCH(QString, language);
        const Catalogue catalogue = readCatalogue(cataloguePath(language));
        QVERIFY2(catalogue.error.isEmpty(), qPrintable(catalogue.error));
        // "de" or "de_DE": lupdate names a new catalogue's language with its country.
        QVERIFY2(catalogue.language == language || catalogue.language.startsWith(language + QLatin1Char('_')),
                 qPrintable(catalogue.language));
        QStringList faults;
        for (const Entry& entry : catalogue.entries) {
            if (!entry.type.isEmpty())
                faults << entry.type + QStringLiteral(": ") + entry.where();
            else if (entry.translations.join(QString()).trimmed().isEmpty())
                faults << QStringLiteral("empty: ") + entry.where();
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The catalogue holds exactly the texts of today's sources: a text added to the
    // program without its translations (or one left behind) shows here. `make
    // translations` brings the files up to date.
    void inStepWithTheSources_data() { catalogue_data(); }
    void inStepWithTheSources()
    {
        QFETCH(QString, language);
        QVERIFY2(lupdateError_.isEmpty(), qPrintable(lupdateError_));
        QVERIFY(!sourceKeys_.isEmpty());
        QSet<QString> keys;
        for (const Entry& entry : readCatalogue(cataloguePath(language)).entries)
            keys.insert(entry.key());
        QStringList missing = (sourceKeys_ - keys).values();
        QStringList stale = (keys - sourceKeys_).values();
        missing.sort();
        stale.sort();
        QVERIFY2(missing.isEmpty() && stale.isEmpty(),
                 qPrintable(QStringLiteral("not in the catalogue:\n  %1\nno longer in the sources:\n  %2")
                                .arg(missing.join(QStringLiteral("\n  ")).replace(QLatin1Char('\x1f'), QLatin1Char('|')),
                                     stale.join(QStringLiteral("\n  ")).replace(QLatin1Char('\x1f'), QLatin1Char('|')))));
    }

    // "%1" stays "%1" (in any order, as often as in the source) and a "&" shortcut stays
    // one "&" shortcut, in every plural form.
    void placeholdersAndShortcutsKept_data() { catalogue_data(); }
    void placeholdersAndShortcutsKept()
    {
        QFETCH(QString, language);
        const QString path = cataloguePath(language);
        const QList<QStringList> plurals = numerusForms(path);
        qsizetype plural = 0;
        QStringList faults;
        for (const Entry& entry : readCatalogue(path).entries) {
            const bool numerus = entry.source.contains(QStringLiteral("%n"));
            const QStringList texts = numerus && plural < plurals.size() ? plurals[plural++] : entry.translations;
            for (const QString& text : texts) {
                if (placeholders(text) != placeholders(entry.source))
                    faults << QStringLiteral("placeholders: ") + entry.where() + QStringLiteral(" -> ") + text;
                if (mnemonics(text).size() != mnemonics(entry.source).size())
                    faults << QStringLiteral("shortcut: ") + entry.where() + QStringLiteral(" -> ") + text;
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(CataloguesTest)
#include "catalogues_test.moc"
